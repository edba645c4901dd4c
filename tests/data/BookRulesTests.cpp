#include "customers/CustomerSearch.h"
#include "data/Database.h"
#include "data/SchemaUpgrade.h"
#include "support/OldBooks.h"
#include "support/TestEngine.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {
// A fresh book, or one turned back into format version 4 and brought up to date again.
void upgradeFromVersionFour(TestEnv& env) {
    QString error;
    QVERIFY2(OldBooks::makeVersionFour(env.db(), &error), qPrintable(error));
    QVERIFY2(SchemaUpgrade::bringUpToDate(env.db(), &error), qPrintable(error));
}

// Runs a command-line tool on the book file with `input` on its standard input; its output.
QString runTool(const QString& program, const QStringList& args, const QByteArray& input) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted())
        return "not started";
    p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return "failed: " + QString::fromUtf8(p.readAllStandardError());
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}
} // namespace

class BookRulesTests : public QObject {
    Q_OBJECT
private slots:
    // Whoever writes (here raw SQL, as a script would), the book keeps only real date-times in the
    // stored form and no negative counts or amounts: in a fresh book and in an upgraded one.
    void valuesTheBookRefuses_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("kept");
        QTest::newRow("arrival soon") << "booking"
                                      << "FromDate" << QVariant("soon") << false;
        QTest::newRow("arrival on 30 February") << "booking"
                                                << "FromDate" << QVariant("2026-02-30 00:00:00") << false;
        QTest::newRow("arrival without a time") << "booking"
                                                << "FromDate" << QVariant("2026-07-05") << false;
        QTest::newRow("arrival with a T") << "booking"
                                          << "FromDate" << QVariant("2026-07-05T12:00:00") << false;
        QTest::newRow("arrival at 24 o'clock") << "booking"
                                               << "FromDate" << QVariant("2026-07-05 24:00:00") << false;
        QTest::newRow("arrival") << "booking"
                                 << "FromDate" << QVariant("2026-07-05 12:00:00") << true;
        QTest::newRow("no arrival") << "booking"
                                    << "FromDate" << QVariant() << true;
        QTest::newRow("departure soon") << "booking"
                                        << "ToDate" << QVariant("soon") << false;
        QTest::newRow("adults below zero") << "booking"
                                           << "NoAdults" << QVariant(-1) << false;
        QTest::newRow("no children") << "booking"
                                     << "NoKids" << QVariant(0) << true;
        QTest::newRow("cost below zero") << "booking"
                                         << "CostPerNight" << QVariant(-500) << false;
        QTest::newRow("tax below zero") << "booking"
                                        << "SalesTax" << QVariant(-1) << false;
        QTest::newRow("payment below zero") << "booking"
                                            << "AmountPayed" << QVariant(-1) << false;
        QTest::newRow("submitted yesterday") << "customer"
                                             << "SubmittedDate" << QVariant("yesterday") << false;
        QTest::newRow("submitted") << "customer"
                                   << "SubmittedDate" << QVariant("2026-01-02 03:04:05") << true;
        QTest::newRow("length below zero") << "slip"
                                           << "length" << QVariant(-0.5) << false;
        QTest::newRow("width") << "slip"
                               << "width" << QVariant(3.5) << true;
    }
    void valuesTheBookRefuses() {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        QFETCH(bool, kept);
        const QString rule = table + "_" + column.toLower() + "_rule";
        for (const bool upgraded : {false, true}) {
            TestEnv env;
            if (upgraded)
                upgradeFromVersionFour(env);
            Database& db = env.db();
            QString error;
            QCOMPARE(db.exec(QString("INSERT INTO %1 (%2) VALUES (?)").arg(table, column), {value}, &error), kept);
            if (!kept)
                QVERIFY2(error.contains(rule), qPrintable(error));
            const qint64 id = env.insert(table, {});
            const QVariant before = db.scalar(QString("SELECT %1 FROM %2 WHERE id = ?").arg(column, table), {id});
            QCOMPARE(db.exec(QString("UPDATE %1 SET %2 = ? WHERE id = ?").arg(table, column), {value, id}, &error),
                     kept);
            if (!kept) {
                QVERIFY2(error.contains(rule), qPrintable(error));
                QCOMPARE(db.scalar(QString("SELECT %1 FROM %2 WHERE id = ?").arg(column, table), {id}), before);
            }
        }
    }

    // A link's StayFrom and StayTo are its booking's dates, whoever writes (here raw SQL, as a script
    // with sqlite3 or psql would): a write that would set them apart is refused or set right, so a
    // booking linked next to the same slip over that stay is still refused. In a fresh book and in
    // one brought up to date from format version 7.
    void linkStayCopiesAreTheBookings_data() {
        QTest::addColumn<QString>("tamper");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<QString>("says"); // what the refusal says, where one engine says it alone
        QTest::addColumn<QString>("from"); // the stay that must then be refused on slip 1
        QTest::addColumn<QString>("to");
        const QString copies = "StayFrom and StayTo are copies of the booking dates";
        const QString overlap1 = "2026-07-03 12:00:00", overlap2 = "2026-07-04 10:00:00";
        QTest::newRow("arrival copy emptied")
            << "UPDATE bookingslip SET StayFrom = NULL WHERE id = 1" << false << copies << overlap1 << overlap2;
        QTest::newRow("departure copy emptied")
            << "UPDATE bookingslip SET StayTo = NULL WHERE id = 1" << false << copies << overlap1 << overlap2;
        QTest::newRow("both copies emptied") << "UPDATE bookingslip SET StayFrom = NULL, StayTo = NULL WHERE id = 1"
                                             << false << copies << overlap1 << overlap2;
        QTest::newRow("copies of another stay")
            << "UPDATE bookingslip SET StayFrom = '2026-08-01 12:00:00', StayTo = '2026-08-02 10:00:00' WHERE id = 1"
            << false << copies << overlap1 << overlap2;
        QTest::newRow("copy rewritten as it is")
            << "UPDATE bookingslip SET StayFrom = '2026-07-01 12:00:00' WHERE id = 1" << true << QString() << overlap1
            << overlap2;
        QTest::newRow("copy written with a T") << "UPDATE bookingslip SET StayFrom = '2026-07-01T12:00:00' WHERE id = 1"
                                               << false << QString() << overlap1 << overlap2;
        QTest::newRow("arrival written with a T") << "UPDATE booking SET FromDate = '2026-07-01T12:00:00' WHERE id = 1"
                                                  << false << "booking_fromdate_rule" << overlap1 << overlap2;
        QTest::newRow("departure written with a T") << "UPDATE booking SET ToDate = '2026-07-05T10:00:00' WHERE id = 1"
                                                    << false << "booking_todate_rule" << overlap1 << overlap2;
        QTest::newRow("link written with empty copies")
            << "INSERT INTO bookingslip (id, BookingID, SlipID, StayFrom, StayTo) VALUES (2, 3, 1, NULL, NULL)" << true
            << QString() << "2026-07-21 12:00:00"
            << "2026-07-22 10:00:00";
        QTest::newRow("link moved to another booking")
            << "UPDATE bookingslip SET BookingID = 3 WHERE id = 1" << true << QString() << "2026-07-21 12:00:00"
            << "2026-07-22 10:00:00";
        QTest::newRow("booking's dates changed")
            << "UPDATE booking SET FromDate = '2026-07-19 12:00:00', ToDate = '2026-07-23 10:00:00' WHERE id = 1"
            << true << QString() << "2026-07-21 12:00:00"
            << "2026-07-22 10:00:00";
    }
    void linkStayCopiesAreTheBookings() {
        QFETCH(QString, tamper);
        QFETCH(bool, kept);
        QFETCH(QString, says);
        QFETCH(QString, from);
        QFETCH(QString, to);
        for (const bool upgraded : {false, true}) {
            TestEnv env;
            Database& db = env.db();
            QString error;
            if (upgraded) {
                QVERIFY2(OldBooks::makeVersionSeven(db, &error), qPrintable(error));
                QVERIFY2(SchemaUpgrade::bringUpToDate(db, &error), qPrintable(error));
            }
            env.insert("slip", {{"id", 1}, {"name", "A1"}});
            env.insert("booking", {{"id", 1}, {"FromDate", "2026-07-01 12:00:00"}, {"ToDate", "2026-07-05 10:00:00"}});
            env.insert("booking", {{"id", 3}, {"FromDate", "2026-07-20 12:00:00"}, {"ToDate", "2026-07-25 10:00:00"}});
            env.insert("bookingslip", {{"id", 1}, {"BookingID", 1}, {"SlipID", 1}});

            QVERIFY2(db.exec(tamper, {}, &error) == kept, qPrintable(error));
            QVERIFY2(error.contains(says), qPrintable(error));
            QCOMPARE(db.scalar("SELECT count(*) FROM bookingslip AS l JOIN booking AS b ON b.id = l.BookingID"
                               " WHERE coalesce(l.StayFrom, '') <> coalesce(b.FromDate, '')"
                               " OR coalesce(l.StayTo, '') <> coalesce(b.ToDate, '')")
                         .toInt(),
                     0);

            env.insert("booking", {{"id", 9}, {"FromDate", from}, {"ToDate", to}});
            QVERIFY(!db.exec("INSERT INTO bookingslip (id, BookingID, SlipID) VALUES (9, 9, 1)", {}, &error));
            QCOMPARE(error, Database::doubleBookingMessage());
            QCOMPARE(db.scalar("SELECT count(*) FROM bookingslip WHERE BookingID = 9").toInt(), 0);
        }
    }

    // A book that already holds such values still opens after its upgrade, and start-up names
    // them. A desk does not upgrade a server book itself: it names the command that does.
    void oldBadValuesAreNamedAtOpen() {
        TestEnv env;
        QString error;
        QVERIFY2(OldBooks::makeVersionFour(env.db(), &error), qPrintable(error));
        for (const char* statement :
             {"INSERT INTO booking (id, FromDate, ToDate, NoAdults) VALUES (1, 'soon', '2026-07-05 12:00:00', -2)",
              "INSERT INTO booking (id, FromDate, ToDate, NoAdults) VALUES (2, '2026-07-01 12:00:00',"
              " '2026-07-05 12:00:00', 2)",
              "INSERT INTO customer (ID, LastName, SubmittedDate) VALUES (1, 'Lee', 'yesterday')",
              "INSERT INTO slip (id, name, length) VALUES (1, 'A1', -1)"})
            QVERIFY2(env.db().exec(statement, {}, &error), qPrintable(error));
        if (TestEngine::onServer()) {
            QVERIFY(!Database::open(env.location(), &error));
            QVERIFY2(error.contains("format version 4") &&
                         error.contains("berthwise-admin upgrade " + Database::displayName(env.location())),
                     qPrintable(error));
            auto admin = Database::openForUpgrade(env.location(), &error);
            QVERIFY2(admin, qPrintable(error));
            QVERIFY2(SchemaUpgrade::bringUpToDate(*admin, &error), qPrintable(error));
        }
        const QStringList expected{
            "Booking 1 has an arrival that is no date: soon.",
            "Booking 1 has a number of adults below zero: -2.",
            "Customer 1 has a submission date that is no date: yesterday.",
            "Slip 1 has a length below zero: -1.",
        };
        for (int opening = 0; opening < 2; ++opening) {
            QStringList warnings;
            auto db = Database::open(env.location(), &error, &warnings);
            QVERIFY2(db, qPrintable(error));
            QCOMPARE(warnings, expected);
            QVERIFY(!db->isReadOnly());
            int version = 0;
            QVERIFY(SchemaUpgrade::readVersion(*db, &version));
            QCOMPARE(version, SchemaUpgrade::currentVersion());
        }
        // A file is copied aside before its upgrade, once.
        if (!TestEngine::onServer())
            QCOMPARE(QDir(env.folder() + "/backups").entryList({"before-upgrade-4-*.mdb"}).size(), 1);
    }

    // The book is a plain SQLite file: the sqlite3 shell and Python read and write every table,
    // customers included, in a fresh and in an upgraded file; the program then puts the names
    // another tool wrote or changed in their place and finds them.
    void otherToolsReadAndWriteTheFile() {
        SKIP_ON_SERVER("the file's own tools");
        const QString shell = QStandardPaths::findExecutable("sqlite3");
        QVERIFY2(!shell.isEmpty(), "sqlite3 is not installed (scripts/setup-deps.sh installs it)");
        for (const bool upgraded : {false, true}) {
            TestEnv env;
            const qint64 zoe = env.addCustomer("Zoe", "Zeta");
            const qint64 emile = env.addCustomer("Émile", "Éclair");
            const qint64 adam = env.addCustomer("adam", "adams");
            const qint64 renee = env.addCustomer("Renée", "Roux");
            if (upgraded) {
                QString error;
                QVERIFY2(OldBooks::makeVersionFour(env.db(), &error), qPrintable(error));
                QVERIFY2(Database::open(env.dbPath(), &error), qPrintable(error));
            }
            const QString out = runTool(shell, {env.dbPath()},
                                        "SELECT count(*) FROM customer;\n"
                                        "INSERT INTO customer (FirstName, LastName) VALUES ('Åsa', 'Berg');\n"
                                        "UPDATE customer SET LastName = 'Aalto' WHERE FirstName = 'Zoe';\n"
                                        "INSERT INTO slip (name) VALUES ('A1');\n"
                                        "INSERT INTO booking (FromDate, ToDate) VALUES ('2026-07-01 12:00:00',"
                                        " '2026-07-02 10:00:00');\n"
                                        "INSERT INTO bookingslip (BookingID, SlipID) VALUES (1, 1);\n"
                                        "PRAGMA integrity_check;\n");
            QCOMPARE(out, QString("4\nok"));
            const QString python = QStandardPaths::findExecutable("python3");
            if (!python.isEmpty())
                QCOMPARE(
                    runTool(python, {"-", env.dbPath()},
                            "import sqlite3, sys\n"
                            "c = sqlite3.connect(sys.argv[1])\n"
                            "print(c.execute('SELECT count(*) FROM customer').fetchone()[0])\n"
                            "c.execute('UPDATE customer SET FirstName = ? WHERE FirstName = ?', ('Adam', 'adam'))\n"
                            "c.commit()\n"),
                    QString("5"));

            QString error;
            auto db = Database::open(env.dbPath(), &error);
            QVERIFY2(db, qPrintable(error));
            const qint64 asa = db->scalar("SELECT ID FROM customer WHERE LastName = 'Berg'").toLongLong();
            QList<qint64> ids;
            QVERIFY(CustomerSearch::readIds(*db, CustomerSearch::listStatement(), &ids));
            QCOMPARE(ids, QList<qint64>({zoe, adam, asa, emile, renee}));
            QVERIFY(CustomerSearch::readIds(*db, CustomerSearch::findStatement(*db, {{"lastname", "AALTO"}}), &ids));
            QCOMPARE(ids, QList<qint64>{zoe});
            // No key is left empty, and the program's own writes keep theirs.
            QCOMPARE(db->scalar("SELECT count(*) FROM customer WHERE LastNameKey IS NULL").toInt(), 0);
            QVERIFY(db->exec("UPDATE customer SET LastName = 'Zyx' WHERE ID = ?", {zoe}));
            QVERIFY(CustomerSearch::readIds(*db, CustomerSearch::listStatement(), &ids));
            QCOMPARE(ids.last(), zoe);
        }
    }
};
BW_TEST(BookRulesTests)
#include "BookRulesTests.moc"
