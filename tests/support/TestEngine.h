#pragma once

#include <QString>

// Which engine the tests of this run use: db.mdb files, or databases on the throwaway PostgreSQL
// server that CTest starts for the run (BERTHWISE_TEST_ENGINE=postgresql).
namespace TestEngine {
bool onServer();
// The address of the server's maintenance database, from BERTHWISE_TEST_PG or the file
// BERTHWISE_TEST_PG_ENV names. Empty when there is no server.
QString serverAddress();
// A new, empty database on the server holding the program's schema; its address. Fails the
// process when the server cannot make one: a run that asked for the server must not pass on files.
QString createServerDatabase();
// Drops a database made above (its connections are closed first).
void dropServerDatabase(const QString& address);
// The same server address naming another database on it.
QString withDatabase(const QString& address, const QString& name);
// An empty database on the server without the program's tables (for the commands that make them).
QString createEmptyServerDatabase();
} // namespace TestEngine

// Skips the current test on the server: for what only a db.mdb file has (its pages, its locks,
// its upgrades from older files).
#define SKIP_ON_SERVER(why)                                                                                            \
    do {                                                                                                               \
        if (TestEngine::onServer())                                                                                    \
            QSKIP(why);                                                                                                \
    } while (false)
