// Pictures of the splash, tip, about and page setup windows and of a printed page, for the documentation.
// Runs only when asked:
//   BERTHWISE_SHOTS=<folder holding a generated db.mdb>:<output folder> test_ancillary -class AncillaryScreenshots
// The printed page is left as printed-page.pdf in the output folder; turn it into a picture with
//   pdftoppm -png -r 50 -singlefile printed-page.pdf printed-page
#include "ancillary/TipBook.h"
#include "ancillary/ui/frmAbout.h"
#include "ancillary/ui/frmPageSetup.h"
#include "ancillary/ui/frmSplash.h"
#include "ancillary/ui/frmTip.h"
#include "context/AppContext.h"
#include "context/SettingKeys.h"
#include "context/SettingsStore.h"
#include "platform/Clock.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Printing.h"
#include "shell/ui/frmMain.h"
#include "support/TestRegistry.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {
bool save(QWidget& window, const QString& path) {
    window.show();
    QApplication::processEvents();
    return window.grab().save(path);
}
} // namespace

class AncillaryScreenshots : public QObject {
    Q_OBJECT
private slots:
    void windowsAndPrintedPage() {
        const QStringList folders = qEnvironmentVariable("BERTHWISE_SHOTS").split(QLatin1Char(':'));
        if (folders.size() != 2)
            QSKIP("set BERTHWISE_SHOTS=<db folder>:<output folder> to take the pictures");
        const QDir out(folders.at(1));
        QTemporaryDir config;
        SettingsStore settings(config.path(), QStringLiteral("berthwise"));
        settings.setConfig(SettingKeys::FirstRun, QStringLiteral("False"));
        settings.setConfig(SettingKeys::DBPath, QDir(folders.at(0)).absolutePath() + QStringLiteral("/"));
        settings.setOption(SettingKeys::CurrentTip, QStringLiteral("3"));

        frmSplash splash([] { return true; });
        QVERIFY(save(splash, out.filePath(QStringLiteral("splash.png"))));
        splash.Timer1->stop();
        splash.Timer2->stop();
        frmTip tip(settings, TipBook::TipFile(QCoreApplication::applicationDirPath()));
        QVERIFY(save(tip, out.filePath(QStringLiteral("tip-of-the-day.png"))));
        frmAbout about;
        QVERIFY(save(about, out.filePath(QStringLiteral("about.png"))));
        Printing::setTestPrinters({QStringLiteral("Office Laser"), QStringLiteral("Fuel Dock Inkjet")},
                                  QStringLiteral("Office Laser"));
        frmPageSetup setup(Printing::defaultChoice());
        QVERIFY(save(setup, out.filePath(QStringLiteral("page-setup.png"))));

        // A busy summer day of the generated marina, printed from the simple calendar.
        Clock::setNow(QDateTime(QDate(2026, 7, 11), QTime(10, 0)));
        AppContext context(settings, QCoreApplication::applicationDirPath());
        frmMain main(context);
        QVERIFY(main.Load());
        main.resize(1000, 640);
        main.show();
        QApplication::processEvents();
        Printing::resetCurrent();
        Printing::setTestOutputFile(out.filePath(QStringLiteral("printed-page.pdf")));
        Modal::enqueue([](QDialog& d) { d.accept(); });
        main.DoPrint();
        QCOMPARE(Modal::pending(), 0);
        Clock::reset();
    }
};
BW_TEST(AncillaryScreenshots)
#include "AncillaryScreenshots.moc"
