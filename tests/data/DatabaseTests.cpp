#include "customers/CustomerSearch.h"
#include "data/Database.h"
#include "data/Schema.h"
#include "data/SchemaUpgrade.h"
#include "data/SqlDateTime.h"
#include "data/StayIndex.h"
#include "data/StayLengths.h"
#include "support/OldBooks.h"
#include "support/TestEngine.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QUrl>

#include <sqlite3.h>

namespace {
// Every link as "booking:slip:arrival", in id order.
QString links(Database& db) {
    QStringList all;
    Query q = db.query("SELECT BookingID, SlipID, StayFrom FROM bookingslip ORDER BY id");
    while (q.next())
        all << q.text("BookingID") + ":" + q.text("SlipID") + ":" + q.text("StayFrom");
    return all.join(",");
}

QString integrityCheck(Database& db) {
    QStringList lines;
    Query q = db.query("PRAGMA integrity_check");
    while (q.next())
        lines << q.value(0).toString();
    return lines.join("; ");
}

// A file as the first versions of the program wrote it: links without their stay dates, keys or
// rules, the name indexes in plain NOCASE order, no arrivals index, no marina settings.
void makeVersionZero(Database& db) {
    QString error;
    QVERIFY2(OldBooks::makeVersionFour(db, &error), qPrintable(error));
    for (const QString& trigger : Schema::linkTriggerNames() + StayIndex::triggerNames())
        QVERIFY(db.exec("DROP TRIGGER " + trigger));
    for (const char* statement :
         {"PRAGMA foreign_keys = OFF", "DROP TABLE bookingslip_stay", "DROP TABLE bookingslip",
          "CREATE TABLE bookingslip (id INTEGER PRIMARY KEY AUTOINCREMENT, BookingID INTEGER, SlipID INTEGER)",
          "CREATE INDEX bookingslip_booking ON bookingslip (BookingID, SlipID)",
          "CREATE INDEX bookingslip_slip ON bookingslip (SlipID, BookingID)", "DROP INDEX customer_name",
          "DROP INDEX customer_first", "CREATE INDEX customer_name ON customer (LastName, FirstName)",
          "CREATE INDEX customer_first ON customer (FirstName, LastName)", "DROP INDEX booking_arrivals",
          "PRAGMA user_version = 0"})
        QVERIFY2(db.exec(statement), statement);
}
} // namespace

class DatabaseTests : public QObject {
    Q_OBJECT
private slots:
    void openRefusesWhatIsNotOurs_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("create");
        QTest::newRow("missing file") << QByteArray() << false;
        QTest::newRow("text file") << QByteArray("Name,Slip\nAnn,A1\n") << true;
        QTest::newRow("renamed Jet file") << QByteArray("\x00\x01\x00\x00Standard Jet DB\x00\x01\x00\x00", 24) << true;
        QTest::newRow("empty file") << QByteArray() << true;
    }
    void openRefusesWhatIsNotOurs() {
        QFETCH(QByteArray, content);
        QFETCH(bool, create);
        QTemporaryDir dir;
        const QString path = dir.filePath("db.mdb");
        if (create) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        QString error;
        QVERIFY(!Database::open(path, &error));
        QVERIFY(!error.isEmpty());
        // Nothing is written: a missing file stays missing, a foreign one unchanged.
        QCOMPARE(QFile::exists(path), create);
        if (create) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), content);
        }
    }

    void openRefusesDatabaseWithoutTables() {
        QTemporaryDir dir;
        const QString path = dir.filePath("db.mdb");
        {
            auto db = Database::create(path);
            QVERIFY(db);
            QVERIFY(db->exec("DROP TABLE slip"));
        }
        QVERIFY(!Database::open(path));
    }

    // A server is named by its address; opening never makes tables, and a password never travels
    // in the settings.
    void serverAddressesThatDoNotOpen_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("reason");
        QTest::newRow("password in the address") << "postgresql://desk:secret@127.0.0.1:1/marina"
                                                 << "holds a password";
        QTest::newRow("password as an option") << "postgresql://desk@127.0.0.1:1/marina?password=secret"
                                               << "holds a password";
        // However it is written, a password is refused before anything reaches the client library.
        const QString marina = "postgresql://desk@127.0.0.1:1/marina";
        const QList<QPair<const char*, QString>> passwords{
            {"password inside another option's value", marina + "?sslmode=disable%20password=secret"},
            {"password inside a quoted value", marina + "?application_name=x'%20password='secret"},
            {"password option in capitals", marina + "?PassWord=secret"},
            {"password option percent-encoded", marina + "?pass%77ord=secret"},
            {"password option encoded twice", marina + "?pass%2577ord=secret"},
            {"password of the key file", marina + "?sslpassword=secret"},
            {"password in the user's name", "postgresql://desk%20password=secret@127.0.0.1:1/marina"},
            {"password in the database's name", "postgresql://desk@127.0.0.1:1/marina%20password=secret"},
        };
        for (const auto& [name, address] : passwords)
            QTest::newRow(name) << address << "holds a password";
        QTest::newRow("another database as an option") << marina + "?dbname=ex"
                                                       << "names the option \"dbname\"";
        QTest::newRow("another user as an option") << marina + "?user=postgres"
                                                   << "names the option \"user\"";
        QTest::newRow("option the client library does not know") << marina + "?sslmod=require"
                                                                 << "names the option \"sslmod\"";
        QTest::newRow("option value the driver would change") << marina + "?application_name=a;b"
                                                              << "holds a character";
        QTest::newRow("no host") << "postgresql:///marina"
                                 << "not of the form";
        QTest::newRow("nothing listening") << "postgresql://desk@127.0.0.1:1/marina"
                                           << "127.0.0.1";
        if (TestEngine::onServer())
            QTest::newRow("database without the tables")
                << TestEngine::createEmptyServerDatabase() << "The table booking is missing.";
    }
    void serverAddressesThatDoNotOpen() {
        QFETCH(QString, address);
        QFETCH(QString, reason);
        QVERIFY(Database::isServerAddress(address));
        QString error;
        QVERIFY(!Database::open(address, &error));
        QVERIFY2(error.contains(reason), qPrintable(error));
        QVERIFY(!error.contains("secret"));
        QVERIFY(!Database::displayName(address).contains("secret"));
        if (reason == "The table booking is missing.")
            TestEngine::dropServerDatabase(address);
    }

    // An option's value reaches the server as written: no space or quote in it starts another
    // keyword (another database, a password) of the client library.
    void serverOptionValuesPassAsWritten_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("space and another keyword") << "x dbname=ex";
        QTest::newRow("quotes around another keyword") << "x' dbname='ex";
        QTest::newRow("backslash before a quote") << "x\\' dbname=ex";
        QTest::newRow("plain") << "harbour office";
    }
    void serverOptionValuesPassAsWritten() {
        QFETCH(QString, value);
        if (TestEngine::serverAddress().isEmpty())
            QSKIP("no test server");
        QUrl url(TestEngine::serverAddress());
        url.setQuery("application_name=" + QString::fromLatin1(QUrl::toPercentEncoding(value)));
        const QString name = QStringLiteral("options-%1").arg(QTest::currentDataTag());
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", name);
            QString error;
            QVERIFY2(Database::setServerAddress(db, url.toString(), &error), qPrintable(error));
            QVERIFY2(db.open(), qPrintable(db.lastError().text()));
            QSqlQuery q(db);
            QVERIFY(q.exec("SELECT current_database(), current_setting('application_name')"));
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toString(), QUrl(TestEngine::serverAddress()).path().mid(1));
            QCOMPARE(q.value(1).toString(), value);
        }
        QSqlDatabase::removeDatabase(name);
    }

    void freshDatabaseHoldsTablesSettingsRowAndIndexes() {
        TestEnv env;
        Database& db = env.db();
        for (const QString& table : Schema::tableNames())
            QVERIFY2(db.query("SELECT * FROM " + table).ok(), qPrintable(table));
        QCOMPARE(env.count("settings"), 1);
        const QString indexes =
            TestEngine::onServer()
                ? "SELECT count(*) FROM pg_indexes WHERE indexname = 'booking_dates'"
                : "SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = 'booking_dates'";
        QCOMPARE(db.scalar(indexes).toInt(), 1);
    }

    void idsStartAtOneAndAreNeverReused() {
        TestEnv env;
        const qint64 first = env.addCustomer("Ann", "Lee");
        const qint64 second = env.addCustomer("Bob", "Ray");
        QCOMPARE(first, 1);
        QCOMPARE(second, 2);
        QVERIFY(env.db().exec("DELETE FROM customer WHERE ID = ?", {second}));
        QCOMPARE(env.addCustomer("Cy", "Doe"), 3);
    }

    void newBookingReadsDefaults() {
        TestEnv env;
        qint64 id = 0;
        QVERIFY(env.db().insert("Booking", {{"FromDate", SqlDateTime::toSql(dt("2003-04-11 09:00:00"))}}, &id));
        Query q = env.db().query("SELECT customerid, NoAdults, NoKids, TotalPayable FROM booking WHERE id = ?", {id});
        QVERIFY(q.next());
        QCOMPARE(q.value("CustomerID").toLongLong(), 0);
        QCOMPARE(q.value("noadults").toInt(), 0);
        QCOMPARE(q.value("NOKIDS").toInt(), 0);
        QCOMPARE(q.value(3).toLongLong(), 0);
    }

    void textRoundTripsAndIgnoresCase() {
        TestEnv env;
        const qint64 id = env.addCustomer("ann", "O'Neil", {{"Address1", "1 Smith's Wharf"}});
        env.addCustomer("Bob", "adams");
        Query q = env.db().query("SELECT Address1 FROM customer WHERE LastName = ?", {"o'neil"});
        QVERIFY(q.next());
        QCOMPARE(q.text("address1"), QString("1 Smith's Wharf"));
        QCOMPARE(env.db()
                     .scalar("SELECT ID FROM customer WHERE " + env.db().containsText("FirstName"), {"ANN"})
                     .toLongLong(),
                 id);
        // Ordering ignores case too: "adams" before "O'Neil".
        QCOMPARE(env.db().scalar("SELECT LastName FROM customer ORDER BY LastName LIMIT 1").toString(),
                 QString("adams"));
    }

    void transactionIsWholeOrNothing() {
        TestEnv env;
        Database& db = env.db();
        {
            Transaction tx(db);
            QVERIFY(db.exec("INSERT INTO slip (name) VALUES (?)", {"A1"}));
            QVERIFY(!db.exec("INSERT INTO nosuchtable (x) VALUES (1)"));
            QString error;
            QVERIFY(!tx.commit(&error)); // a failed statement forbids the commit
        }
        QCOMPARE(env.count("slip"), 0);
        {
            Transaction tx(db);
            QVERIFY(db.exec("INSERT INTO slip (name) VALUES (?)", {"A1"}));
        } // not committed: rolled back
        QCOMPARE(env.count("slip"), 0);
        {
            Transaction tx(db);
            QVERIFY(db.exec("INSERT INTO slip (name) VALUES (?)", {"A1"}));
            QVERIFY(tx.commit());
        }
        QCOMPARE(env.count("slip"), 1);
    }

    // Statements are kept and reused; a read of the same statement inside another's rows must get
    // a statement of its own, or the outer read would lose its place.
    void sameStatementInsideItsOwnRows() {
        TestEnv env;
        for (const char* name : {"A1", "A2", "A3"})
            env.addSlip(name);
        Database& db = env.db();
        const QString sql = "SELECT id, name FROM slip WHERE id >= ? ORDER BY id";
        QStringList pairs;
        {
            Query outer = db.query(sql, {1});
            while (outer.next()) {
                Query inner = db.query(sql, {outer.value(0)});
                int count = 0;
                while (inner.next())
                    ++count;
                pairs << outer.text("name") + ":" + QString::number(count);
            }
        }
        QCOMPARE(pairs, QStringList({"A1:3", "A2:2", "A3:1"}));

        QStringList raw;
        QVERIFY(db.forEachRow(sql, {1}, [&](const RowView& row) {
            QList<qint64> later;
            QVERIFY(db.readIds(sql, {row.int64(0)}, &later));
            raw << QString::fromUtf8(row.text(1)) + ":" + QString::number(later.size());
        }));
        QCOMPARE(raw, pairs);
        // Run again: the kept statements start afresh with their new values.
        QList<qint64> ids;
        QVERIFY(db.readIds(sql, {2}, &ids));
        QCOMPARE(ids, QList<qint64>({2, 3}));
        QCOMPARE(db.scalar("SELECT name FROM slip WHERE id >= ? ORDER BY id", {3}).toString(), QString("A3"));
    }

    void rawReadReportsErrors() {
        TestEnv env;
        QList<qint64> ids{7};
        QString error;
        QVERIFY(!env.db().readIds("SELECT id FROM nosuchtable", {}, &ids, &error));
        QVERIFY(ids.isEmpty());
        QVERIFY(error.contains("nosuchtable"));
    }

    void stayLengthsBoundArrivals() {
        TestEnv env;
        const QDateTime moment = dt("2025-07-10 00:00:00");
        StayLengths none = StayLengths::read(env.db());
        QVERIFY(none.trusted);
        QVERIFY(!none.any);
        QCOMPARE(none.earliestArrivalReaching(moment), QString("2025-07-09 23:59:59"));

        env.addBooking(0, dt("2025-07-01 09:00:00"), dt("2025-07-03 21:00:00")); // 2.5 days
        env.addBooking(0, dt("2025-07-05 14:00:00"), dt("2025-07-05 09:00:00")); // runs backwards
        StayLengths two = StayLengths::read(env.db());
        QVERIFY(two.trusted && two.any);
        // Each bound is the exact one widened by a margin of a second or two, never narrowed.
        const QString earliest = two.earliestArrivalReaching(moment);
        QVERIFY2(earliest < "2025-07-07 12:00:00" && earliest >= "2025-07-07 11:59:57", qPrintable(earliest));
        const QString latest = two.latestArrivalReaching(moment);
        QVERIFY2(latest > "2025-07-10 05:00:00" && latest <= "2025-07-10 05:00:03", qPrintable(latest));

        // A date that is no date says nothing about its stay: no bound at all.
        env.allowRuleBreaches();
        QVERIFY(env.db().exec("INSERT INTO booking (FromDate, ToDate) VALUES ('soon', '2025-07-04 10:00:00')"));
        StayLengths unreadable = StayLengths::read(env.db());
        QVERIFY(!unreadable.trusted);
        QCOMPARE(unreadable.earliestArrivalReaching(moment), QString());
    }

    void storedDateTimesCompareAsText() {
        QCOMPARE(SqlDateTime::toSql(dt("2021-06-15 09:05:00")), QString("2021-06-15 09:05:00"));
        QCOMPARE(SqlDateTime::fromSql("2021-06-15 14:00:00"), dt("2021-06-15 14:00:00"));
        QVERIFY(!SqlDateTime::fromSql(QVariant()).isValid());
        QVERIFY(SqlDateTime::dayEnd(QDate(2021, 6, 15)) < SqlDateTime::dayStart(QDate(2021, 6, 16)));
    }

    // Each link carries its booking's stay dates; the triggers keep them equal whoever writes.
    void linkDatesFollowTheirBooking() {
        TestEnv env;
        Database& db = env.db();
        const qint64 a = env.addSlip("A");
        const qint64 b = env.addSlip("B");
        const qint64 moved = env.addBooking(0, dt("2024-05-01 09:00:00"), dt("2024-05-04 14:00:00"), {a, b});
        const qint64 other = env.addBooking(0, dt("2024-06-01 09:00:00"), dt("2024-06-02 14:00:00"), {a});
        auto linkDates = [&](qint64 booking) {
            QStringList dates;
            Query q = db.query(
                "SELECT StayFrom || ' / ' || StayTo FROM bookingslip WHERE BookingID = ? ORDER BY SlipID", {booking});
            while (q.next())
                dates << q.value(0).toString();
            return dates;
        };
        QCOMPARE(linkDates(moved), QStringList(2, "2024-05-01 09:00:00 / 2024-05-04 14:00:00"));
        QVERIFY(db.exec("UPDATE booking SET fromdate = ?, todate = ? WHERE id = ?",
                        {"2024-05-02 10:00:00", "2024-05-09 11:00:00", moved}));
        QCOMPARE(linkDates(moved), QStringList(2, "2024-05-02 10:00:00 / 2024-05-09 11:00:00"));
        QVERIFY(db.exec("UPDATE booking SET ToDate = ?, Notes = ? WHERE id = ?", {"2024-05-10 08:00:00", "x", moved}));
        QCOMPARE(linkDates(moved), QStringList(2, "2024-05-02 10:00:00 / 2024-05-10 08:00:00"));
        QCOMPARE(linkDates(other), QStringList{"2024-06-01 09:00:00 / 2024-06-02 14:00:00"});
        // A link added later takes the booking's dates as they are now.
        QVERIFY(db.insert("bookingslip", {{"BookingID", other}, {"SlipID", b}}));
        QCOMPARE(linkDates(other), QStringList(2, "2024-06-01 09:00:00 / 2024-06-02 14:00:00"));
    }

    // A file written before the links carried their dates is brought up to date once, on opening.
    void openUpgradesLinksWithoutDates() {
        QTemporaryDir dir;
        const QString path = dir.filePath("db.mdb");
        {
            auto db = Database::create(path);
            QVERIFY(db);
            makeVersionZero(*db);
            QVERIFY(db->exec("INSERT INTO booking (id, FromDate, ToDate) VALUES (7, ?, ?)",
                             {"2024-05-01 09:00:00", "2024-05-04 14:00:00"}));
            QVERIFY(db->exec("INSERT INTO slip (id, name) VALUES (1, 'A1'), (2, 'A2')"));
            QVERIFY(db->exec("INSERT INTO bookingslip (BookingID, SlipID) VALUES (7, 1), (7, 2), (99, 1)"));
        }
        for (int opening = 0; opening < 2; ++opening) {
            QString error;
            QStringList warnings;
            auto db = Database::open(path, &error, &warnings);
            QVERIFY2(db, qPrintable(error));
            // The link to a booking that is gone stays, and is reported at every opening.
            QCOMPARE(warnings, QStringList{"Slip link 3 names booking 99, which does not exist."});
            QCOMPARE(db->scalar("PRAGMA user_version").toInt(), SchemaUpgrade::currentVersion());
            // The marina settings start empty: the first desk to open the file fills them.
            QCOMPARE(db->scalar("SELECT count(*) FROM marinasetting").toInt(), 0);
            Query q = db->query("SELECT BookingID, SlipID, StayFrom, StayTo FROM bookingslip ORDER BY id");
            QVERIFY(q.next());
            QCOMPARE(q.text("StayFrom"), QString("2024-05-01 09:00:00"));
            QCOMPARE(q.text("StayTo"), QString("2024-05-04 14:00:00"));
            QVERIFY(q.next());
            QCOMPARE(q.text("StayFrom"), QString("2024-05-01 09:00:00"));
            QVERIFY(q.next()); // a link whose booking is gone has no stay
            QVERIFY(q.value("StayFrom").isNull() && q.value("StayTo").isNull());
            QCOMPARE(db->scalar("SELECT count(*) FROM sqlite_master WHERE name IN ('bookingslip_slipdates', "
                                "'bookingslip_dates_on_link', 'bookingslip_dates_on_booking', 'booking_arrivals')")
                         .toInt(),
                     4);
            // The stay index is made and filled with them.
            QCOMPARE(db->scalar("SELECT count(*) FROM bookingslip_stay").toInt(), 3);
        }
        // The triggers work on the upgraded file.
        auto db = Database::open(path);
        QVERIFY(db);
        QVERIFY(db->exec("UPDATE booking SET ToDate = ? WHERE id = 7", {"2024-05-06 14:00:00"}));
        QCOMPARE(db->scalar("SELECT count(*) FROM bookingslip WHERE StayTo = ?", {"2024-05-06 14:00:00"}).toInt(), 2);
    }

    // The database itself refuses a slip held twice and links to rows that are not there,
    // whatever statement writes them.
    void rulesHoldWhoeverWrites_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("refusal");
        const QString taken = "already booked";
        const QString key = "FOREIGN KEY";
        // Booking 1 holds A1 from 07-10 09:00 to 07-12 14:00; booking 2 (07-12 14:00 to 07-14) holds
        // nothing; booking 3 (07-11 to 07-13) holds A2; booking 4 (07-20 to 07-22) holds A1.
        QTest::newRow("link whose stay begins as another ends")
            << "INSERT INTO bookingslip (BookingID, SlipID) VALUES (2, 1)" << taken;
        QTest::newRow("link moved onto a held slip")
            << "UPDATE bookingslip SET SlipID = 1 WHERE BookingID = 3" << taken;
        QTest::newRow("link moved to a booking whose stay clashes")
            << "UPDATE bookingslip SET BookingID = 3 WHERE BookingID = 4" << taken;
        QTest::newRow("dates moved onto a held stay, touching its end")
            << "UPDATE booking SET FromDate = '2026-07-12 14:00:00' WHERE id = 4" << taken;
        QTest::newRow("dates moved around a held stay")
            << "UPDATE booking SET FromDate = '2026-07-01 09:00:00', ToDate = '2026-07-30 09:00:00' WHERE id = 4"
            << taken;
        QTest::newRow("link to a missing slip") << "INSERT INTO bookingslip (BookingID, SlipID) VALUES (2, 99)" << key;
        QTest::newRow("link of a missing booking")
            << "INSERT INTO bookingslip (BookingID, SlipID) VALUES (99, 3)" << key;
        QTest::newRow("booking deleted under its links") << "DELETE FROM booking WHERE id = 1" << key;
        QTest::newRow("slip deleted under its links") << "DELETE FROM slip WHERE id = 1" << key;
        QTest::newRow("allowed: a free slip for the touching stay")
            << "INSERT INTO bookingslip (BookingID, SlipID) VALUES (2, 3)" << QString();
        QTest::newRow("allowed: dates moved clear")
            << "UPDATE booking SET ToDate = '2026-07-25 09:00:00' WHERE id = 4" << QString();
    }
    void rulesHoldWhoeverWrites() {
        QFETCH(QString, sql);
        QFETCH(QString, refusal);
        TestEnv env;
        const qint64 a1 = env.addSlip("A1");
        const qint64 a2 = env.addSlip("A2");
        env.addSlip("A3");
        env.addBooking(0, dt("2026-07-10 09:00:00"), dt("2026-07-12 14:00:00"), {a1});
        env.addBooking(0, dt("2026-07-12 14:00:00"), dt("2026-07-14 10:00:00"));
        env.addBooking(0, dt("2026-07-11 09:00:00"), dt("2026-07-13 10:00:00"), {a2});
        env.addBooking(0, dt("2026-07-20 09:00:00"), dt("2026-07-22 10:00:00"), {a1});
        QCOMPARE(env.count("bookingslip"), 3);
        const QString before = links(env.db());
        QString error;
        const bool ok = env.db().exec(sql, {}, &error);
        QCOMPARE(ok, refusal.isEmpty());
        QVERIFY2(error.contains(refusal), qPrintable(error));
        if (!ok)
            QCOMPARE(links(env.db()), before);
    }

    // Version 3 rebuilds the links' table with its keys: every row keeps its id, the next id stays
    // where it was, and records that already break the rules are kept and named.
    void upgradeKeepsEveryLinkAndNamesTheBreaches() {
        QTemporaryDir dir;
        const QString path = dir.filePath("db.mdb");
        {
            auto db = Database::create(path);
            QVERIFY(db);
            makeVersionZero(*db);
            for (const char* statement :
                 {"INSERT INTO slip (id, name) VALUES (1, 'A1'), (2, 'A2')",
                  "INSERT INTO booking (id, FromDate, ToDate) VALUES (1, '2026-07-10 09:00:00', '2026-07-12 14:00:00'),"
                  " (2, '2026-07-12 14:00:00', '2026-07-14 10:00:00'), (3, '2026-08-01 09:00:00', '2026-08-02 "
                  "09:00:00')",
                  "INSERT INTO bookingslip (id, BookingID, SlipID) VALUES (1, 1, 1), (2, 2, 1), (3, 3, 5), (4, 3, 2)",
                  "DELETE FROM bookingslip WHERE id = 4",
                  "INSERT INTO customer (FirstName, LastName) VALUES ('Z', 'Zoe'), ('E', 'Émile'), ('A', 'adams'),"
                  " ('R', 'Renée')"})
                QVERIFY2(db->exec(statement), statement);
        }
        QString error;
        QStringList warnings;
        auto db = Database::open(path, &error, &warnings);
        QVERIFY2(db, qPrintable(error));
        QCOMPARE(warnings, QStringList({"Booking 3 is linked to slip 5, which does not exist.",
                                        "Slip A1 is booked twice: bookings 1 and 2 overlap."}));
        QCOMPARE(db->scalar("SELECT group_concat(id || ':' || BookingID || ':' || SlipID || ':' || StayFrom, ' ')"
                            " FROM bookingslip")
                     .toString(),
                 QString("1:1:1:2026-07-10 09:00:00 2:2:1:2026-07-12 14:00:00 3:3:5:2026-08-01 09:00:00"));
        QCOMPARE(db->scalar("SELECT count(*) FROM pragma_foreign_key_list('bookingslip')").toInt(), 2);
        // The stay index kept its boxes and its triggers came back with the table.
        QCOMPARE(db->scalar("SELECT count(*) FROM bookingslip_stay").toInt(), 3);
        QCOMPARE(integrityCheck(*db), QString("ok"));
        // From now on the rules hold; the next link takes the id after the last one ever used.
        QVERIFY(!db->exec("INSERT INTO bookingslip (BookingID, SlipID) VALUES (3, 7)"));
        qint64 id = 0;
        QVERIFY(db->insert("bookingslip", {{"BookingID", 3}, {"SlipID", 2}}, &id));
        QCOMPARE(id, 5);
        QCOMPARE(db->scalar("SELECT count(*) FROM bookingslip_stay WHERE id = 5").toInt(), 1);
        // The name index was built anew in the order of every alphabet.
        QList<qint64> ids;
        QVERIFY(CustomerSearch::readIds(*db, CustomerSearch::listStatement(), &ids));
        QCOMPARE(ids, QList<qint64>({3, 2, 4, 1}));
    }

    void openRefusesMissingColumnsAndDamage() {
        QTemporaryDir dir;
        const QString path = dir.filePath("db.mdb");
        {
            auto db = Database::create(path);
            QVERIFY(db);
            QVERIFY(db->exec("ALTER TABLE customer DROP COLUMN Email"));
        }
        QString error;
        QVERIFY(!Database::open(path, &error));
        QCOMPARE(error, QString("The column email of the table customer is missing."));

        const QString damaged = dir.filePath("damaged.mdb");
        int pageSize = 0, pages = 0;
        {
            auto db = Database::create(damaged);
            QVERIFY(db);
            Transaction tx(*db);
            for (int i = 0; i < 400; ++i)
                QVERIFY(db->insert("customer", {{"FirstName", QString::number(i)}, {"LastName", "Lee"}}));
            QVERIFY(tx.commit());
            pageSize = db->scalar("PRAGMA page_size").toInt();
            pages = db->scalar("PRAGMA page_count").toInt();
        }
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.seek(qint64(pageSize) * (pages - 2)));
        file.write(QByteArray(12, '\xff')); // the header of a page deep in the file
        file.close();
        QVERIFY(!Database::open(damaged, &error));
        QVERIFY2(error.startsWith("The file is damaged: "), qPrintable(error));
    }

    // Letter case is folded for every alphabet, in LIKE and in the customer order.
    void unicodeCaseInSearchAndOrder_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("match");
        QTest::newRow("accented capitals") << "%RENÉE%"
                                           << "Mme Renée Ory" << true;
        QTest::newRow("Greek") << "%ΣΟΦΊΑ%"
                               << "σοφία" << true;
        QTest::newRow("Cyrillic") << "иван%"
                                  << "ИВАНОВ" << true;
        QTest::newRow("accents are letters of their own") << "%renee%"
                                                          << "Renée" << false;
        QTest::newRow("one character outside the basic plane") << "a_b"
                                                               << "a😀b" << true;
        QTest::newRow("every percent may stretch") << "%a%b%c%"
                                                   << "xxaxxbxxcxx" << true;
        QTest::newRow("backtracking past a false start") << "%aab"
                                                         << "aaaab" << true;
        QTest::newRow("no match") << "%a%b%c"
                                  << "abca" << false;
        QTest::newRow("empty pattern") << ""
                                       << "" << true;
    }
    void unicodeCaseInSearchAndOrder() {
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QFETCH(bool, match);
        SKIP_ON_SERVER("the LIKE of the file's connections; the server's search is checked below");
        TestEnv env;
        QCOMPARE(env.db().scalar("SELECT ? LIKE ?", {text, pattern}).toBool(), match);
    }

    void customerSearchFoldsCaseAndCutsLongText() {
        TestEnv env;
        const qint64 renee = env.addCustomer("Renée", "Ory");
        env.addCustomer("Zoe", "Zed");
        env.addCustomer("Émile", "Ash");
        env.addCustomer("adam", "Ash");
        QList<qint64> ids;
        QVERIFY(
            CustomerSearch::readIds(env.db(), CustomerSearch::findStatement(env.db(), {{"firstname", "RENÉE"}}), &ids));
        QCOMPARE(ids, QList<qint64>{renee});
        // By last name, then first name: É with the E's, before Z.
        QVERIFY(CustomerSearch::readIds(env.db(), CustomerSearch::listStatement(), &ids));
        QCOMPARE(ids, QList<qint64>({4, 3, 1, 2}));
        // A search far longer than a field runs (cut to the field's length) and finds nothing.
        QString error;
        const CustomerStatement huge = CustomerSearch::findStatement(env.db(), {{"firstname", QString(100000, 'e')}});
        QCOMPARE(huge.values.first().toString().size(), CustomerSearch::kSearchLength);
        QVERIFY2(CustomerSearch::readIds(env.db(), huge, &ids, &error), qPrintable(error));
        QVERIFY(ids.isEmpty());
    }

    // A search of the names is answered from their keys: it finds what the engine's search of
    // the names themselves finds, in the list's order, for every alphabet, for typed % and _ and
    // for a name holding the keys' separator. On a file a key another tool emptied sends the
    // search back to the names, so a name renamed elsewhere is still found.
    void nameSearchFromTheKeysFindsWhatLikeFinds() {
        TestEnv env;
        for (const char* first :
             {"Ann", "Joanne", "Renée", "RENÉE", "Straße", "Strasse", "Σοφία", "", "a\x01n", "Ørjan", "an_na", "50%"})
            env.addCustomer(QString::fromUtf8(first), QStringLiteral("Lee"));
        env.addCustomer(QString(), QStringLiteral("Anders"));
        for (const char* fragment : {"an", "AN", "é", "É", "ss", "ß", "ΣΟΦ", "_n", "a%e", "%", "\x01", "0%", " "}) {
            const QString text = QString::fromUtf8(fragment);
            for (const char* column : {"firstname", "lastname"}) {
                const CustomerStatement keys =
                    CustomerSearch::findStatement(env.db(), {{QString::fromLatin1(column), text}});
                QVERIFY(keys.sql.contains(env.db().isServer() ? "split_part" : "bw_name_contains"));
                QList<qint64> found, expected;
                QVERIFY(CustomerSearch::readIds(env.db(), keys, &found));
                QVERIFY(env.db().readIds(QStringLiteral("SELECT id FROM customer WHERE %1 "
                                                        "ORDER BY LastNameKey, FirstNameKey, id")
                                             .arg(env.db().containsText(QString::fromLatin1(column))),
                                         {text}, &expected));
                QVERIFY2(found == expected, qPrintable(QStringLiteral("%1 in %2").arg(text, column)));
            }
        }
        if (env.db().isServer())
            return;

        const qint64 ann = env.db().scalar("SELECT id FROM customer WHERE FirstName = 'Ann'").toLongLong();
        sqlite3* tool = nullptr;
        QCOMPARE(sqlite3_open(env.location().toUtf8().constData(), &tool), SQLITE_OK);
        const QByteArray rename = "UPDATE customer SET FirstName = 'Zelda' WHERE id = " + QByteArray::number(ann);
        QCOMPARE(sqlite3_exec(tool, rename.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(tool);
        const CustomerStatement stale = CustomerSearch::findStatement(env.db(), {{"firstname", "ZEL"}});
        QList<qint64> found;
        QVERIFY(CustomerSearch::readIds(env.db(), stale, &found));
        QCOMPARE(found, QList<qint64>{ann});
    }

    // A book written by a newer program opens for reading only, on either engine: this program
    // does not know the rules the newer format keeps.
    void newerBookOpensButRefusesEveryWrite() {
        TestEnv env;
        const int newer = SchemaUpgrade::currentVersion() + 1;
        env.insert("slip", {{"name", "A1"}});
        QVERIFY(SchemaUpgrade::writeVersion(env.db(), newer));
        QString error;
        QStringList warnings;
        auto db = Database::open(env.location(), &error, &warnings);
        QVERIFY2(db, qPrintable(error));
        QVERIFY(db->isReadOnly());
        QCOMPARE(warnings, QStringList{SchemaUpgrade::newerBookMessage(newer)});
        QVERIFY(warnings.first().contains("until the program is updated"));
        QCOMPARE(db->scalar("SELECT name FROM slip").toString(), QString("A1"));
        QVERIFY(!db->exec("UPDATE slip SET name = 'B1'", {}, &error));
        QCOMPARE(error, SchemaUpgrade::newerBookMessage(newer));
        QVERIFY(!db->insert("slip", {{"name", "B2"}}, nullptr, &error));
        QCOMPARE(error, SchemaUpgrade::newerBookMessage(newer));
        Transaction tx(*db);
        QVERIFY(!tx.ok());
        int version = 0;
        QVERIFY(SchemaUpgrade::readVersion(*db, &version));
        QCOMPARE(version, newer); // left as it was, not "upgraded" down
    }
};
BW_TEST(DatabaseTests)
#include "DatabaseTests.moc"
