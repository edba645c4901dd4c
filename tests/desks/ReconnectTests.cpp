#include "booking/ui/BookingWizard.h"
#include "booking/ui/SlipGrid.h"
#include "context/AppContext.h"
#include "data/BookChanges.h"
#include "data/ChangeFeed.h"
#include "data/Database.h"
#include "platform/Clock.h"
#include "platform/ui/MessageBox.h"
#include "shell/ui/frmMain.h"
#include "support/TestEngine.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

namespace {
constexpr int kBack = 15000; // the first tries come after 1 s, 2 s and 4 s

// The server going away under a desk, seen from the server's side: the desk's connection is
// ended, and while the outage lasts no new connection to its database is let in.
class Outage {
public:
    explicit Outage(Database& desk) : m_admin(Database::openAnother(TestEngine::serverAddress(), false)) {
        if (!m_admin)
            qFatal("the test server's own database could not be opened");
        m_name = desk.scalar(QStringLiteral("SELECT current_database()")).toString();
        m_pid = desk.scalar(QStringLiteral("SELECT pg_backend_pid()")).toLongLong();
        if (m_name.isEmpty() || m_pid == 0)
            qFatal("the desk's connection could not be read");
    }
    ~Outage() { end(); }

    // Ends the desk's connection; with `keepOut` the server takes no new one until end().
    void begin(bool keepOut) {
        if (keepOut)
            run(QStringLiteral("ALTER DATABASE %1 ALLOW_CONNECTIONS false").arg(m_name));
        m_keptOut = keepOut;
        // Waits until the desk's server process has gone.
        QVariant ended;
        QString error;
        if (!m_admin->scalar(QStringLiteral("SELECT pg_terminate_backend(CAST(? AS INTEGER), 10000)"), {m_pid}, &ended,
                             &error) ||
            !ended.toBool())
            qFatal("the desk's connection could not be ended: %s", qPrintable(error));
    }
    void end() {
        if (std::exchange(m_keptOut, false))
            run(QStringLiteral("ALTER DATABASE %1 ALLOW_CONNECTIONS true").arg(m_name));
    }

private:
    void run(const QString& sql) {
        QString error;
        if (!m_admin->exec(sql, {}, &error))
            qFatal("%s: %s", qPrintable(sql), qPrintable(error));
    }

    std::unique_ptr<Database> m_admin;
    QString m_name;
    qint64 m_pid = 0;
    bool m_keptOut = false;
};

// The tests' server script on a server of this test's own, which it may stop and start.
QString serverScript(const QStringList& arguments) {
    QProcess script;
    script.start(QStringLiteral("bash"), QStringList{QStringLiteral(BERTHWISE_TEST_SERVER_SCRIPT)} + arguments);
    if (!script.waitForFinished(120000) || script.exitStatus() != QProcess::NormalExit || script.exitCode() != 0)
        qFatal("test-postgres.sh %s: %s", qPrintable(arguments.join(' ')), script.readAllStandardError().constData());
    return QString::fromUtf8(script.readAllStandardOutput());
}

void click(QWidget& parent, const char* name) {
    auto* button = parent.findChild<QPushButton*>(name);
    QVERIFY(button);
    button->click();
}
} // namespace

// A desk whose server went away and came back: it connects again by itself, tells the loss once,
// and loses nothing of what was typed; nothing is half saved.
class ReconnectTests : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (!TestEngine::onServer())
            QSKIP("Only a server connection can be lost.");
    }

    // A connection the server ended while it was up again at once is made anew by the read that
    // found it gone, and nothing is told; while the server lets no one in, the read fails in the
    // told words, the loss is told once however many reads fail, the tries come at growing
    // waits, and once the server is back the desk connects by itself and reads again.
    void readsAfterTheConnectionIsLost() {
        TestEnv env;
        env.addSlip("A");
        Database& db = env.db();
        QSignalSpy lost(&env.context(), &AppContext::connectionLost);
        QSignalSpy restored(&env.context(), &AppContext::connectionRestored);
        QSignalSpy reread(&env.context(), &AppContext::databaseChanged);

        {
            Outage outage(db);
            outage.begin(false);
            QVariant slips;
            QString error;
            QVERIFY2(db.scalar("SELECT count(*) FROM slip", {}, &slips, &error), qPrintable(error));
            QCOMPARE(slips.toInt(), 1);
            QVERIFY(!db.connectionLost());
        }
        QTRY_COMPARE(reread.count(), 1);
        QCOMPARE(lost.count(), 0);
        QCOMPARE(restored.count(), 0);
        reread.clear();

        Outage outage(db);
        outage.begin(true);
        for (int read = 0; read < 3; ++read) {
            QVariant slips;
            QString error;
            QVERIFY(!db.scalar("SELECT count(*) FROM slip", {}, &slips, &error));
            QCOMPARE(error, Database::connectionLostMessage());
            QList<qint64> ids;
            QVERIFY(!db.readIds("SELECT id FROM slip", {}, &ids, &error));
            QCOMPARE(error, Database::connectionLostMessage());
        }
        QVERIFY(db.connectionLost());
        // One try at the read that found the connection gone; the next after 1 s, then 2 s, 4 s.
        int due = db.reconnectDueInMs();
        QVERIFY2(due > 0 && due <= 1000, qPrintable(QString::number(due)));
        for (int wait : {2000, 4000}) {
            QVERIFY(!db.reconnect());
            due = db.reconnectDueInMs();
            QVERIFY2(due > wait / 2 && due <= wait, qPrintable(QString::number(due)));
        }
        QTRY_COMPARE(lost.count(), 1);

        outage.end();
        QTRY_COMPARE_WITH_TIMEOUT(restored.count(), 1, kBack);
        QVERIFY(!db.connectionLost());
        QCOMPARE(lost.count(), 1);
        // The views read again what they could not read meanwhile.
        QTRY_VERIFY(!reread.isEmpty());
        QVERIFY(reread.last().first().value<BookChanges>().wholeTable("booking"));
        QCOMPARE(env.count("slip"), 1);
        QCOMPARE(env.column("SELECT name FROM slip"), QStringList{"A"});
    }

    // A save cut off half-way: the server undoes what the transaction wrote, and the rest of it
    // refuses rather than being written on its own on a new connection. Nothing of it stays.
    void transactionCutOffHalfWayLeavesNothing() {
        TestEnv env;
        const qint64 slip = env.addSlip("A");
        Database& db = env.db();
        Outage outage(db);
        {
            Transaction tx(db);
            QVERIFY(tx.ok());
            qint64 booking = 0;
            QVERIFY(db.insert("booking", {{"FromDate", "2003-04-20 14:00:00"}, {"ToDate", "2003-04-23 10:00:00"}},
                              &booking));
            outage.begin(false);
            QString error;
            QVERIFY(!db.insert("bookingslip", {{"BookingID", booking}, {"SlipID", slip}}, nullptr, &error));
            QCOMPARE(error, Database::connectionLostMessage());
            QVariant rows;
            QVERIFY(!db.scalar("SELECT count(*) FROM booking", {}, &rows, &error));
            QCOMPARE(error, Database::connectionLostMessage());
            QVERIFY(!db.exec("UPDATE booking SET notes = 'x'", {}, &error));
            QCOMPARE(error, Database::connectionLostMessage());
            QVERIFY(!tx.commit(&error));
        }
        // The next read, outside the transaction, connects again.
        QCOMPARE(env.count("booking"), 0);
        QCOMPARE(env.count("bookingslip"), 0);
        QVERIFY(!db.connectionLost());
    }

    // The notices of other desks' changes arrive again on the new connection.
    void noticesArriveAfterReconnecting_data() {
        QTest::addColumn<bool>("keptOut");
        QTest::newRow("connection ended") << false;
        QTest::newRow("server away for a while") << true;
    }
    void noticesArriveAfterReconnecting() {
        QFETCH(bool, keptOut);
        TestEnv env;
        Database& db = env.db();
        QSignalSpy restored(&env.context(), &AppContext::connectionRestored);
        QSignalSpy changed(&env.context(), &AppContext::databaseChanged);
        {
            Outage outage(db);
            outage.begin(keptOut);
            QVariant rows;
            QCOMPARE(db.scalar("SELECT count(*) FROM customer", {}, &rows), !keptOut);
            outage.end();
        }
        if (keptOut)
            QTRY_COMPARE_WITH_TIMEOUT(restored.count(), 1, kBack);
        QVERIFY(!db.connectionLost());
        // Whatever the server did not pass on while the connection was gone is read again.
        QTRY_VERIFY(!changed.isEmpty());
        QVERIFY(changed.last().first().value<BookChanges>().wholeTable("customer"));
        changed.clear();

        std::unique_ptr<Database> other = Database::open(env.location());
        QVERIFY(other);
        QVERIFY(other->insert("customer", {{"FirstName", "Abe"}, {"LastName", "Aalto"}}));
        QTRY_VERIFY_WITH_TIMEOUT(!changed.isEmpty(), 5000);
        const BookChanges told = changed.last().first().value<BookChanges>();
        QVERIFY(told.touches("customer"));
        QVERIFY(!told.wholeTable("customer"));
    }

    // The operator is on the customer step when the server goes away: the save fails, told once,
    // writes nothing (no customer row, the booking and its slip as they were) and the wizard keeps
    // every field typed. Once the server is back the same Next saves it all.
    void wizardKeepsItsFieldsThroughAnOutage() {
        TestEnv env;
        Clock::setNow(dt("2003-04-10 10:00:00"));
        env.addSlip("A");
        env.addSlip("B");
        frmMain& main = env.startMain();
        BookingWizard& wizard = *main.picBooking();
        main.AddBooking();
        QCOMPARE(env.count("booking"), 1); // the wizard's hold
        wizard.findChild<QDateEdit*>("dtFromDate")->setDate(QDate(2003, 4, 20));
        wizard.findChild<QDateEdit*>("dtToDate")->setDate(QDate(2003, 4, 23));
        click(wizard, "cmdNext");
        QCOMPARE(wizard.currentStep(), 1);
        wizard.lstSlips()->toggleRow(0);
        click(wizard, "cmdNext");
        QCOMPARE(wizard.currentStep(), 2);
        auto* first = wizard.findChild<QLineEdit*>("txtFirstname");
        auto* last = wizard.findChild<QLineEdit*>("txtLastname");
        first->setText("Ann");
        last->setText("Lee");
        const QStringList before = env.column("SELECT id || ':' || FromDate || ':' || ToDate || ':' || "
                                              "coalesce(customerid, 0) FROM booking");
        QCOMPARE(env.column("SELECT SlipID FROM bookingslip").size(), 1);
        QCOMPARE(MessageBox::log().size(), 0);

        Outage outage(env.db());
        outage.begin(true);
        click(wizard, "cmdNext");
        click(wizard, "cmdNext");
        QCOMPARE(wizard.currentStep(), 2);
        QCOMPARE(first->text(), QString("Ann"));
        QCOMPARE(last->text(), QString("Lee"));
        QCOMPARE(MessageBox::texts(),
                 QStringList{"The booking could not be saved.\n\n" + Database::connectionLostMessage()});
        QTRY_VERIFY(main.findChild<QLabel*>("lblConnection"));
        auto* notice = main.findChild<QLabel*>("lblConnection");
        QVERIFY(!notice->isHidden());
        QVERIFY2(notice->text().contains("No connection"), qPrintable(notice->text()));

        // Seen from another connection while the desk is still away: nothing of the save is there.
        outage.end();
        {
            std::unique_ptr<Database> other = Database::open(env.location());
            QVERIFY(other);
            QCOMPARE(other->scalar("SELECT count(*) FROM customer").toInt(), 0);
            QCOMPARE(other->scalar("SELECT count(*) FROM booking").toInt(), 1);
            QCOMPARE(other->scalar("SELECT count(*) FROM bookingslip").toInt(), 1);
        }
        QTRY_COMPARE_WITH_TIMEOUT(notice->text(), QString("Connected to the server again."), kBack);
        QCOMPARE(env.column("SELECT id || ':' || FromDate || ':' || ToDate || ':' || coalesce(customerid, 0) FROM "
                            "booking"),
                 before);
        QCOMPARE(first->text(), QString("Ann"));

        click(wizard, "cmdNext");
        QCOMPARE(wizard.currentStep(), 3);
        QCOMPARE(env.column("SELECT FirstName || ' ' || LastName FROM customer"), QStringList{"Ann Lee"});
        QCOMPARE(env.count("booking"), 1);
        QCOMPARE(env.column("SELECT count(*) FROM booking JOIN customer ON customer.id = booking.customerid"),
                 QStringList{"1"});
        QCOMPARE(MessageBox::log().size(), 1);
        MessageBox::clearLog();
    }

    // The server stopped by its administrator and started again: meanwhile reads, writes and
    // transactions fail in the told words and write nothing; once it is up the desk connects
    // again, reads and writes, and other desks' notices arrive as before.
    void serverStoppedAndStarted() {
        QString folder, address;
        for (const QString& line : serverScript({"start"}).split('\n')) {
            if (line.startsWith("BERTHWISE_TEST_PG_DIR="))
                folder = line.section('=', 1);
            else if (line.startsWith("BERTHWISE_TEST_PG="))
                address = line.section('=', 1);
        }
        QVERIFY(!folder.isEmpty() && !address.isEmpty());
        const auto removeServer = qScopeGuard([&] { serverScript({"stop", folder}); });
        {
            std::unique_ptr<Database> admin = Database::openAnother(address, false);
            QVERIFY(admin);
            QVERIFY(admin->exec("CREATE DATABASE marina"));
        }
        address = TestEngine::withDatabase(address, "marina");
        QString error;
        QVERIFY2(Database::create(address, &error), qPrintable(error));
        std::unique_ptr<Database> desk = Database::open(address, &error);
        QVERIFY2(desk, qPrintable(error));
        ChangeFeed feed(*desk);
        QVERIFY(feed.isListening());
        QSignalSpy changed(&feed, &ChangeFeed::changed);
        QVERIFY(desk->insert("slip", {{"name", "A"}, {"length", 10}, {"width", 4}}));

        serverScript({"halt", folder});
        QVariant slips;
        QVERIFY(!desk->scalar("SELECT count(*) FROM slip", {}, &slips, &error));
        QCOMPARE(error, Database::connectionLostMessage());
        QVERIFY(!desk->insert("slip", {{"name", "B"}, {"length", 10}, {"width", 4}}, nullptr, &error));
        QCOMPARE(error, Database::connectionLostMessage());
        {
            Transaction tx(*desk);
            QVERIFY(!tx.ok());
            QCOMPARE(tx.error(), Database::connectionLostMessage());
        }
        QVERIFY(!desk->reconnect());

        serverScript({"resume", folder});
        QTRY_VERIFY_WITH_TIMEOUT(desk->reconnect(), kBack);
        QVERIFY2(desk->scalar("SELECT count(*) FROM slip", {}, &slips, &error), qPrintable(error));
        QCOMPARE(slips.toInt(), 1);
        QVERIFY(desk->insert("slip", {{"name", "C"}, {"length", 10}, {"width", 4}}, nullptr, &error));

        std::unique_ptr<Database> other = Database::open(address);
        QVERIFY(other);
        QVERIFY(other->insert("customer", {{"FirstName", "Abe"}, {"LastName", "Aalto"}}));
        QTRY_VERIFY_WITH_TIMEOUT(!changed.isEmpty(), 5000);
        QVERIFY(changed.last().first().value<BookChanges>().touches("customer"));
        QCOMPARE(other->scalar("SELECT count(*) FROM slip").toInt(), 2);
    }
};
BW_TEST(ReconnectTests)

#include "ReconnectTests.moc"
