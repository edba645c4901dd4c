#pragma once

#include "context/AppContext.h"
#include "context/SettingsStore.h"
#include "data/Database.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <memory>

class frmMain;

// One test's world: a temporary folder holding a fresh db.mdb made from the production schema (or,
// on the server run, a fresh database on the test server), its own settings files and the program
// folder. Messages, dialogs and the desktop are in test
// mode; a message or window the test did not expect fails the test when the world is torn down.
class TestEnv {
public:
    TestEnv();
    ~TestEnv();

    QString folder() const { return m_dir.path(); }
    // The db.mdb file of the world (on the server run, a file that is never made).
    QString dbPath() const;
    // What the world's settings name: the db.mdb file, or the server database of the run.
    QString location() const;
    SettingsStore& settings() { return *m_settings; }
    AppContext& context() { return *m_context; }
    // The context's connection, opened on first use.
    Database& db();

    // A main window loaded on this world's database (DBPath points at the temporary folder).
    frmMain& startMain();
    frmMain* main() const { return m_main.get(); }

    // Small fixtures. Dates are "yyyy-MM-dd HH:mm:ss" texts or QDateTime values.
    qint64 addSlip(const QString& name, double length = 10, double width = 4, bool power = false);
    qint64 addCustomer(const QString& first, const QString& last, const ColumnValues& more = {});
    qint64 addBooking(qint64 customerId, const QDateTime& from, const QDateTime& to, const QList<qint64>& slipIds = {},
                      const ColumnValues& more = {});
    qint64 count(const QString& table);
    // The first column of every row of a read, as texts; a failed read fails the test.
    QStringList column(const QString& sql);
    // Lifts the rules the database enforces (a slip held by one booking at a time, links to rows
    // that exist, dates and amounts in their form), as in a file written before it enforced them:
    // for views that must still show such files.
    void allowRuleBreaches();
    // Makes a write fail from now on, as a full disk would, on either engine: `when` is the
    // trigger's event ("INSERT", "DELETE", "UPDATE OF column") on the table, and the failure says
    // `message`. stopFailing() lifts it.
    void failWrites(const QString& when, const QString& table, const QString& message);
    void stopFailing(const QString& table);
    // The text the book holds for a marina setting; "<none>" when it holds none.
    QString marinaSetting(const QString& key);
    // Writes a marina setting's text straight into the book, unchecked, as a script might, and
    // has the context read the book again.
    void setMarinaSetting(const QString& key, const QString& text);
    // Any row; a row that cannot be stored fails the test.
    qint64 insert(const QString& table, const ColumnValues& columns);

private:
    QTemporaryDir m_dir;
    QString m_serverDatabase;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<AppContext> m_context;
    std::unique_ptr<frmMain> m_main;
};

// Reads "yyyy-MM-dd HH:mm:ss" into a QDateTime for fixtures.
QDateTime dt(const char* text);
