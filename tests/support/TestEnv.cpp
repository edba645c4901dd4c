/*
 * Implements TestEnv, the per-test fixture: a temporary folder holding its own settings store, an
 * AppContext over it, and a book that is either db.mdb in the folder or a fresh database on the
 * test server. The constructor resets the shared message, modal, desktop and clock recorders and
 * writes settings that keep start-up quiet; the destructor turns any message or window the test
 * did not expect into a failure. The database opens lazily through db(), which every fixture
 * helper uses, so rows, settings and triggers all land in the same book the context holds. Helpers
 * that cannot store fail the running test with QTest::qFail instead of ending the process.
 */
#include "support/TestEnv.h"
#include "support/OldBooks.h"

#include "context/SettingKeys.h"
#include "data/SqlDateTime.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Modal.h"
#include "shell/ui/frmMain.h"
#include "support/TestEngine.h"

#include <QTest>

// Returns an invalid QDateTime when the text does not match "yyyy-MM-dd HH:mm:ss" exactly.
QDateTime dt(const char* text) {
    return QDateTime::fromString(QString::fromLatin1(text), "yyyy-MM-dd HH:mm:ss");
}

// The recorders are reset before anything else so that nothing left by a previous test is counted
// against this one.
TestEnv::TestEnv() {
    MessageBox::clearLog();
    Modal::clear();
    Desktop::clearCalls();
    Clock::reset();
    // Settings go in a config subfolder while DBPath names the temporary folder itself with a
    // trailing slash, so the db.mdb made below is the file start-up will look for.
    m_settings = std::make_unique<SettingsStore>(m_dir.filePath(QStringLiteral("config")), QStringLiteral("berthwise"));
    // No tip window and no first-run questions unless a test asks for them.
    m_settings->setOption(SettingKeys::ShowTipsAtStartup, QStringLiteral("0"));
    m_settings->setConfig(SettingKeys::FirstRun, QStringLiteral("False"));
    m_settings->setConfig(SettingKeys::DBPath, m_dir.path() + QStringLiteral("/"));
    // The context is made before any database exists; it gets one only when db() or start-up opens
    // it.
    m_context = std::make_unique<AppContext>(*m_settings, m_dir.path());
    // On the server the address is stored as DBServer and no db.mdb is created.
    if (TestEngine::onServer()) {
        m_serverDatabase = TestEngine::createServerDatabase();
        m_settings->setConfig(SettingKeys::DBServer, m_serverDatabase);
        return;
    }
    QString error;
    if (!Database::create(dbPath(), &error))
        qFatal("cannot create test database: %s", qPrintable(error));
}

QString TestEnv::location() const {
    return m_serverDatabase.isEmpty() ? dbPath() : m_serverDatabase;
}

// The main window goes first while the context still exists; on the server the context's
// connection is released before the drop, and the recorders are read before they are cleared so
// that their counts can fail the test.
TestEnv::~TestEnv() {
    m_main.reset();
    if (!m_serverDatabase.isEmpty()) {
        m_context->setDatabase(nullptr);
        TestEngine::dropServerDatabase(m_serverDatabase);
    }
    const QStringList unexpected = MessageBox::unexpected();
    const int unexpectedWindows = Modal::unexpectedCount();
    MessageBox::clearLog();
    Modal::clear();
    Clock::reset();
    if (!unexpected.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("unexpected message: ") + unexpected.join(" | ")), __FILE__, __LINE__);
    else if (unexpectedWindows > 0)
        QTest::qFail("a window was shown that the test did not expect", __FILE__, __LINE__);
}

QString TestEnv::dbPath() const {
    return m_dir.filePath(QStringLiteral("db.mdb"));
}

// Opens the book on first use and hands it to the context; failing to open it ends the process,
// since no test could run on it.
Database& TestEnv::db() {
    if (!m_context->hasDatabase()) {
        QString error;
        auto db = Database::open(location(), &error);
        if (!db)
            qFatal("cannot open test database: %s", qPrintable(error));
        m_context->setDatabase(std::move(db));
    }
    return m_context->db();
}

// Replaces any main window made earlier; a false Load ends the process.
frmMain& TestEnv::startMain() {
    m_main = std::make_unique<frmMain>(*m_context);
    if (!m_main->Load())
        qFatal("main window did not load");
    m_main->show();
    return *m_main;
}

// A fixture that cannot be stored fails the test that asked for it, rather than letting it run on
// a world other than the one it describes.
qint64 TestEnv::insert(const QString& table, const ColumnValues& columns) {
    // After a failed store qFail marks the test as failed but does not leave this helper, so the
    // caller gets id 0.
    qint64 id = 0;
    QString error;
    if (!db().insert(table, columns, &id, &error))
        QTest::qFail(qPrintable(QStringLiteral("fixture row in %1 not stored: %2").arg(table, error)), __FILE__,
                     __LINE__);
    return id;
}

// haspower is stored as 1 or 0, and israilslip is always 0.
qint64 TestEnv::addSlip(const QString& name, double length, double width, bool power) {
    return insert(
        QStringLiteral("slip"),
        {{"name", name}, {"length", length}, {"width", width}, {"haspower", power ? 1 : 0}, {"israilslip", 0}});
}

qint64 TestEnv::addCustomer(const QString& first, const QString& last, const ColumnValues& more) {
    ColumnValues columns{{"FirstName", first}, {"LastName", last}};
    columns += more;
    return insert(QStringLiteral("customer"), columns);
}

// Dates are stored through SqlDateTime::toSql; then one bookingslip row links the booking to each
// slip in the list, in the order given.
qint64 TestEnv::addBooking(qint64 customerId, const QDateTime& from, const QDateTime& to, const QList<qint64>& slipIds,
                           const ColumnValues& more) {
    ColumnValues columns{
        {"customerid", customerId}, {"FromDate", SqlDateTime::toSql(from)}, {"ToDate", SqlDateTime::toSql(to)}};
    columns += more;
    const qint64 id = insert(QStringLiteral("booking"), columns);
    for (qint64 slip : slipIds)
        insert(QStringLiteral("bookingslip"), {{"BookingID", id}, {"SlipID", slip}});
    return id;
}

QString TestEnv::marinaSetting(const QString& key) {
    const QVariant value = db().scalar(QStringLiteral("SELECT Value FROM marinasetting WHERE Name = ?"), {key});
    return value.isValid() ? value.toString() : QStringLiteral("<none>");
}

// Inserts or overwrites the row, then has the context reload its marina settings so that it sees
// the new value at once.
void TestEnv::setMarinaSetting(const QString& key, const QString& text) {
    QString error;
    if (!db().exec(QStringLiteral("INSERT INTO marinasetting (Name, Value) VALUES (?, ?)"
                                  " ON CONFLICT (Name) DO UPDATE SET Value = excluded.Value"),
                   {key, text}, &error))
        QTest::qFail(qPrintable(QStringLiteral("marina setting %1 not stored: %2").arg(key, error)), __FILE__,
                     __LINE__);
    m_context->loadMarinaSettings();
}

qint64 TestEnv::count(const QString& table) {
    return db().scalar(QStringLiteral("SELECT count(*) FROM ") + table).toLongLong();
}

// Collects the first column of every row as text; a read error is checked only after the loop,
// since the query reports it once stepping stops.
QStringList TestEnv::column(const QString& sql) {
    QStringList texts;
    Query q = db().query(sql);
    while (q.next())
        texts << q.value(0).toString();
    if (!q.ok())
        QTest::qFail(qPrintable(QStringLiteral("cannot read: ") + q.error()), __FILE__, __LINE__);
    return texts;
}

// Makes every write of the kind named by when (for example INSERT) on table fail with message: a
// file needs one trigger with RAISE(ABORT), the server needs a trigger function and a row trigger
// calling it. The bw_test_fail_ names are what stopFailing drops, so one table holds only one such
// trigger at a time.
void TestEnv::failWrites(const QString& when, const QString& table, const QString& message) {
    QStringList statements;
    if (m_serverDatabase.isEmpty()) {
        statements << QStringLiteral(
                          "CREATE TRIGGER bw_test_fail_%1 BEFORE %2 ON %1 BEGIN SELECT RAISE(ABORT, '%3'); END")
                          .arg(table, when, message);
    } else {
        statements << QStringLiteral("CREATE FUNCTION bw_test_fail_%1() RETURNS trigger LANGUAGE plpgsql AS "
                                     "$$ BEGIN RAISE EXCEPTION '%2'; END $$")
                          .arg(table, message)
                   << QStringLiteral("CREATE TRIGGER bw_test_fail_%1 BEFORE %2 ON %1 FOR EACH ROW EXECUTE FUNCTION "
                                     "bw_test_fail_%1()")
                          .arg(table, when);
    }
    QString error;
    for (const QString& statement : std::as_const(statements))
        if (!db().exec(statement, {}, &error))
            QTest::qFail(qPrintable(QStringLiteral("cannot make writes fail: ") + error), __FILE__, __LINE__);
}

// Drops what failWrites made for the table; on the server the trigger goes before the function it
// calls.
void TestEnv::stopFailing(const QString& table) {
    QStringList statements;
    if (m_serverDatabase.isEmpty())
        statements << QStringLiteral("DROP TRIGGER bw_test_fail_%1").arg(table);
    else
        statements << QStringLiteral("DROP TRIGGER bw_test_fail_%1 ON %1").arg(table)
                   << QStringLiteral("DROP FUNCTION bw_test_fail_%1()").arg(table);
    QString error;
    for (const QString& statement : std::as_const(statements))
        if (!db().exec(statement, {}, &error))
            QTest::qFail(qPrintable(QStringLiteral("cannot stop failing writes: ") + error), __FILE__, __LINE__);
}

// Lifts the value rules and then the slip overlap and link checks, so a test can store rows the
// book would normally refuse; on the server these are constraints, on a file triggers.
void TestEnv::allowRuleBreaches() {
    OldBooks::liftValueRules(db());
    if (!m_serverDatabase.isEmpty()) {
        for (const char* constraint :
             {"bookingslip_one_booking_per_slip", "bookingslip_bookingid_fkey", "bookingslip_slipid_fkey"})
            db().exec(QStringLiteral("ALTER TABLE bookingslip DROP CONSTRAINT ") + QLatin1String(constraint));
        return;
    }
    for (const char* trigger :
         {"bookingslip_no_overlap_on_link", "bookingslip_no_overlap_on_move", "booking_no_overlap_on_dates"})
        db().exec(QStringLiteral("DROP TRIGGER ") + QLatin1String(trigger));
    // On a file, foreign keys are turned off only for this connection.
    db().exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
}
