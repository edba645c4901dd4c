/*
 * Tests for the web booking wizard that frmMain::ConfigureWebBookings opens. Each test first
 * queues one handler per dialog it expects, in the order the pages should open, then makes the
 * call. onPage checks the shown page's objectName before acting, and press clicks only a visible,
 * enabled button. Answers to message boxes and the save dialog's file name are set beforehand.
 * Afterwards the test reads the MessageBox log and the settings row through settingsRow, and
 * Modal::pending() of 0 shows every queued handler was used.
 */
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Modal.h"
#include "shell/ui/frmMain.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
// The three settings columns as QVariant, so a NULL can be compared; the defaulted == lets
// QCOMPARE compare whole rows.
struct Row {
    QVariant email, index, custom;
    bool operator==(const Row&) const = default;
};

// Reads only the first row; with no row it returns three null QVariants.
Row settingsRow(TestEnv& env) {
    Query q = env.db().query("SELECT webbookingemail, webbookingproviderindex, webbookingprovidercustom FROM settings");
    if (!q.next())
        return {};
    return {q.value(0), q.value(1), q.value(2)};
}

void press(QDialog& d, const char* button) {
    auto* b = d.findChild<QPushButton*>(button);
    // If the check fails, QVERIFY2 returns from press only, so no click is made, and the button
    // name is reported.
    QVERIFY2(b && b->isVisible() && b->isEnabled(), button);
    QTest::mouseClick(b, Qt::LeftButton);
}

// Queues a handler that checks which page is shown and then acts in it.
void onPage(const QString& name, std::function<void(QDialog&)> act) {
    // name and act are copied in, because the handler runs later inside ConfigureWebBookings,
    // after onPage has returned.
    Modal::enqueue([name, act](QDialog& d) {
        // A wrong page fails here and returns before act runs.
        QCOMPARE(d.objectName(), name);
        act(d);
    });
}
void nextOn(const QString& name) {
    onPage(name, [](QDialog& d) { press(d, "cmdNext"); });
}

void typeInto(QDialog& d, const char* box, const QString& text) {
    auto* edit = d.findChild<QLineEdit*>(box);
    // The window is made active and the box focused, so the key events reach it as a user's would.
    QApplication::setActiveWindow(&d);
    edit->setFocus();
    // Selecting all first makes the typed text replace the old value.
    edit->selectAll();
    // keyClicks with an empty string sends no key, so Delete clears the selected text instead.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}
} // namespace

class WebWizardTests : public QObject {
    Q_OBJECT
private slots:
    // The four pages with their captions and texts, Back and Next between them, a page closed
    // by its frame shown again; Finish stores the entries (an apostrophe intact, the custom
    // address kept with the default provider) and No to the last question ends it.
    void finishStoresTheEntries() {
        TestEnv env;
        // Index 1 and an old custom address give every column a value the wizard must change.
        QVERIFY(env.db().exec("UPDATE settings SET webbookingemail = 'old@example.com', webbookingproviderindex = 1,"
                              " webbookingprovidercustom = 'http://old.example.com/form'"));
        frmMain& main = env.startMain();
        onPage("frmWizOConfig_Welcome", [](QDialog& d) {
            QCOMPARE(d.windowTitle(), QString("Web Booking Configuration Wizard"));
            QCOMPARE(d.findChild<QLabel*>("lblWelcomeMessage")->text(),
                     QString("Using this wizard you can configure your website to accept online bookings."));
            auto* check = d.findChild<QCheckBox*>("chkDisplayNext");
            QCOMPARE(check->text().remove('&'), QString("Display this welcome screen at startup."));
            QVERIFY(check->isChecked());
            QVERIFY(!d.findChild<QPushButton*>("cmdBack")->isVisible());
            QVERIFY(!d.findChild<QPushButton*>("cmdBack")->isEnabled());
            QVERIFY(d.findChild<QPushButton*>("cmdNext")->isDefault());
            press(d, "cmdNext");
        });
        onPage("frmWizOConfig_Email", [](QDialog& d) {
            QCOMPARE(d.windowTitle(), QString("Enter your email booking address"));
            QCOMPARE(d.findChild<QLabel*>("lblMessage")->text(),
                     QString("Enter the email address that should recieve the bookings made from the website."));
            QCOMPARE(d.findChild<QLineEdit*>("txtName")->text(), QString("old@example.com"));
            typeInto(d, "txtName", "typed.then.backed@example.com");
            press(d, "cmdBack");
        });
        // After Back the welcome page opens again; its Next leads back to Email.
        nextOn("frmWizOConfig_Welcome");
        onPage("frmWizOConfig_Email", [](QDialog& d) {
            // Back did not keep what was typed.
            QCOMPARE(d.findChild<QLineEdit*>("txtName")->text(), QString("old@example.com"));
            typeInto(d, "txtName", "o'brien's-berths@example.ie");
            d.close(); // by the frame: the same page again, as stored
        });
        onPage("frmWizOConfig_Email", [](QDialog& d) {
            QCOMPARE(d.findChild<QLineEdit*>("txtName")->text(), QString("old@example.com"));
            typeInto(d, "txtName", "o'brien's-berths@example.ie");
            press(d, "cmdNext");
        });
        onPage("frmWizOConfig_Provider", [](QDialog& d) {
            QCOMPARE(d.windowTitle(), QString("Choose your email provider"));
            QCOMPARE(d.findChild<QLabel*>("lblMessage")->text(),
                     QString("Select the email provider to use to send your email confirmations. If you are not "
                             "sure then leave the default setting."));
            auto* list = d.findChild<QComboBox*>("cboProvider");
            QVERIFY(!list->isEditable());
            QCOMPARE(list->count(), 2);
            QCOMPARE(list->itemText(0), QString("Response-o-Matic (default)"));
            QCOMPARE(list->itemText(1), QString("Custom..."));
            QCOMPARE(list->currentIndex(), 1);
            QCOMPARE(d.findChild<QLineEdit*>("txtCustom")->text(), QString("http://old.example.com/form"));
            // Typing in the custom box selects "Custom...", so the default provider is chosen only
            // after typing, to check that the custom address is kept with index 0.
            typeInto(d, "txtCustom", "http://new.example.com/it's");
            list->setCurrentIndex(0);
            press(d, "cmdNext");
        });
        onPage("frmWizOConfig_Complete", [](QDialog& d) {
            QCOMPARE(d.windowTitle(), QString("Finished"));
            QCOMPARE(d.findChild<QLabel*>("lblMessage")->text(),
                     QString("Click Finish to complete your configuration."));
            QCOMPARE(d.findChild<QPushButton*>("cmdNext")->text(), QString("&Finish"));
            press(d, "cmdNext");
        });
        // No to "create a booking web page now?" ends the run without the save dialog.
        MessageBox::setNextAnswer(MessageBox::No);
        main.ConfigureWebBookings();

        QCOMPARE(Modal::pending(), 0);
        // Both apostrophes survive into the row; the provider index is 0 while the typed custom
        // address is kept.
        QCOMPARE(settingsRow(env), (Row{"o'brien's-berths@example.ie", 0, "http://new.example.com/it's"}));
        QCOMPARE(MessageBox::log().size(), 1);
        const MessageBox::Shown asked = MessageBox::log().first();
        QCOMPARE(asked.text, QString("Would you like to create a booking web page now?"));
        QCOMPARE(asked.icon, MessageBox::Question);
        QCOMPARE(asked.buttons, MessageBox::Yes | MessageBox::No | MessageBox::Cancel);
        QCOMPARE(asked.title, MessageBox::programTitle());
    }

    // Cancel on any page leaves the row as it was and asks nothing.
    void cancelOnAnyPageChangesNothing_data() {
        QTest::addColumn<int>("page");
        // The number is a page's 1-based position, used as pages[page - 1]; for example, 3 queues
        // Next on Welcome and Email, then Cancel on Provider.
        QTest::newRow("welcome") << 1;
        QTest::newRow("email") << 2;
        QTest::newRow("provider") << 3;
        QTest::newRow("complete") << 4;
    }
    void cancelOnAnyPageChangesNothing() {
        QFETCH(int, page);
        TestEnv env;
        QVERIFY(env.db().exec("UPDATE settings SET webbookingemail = 'keep@example.com', webbookingproviderindex = 0,"
                              " webbookingprovidercustom = NULL"));
        frmMain& main = env.startMain();
        const Row before = settingsRow(env);
        const QStringList pages{"frmWizOConfig_Welcome", "frmWizOConfig_Email", "frmWizOConfig_Provider",
                                "frmWizOConfig_Complete"};
        // Every page before the chosen one gets changed entries and Next, so Cancel must discard
        // what was typed on earlier pages too.
        for (int i = 1; i < page; ++i) {
            onPage(pages[i - 1], [](QDialog& d) {
                // Only the Email page has txtName and only the Provider page has txtCustom; on
                // other pages findChild gives null and the typing is skipped.
                if (d.findChild<QLineEdit*>("txtName"))
                    typeInto(d, "txtName", "changed@example.com");
                if (d.findChild<QLineEdit*>("txtCustom"))
                    typeInto(d, "txtCustom", "http://changed.example.com");
                press(d, "cmdNext");
            });
        }
        onPage(pages[page - 1], [](QDialog& d) { press(d, "cmdCancel"); });
        main.ConfigureWebBookings();
        QCOMPARE(Modal::pending(), 0);
        QCOMPARE(settingsRow(env), before);
        // Cancel ends the wizard before the last question, so no message box is shown at all.
        QVERIFY(MessageBox::log().isEmpty());
    }

    // An empty booking address is refused and the page stays.
    void emptyAddressIsRefused() {
        TestEnv env;
        frmMain& main = env.startMain();
        onPage("frmWizOConfig_Email", [](QDialog& d) {
            // A fresh environment holds no booking address.
            QCOMPARE(d.findChild<QLineEdit*>("txtName")->text(), QString());
            press(d, "cmdNext");
            // The refusal keeps the same page open rather than moving to Provider.
            QVERIFY(d.isVisible());
            QCOMPARE(MessageBox::texts(),
                     QStringList{"No email address has been entered. Please enter an email address to continue."});
            QCOMPARE(MessageBox::log().first().icon, MessageBox::Critical);
            press(d, "cmdCancel");
        });
        // Setting the flag after queueing is enough, since handlers run only once
        // ConfigureWebBookings opens the dialogs.
        main.context().ShowWebWizardWelcome = false;
        main.ConfigureWebBookings();
        QCOMPARE(Modal::pending(), 0);
    }

    // Any key in the custom box selects "Custom...", printable or not.
    void keyInCustomBoxSelectsCustom_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("letter") << int(Qt::Key_H);
        QTest::newRow("arrow") << int(Qt::Key_Left);
    }
    void keyInCustomBoxSelectsCustom() {
        QFETCH(int, key);
        TestEnv env;
        frmMain& main = env.startMain();
        main.context().ShowWebWizardWelcome = false;
        onPage("frmWizOConfig_Email", [](QDialog& d) {
            typeInto(d, "txtName", "desk@example.com");
            press(d, "cmdNext");
        });
        onPage("frmWizOConfig_Provider", [key](QDialog& d) {
            auto* list = d.findChild<QComboBox*>("cboProvider");
            // With no stored provider the list starts on the default.
            QCOMPARE(list->currentIndex(), 0);
            auto* custom = d.findChild<QLineEdit*>("txtCustom");
            QApplication::setActiveWindow(&d);
            custom->setFocus();
            // Key_Left prints nothing, yet it must still select "Custom...".
            QTest::keyClick(custom, Qt::Key(key));
            QCOMPARE(list->currentText(), QString("Custom..."));
            press(d, "cmdCancel");
        });
        main.ConfigureWebBookings();
        QCOMPARE(Modal::pending(), 0);
        QVERIFY(MessageBox::log().isEmpty());
    }

    // "Custom..." with an empty address: No and Cancel stay on the page, Yes stores the empty
    // address with the custom provider.
    void emptyCustomAddressIsQuestioned() {
        TestEnv env;
        QVERIFY(env.db().exec("UPDATE settings SET webbookingemail = 'desk@example.com'"));
        frmMain& main = env.startMain();
        main.context().ShowWebWizardWelcome = false;
        nextOn("frmWizOConfig_Email");
        onPage("frmWizOConfig_Provider", [](QDialog& d) {
            d.findChild<QComboBox*>("cboProvider")->setCurrentIndex(1);
            // Each press asks the question again; No and Cancel both leave the Provider page open.
            for (MessageBox::Button answer : {MessageBox::No, MessageBox::Cancel}) {
                MessageBox::setNextAnswer(answer);
                press(d, "cmdNext");
                QVERIFY(d.isVisible());
            }
            MessageBox::setNextAnswer(MessageBox::Yes);
            press(d, "cmdNext");
            QVERIFY(!d.isVisible());
        });
        onPage("frmWizOConfig_Complete", [](QDialog& d) {
            // Even Cancel to the last question keeps what Finish stored, as the row check below
            // shows.
            MessageBox::setNextAnswer(MessageBox::Cancel); // to the last question
            press(d, "cmdNext");
        });
        main.ConfigureWebBookings();
        QCOMPARE(Modal::pending(), 0);
        const QList<MessageBox::Shown> log = MessageBox::log();
        // Three custom-address questions, then the last question.
        QCOMPARE(log.size(), 4);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(log[i].text, QString("No custom provider has been entered. Continue anyway?"));
            QCOMPARE(log[i].icon, MessageBox::NoIcon);
            QCOMPARE(log[i].buttons, MessageBox::Yes | MessageBox::No | MessageBox::Cancel);
        }
        // Index 1 is stored with an empty custom address.
        QCOMPARE(settingsRow(env), (Row{"desk@example.com", 1, ""}));
    }

    // A custom address that is neither a web nor an e-mail address is refused on its page, which
    // stays for the address to be mended.
    void unsafeCustomAddressIsRefused() {
        TestEnv env;
        QVERIFY(env.db().exec("UPDATE settings SET webbookingemail = 'desk@example.com'"));
        frmMain& main = env.startMain();
        main.context().ShowWebWizardWelcome = false;
        nextOn("frmWizOConfig_Email");
        onPage("frmWizOConfig_Provider", [](QDialog& d) {
            // Typing here also selects "Custom...", which is why index 1 is stored.
            typeInto(d, "txtCustom", "javascript:alert(1)");
            press(d, "cmdNext");
            // The refused address keeps the page, so it can be mended and tried again in the same
            // handler.
            QVERIFY(d.isVisible());
            typeInto(d, "txtCustom", "https://forms.example.com/post");
            press(d, "cmdNext");
        });
        onPage("frmWizOConfig_Complete", [](QDialog& d) {
            MessageBox::setNextAnswer(MessageBox::No); // to the last question
            press(d, "cmdNext");
        });
        main.ConfigureWebBookings();
        QCOMPARE(Modal::pending(), 0);
        const QList<MessageBox::Shown> log = MessageBox::log();
        // The refusal and the last question; the mended address raises no message.
        QCOMPARE(log.size(), 2);
        QCOMPARE(log.first().text, QString("The form address \"javascript:alert(1)\" cannot be used. The booking page "
                                           "takes only a web address beginning with http:// or https://, or an e-mail "
                                           "address beginning with mailto:."));
        QCOMPARE(log.first().icon, MessageBox::Exclamation);
        QCOMPARE(settingsRow(env), (Row{"desk@example.com", 1, "https://forms.example.com/post"}));
    }

    // Unticking the welcome box makes later runs start on the Email page (Back still reaches the
    // welcome) until the program starts again; the configuration wizard's flag is its own.
    void welcomeFlagLastsUntilRestart() {
        TestEnv env;
        frmMain& main = env.startMain();
        onPage("frmWizOConfig_Welcome", [](QDialog& d) {
            d.findChild<QCheckBox*>("chkDisplayNext")->setChecked(false);
            press(d, "cmdNext");
        });
        onPage("frmWizOConfig_Email", [](QDialog& d) { press(d, "cmdCancel"); });
        main.ConfigureWebBookings();
        // Unticking clears the web wizard's flag in main's context.
        QVERIFY(!main.context().ShowWebWizardWelcome);
        // The configuration wizard's welcome flag is left as it was.
        QVERIFY(main.context().ShowWizardWelcome);

        // This run starts on Email; Back still reaches the welcome page.
        onPage("frmWizOConfig_Email", [](QDialog& d) { press(d, "cmdBack"); });
        onPage("frmWizOConfig_Welcome", [](QDialog& d) {
            QVERIFY(d.findChild<QCheckBox*>("chkDisplayNext")->isChecked());
            // The box shows ticked, yet Next from here does not set the cleared flag again.
            press(d, "cmdNext"); // ticked: the flag stays cleared
        });
        onPage("frmWizOConfig_Email", [](QDialog& d) { press(d, "cmdCancel"); });
        main.ConfigureWebBookings();
        QVERIFY(!main.context().ShowWebWizardWelcome);
        QCOMPARE(Modal::pending(), 0);

        // A new frmMain starts with the flag set again, so the welcome page opens first.
        frmMain& restarted = env.startMain();
        onPage("frmWizOConfig_Welcome", [](QDialog& d) { press(d, "cmdCancel"); });
        restarted.ConfigureWebBookings();
        QCOMPARE(Modal::pending(), 0);
    }

    // Yes to the last question opens the page generator's save dialog, and the page carries the
    // settings just stored.
    void yesMakesThePageFromTheNewSettings() {
        TestEnv env;
        frmMain& main = env.startMain();
        main.context().ShowWebWizardWelcome = false;
        onPage("frmWizOConfig_Email", [](QDialog& d) {
            typeInto(d, "txtName", "new@example.com");
            press(d, "cmdNext");
        });
        onPage("frmWizOConfig_Provider", [](QDialog& d) {
            typeInto(d, "txtCustom", "http://forms.example.com/post");
            press(d, "cmdNext");
        });
        nextOn("frmWizOConfig_Complete");
        MessageBox::setNextAnswer(MessageBox::Yes);
        // Written inside the test environment's folder.
        const QString path = env.folder() + "/booking.html";
        FileDialog::setNextFileName(path);
        main.ConfigureWebBookings();
        // The save dialog offers .html first, then .htm.
        QCOMPARE(FileDialog::lastFilter(), QString("HTML (*.html);;HTM (*.htm)"));
        QFile page(path);
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QByteArray text = page.readAll();
        // The custom address becomes the form's action, and lines end in CRLF.
        QVERIFY(text.contains("<FORM action=\"http://forms.example.com/post\" method=\"POST\">\r\n"));
        QVERIFY(text.contains("NAME=\"your_email_address\" VALUE=\"new@example.com\">\r\n"));
    }

    // A stored provider index the wizard does not offer opens on the default provider.
    void unknownProviderOpensOnTheDefault() {
        TestEnv env;
        // A NULL index is one the provider list does not offer.
        QVERIFY(env.db().exec("UPDATE settings SET webbookingemail = 'desk@example.com',"
                              " webbookingproviderindex = NULL"));
        frmMain& main = env.startMain();
        main.context().ShowWebWizardWelcome = false;
        nextOn("frmWizOConfig_Email");
        onPage("frmWizOConfig_Provider", [](QDialog& d) {
            QCOMPARE(d.findChild<QComboBox*>("cboProvider")->currentIndex(), 0);
            press(d, "cmdNext");
        });
        nextOn("frmWizOConfig_Complete");
        MessageBox::setNextAnswer(MessageBox::No);
        main.ConfigureWebBookings();
        // The default index 0 is stored, with an empty custom address.
        QCOMPARE(settingsRow(env), (Row{"desk@example.com", 0, ""}));
    }

    // Without a settings row the wizard neither opens nor speaks.
    void noSettingsRowShowsNothing() {
        TestEnv env;
        frmMain& main = env.startMain();
        // The row is deleted after startMain, so the main window starts with settings and only the
        // wizard meets the empty table.
        QVERIFY(env.db().exec("DELETE FROM settings"));
        main.ConfigureWebBookings();
        // No handlers were queued, so any dialog that opened would count as unexpected.
        QCOMPARE(Modal::unexpectedCount(), 0);
        QVERIFY(MessageBox::log().isEmpty());
    }

    // The three updates happen together or not at all; a failure is told and nothing is asked.
    void failedFinishChangesNothing() {
        TestEnv env;
        QVERIFY(env.db().exec("UPDATE settings SET webbookingemail = 'keep@example.com'"));
        // Only the update of the custom column fails; the earlier email update must be rolled back
        // with it.
        env.failWrites("UPDATE OF webbookingprovidercustom", "settings", "disk is full");
        frmMain& main = env.startMain();
        main.context().ShowWebWizardWelcome = false;
        onPage("frmWizOConfig_Email", [](QDialog& d) {
            typeInto(d, "txtName", "lost@example.com");
            press(d, "cmdNext");
        });
        nextOn("frmWizOConfig_Provider");
        nextOn("frmWizOConfig_Complete");
        main.ConfigureWebBookings();
        // The typed address is not kept, which shows the email update was undone too.
        QCOMPARE(env.db().scalar("SELECT webbookingemail FROM settings").toString(), QString("keep@example.com"));
        // The failure message alone is shown; the last question is not asked.
        QCOMPARE(MessageBox::log().size(), 1);
        QVERIFY(MessageBox::log().first().text.startsWith("The web booking settings could not be saved."));
        QVERIFY(MessageBox::log().first().text.contains("disk is full"));
    }
};

BW_TEST(WebWizardTests)
#include "WebWizardTests.moc"
