/*
 * Checks the tip-of-the-day window against a tip file written into each test's folder and against
 * the stored CurrentTip and ShowTipsAtStartup options. A frmTip is built from the settings and a
 * file path; building it picks the tip after the stored number and stores the new number. Next Tip
 * moves on and stores again. Start-up tests run a main window through RunStartup and use the Modal
 * queue to catch the tip window or prove it never opened.
 */
#include "ancillary/TipBook.h"
#include "ancillary/ui/frmTip.h"
#include "context/SettingKeys.h"
#include "platform/ui/Modal.h"
#include "shell/ui/StartupSequence.h"
#include "shell/ui/frmMain.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTest>

namespace {
// Writes the tip file into the program folder of the test's world.
QString writeTips(TestEnv& env, const QByteArray& content) {
    // Truncating the file means each call replaces the whole tip list, so a row's file content
    // never mixes with an earlier write.
    const QString path = TipBook::TipFile(env.folder());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write the tip file");
    f.write(content);
    return path;
}

QString storedTip(TestEnv& env) {
    // The "<absent>" default lets a missing key be told apart from any stored value, including an
    // empty one.
    return env.settings().option(SettingKeys::CurrentTip, "<absent>");
}

QString shownTip(frmTip& tip) {
    return tip.findChild<QLabel*>("lblTipText")->text();
}

// Compared exactly, so the trailing space and the blank line after the question must stay as they
// are.
const QString MissingText = "That the TipOfTheDay.txt file was not found? \n\nCreate a text file named "
                            "TipOfTheDay.txt using NotePad with 1 tip per line. Then place it in the same "
                            "directory as the application. ";
} // namespace

class TipTests : public QObject {
    Q_OBJECT
private slots:
    // Which tip the window opens on, from the stored number and the file.
    void opensOnTheTipAfterTheStoredOne_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("stored"); // "<absent>" for no key
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("storedAfter");
        // The trailing CR LF does not add an empty fourth tip: with 3 stored, the window wraps to
        // "First" rather than showing a blank line.
        const QByteArray three = "First\r\nSecond\r\nThird\r\n";
        QTest::newRow("no number: tip 2") << three << "<absent>"
                                          << "Second"
                                          << "2";
        // The rule is stored number plus one, wrapping to 1 past the end: 3 + 1 = 4, and 4 exceeds
        // the three lines, so tip 1 is shown and "1" is stored.
        QTest::newRow("after the last: tip 1") << three << "3"
                                               << "First"
                                               << "1";
        QTest::newRow("number beyond a shorter file: tip 1") << QByteArray("First\r\nSecond\r\n") << "3"
                                                             << "First"
                                                             << "1";
        // A value that is not a number, or is below 0, acts like no key. Tip 1 is taken as the
        // last one seen, so tip 2 opens.
        QTest::newRow("not a number counts as missing") << three << "tip four"
                                                        << "Second"
                                                        << "2";
        QTest::newRow("below 0 counts as missing") << three << "-5"
                                                   << "Second"
                                                   << "2";
        QTest::newRow("0: tip 1") << three << "0"
                                  << "First"
                                  << "1";
        QTest::newRow("a single tip") << QByteArray("Only\r\n") << "<absent>"
                                      << "Only"
                                      << "1";
        QTest::newRow("blank line is an empty tip") << QByteArray("First\r\n\r\nThird\r\n") << "1"
                                                    << ""
                                                    << "2";
        QTest::newRow("last line without ending") << QByteArray("First\r\nSecond") << "1"
                                                  << "Second"
                                                  << "2";
        QTest::newRow("LF endings") << QByteArray("First\nSecond\n") << "1"
                                    << "Second"
                                    << "2";
    }
    void opensOnTheTipAfterTheStoredOne() {
        QFETCH(QByteArray, file);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, storedAfter);
        TestEnv env;
        // Only rows with a real number set the key; "<absent>" rows rely on a fresh TestEnv having
        // none.
        if (stored != "<absent>")
            env.settings().setOption(SettingKeys::CurrentTip, stored);
        // The window is never shown; construction alone picks the tip and writes the new number.
        frmTip tip(env.settings(), writeTips(env, file));
        QCOMPARE(shownTip(tip), shown);
        QCOMPARE(storedTip(env), storedAfter);
    }

    // Next Tip walks the file in order and wraps, storing each number; a new window goes on from there.
    void nextTipWrapsAndTheNumberIsKept() {
        TestEnv env;
        const QString file = writeTips(env, "First\r\nSecond\r\nThird\r\n");
        {
            frmTip tip(env.settings(), file);
            auto* next = tip.findChild<QPushButton*>("cmdNextTip");
            QCOMPARE(shownTip(tip), QString("Second"));
            QTest::mouseClick(next, Qt::LeftButton);
            QCOMPARE(shownTip(tip), QString("Third"));
            QCOMPARE(storedTip(env), QString("3"));
            QTest::mouseClick(next, Qt::LeftButton);
            QCOMPARE(shownTip(tip), QString("First"));
            QCOMPARE(storedTip(env), QString("1"));
        }
        frmTip again(env.settings(), file);
        QCOMPARE(shownTip(again), QString("Second"));
    }

    // Without the file the window says how to make one, the number stays; Next Tip keeps the
    // message and stores 1.
    void missingFileExplainsItself() {
        TestEnv env;
        env.settings().setOption(SettingKeys::CurrentTip, "2");
        // The path points to where the tip file would be, but none is written there, so the file
        // is missing.
        frmTip tip(env.settings(), TipBook::TipFile(env.folder()));
        QCOMPARE(shownTip(tip), MissingText);
        // Opening without a file leaves the stored number alone; only Next Tip resets it to 1.
        QCOMPARE(storedTip(env), QString("2"));
        QTest::mouseClick(tip.findChild<QPushButton*>("cmdNextTip"), Qt::LeftButton);
        QCOMPARE(shownTip(tip), MissingText);
        QCOMPARE(storedTip(env), QString("1"));
        // An empty path is handled like a missing file.
        frmTip noPath(env.settings(), QString());
        QCOMPARE(shownTip(noPath), MissingText);
    }

    void emptyFileShowsNothing() {
        TestEnv env;
        env.settings().setOption(SettingKeys::CurrentTip, "4");
        // An empty file has no lines at all. Any stored number, here 4, wraps to tip 1, which
        // shows as empty text.
        frmTip tip(env.settings(), writeTips(env, QByteArray()));
        QCOMPARE(shownTip(tip), QString());
        QCOMPARE(storedTip(env), QString("1"));
    }

    // The box opens ticked (storing "1" again) and unticking it stores "0", which start-up obeys.
    void showTipsAtStartupBox() {
        TestEnv env;
        writeTips(env, "First\r\nSecond\r\n");
        // Starting from "0" proves the window itself writes "1" on opening, since the box is shown
        // ticked.
        env.settings().setOption(SettingKeys::ShowTipsAtStartup, "0");
        frmMain& main = env.startMain();
        Modal::enqueue([&](QDialog& d) {
            QCOMPARE(d.objectName(), QString("frmTip"));
            QCOMPARE(d.windowTitle(), QString("Tip of the Day"));
            auto* box = d.findChild<QCheckBox*>("chkLoadTipsAtStartup");
            QVERIFY(box->isChecked());
            QCOMPARE(env.settings().option(SettingKeys::ShowTipsAtStartup, "<absent>"), QString("1"));
            QTest::mouseClick(box, Qt::LeftButton);
            QCOMPARE(env.settings().option(SettingKeys::ShowTipsAtStartup, "<absent>"), QString("0"));
            QTest::mouseClick(d.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
            QVERIFY(!d.isVisible());
        });
        main.TipOfTheDay();
        QCOMPARE(Modal::pending(), 0);

        frmMain next(env.context());
        // No handler is queued here, so a tip window opening at start-up would count as
        // unexpected.
        QVERIFY(RunStartup(next)); // no tip window: none is queued, and an unexpected one fails the test
    }

    void startupShowsTheTipWindow_data() {
        QTest::addColumn<QString>("stored"); // "<absent>" for no key
        QTest::addColumn<bool>("shown");
        QTest::newRow("absent") << "<absent>" << true;
        QTest::newRow("1") << "1" << true;
        QTest::newRow("0") << "0" << false;
    }
    void startupShowsTheTipWindow() {
        QFETCH(QString, stored);
        QFETCH(bool, shown);
        TestEnv env;
        writeTips(env, "First\r\nSecond\r\n");
        // The Options group is cleared from the settings file so the "absent" row really has no
        // ShowTipsAtStartup key, whatever TestEnv set up.
        QSettings(env.settings().fileFor("berthwise"), QSettings::IniFormat).remove("Options");
        if (stored != "<absent>")
            env.settings().setOption(SettingKeys::ShowTipsAtStartup, stored);
        QString seen;
        bool mainVisible = false;
        frmMain main(env.context());
        Modal::enqueue([&](QDialog& d) {
            seen = d.findChild<QLabel*>("lblTipText")->text();
            mainVisible = main.isVisible();
        });
        QVERIFY(RunStartup(main));
        // With the tip number cleared, the window opens on tip 2. When no window opens, the
        // handler never runs and seen stays empty.
        QCOMPARE(seen, shown ? QString("Second") : QString());
        QCOMPARE(mainVisible, shown); // the tip comes once the main window is up
        // In the "0" row the queued handler is never used, so it is dropped before the next row.
        Modal::clear();
    }

    // Enter and Esc both close the window.
    void enterAndEscClose_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    void enterAndEscClose() {
        QFETCH(int, key);
        TestEnv env;
        frmTip tip(env.settings(), writeTips(env, "First\r\n"));
        tip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tip));
        QTest::keyClick(&tip, Qt::Key(key));
        QVERIFY(!tip.isVisible());
    }

    // The file that ships beside the program: CR LF lines, no blank tips, each short enough to read at a glance.
    void shippedTipsAreWellFormed() {
        QFile f(TipBook::TipFile(QCoreApplication::applicationDirPath()));
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
        const QByteArray text = f.readAll();
        QVERIFY(text.endsWith("\r\n"));
        QList<QByteArray> lines = text.split('\n');
        // Splitting on LF leaves an empty piece after the final line ending; that piece is not a
        // line.
        lines.removeLast(); // what follows the last line ending
        QVERIFY(lines.size() >= 15);
        for (const QByteArray& line : lines) {
            // Every line must keep its CR, which makes each ending CR LF rather than a bare LF.
            QVERIFY2(line.endsWith('\r'), line.constData());
            QVERIFY2(line.trimmed().size() > 20, line.constData());
            // The length limit of 260 includes the CR, so the text itself may be at most 259
            // bytes.
            QVERIFY2(line.size() <= 260, line.constData());
        }
    }
};
BW_TEST(TipTests)
#include "TipTests.moc"
