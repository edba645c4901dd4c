#include "customers/CustomerSearch.h"
#include "data/Database.h"
#include "data/Schema.h"
#include "data/SchemaUpgrade.h"
#include "support/OldBooks.h"
#include "support/TestEngine.h"
#include "support/TestRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {
const QString kExampleAddress = QStringLiteral("postgresql://desk@harbour-server/marina");
const QString kExampleFile = QStringLiteral("/srv/marina/db.mdb");

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs berthwise-admin, built beside the test programs; configDir, when given, holds the
// Moorwell.conf it reads.
Run runAdmin(const QStringList& args, const QString& configDir = {}) {
    QProcess p;
    if (!configDir.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", configDir);
        p.setProcessEnvironment(env);
    }
    p.start(QCoreApplication::applicationDirPath() + "/berthwise-admin", args);
    Run run;
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = p.exitCode();
    run.out = QString::fromUtf8(p.readAllStandardOutput());
    run.err = QString::fromUtf8(p.readAllStandardError());
    return run;
}

// The commands of a README section that run a program (berthwise-admin unless named), as an office
// would type them.
QStringList readmeCommands(const QString& heading = QStringLiteral("## Several desks: a shared server database"),
                           const QStringList& programs = {QStringLiteral("berthwise-admin")}) {
    QFile file(QStringLiteral(BERTHWISE_README));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    const qsizetype start = text.indexOf(heading);
    const QString section = text.mid(start, text.indexOf(QLatin1String("\n## "), start + 1) - start);
    QStringList commands;
    for (const QString& line : section.split(QLatin1Char('\n')))
        for (const QString& program : programs)
            if (line.trimmed().startsWith(program + QLatin1Char(' ')))
                commands << line.trimmed();
    return commands;
}

qint64 count(Database& db, const QString& table) {
    return db.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toLongLong();
}

// Every row of a table as text (a NULL told apart from any text), in id order; the columns left
// out are those of a book's older format.
QStringList dump(Database& db, const QString& table, const QStringList& leftOut = {}) {
    QStringList columns = Schema::columns().value(table);
    for (const QString& column : leftOut)
        columns.removeAll(column);
    const bool hasId = columns.contains(QLatin1String("id"));
    Query q = db.query(QStringLiteral("SELECT %1 FROM %2%3")
                           .arg(columns.join(", "), table, hasId ? QStringLiteral(" ORDER BY id") : QString()));
    QStringList rows;
    while (q.next()) {
        QStringList values;
        for (int c = 0; c < columns.size(); ++c)
            values << columns.at(c) + "=" +
                          (q.value(c).isNull() ? QStringLiteral("null") : "'" + q.value(c).toString());
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

// A small marina in a db.mdb with what a copy could lose: ids with gaps, rows deleted after the
// last one (so the file has given out ids beyond its rows), a booking on two slips, texts in
// several alphabets with quotes, NULLs, fractions and the settings of web bookings.
class Marina {
public:
    Marina() {
        QString error;
        m_db = Database::create(path(), &error);
        if (!m_db)
            qFatal("cannot make db.mdb: %s", qPrintable(error));
        add("slip",
            {{"id", 1}, {"name", "A1"}, {"length", 12.5}, {"width", 4.25}, {"haspower", 1}, {"notes", "Ström"}});
        add("slip", {{"id", 2}, {"name", "B2"}, {"length", 8.0}, {"width", 3.0}});
        add("slip", {{"id", 4}, {"name", "C4"}, {"israilslip", 1}});
        add("customer", {{"ID", 1},
                         {"FirstName", "Renée"},
                         {"LastName", "Østergaard"},
                         {"BoatName", "Ἀργώ"},
                         {"Email", "renee@example.com"},
                         {"IsYachtClubMember", 1},
                         {"SubmittedDate", "2026-01-02 09:30:00"}});
        add("customer", {{"ID", 2},
                         {"FirstName", "Bob"},
                         {"LastName", "O'Hara"},
                         {"Phone", QVariant()},
                         {"City", "NULL"},
                         {"State", ""}});
        // A boat that fits its slip, and one kept in a slip too short for it with a reason: the
        // server's fit rule takes both as the file did.
        add("boat", {{"id", 3},
                     {"CustomerID", 1},
                     {"Name", "Ἀργώ"},
                     {"Type", "sail"},
                     {"LOA", 12.0},
                     {"Beam", 3.5},
                     {"InsuranceExpiry", "2026-06-30 00:00:00"}});
        add("boat", {{"id", 4}, {"CustomerID", 1}, {"Name", "Tender"}, {"Type", "motor"}, {"LOA", 9.0}});
        add("booking", {{"id", 1},
                        {"BoatID", 3},
                        {"customerid", 1},
                        {"FromDate", "2026-07-01 12:00:00"},
                        {"ToDate", "2026-07-05 10:00:00"},
                        {"Notes", "Late \"arrival\", 'quoted' {x} C:\\boats\\"},
                        {"CostPerNight", 4550},
                        {"TotalPayable", 9007199254740993LL},
                        {"NoAdults", 2}});
        add("booking",
            {{"id", 2}, {"customerid", 2}, {"FromDate", "2026-07-05 12:00:00"}, {"ToDate", "2026-07-08 10:00:00"}});
        add("booking", {{"id", 3},
                        {"BoatID", 4},
                        {"FitOverride", "rafted alongside"},
                        {"customerid", 1},
                        {"FromDate", "2026-07-03 12:00:00"},
                        {"ToDate", "2026-07-06 10:00:00"},
                        {"PaymentMethod", "Card"}});
        add("bookingslip", {{"id", 1}, {"BookingID", 1}, {"SlipID", 1}});
        add("bookingslip", {{"id", 2}, {"BookingID", 2}, {"SlipID", 1}});
        add("bookingslip", {{"id", 3}, {"BookingID", 3}, {"SlipID", 2}});
        add("bookingslip", {{"id", 5}, {"BookingID", 3}, {"SlipID", 4}});
        // Given out and deleted: the server must not give these ids again either.
        add("booking", {{"id", 7}});
        add("customer", {{"ID", 9}});
        exec("DELETE FROM booking WHERE id = 7");
        exec("DELETE FROM customer WHERE ID = 9");
        exec("UPDATE settings SET webbookingemail = 'office@marina.example', webbookingproviderindex = 2");
    }
    QString path() const { return m_dir.path() + "/db.mdb"; }
    Database& db() { return *m_db; }
    void exec(const QString& sql) {
        QString error;
        if (!m_db->exec(sql, {}, &error))
            qFatal("%s: %s", qPrintable(sql), qPrintable(error));
    }
    // As a file written before the database refused them.
    void allowRuleBreaches() {
        for (const char* trigger :
             {"bookingslip_no_overlap_on_link", "bookingslip_no_overlap_on_move", "booking_no_overlap_on_dates"})
            exec(QStringLiteral("DROP TRIGGER ") + QLatin1String(trigger));
    }
    // The copy reads the file through its own connection.
    void close() { m_db.reset(); }
    std::unique_ptr<Database> reopen() { return Database::open(path()); }

private:
    void add(const QString& table, const ColumnValues& columns) {
        QString error;
        if (!m_db->insert(table, columns, nullptr, &error))
            qFatal("%s: %s", qPrintable(table), qPrintable(error));
    }
    QTemporaryDir m_dir;
    std::unique_ptr<Database> m_db;
};

// A database on the test server, empty or holding a new book, dropped with the test.
struct ServerDatabase {
    explicit ServerDatabase(bool withBook = false)
        : address(withBook ? TestEngine::createServerDatabase() : TestEngine::createEmptyServerDatabase()) {}
    ~ServerDatabase() { TestEngine::dropServerDatabase(address); }
    const QString address;
};

// A PostgreSQL client program: on the path, else from the server's installation.
QString clientProgram(const QString& name) {
    const QString onPath = QStandardPaths::findExecutable(name);
    if (!onPath.isEmpty())
        return onPath;
    QStringList versions = QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::sort(versions.begin(), versions.end(),
              [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    return versions.isEmpty() ? name : QStringLiteral("/usr/lib/postgresql/%1/bin/%2").arg(versions.last(), name);
}

// Runs a command line; its exit code (-1 when it did not end) and what it wrote to standard error.
Run runCommand(const QString& command) {
    QStringList words = QProcess::splitCommand(command);
    QProcess p;
    p.start(clientProgram(words.takeFirst()), words);
    Run run;
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = p.exitCode();
    run.out = QString::fromUtf8(p.readAllStandardOutput());
    run.err = QString::fromUtf8(p.readAllStandardError());
    return run;
}
} // namespace

class AdminTests : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (TestEngine::serverAddress().isEmpty())
            QFAIL("no test server: run through ctest (the postgres fixture), or set BERTHWISE_TEST_PG");
    }

    // The README's own commands move the marina whole: every row and id, the next ids after the
    // file's, and the rule against double bookings holds on the server as it did in the file.
    void readmeCommandsMoveTheMarinaWhole() {
        Marina marina;
        marina.close();
        ServerDatabase server;
        const QStringList commands = readmeCommands();
        QCOMPARE(commands.size(), 3);
        QVERIFY(commands.at(0).startsWith("berthwise-admin init "));
        QVERIFY(commands.at(1).startsWith("berthwise-admin copy "));
        QVERIFY(commands.at(2).startsWith("berthwise-admin upgrade ")); // nothing to do on a new book
        for (QString command : commands) {
            QVERIFY2(command.contains(kExampleAddress), qPrintable(command));
            command.replace(kExampleAddress, server.address).replace(kExampleFile, marina.path());
            const Run run = runAdmin(QProcess::splitCommand(command).mid(1));
            QVERIFY2(run.exitCode == 0, qPrintable(command + ": " + run.err));
            QCOMPARE(run.err, QString()); // no progress either: standard error is a pipe here
        }
        const Run again = runAdmin({"--help"});
        QCOMPARE(again.exitCode, 0);

        std::unique_ptr<Database> file = marina.reopen();
        QString error;
        std::unique_ptr<Database> copy = Database::open(server.address, &error);
        QVERIFY2(copy, qPrintable(error));
        for (const QString& table : Schema::tableNames())
            QCOMPARE(dump(*copy, table), dump(*file, table));
        QCOMPARE(count(*copy, "booking"), 3);
        QCOMPARE(count(*copy, "bookingslip"), 4);
        QCOMPARE(count(*copy, "settings"), 1);

        // New rows get ids after every id the file gave out.
        qint64 booking = 0, customer = 0, slip = 0, link = 0;
        QVERIFY(copy->insert("booking", {{"FromDate", "2026-08-01 12:00:00"}, {"ToDate", "2026-08-02 10:00:00"}},
                             &booking));
        QVERIFY(copy->insert("customer", {{"FirstName", "New"}}, &customer));
        QVERIFY(copy->insert("slip", {{"name", "D5"}}, &slip));
        QVERIFY(copy->insert("bookingslip", {{"BookingID", booking}, {"SlipID", slip}}, &link));
        QCOMPARE(booking, 8);
        QCOMPARE(customer, 10);
        QCOMPARE(slip, 5);
        QCOMPARE(link, 6);

        // A stay on A1 that meets booking 2's arrival: refused by both books alike.
        for (Database* db : {file.get(), copy.get()}) {
            qint64 overlapping = 0;
            QVERIFY(db->insert("booking", {{"FromDate", "2026-07-05 12:00:00"}, {"ToDate", "2026-07-06 10:00:00"}},
                               &overlapping));
            QVERIFY(!db->insert("bookingslip", {{"BookingID", overlapping}, {"SlipID", 1}}, nullptr, &error));
            QCOMPARE(error, Database::doubleBookingMessage());
        }
        QCOMPARE(count(*copy, "bookingslip"), 5);
    }

    // A server book comes back whole from the README's pg_dump and psql commands into an empty
    // database, and the restored book opens and takes a booking under its rules: a new book, and one
    // written before its functions named their schema (whose dump did not restore) once brought up
    // to date.
    void readmeDumpAndRestoreOfAServerBook_data() {
        QTest::addColumn<bool>("upgraded");
        QTest::newRow("new book") << false;
        QTest::newRow("book brought up to date from version 7") << true;
    }
    void readmeDumpAndRestoreOfAServerBook() {
        QFETCH(bool, upgraded);
        const QStringList commands =
            readmeCommands("### Backing up and restoring a server book", {"pg_dump", "psql", "sudo"});
        QCOMPARE(commands.size(), 3);
        QVERIFY(commands.at(0).startsWith("pg_dump "));
        QVERIFY(commands.at(1).startsWith("sudo -u postgres createdb ")); // the test server's is made below
        QVERIFY(commands.at(2).startsWith("psql "));
        const QString restoredExample = kExampleAddress + "_restored";

        ServerDatabase book(true);
        {
            auto db = Database::open(book.address);
            QVERIFY(db);
            // Each the first of its table: id 1.
            QVERIFY(db->insert("slip", {{"name", "A1"}}));
            QVERIFY(db->insert("customer", {{"FirstName", "Renée"}, {"LastName", "Østergaard"}}));
            QVERIFY(db->insert("booking", {{"customerid", 1},
                                           {"FromDate", "2026-07-01 12:00:00"},
                                           {"ToDate", "2026-07-05 10:00:00"},
                                           {"Notes", "Late 'arrival'"}}));
            QVERIFY(db->insert("bookingslip", {{"BookingID", 1}, {"SlipID", 1}}));
            if (upgraded) {
                QString error;
                QVERIFY2(OldBooks::makeVersionSeven(*db, &error), qPrintable(error));
            }
        }
        QTemporaryDir dir;
        const QString dumpFile = dir.filePath("marina.sql");
        const auto restoreInto = [&](const QString& address) {
            Run last;
            for (const QString& line : {commands.at(0), commands.at(2)}) {
                QString command = line;
                command.replace(restoredExample, address).replace(kExampleAddress, book.address);
                command.replace("marina.sql", dumpFile);
                last = runCommand(command);
                if (last.exitCode != 0)
                    return last;
            }
            return last;
        };
        if (upgraded) {
            // As the book was: its dump stops at the links' exclusion constraint, and nothing stays.
            ServerDatabase before;
            const Run run = restoreInto(before.address);
            QVERIFY2(run.exitCode != 0 && run.err.contains("bw_stamp"), qPrintable(run.err));
            QString why;
            QVERIFY(!Database::open(before.address, &why));
            QVERIFY2(why.contains("The table booking is missing."), qPrintable(why));
            const Run upgrade = runAdmin({"upgrade", book.address});
            QVERIFY2(upgrade.exitCode == 0, qPrintable(upgrade.err));
        }

        ServerDatabase restored;
        const Run run = restoreInto(restored.address);
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QString error;
        auto db = Database::open(restored.address, &error);
        QVERIFY2(db, qPrintable(error));
        QCOMPARE(db->scalar("SELECT Notes FROM booking WHERE id = 1").toString(), QString("Late 'arrival'"));
        QCOMPARE(db->scalar("SELECT StayFrom FROM bookingslip WHERE BookingID = 1").toString(),
                 QString("2026-07-01 12:00:00"));
        // A new booking gets the next id; one that meets booking 1 on its slip is refused.
        qint64 next = 0, overlapping = 0;
        QVERIFY2(db->insert("booking", {{"FromDate", "2026-07-05 12:00:00"}, {"ToDate", "2026-07-06 10:00:00"}}, &next,
                            &error),
                 qPrintable(error));
        QCOMPARE(next, 2);
        QVERIFY2(db->insert("bookingslip", {{"BookingID", next}, {"SlipID", 1}}, nullptr, &error), qPrintable(error));
        QVERIFY(db->insert("booking", {{"FromDate", "2026-07-04 12:00:00"}, {"ToDate", "2026-07-05 10:00:00"}},
                           &overlapping));
        QVERIFY(!db->insert("bookingslip", {{"BookingID", overlapping}, {"SlipID", 1}}, nullptr, &error));
        QCOMPARE(error, Database::doubleBookingMessage());
        QVERIFY(db->insert("customer", {{"FirstName", "Åsa"}, {"LastName", "Berg"}}));
        QCOMPARE(db->scalar("SELECT count(*) FROM customer WHERE LastNameKey IS NULL").toInt(), 0);
    }

    // What is refused, with a one-line reason and its exit status, and nothing written.
    void refusals_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("says");
        QTest::newRow("database not empty") << "notempty" << 1 << "is not empty: it holds 1 customer.";
        QTest::newRow("file with a double booking")
            << "overlap" << 1 << "Slip A1 is booked twice: bookings 1 and 3 overlap.";
        QTest::newRow("file with a link to a missing slip")
            << "missingslip" << 1 << "Booking 2 is linked to slip 99, which does not exist.";
        QTest::newRow("text in a number column")
            << "text" << 1 << "The table customer, row with id 2, column isyachtclubmember holds the text \"yes\"";
        QTest::newRow("init twice") << "inittwice" << 1 << "already holds the program's tables";
        QTest::newRow("password in the address") << "password" << 1 << "holds a password";
        QTest::newRow("password inside an option's value") << "optionpassword" << 1 << "holds a password";
        QTest::newRow("server not reachable")
            << "unreachable" << 1 << "Unable to open database postgresql://desk@127.0.0.1:1/marina: ";
        QTest::newRow("missing file") << "nofile" << 1 << "Unable to open database ";
        QTest::newRow("no command") << "nocommand" << 2 << "name a command: init, copy or upgrade";
        QTest::newRow("unknown command") << "unknown" << 2 << "unknown command \"move\"";
        QTest::newRow("file where the address belongs") << "fileaddress" << 2 << "is no server address";
        QTest::newRow("arguments swapped") << "swapped" << 2 << "copy takes the db.mdb file first";
    }
    void refusals() {
        QFETCH(QString, kind);
        QFETCH(int, exitCode);
        QFETCH(QString, says);
        Marina marina;
        ServerDatabase server;
        QVERIFY(runAdmin({"init", server.address}).exitCode == 0);
        QString address = server.address, file = marina.path();
        QStringList args;
        if (kind == "notempty") {
            auto target = Database::open(server.address);
            QVERIFY(target->insert("customer", {{"FirstName", "Already"}}));
        } else if (kind == "overlap") {
            marina.allowRuleBreaches();
            marina.exec("INSERT INTO bookingslip (BookingID, SlipID) VALUES (3, 1)");
        } else if (kind == "missingslip") {
            marina.exec("PRAGMA foreign_keys = OFF");
            marina.exec("INSERT INTO bookingslip (BookingID, SlipID) VALUES (2, 99)");
        } else if (kind == "text") {
            marina.exec("UPDATE customer SET IsYachtClubMember = 'yes' WHERE ID = 2");
        } else if (kind == "inittwice") {
            args = QStringList{"init", address};
        } else if (kind == "password") {
            address.replace("berthwise@", "berthwise:s3cret@");
        } else if (kind == "optionpassword") {
            address += "?sslmode=disable%20password=s3cret";
        } else if (kind == "unreachable") {
            address = "postgresql://desk@127.0.0.1:1/marina";
        } else if (kind == "nofile") {
            file = marina.path() + ".missing";
        } else if (kind == "nocommand") {
            args = QStringList{};
        } else if (kind == "unknown") {
            args = QStringList{"move", file, address};
        } else if (kind == "fileaddress") {
            args = QStringList{"init", file};
        } else if (kind == "swapped") {
            args = QStringList{"copy", address, file};
        }
        marina.close();
        if (args.isEmpty() && kind != "nocommand")
            args = QStringList{"copy", file, address};

        const Run run = runAdmin(args);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.startsWith("berthwise-admin: "), qPrintable(run.err));
        QVERIFY2(run.err.contains(says), qPrintable(run.err));
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY(!run.err.contains("s3cret"));
        QVERIFY2(!run.out.contains("Copied"), qPrintable(run.out));

        // Nothing of the marina reached the server, and the schema's settings row is still there.
        auto target = Database::open(server.address);
        QVERIFY(target);
        for (const char* table : {"booking", "bookingslip", "slip"})
            QCOMPARE(count(*target, table), 0);
        QCOMPARE(count(*target, "customer"), kind == "notempty" ? 1 : 0);
        QCOMPARE(count(*target, "settings"), 1);
        QCOMPARE(target->scalar("SELECT webbookingemail FROM settings").toString(), QString());
    }

    // The copy into a database without tables makes them first, and says what it copied.
    void copyMakesTheTablesAndSaysWhatItCopied() {
        Marina marina;
        marina.close();
        ServerDatabase server;
        const Run run = runAdmin({"copy", marina.path(), server.address});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.exitCode, 0);
        const QString shown = Database::displayName(server.address);
        QCOMPARE(run.out, QString("Made the Berthwise tables in %1.\n"
                                  "Copied %2 to %1:\n"
                                  "  booking       3 rows\n"
                                  "  bookingslip   4 rows\n"
                                  "  customer      2 rows\n"
                                  "  slip          3 rows\n"
                                  "  settings      1 row\n"
                                  "  marinasetting 0 rows\n"
                                  "  boat          2 rows\n")
                              .arg(shown, marina.path()));
        // A second copy finds the marina there and refuses.
        const Run second = runAdmin({"copy", marina.path(), server.address});
        QCOMPARE(second.exitCode, 1);
        QVERIFY2(second.err.contains("it holds 3 bookings, 2 customers, 3 slips, 2 boats, 4 slip links."),
                 qPrintable(second.err));
    }

    // A server book in the format this program's predecessor wrote (version 4, no version row) is
    // refused by the desks, which name the command; the command brings it up to date in one go,
    // keeping every row, and says what it did.
    void upgradeBringsAnOlderServerBookUpToDate() {
        Marina marina;
        marina.close();
        ServerDatabase server;
        QCOMPARE(runAdmin({"copy", marina.path(), server.address}).exitCode, 0);
        // What version 4 did not have is left out of the comparison, and checked on its own below.
        const QStringList keys{"firstnamekey", "lastnamekey", "state", "helduntil", "boatid", "fitoverride", "depth"};
        QStringList tables = Schema::tableNames();
        tables.removeAll("marinasetting");
        tables.removeAll("boat");
        QMap<QString, QStringList> before;
        {
            auto db = Database::open(server.address);
            QVERIFY(db);
            QString error;
            QVERIFY2(OldBooks::makeVersionFour(*db, &error), qPrintable(error));
            for (const QString& table : std::as_const(tables)) {
                before[table] = dump(*db, table, keys);
                QVERIFY2(!before[table].isEmpty() || table == "settings", qPrintable(table));
            }
        }
        const QString shown = Database::displayName(server.address);
        QString error;
        QVERIFY(!Database::open(server.address, &error));
        QVERIFY2(error.contains("berthwise-admin upgrade " + shown), qPrintable(error));

        const Run run = runAdmin({"upgrade", server.address});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.startsWith(QString("Upgraded %1 from format version 4 to %2:\n  5: ")
                                        .arg(shown)
                                        .arg(SchemaUpgrade::currentVersion())),
                 qPrintable(run.out));

        auto db = Database::open(server.address, &error);
        QVERIFY2(db, qPrintable(error));
        for (const QString& table : std::as_const(tables))
            QCOMPARE(dump(*db, table, keys), before.value(table));
        QCOMPARE(db->scalar("SELECT count(*) FROM booking WHERE State IS DISTINCT FROM 'confirmed'").toInt(), 0);
        QList<qint64> ids;
        QVERIFY(CustomerSearch::readIds(*db, CustomerSearch::listStatement(), &ids));
        QCOMPARE(ids, QList<qint64>({2, 1})); // O'Hara, Østergaard
        QVERIFY(!db->exec("UPDATE booking SET FromDate = 'soon' WHERE id = 1"));

        const Run again = runAdmin({"upgrade", server.address});
        QCOMPARE(again.exitCode, 0);
        QVERIFY2(again.out.contains("nothing to do"), qPrintable(again.out));

        // A book newer than the command is left alone.
        QVERIFY(SchemaUpgrade::writeVersion(*db, SchemaUpgrade::currentVersion() + 1));
        const Run newer = runAdmin({"upgrade", server.address});
        QCOMPARE(newer.exitCode, 1);
        QVERIFY2(newer.err.contains("newer than this program"), qPrintable(newer.err));
    }

    // The README's settings commands on a file and on a server: a book without settings lists
    // what the desk's Moorwell.conf would give it, a set writes those with the new value, in the
    // program's form, and the book then answers for itself.
    void readmeSettingsCommands_data() {
        QTest::addColumn<bool>("server");
        QTest::newRow("db.mdb") << false;
        QTest::newRow("server") << true;
    }
    void readmeSettingsCommands() {
        QFETCH(bool, server);
        QTemporaryDir config;
        QVERIFY(QDir().mkpath(config.path()));
        QFile conf(config.filePath("Moorwell.conf"));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write("[Config]\nCostPerNight=55\nPostCode=Zip Code\nCurrencySymbol=NZ$\n");
        conf.close();
        Marina marina;
        marina.close();
        std::unique_ptr<ServerDatabase> serverBook;
        QString book = QFileInfo(marina.path()).path();
        if (server) {
            serverBook = std::make_unique<ServerDatabase>();
            QVERIFY(runAdmin({"init", serverBook->address}).exitCode == 0);
            book = serverBook->address;
        }
        const QStringList commands = readmeCommands("## The marina's settings");
        QCOMPARE(commands.size(), 3);
        QStringList outputs;
        for (QString command : commands) {
            QVERIFY2(command.contains("--db /srv/marina"), qPrintable(command));
            command.replace("/srv/marina", book);
            const Run run = runAdmin(QProcess::splitCommand(command).mid(1), config.path());
            QVERIFY2(run.exitCode == 0, qPrintable(command + ": " + run.err));
            QCOMPARE(run.err, QString());
            outputs << run.out;
            if (outputs.size() == 1) {
                // Listing writes nothing.
                auto db = Database::open(server ? book : marina.path());
                QVERIFY(db);
                QCOMPARE(count(*db, "marinasetting"), 0);
            }
        }
        QCOMPARE(outputs.at(0), QString("CheckinTime=9:00 AM\n"
                                        "CheckoutTime=2:00 PM\n"
                                        "CostPerNight=55\n"
                                        "CurrencySymbol=NZ$\n"
                                        "FitKeelClearance=1\n"
                                        "FitOverhang=0\n"
                                        "FitSideClearance=0.5\n"
                                        "HoldMinutes=30\n"
                                        "MarinaAddress=\n"
                                        "MarinaName=\n"
                                        "MaxStayNights=366\n"
                                        "PostCode=Zip Code\n"
                                        "SalesTaxName=Sales Tax\n"
                                        "SalesTaxPercentage=10\n"
                                        "SizeUnit=ft\n"));
        QCOMPARE(outputs.at(1), QString("55\n"));
        QCOMPARE(outputs.at(2), QString("CostPerNight=45.5\n"));

        auto db = Database::open(server ? book : marina.path());
        QVERIFY(db);
        QCOMPARE(count(*db, "marinasetting"), 15);
        QCOMPARE(db->scalar("SELECT Value FROM marinasetting WHERE Name = 'CostPerNight'").toString(), QString("45.5"));
        QCOMPARE(db->scalar("SELECT Value FROM marinasetting WHERE Name = 'PostCode'").toString(), QString("Zip Code"));

        // A line break stays on its line in the list and whole in get.
        QCOMPARE(runAdmin({"settings", "--db", book, "set", "MarinaAddress", "Quay 1\nPort \\ Town"}).exitCode, 0);
        QVERIFY(runAdmin({"settings", "--db", book}).out.contains("MarinaAddress=Quay 1\\nPort \\\\ Town\n"));
        QCOMPARE(runAdmin({"settings", "--db", book, "get", "MarinaAddress"}).out, QString("Quay 1\nPort \\ Town\n"));
    }

    // What settings refuses: exit status 2 for the arguments, a key or a value, 1 for the book,
    // one line on stderr, and nothing written.
    void settingsRefusals_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("says");
        QTest::newRow("unknown key") << QStringList{"get", "Rate"} << 2 << "no marina setting called \"Rate\"";
        QTest::newRow("set unknown key") << QStringList{"set", "DBPath", "/tmp"} << 2 << "no marina setting";
        QTest::newRow("rate not an amount")
            << QStringList{"set", "CostPerNight", "lots"} << 2 << "an amount of 0 or more";
        QTest::newRow("negative rate") << QStringList{"set", "CostPerNight", "-5"} << 2 << "an amount of 0 or more";
        QTest::newRow("tax not a number") << QStringList{"set", "SalesTaxPercentage", "some"} << 2 << "number of 0";
        QTest::newRow("no time") << QStringList{"set", "CheckinTime", "soon"} << 2 << "check-in time must be a time";
        QTest::newRow("hold of 0") << QStringList{"set", "HoldMinutes", "0"} << 2 << "whole number of minutes";
        QTest::newRow("stay not whole") << QStringList{"set", "MaxStayNights", "1.5"} << 2 << "whole number of nights";
        QTest::newRow("set without a value") << QStringList{"set", "CostPerNight"} << 2 << "get KEY or set KEY VALUE";
        QTest::newRow("unknown action") << QStringList{"list"} << 2 << "get KEY or set KEY VALUE";
        QTest::newRow("no book") << QStringList{"--db", "/nonexistent/folder", "get", "CostPerNight"} << 1
                                 << "Unable to open database /nonexistent/folder";
    }
    void settingsRefusals() {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, says);
        Marina marina;
        marina.close();
        if (!args.contains("--db"))
            args = QStringList{"--db", QFileInfo(marina.path()).path()} + args;
        const Run run = runAdmin(QStringList{"settings"} + args);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.startsWith("berthwise-admin: "), qPrintable(run.err));
        QVERIFY2(run.err.contains(says), qPrintable(run.err));
        QCOMPARE(run.err.count('\n'), 1);
        QCOMPARE(run.out, QString());
        QCOMPARE(count(*marina.reopen(), "marinasetting"), 0);
    }

    void helpExplainsTheCommands() {
        const Run run = runAdmin({"--help"});
        QCOMPARE(run.exitCode, 0);
        for (const char* word :
             {"init ADDRESS", "copy FILE ADDRESS", "upgrade ADDRESS", "postgresql://user@host/database", ".pgpass",
              "DBServer", "Exit status", "settings [--db FOLDER]", "set KEY VALUE"})
            QVERIFY2(run.out.contains(QLatin1String(word)), word);
    }
};

BW_TEST(AdminTests)
#include "AdminTests.moc"
