#include "ancillary/ProductInfo.h"
#include "ancillary/ui/frmAbout.h"
#include "ancillary/ui/frmSplash.h"
#include "platform/Desktop.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Modal.h"
#include "shell/ui/StartupSequence.h"
#include "shell/ui/frmMain.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {
// A main window that has been through its load: the database is open and today's list is up.
bool fullyLoaded(frmMain& main) {
    return main.context().hasDatabase() && main.isVisible() && main.currentView() &&
           main.currentView()->objectName() == QStringLiteral("picArrivals");
}
} // namespace

class SplashAboutTests : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { Desktop::setTestPrograms({}); }

    // Left alone, the splash loads the main window on its 200 ms tick and closes after 1.5 s.
    void splashClosesByItselfWithTheMainWindowLoaded() {
        TestEnv env;
        frmMain main(env.context());
        bool loadedWhileUp = false;
        qint64 openFor = 0;
        QElapsedTimer clock; // started before the splash opens, so it never reads short
        clock.start();
        Modal::enqueue([&](QDialog& d) {
            QCOMPARE(d.objectName(), QString("frmSplash"));
            QTRY_VERIFY_WITH_TIMEOUT(!d.isVisible(), 10000);
            openFor = clock.elapsed();
            loadedWhileUp = main.context().hasDatabase();
            QVERIFY(!main.isVisible()); // loaded behind the splash, shown only after it
        });
        QVERIFY(RunStartup(main, &frmSplash::ShowSplash));
        QVERIFY(loadedWhileUp);
        // A coarse timer may fire up to 5% early.
        QVERIFY2(openFor >= 1425, qPrintable(QString::number(openFor)));
        QVERIFY(fullyLoaded(main));
    }

    // A key at once, or a click on the frame, closes the splash before it loaded anything;
    // start-up still ends on a fully loaded main window.
    void splashClosesOnKeyOrClick_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("key") << true;
        QTest::newRow("click on the frame") << false;
    }
    void splashClosesOnKeyOrClick() {
        QFETCH(bool, byKey);
        TestEnv env;
        frmMain main(env.context());
        bool closedAtOnce = false;
        bool loadedWhileUp = true;
        Modal::enqueue([&](QDialog& d) {
            if (byKey)
                QTest::keyClick(&d, Qt::Key_Space);
            else
                QTest::mouseClick(d.findChild<QFrame*>("Frame1"), Qt::LeftButton);
            closedAtOnce = !d.isVisible();
            loadedWhileUp = main.context().hasDatabase();
        });
        QVERIFY(RunStartup(main, &frmSplash::ShowSplash));
        QVERIFY(closedAtOnce);
        QVERIFY(!loadedWhileUp);
        QVERIFY(fullyLoaded(main));
    }

    // A database that cannot be opened ends the splash at its first tick; the operator is told once.
    void splashEndsWhenTheDatabaseCannotOpen() {
        TestEnv env;
        QFile::remove(env.dbPath());
        frmMain main(env.context());
        Modal::enqueue([&](QDialog& d) { QTRY_VERIFY_WITH_TIMEOUT(!d.isVisible(), 1000); });
        QVERIFY(!RunStartup(main, &frmSplash::ShowSplash));
        QCOMPARE(MessageBox::texts(),
                 QStringList{"Unable to open database " + env.dbPath() + "\n\nThe file does not exist."});
        QVERIFY(!main.isVisible());
    }

    void splashTexts() {
        frmSplash splash([] { return true; });
        QCOMPARE(splash.findChild<QLabel*>("lblCompanyProduct")->text(), QString("Quaylo"));
        QCOMPARE(splash.findChild<QLabel*>("lblProductName")->text(), QString("Berthwise"));
        QCOMPARE(splash.findChild<QLabel*>("Label1")->text(), QString("v1.1"));
#ifdef Q_OS_LINUX
        QCOMPARE(splash.findChild<QLabel*>("lblPlatform")->text(), QString("Linux"));
#endif
        QVERIFY(!splash.findChild<QLabel*>("lblPlatform")->text().isEmpty());
    }

    void aboutTexts() {
        TestEnv env;
        frmMain& main = env.startMain();
        Modal::enqueue([&](QDialog& d) {
            QCOMPARE(d.objectName(), QString("frmAbout"));
            QCOMPARE(d.windowTitle(), QString("About"));
            QCOMPARE(d.findChild<QLabel*>("lblCompanyProduct")->text(), QString("Quaylo"));
            QCOMPARE(d.findChild<QLabel*>("lblProductName")->text(), QString("Berthwise"));
            QCOMPARE(d.findChild<QLabel*>("Label1")->text(), QString("v1.1"));
            QCOMPARE(d.findChild<QLabel*>("lblDescription")->text(),
                     QString("The fully flexible and easy to use reservation system."));
            QCOMPARE(d.findChild<QPushButton*>("cmdSysInfo")->text(), QString("&System Info..."));
            QCOMPARE(d.findChild<QLabel*>("Label2")->text(), QString("www.quaylo.example"));
            QTest::mouseClick(d.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
            QVERIFY(!d.isVisible());
        });
        main.About();
        QCOMPARE(Modal::pending(), 0);
    }

    // Both the link text and the small picture open the maker's web site through the desktop.
    void aboutLinksOpenTheMakersSite() {
        frmAbout about;
        about.show();
        QTest::mouseClick(about.findChild<QLabel*>("Label2"), Qt::LeftButton);
        QTest::mouseClick(about.findChild<QLabel*>("Picture4"), Qt::LeftButton);
        QCOMPARE(Desktop::calls(),
                 QStringList({"open " + ProductInfo::MakerWebSite, "open " + ProductInfo::MakerWebSite}));
        Desktop::clearCalls();
    }

    void aboutClosesOnEnterAndEsc_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    void aboutClosesOnEnterAndEsc() {
        QFETCH(int, key);
        frmAbout about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QTest::keyClick(&about, Qt::Key(key));
        QVERIFY(!about.isVisible());
        QVERIFY(Desktop::calls().isEmpty()); // Enter is OK, not System Info
    }

    // System Info starts the first viewer installed, in the fixed order; with none, or one that
    // does not start, the operator reads that it is unavailable (OK only, no icon).
    void systemInfo_data() {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QStringList>("failing");
        QTest::addColumn<QString>("started"); // empty when nothing is started
        QTest::addColumn<bool>("unavailable");
        QTest::newRow("none installed") << QStringList() << QStringList() << "" << true;
        QTest::newRow("first of the order wins") << QStringList{"gnome-system-monitor", "hardinfo", "kinfocenter"}
                                                 << QStringList() << "start /usr/bin/kinfocenter" << false;
        QTest::newRow("later one when the first is missing")
            << QStringList{"gnome-system-monitor", "hardinfo"} << QStringList() << "start /usr/bin/hardinfo" << false;
        QTest::newRow("fails to start") << QStringList{"hardinfo2"} << QStringList{"hardinfo2"}
                                        << "start /usr/bin/hardinfo2" << true;
    }
    void systemInfo() {
        QFETCH(QStringList, installed);
        QFETCH(QStringList, failing);
        QFETCH(QString, started);
        QFETCH(bool, unavailable);
        TestEnv env;
        Desktop::setTestPrograms(installed, failing);
        frmAbout about;
        about.show();
        QTest::mouseClick(about.findChild<QPushButton*>("cmdSysInfo"), Qt::LeftButton);
        QCOMPARE(Desktop::calls(), started.isEmpty() ? QStringList() : QStringList{started});
        if (unavailable) {
            QCOMPARE(MessageBox::log().size(), 1);
            QCOMPARE(MessageBox::log().first().text, QString("System Information Is Unavailable At This Time"));
            QCOMPARE(MessageBox::log().first().icon, MessageBox::NoIcon);
            QCOMPARE(MessageBox::log().first().buttons, MessageBox::Ok);
        } else {
            QVERIFY(MessageBox::log().isEmpty());
        }
        QVERIFY(about.isVisible()); // the about window stays open
    }
};
BW_TEST(SplashAboutTests)
#include "SplashAboutTests.moc"
