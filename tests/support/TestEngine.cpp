/*
 * Provides the server side of the test engines: a shared administrative connection to the test
 * server, a schema template made once per process, and one database per test copied from it. Every
 * database name starts with bw_ and the process id, so test programs running side by side on one
 * server do not collide, and dropServerDatabase only touches names with this process's prefix. Any
 * server error ends the whole process with qFatal rather than failing one test.
 */
#include "support/TestEngine.h"

#include "data/Database.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

namespace {
const QString kAdmin = QStringLiteral("berthwise-test-admin");

// The connection is registered under a fixed name, so the first call opens it and later calls
// return the same one.
QSqlDatabase admin() {
    if (QSqlDatabase::contains(kAdmin))
        return QSqlDatabase::database(kAdmin);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), kAdmin);
    QString error;
    if (!Database::setServerAddress(db, TestEngine::serverAddress(), &error))
        qFatal("test server address: %s", qPrintable(error));
    if (!db.open())
        qFatal("cannot reach the test server %s: %s", qPrintable(TestEngine::serverAddress()),
               qPrintable(db.lastError().text()));
    return db;
}

void run(const QString& sql) {
    QSqlQuery q(admin());
    if (!q.exec(sql))
        qFatal("test server: %s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
}

QString prefix() {
    return QStringLiteral("bw_%1").arg(QCoreApplication::applicationPid());
}

// The atomic counter keeps names unique across threads of one process: with pid 1234 the names run
// bw_1234_0, bw_1234_1 and so on.
QString nextName() {
    static QAtomicInt counter;
    return QStringLiteral("%1_%2").arg(prefix()).arg(counter.fetchAndAddRelaxed(1));
}

// The schema is made once per test program and copied for every test, which is much quicker
// than running its statements each time.
QString templateName() {
    // A function-local static is initialised once, on first use; a template left by an earlier
    // process with the same pid is dropped before it is made again.
    static const QString name = [] {
        const QString tpl = prefix() + QStringLiteral("_template");
        run(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(tpl));
        run(QStringLiteral("CREATE DATABASE %1").arg(tpl));
        QString error;
        auto db = Database::create(TestEngine::withDatabase(TestEngine::serverAddress(), tpl), &error);
        if (!db)
            qFatal("cannot make the schema on the test server: %s", qPrintable(error));
        // The tests' own checks join a column's values as SQLite's group_concat does; the program
        // never uses it.
        for (const char* statement :
             {"CREATE FUNCTION bw_test_concat(a text, b anyelement, s text) RETURNS text LANGUAGE sql IMMUTABLE AS"
              " $$ SELECT CASE WHEN b IS NULL THEN a WHEN a IS NULL THEN b::text ELSE a || s || b::text END $$",
              "CREATE FUNCTION bw_test_concat(a text, b anyelement) RETURNS text LANGUAGE sql IMMUTABLE AS"
              " $$ SELECT bw_test_concat(a, b, ',') $$",
              "CREATE AGGREGATE group_concat(anyelement) (sfunc = bw_test_concat, stype = text)",
              "CREATE AGGREGATE group_concat(anyelement, text) (sfunc = bw_test_concat, stype = text)"})
            if (!db->exec(QString::fromLatin1(statement), {}, &error))
                qFatal("test server: %s", qPrintable(error));
        return tpl;
    }();
    return name;
}
} // namespace

namespace TestEngine {
QString withDatabase(const QString& address, const QString& name) {
    QUrl url(address);
    url.setPath(QLatin1Char('/') + name);
    return url.toString();
}

bool onServer() {
    return qgetenv("BERTHWISE_TEST_ENGINE") == "postgresql";
}

// The variable wins over the file; in the file, 18 is the length of "BERTHWISE_TEST_PG=", so the
// rest of that line is the address.
QString serverAddress() {
    const QString direct = qEnvironmentVariable("BERTHWISE_TEST_PG");
    if (!direct.isEmpty())
        return direct;
    QFile file(qEnvironmentVariable("BERTHWISE_TEST_PG_ENV"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith("BERTHWISE_TEST_PG="))
            return QString::fromUtf8(line.mid(18)).trimmed();
    return {};
}

QString createServerDatabase() {
    if (serverAddress().isEmpty())
        qFatal("BERTHWISE_TEST_ENGINE=postgresql, but no test server is named (BERTHWISE_TEST_PG)");
    const QString tpl = templateName();
    const QString name = nextName();
    // Copying the template gives each test the full schema and the test aggregates without running
    // the schema statements again.
    run(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(name, tpl));
    return TestEngine::withDatabase(serverAddress(), name);
}

// A plain CREATE DATABASE, with no template, so the new database has none of the program's tables.
QString createEmptyServerDatabase() {
    const QString name = nextName();
    run(QStringLiteral("CREATE DATABASE %1").arg(name));
    return TestEngine::withDatabase(serverAddress(), name);
}

// The database name is the URL path without its leading slash; WITH (FORCE) ends any connections
// still open on it so that the drop does not wait or fail.
void dropServerDatabase(const QString& address) {
    const QString name = QUrl(address).path().mid(1);
    if (name.startsWith(prefix()))
        run(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
}
} // namespace TestEngine
