// Pictures of the web booking wizard's provider page for the documentation, and the page it
// makes (to be shown in a browser). Runs only when asked:
//   BERTHWISE_SHOTS=<output folder> test_web -class WebScreenshots
#include "platform/Clock.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Modal.h"
#include "shell/ui/frmMain.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class WebScreenshots : public QObject {
    Q_OBJECT
private slots:
    void providerPageAndBookingPage() {
        // An empty or unset variable skips the test, so ordinary runs take no pictures.
        const QString folder = qEnvironmentVariable("BERTHWISE_SHOTS");
        if (folder.isEmpty())
            QSKIP("set BERTHWISE_SHOTS=<output folder> to take the pictures");
        const QDir out(folder);
        TestEnv env;
        // A stored address lets the Email page's Next pass without typing, since an empty address
        // is refused.
        QVERIFY(env.db().exec("UPDATE settings SET webbookingemail = 'bookings@harbourmarina.example'"));
        frmMain& main = env.startMain();
        // Without the welcome page the wizard opens on Email, so the first handler passes Email
        // and the second acts on the Provider page.
        main.context().ShowWebWizardWelcome = false;
        Modal::enqueue([](QDialog& d) { QTest::mouseClick(d.findChild<QPushButton*>("cmdNext"), Qt::LeftButton); });
        Modal::enqueue([&](QDialog& d) {
            auto* custom = d.findChild<QLineEdit*>("txtCustom");
            custom->setText(QStringLiteral("http://forms.harbourmarina.example/cgi-bin/mail.pl"));
            d.findChild<QComboBox*>("cboProvider")->setCurrentIndex(0);
            // Lets the dialog repaint the new text and selection before grab() captures it.
            QApplication::processEvents();
            QVERIFY(d.grab().save(out.filePath(QStringLiteral("web-wizard-provider.png"))));
            QTest::mouseClick(d.findChild<QPushButton*>("cmdNext"), Qt::LeftButton);
        });
        // The Complete page, whose Next finishes and stores the settings.
        Modal::enqueue([](QDialog& d) { QTest::mouseClick(d.findChild<QPushButton*>("cmdNext"), Qt::LeftButton); });
        // Yes to the last question, then the save dialog gets the path for the generated booking
        // page.
        MessageBox::setNextAnswer(MessageBox::Yes);
        FileDialog::setNextFileName(out.filePath(QStringLiteral("booking-page.html")));
        main.ConfigureWebBookings();
        QCOMPARE(Modal::pending(), 0);
    }
};
BW_TEST(WebScreenshots)
#include "WebScreenshots.moc"
