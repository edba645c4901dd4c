#include "ExportFixture.h"

#include "exports/CsvExporter.h"
#include "exports/CsvText.h"
#include "exports/ExportFile.h"
#include "exports/MailingList.h"
#include "exports/ui/ExportCommands.h"
#include "exports/ui/ExportRun.h"
#include "platform/Clock.h"
#include "platform/Progress.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "shell/ui/frmMain.h"
#include "support/TestEngine.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace ExportFixture;

namespace {
using Command = void (*)(AppContext&, QWidget*);

int modeOf(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

// Runs an export command as the operator would, choosing `name` in its dialog.
void runExport(TestEnv& env, Command command, const QString& name) {
    FileDialog::setNextFileName(name);
    command(env.context(), nullptr);
}

// File writes fail beyond `bytes` for as long as it lives (the test runs as root, so a
// read-only file would not stop it).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_old;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

// Passes writes on to the file and presses Cancel once the first block has gone out, as an
// operator would in the middle of a long export.
class CancelAfterFirstWrite : public QIODevice {
public:
    CancelAfterFirstWrite(QIODevice& out, Progress& progress) : m_out(out), m_progress(progress) {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    qint64 written = 0;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        const qint64 n = m_out.write(data, size);
        written += std::max<qint64>(n, 0);
        m_progress.cancel();
        return n;
    }

private:
    QIODevice& m_out;
    Progress& m_progress;
};

// Enough customers with addresses that each export fills more than one block.
void addManyCustomers(TestEnv& env, int count) {
    QVERIFY(env.db().exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                          "INSERT INTO customer (FirstName, LastName, Email) "
                          "SELECT 'First ' || i, 'Last ' || i, 'someone.' || i || '@example.com' FROM n",
                          {count}));
}
} // namespace

class CsvExportTests : public QObject {
    Q_OBJECT
private slots:
    // Each command writes its whole file, byte for byte: headers as given, values through q,
    // CR LF after every line, nulls as "", quotes doubled, a note's line break kept inside its
    // quotes, UTF-8 without a byte-order mark.
    void commandWritesTheWholeFile_data() {
        QTest::addColumn<void*>("command");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("customers") << reinterpret_cast<void*>(&ExportCommands::ExportCustomers)
                                   << QString("customers.csv") << customersFile();
        QTest::newRow("reservations") << reinterpret_cast<void*>(&ExportCommands::ExportReservations)
                                      << QString("reservations.csv") << reservationsFile();
        QTest::newRow("today's reservations") << reinterpret_cast<void*>(&ExportCommands::ExportTodaysReservations)
                                              << QString("today.csv") << todaysReservationsFile();
    }
    void commandWritesTheWholeFile() {
        QFETCH(void*, command);
        QFETCH(QString, name);
        QFETCH(QByteArray, expected);
        TestEnv env;
        fill(env);
        const QString path = env.folder() + "/" + name;
        // Whatever the umask lets others read, the export of the customer file is the owner's.
        const mode_t umaskBefore = ::umask(022);
        runExport(env, reinterpret_cast<Command>(command), path);
        ::umask(umaskBefore);
        QCOMPARE(readFile(path), expected);
        QCOMPARE(modeOf(path), 0600);
        QVERIFY(MessageBox::log().isEmpty());
    }

    // The File menu's three items run the exports.
    void menuItemsRunTheExports() {
        TestEnv env;
        fill(env);
        frmMain& main = env.startMain();
        const QList<QPair<const char*, QByteArray>> items{{"mnuFileExportCustomers", customersFile()},
                                                          {"mnuFileExportResCSV", reservationsFile()},
                                                          {"mnuFileExportTodayRes", todaysReservationsFile()}};
        for (const auto& [item, expected] : items) {
            const QString path = env.folder() + "/" + item + ".csv";
            FileDialog::setNextFileName(path);
            auto* action = main.findChild<QAction*>(item);
            QVERIFY2(action, item);
            action->trigger();
            QCOMPARE(readFile(path), expected);
        }
    }

    void emptyCustomerTableGivesTheHeaderAlone() {
        TestEnv env;
        env.db();
        const QString path = env.folder() + "/empty.csv";
        runExport(env, &ExportCommands::ExportCustomers, path);
        QCOMPARE(readFile(path), CsvExporter::customersHeader() + "\r\n");
    }

    // The second, shorter export replaces the first whole: nothing of the first is left at the end.
    void exportingTwiceLeavesOnlyTheSecondText() {
        TestEnv env;
        fill(env);
        const QString path = env.folder() + "/twice.csv";
        runExport(env, &ExportCommands::ExportReservations, path);
        QCOMPARE(readFile(path), reservationsFile());
        env.db().exec("DELETE FROM customer WHERE ID <> 1");
        // A file others could read becomes the owner's when an export replaces it.
        QVERIFY(
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
        runExport(env, &ExportCommands::ExportTodaysReservations, path);
        QCOMPARE(modeOf(path), 0600);
        const QByteArray shorter = todaysReservationsFile();
        QByteArray onlyAnn = CsvExporter::todaysReservationsHeader() + "\r\n";
        for (const QByteArray& line : shorter.split('\n'))
            if (line.startsWith("\"Ann\""))
                onlyAnn += line + "\n";
        QCOMPARE(readFile(path), onlyAnn);
    }

    void cancelWritesNothing() {
        TestEnv env;
        fill(env);
        for (Command command : {&ExportCommands::ExportCustomers, &ExportCommands::ExportReservations,
                                &ExportCommands::ExportTodaysReservations}) {
            FileDialog::setNextCancel();
            command(env.context(), nullptr);
        }
        QCOMPARE(QDir(env.folder()).entryList({"*.csv", "*.CSV"}, QDir::Files), QStringList());
        QVERIFY(MessageBox::log().isEmpty());
    }

    // Cancel keeps the old file byte for byte, leaves no temporary file behind and says nothing.
    void cancelKeepsTheOldFileAndSaysNothing_data() {
        QTest::addColumn<void*>("command");
        QTest::newRow("customers") << reinterpret_cast<void*>(&ExportCommands::ExportCustomers);
        QTest::newRow("reservations") << reinterpret_cast<void*>(&ExportCommands::ExportReservations);
        QTest::newRow("today's reservations") << reinterpret_cast<void*>(&ExportCommands::ExportTodaysReservations);
    }
    void cancelKeepsTheOldFileAndSaysNothing() {
        QFETCH(void*, command);
        TestEnv env;
        fill(env);
        const QString path = env.folder() + "/old.csv";
        const QByteArray old("old contents\r\n");
        writeFile(path, old);
        ExportRun::cancelNext();
        runExport(env, reinterpret_cast<Command>(command), path);
        QCOMPARE(readFile(path), old);
        QCOMPARE(QDir(env.folder()).entryList(QDir::Files),
                 TestEngine::onServer() ? QStringList{"old.csv"} : QStringList({"db.mdb", "old.csv"}));
        QVERIFY(MessageBox::log().isEmpty());
        // Only the one export was cancelled: the next one writes.
        runExport(env, reinterpret_cast<Command>(command), path);
        QVERIFY(readFile(path) != old);
    }

    // A Cancel in the middle stops the writer within a few rows; what it had written goes with the
    // temporary file, and the progress told how far it had come.
    void cancelMidwayStopsTheWriter_data() {
        QTest::addColumn<QString>("writer");
        QTest::newRow("customers") << QString("customers");
        QTest::newRow("mailing list") << QString("mailing list");
    }
    void cancelMidwayStopsTheWriter() {
        QFETCH(QString, writer);
        TestEnv env;
        addManyCustomers(env, 6000);
        const QString path = env.folder() + "/old.csv";
        const QByteArray old(100, 'x');
        writeFile(path, old);
        Progress progress;
        qint64 written = 0;
        QString error;
        const bool ok = ExportFile::write(
            path,
            [&](QIODevice& out, QString* e) {
                CancelAfterFirstWrite device(out, progress);
                const bool done = writer == "customers" ? CsvExporter::writeCustomers(env.db(), device, e, &progress)
                                                        : MailingList::write(env.db(), device, e, &progress);
                written = device.written;
                return done;
            },
            &error);
        QVERIFY(!ok);
        QCOMPARE(error, Progress::cancelledMessage());
        QVERIFY(written > 0); // it was stopped midway, after its first block
        QVERIFY(written < 200 * 1024);
        QCOMPARE(readFile(path), old);
        QCOMPARE(QDir(env.folder()).entryList({"old*"}, QDir::Files), QStringList{"old.csv"});
        if (writer == "customers") {
            QCOMPARE(progress.total(), qint64(6000));
            QVERIFY(progress.done() > 0 && progress.done() < 6000);
        }
    }

    // The progress of a whole export: its stage, and every row written out of the count.
    void progressCountsTheRows() {
        TestEnv env;
        addManyCustomers(env, 3000);
        Progress progress;
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QVERIFY(CsvExporter::writeCustomers(env.db(), out, nullptr, &progress));
        QCOMPARE(progress.stage(), QString("Exporting customers..."));
        QCOMPARE(progress.total(), qint64(3000));
        QCOMPARE(progress.done(), qint64(3000));
        QBuffer plain;
        plain.open(QIODevice::WriteOnly);
        QVERIFY(CsvExporter::writeCustomers(env.db(), plain));
        QCOMPARE(out.data(), plain.data());
    }

    // Customers and today's reservations: CSV or text, the name exactly as typed, a question before
    // a file is replaced. Reservations: CSV only, .csv added to a bare name, no question, the dialog
    // in the top left corner.
    void eachCommandsDialog_data() {
        QTest::addColumn<void*>("command");
        QTest::addColumn<QStringList>("filters");
        QTest::addColumn<bool>("confirmOverwrite");
        QTest::addColumn<QString>("written");
        const QStringList csvOrText{"CSV (*.csv)", "Text documents (*.txt)"};
        QTest::newRow("customers") << reinterpret_cast<void*>(&ExportCommands::ExportCustomers) << csvOrText << true
                                   << QString("list");
        QTest::newRow("today's reservations") << reinterpret_cast<void*>(&ExportCommands::ExportTodaysReservations)
                                              << csvOrText << true << QString("list");
        QTest::newRow("reservations") << reinterpret_cast<void*>(&ExportCommands::ExportReservations)
                                      << QStringList{"CSV(*.CSV)"} << false << QString("list.csv");
    }
    void eachCommandsDialog() {
        QFETCH(void*, command);
        QFETCH(QStringList, filters);
        QFETCH(bool, confirmOverwrite);
        QFETCH(QString, written);
        TestEnv env;
        fill(env);
        runExport(env, reinterpret_cast<Command>(command), env.folder() + "/list");
        const FileDialog::SaveRequest request = FileDialog::lastSaveRequest();
        QCOMPARE(request.filters, filters);
        QCOMPARE(request.selectedFilter, 0);
        QCOMPARE(request.confirmOverwrite, confirmOverwrite);
        QCOMPARE(request.caption, QString());
        QCOMPARE(request.fileName, QString());
        QCOMPARE(QDir(env.folder()).entryList({"list*"}, QDir::Files), QStringList{written});
        if (!confirmOverwrite) {
            QVERIFY(request.placement);
            QCOMPARE(request.placement(QSize(500, 400), QSize(1920, 1080)), QPoint(0, 0));
        }
    }

    // Whatever goes wrong, the old file stays as it was and the operator is told why.
    void failureKeepsTheOldFileAndSaysWhy_data() {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("reasonContains");
        QTest::newRow("statement fails") << QString("statement")
                                         << QString(TestEngine::onServer() ? "does not exist" : "no such table");
        QTest::newRow("write fails") << QString("write") << QString();
        QTest::newRow("folder missing") << QString("folder") << QString();
    }
    void failureKeepsTheOldFileAndSaysWhy() {
        QFETCH(QString, failure);
        QFETCH(QString, reasonContains);
        TestEnv env;
        fill(env);
        QString path = env.folder() + "/old.csv";
        const QByteArray old(5000, 'x');
        writeFile(path, old);
        if (failure == "folder")
            path = env.folder() + "/missing/old.csv";
        if (failure == "statement")
            // The boats name their customers: on a server the table goes with their key.
            QVERIFY(env.db().exec(env.db().isServer() ? "DROP TABLE customer CASCADE" : "DROP TABLE customer"));
        {
            std::unique_ptr<FileSizeLimit> limit;
            if (failure == "write")
                limit = std::make_unique<FileSizeLimit>(200);
            runExport(env, &ExportCommands::ExportCustomers, path);
        }
        QCOMPARE(readFile(env.folder() + "/old.csv"), old);
        QCOMPARE(QDir(env.folder()).entryList(QDir::Files),
                 TestEngine::onServer() ? QStringList{"old.csv"} : QStringList({"db.mdb", "old.csv"}));
        QCOMPARE(MessageBox::log().size(), 1);
        const MessageBox::Shown shown = MessageBox::log().constFirst();
        QCOMPARE(shown.icon, MessageBox::Critical);
        QVERIFY2(shown.text.startsWith("Unable to write to file " + path + ".\n\n"), qPrintable(shown.text));
        QVERIFY2(shown.text.size() > QString("Unable to write to file " + path + ".\n\n").size(),
                 qPrintable(shown.text));
        QVERIFY2(shown.text.contains(reasonContains), qPrintable(shown.text));
    }

    // Picking the marina's own db.mdb as the export file is refused; every booking stays.
    void theDatabaseItselfIsNeverReplaced() {
        SKIP_ON_SERVER("a book on a server is no file an export could name");
        TestEnv env;
        fill(env);
        const qint64 bookings = env.count("booking");
        runExport(env, &ExportCommands::ExportReservations, env.dbPath());
        QCOMPARE(env.count("booking"), bookings);
        QVERIFY(Database::open(env.dbPath()));
        QCOMPARE(MessageBox::log().size(), 1);
        QVERIFY(MessageBox::log().constFirst().text.contains("the marina's database"));
    }

    // The day's rule is the simple calendar's: a stay that leaves at the day's first second or
    // arrives at its last one touches it; one that left the second before or arrives the day after
    // does not.
    void todaysReservationsFollowTheDayRule() {
        TestEnv env;
        env.allowRuleBreaches(); // every stay on one slip, as in older files
        Clock::setNow(QDateTime(kToday, QTime(12, 0)));
        const qint64 slip = env.addSlip("S");
        const qint64 c = env.addCustomer("C", "D");
        env.addBooking(c, dt("2026-06-10 10:00:00"), dt("2026-06-15 00:00:00"), {slip}, {{"BookedBy", "leaves"}});
        env.addBooking(c, dt("2026-06-15 23:59:59"), dt("2026-06-18 10:00:00"), {slip}, {{"BookedBy", "arrives"}});
        env.addBooking(c, dt("2026-06-10 10:00:00"), dt("2026-06-14 23:59:59"), {slip}, {{"BookedBy", "before"}});
        env.addBooking(c, dt("2026-06-16 00:00:00"), dt("2026-06-18 10:00:00"), {slip}, {{"BookedBy", "after"}});
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QVERIFY(CsvExporter::writeTodaysReservations(env.db(), kToday, out));
        const QList<QByteArray> lines = out.data().split('\n');
        QCOMPARE(lines.size(), 4); // header, two lines, and nothing after the last CR LF
        QVERIFY(lines.at(1).endsWith("\"6/10/26 10:00:00 AM\",\"6/15/26\"\r"));
        QVERIFY(lines.at(2).endsWith("\"6/15/26 11:59:59 PM\",\"6/18/26 10:00:00 AM\"\r"));
    }

    // Text someone typed (a customer's name and e-mail address, a slip's name, a note) that a
    // spreadsheet would run as a formula gets a single quote in front, in every export and the
    // mailing list; anything else, and the values the program writes, are left as they are.
    void typedTextIsSpreadsheetSafe_data() {
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<QByteArray>("cell");
        QTest::newRow("command") << QByteArray("=cmd|' /C calc'!A0") << QByteArray("'=cmd|' /C calc'!A0");
        QTest::newRow("plus") << QByteArray("+61 7 5550 0101") << QByteArray("'+61 7 5550 0101");
        QTest::newRow("minus") << QByteArray("-2+3") << QByteArray("'-2+3");
        QTest::newRow("at") << QByteArray("@SUM(1+1)") << QByteArray("'@SUM(1+1)");
        QTest::newRow("tab") << QByteArray("\t=1+1") << QByteArray("'\t=1+1");
        QTest::newRow("carriage return") << QByteArray("\r=1+1") << QByteArray("'\r=1+1");
        QTest::newRow("quote inside") << QByteArray("=\"x\"") << QByteArray("'=\"\"x\"\"");
        QTest::newRow("equals later") << QByteArray("Bay = 2") << QByteArray("Bay = 2");
        QTest::newRow("blank first") << QByteArray(" =1+1") << QByteArray(" =1+1");
        QTest::newRow("quoted already") << QByteArray("'=1+1") << QByteArray("'=1+1");
    }
    void typedTextIsSpreadsheetSafe() {
        QFETCH(QByteArray, typed);
        QFETCH(QByteArray, cell);
        const QString text = QString::fromUtf8(typed);
        TestEnv env;
        Clock::setNow(QDateTime(kToday, QTime(10, 0)));
        const qint64 slip = env.addSlip(text);
        const qint64 customer = env.addCustomer(text, "Smith", {{"Email", text}});
        env.addBooking(customer, dt("2026-06-15 09:00:00"), dt("2026-06-16 10:00:00"), {slip},
                       {{"Notes", text}, {"NoAdults", 2}, {"AmountPayed", 1205}});
        const QByteArray quoted = '"' + cell + '"';

        QBuffer customers;
        customers.open(QIODevice::WriteOnly);
        QVERIFY(CsvExporter::writeCustomers(env.db(), customers));
        QVERIFY2(customers.data().split('\n').value(1).startsWith(quoted + ",\"Smith\","), customers.data());

        QBuffer today;
        today.open(QIODevice::WriteOnly);
        QVERIFY(CsvExporter::writeTodaysReservations(env.db(), kToday, today));
        QVERIFY2(today.data().contains(",\"No\"," + quoted + ",\"6/15/26 9:00:00 AM\""), today.data());

        QBuffer reservations;
        reservations.open(QIODevice::WriteOnly);
        QVERIFY(CsvExporter::writeReservations(env.db(), reservations));
        // The note, then the counts and amounts as the program writes them.
        QVERIFY2(reservations.data().contains(",\"\"," + quoted + ",\"2\",\"0\",\"\",\"0\",\"0\",\"0\",\"12.05\","),
                 reservations.data());

        QBuffer list;
        list.open(QIODevice::WriteOnly);
        QVERIFY(MailingList::write(env.db(), list));
        QCOMPARE(list.data(), QByteArray(cell).replace("\"\"", "\"")); // the list quotes nothing

        // A column of amounts, counts or dates that holds typed text (written around the program)
        // is typed text.
        CsvText values;
        CsvBlock block;
        values.appendCount(block, typed);
        block.put(',');
        values.appendMoney(block, typed);
        block.put(',');
        values.appendDate(block, typed);
        QCOMPARE(block.view().toByteArray(), quoted + ',' + quoted + ',' + quoted);
    }

    // Values the program writes are numbers and dates to a spreadsheet, whatever their sign.
    void writtenValuesKeepTheirForm() {
        CsvText values;
        CsvBlock block;
        values.appendCount(block, "-3");
        values.appendMoney(block, "-1205");
        values.appendDate(block, "2026-06-15 14:05:09");
        values.appendYesNo(block, "1");
        QCOMPARE(block.view().toByteArray(), QByteArray("\"-3\"\"-12.05\"\"6/15/26 2:05:09 PM\"\"Yes\""));
    }

    // Value texts beyond the fixture: amounts in the locale's decimal form, a date that is no
    // stored date-time, card numbers cut to their last four digits.
    void valueTexts() {
        CsvText text;
        QCOMPARE(text.moneyText(0), QString("0"));
        QCOMPARE(text.moneyText(5), QString("0.05"));
        QCOMPARE(text.moneyText(123456789), QString("1234567.89"));
        QCOMPARE(text.moneyText(-50), QString("-0.5"));
        QCOMPARE(text.dateText("2026-06-15 00:00:00"), QString("6/15/26"));
        QCOMPARE(text.dateText("not a date"), QString("not a date"));
        QCOMPARE(CsvText::cardNumberText("4111-1111-1111-9876"), QString("9876"));
        QCOMPARE(CsvText::cardNumberText("12"), QString("12"));
        QCOMPARE(CsvText::q("say \"hi\", then\ngo"), QString("\"say \"\"hi\"\", then\ngo\""));
        QCOMPARE(CsvText::timeFormatWithoutZone("HH:mm:ss t"), QString("HH:mm:ss"));
        QCOMPARE(CsvText::timeFormatWithoutZone("h 'o''clock' t"), QString("h 'o''clock'"));

        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        CsvText german;
        QCOMPARE(german.moneyText(123450), QString("1234,5"));
        QCOMPARE(german.dateText("2026-06-15 14:05:09"), QString("15.06.26 14:05:09"));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
};

BW_TEST(CsvExportTests)
#include "CsvExportTests.moc"
