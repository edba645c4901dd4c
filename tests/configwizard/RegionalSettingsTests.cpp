/*
 * Drives the marina's Regional Settings dialog and the Configuration Wizard from the main window,
 * and checks what their pickers show, what OK, Next, Cancel, Escape or the close box write to the
 * book, and what the main window's post-code labels read afterwards. Each test builds a TestEnv,
 * seeds settings, slips or boats, starts the main window, then queues one Modal handler per dialog
 * or wizard page before making the call that opens them. After the call, Modal::pending() being 0
 * shows every queued handler was used. SelectComboItem is also tested on its own against a table
 * of rows. A small QTranslator, alive for one test, turns the two post-code wordings into German.
 */
#include "ConfigTestHelpers.h"

#include "boats/BoatStore.h"
#include "config/ui/SelectComboItem.h"
#include "context/SettingKeys.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Modal.h"
#include "shell/ui/frmMain.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimeEdit>
#include <QTranslator>

using namespace ConfigTest;

namespace {
// The two wordings as a German desk reads them, for as long as it lives.
class GermanWordings : public QTranslator {
public:
    // Installing in the constructor and removing in the destructor ties the German wordings to the
    // object's scope. Qt asks the most recently installed translator first.
    GermanWordings() { QCoreApplication::installTranslator(this); }
    ~GermanWordings() override { QCoreApplication::removeTranslator(this); }
    // With no file loaded, a translator would report itself empty; this override makes it count as
    // one that holds translations.
    bool isEmpty() const override { return false; }
    // Context, disambiguation and plural count are ignored, so a wording matches in any window. A
    // null result means no translation, so every other text keeps its source wording.
    QString translate(const char*, const char* source, const char*, int) const override {
        if (qstrcmp(source, "Post Code") == 0)
            return QStringLiteral("Postleitzahl");
        if (qstrcmp(source, "Zip Code") == 0)
            return QStringLiteral("ZIP-Code");
        return {};
    }
};
} // namespace

// Each private slot is a test. A slot ending in _data fills the rows that QFETCH reads in the slot
// of the same name, and that slot runs once per row.
class RegionalSettingsTests : public QObject {
    Q_OBJECT
private slots:
    void selectComboItem_data() {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<int>("before");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("after");
        // "Zip Code" is listed twice, so the "first of two matches" row shows that the lower index
        // wins: 1, not 2.
        const QStringList wordings{"Post Code", "Zip Code", "Zip Code"};
        QTest::newRow("match") << wordings << 0 << "Zip Code" << 1;
        QTest::newRow("first of two matches") << wordings << -1 << "Zip Code" << 1;
        // When the text matches no item, the expected index equals the one set before. Case and a
        // trailing space both make a text miss.
        QTest::newRow("case counts") << wordings << 0 << "zip code" << 0;
        QTest::newRow("spaces count") << wordings << 1 << "Post Code " << 1;
        QTest::newRow("empty text") << wordings << -1 << "" << -1;
        QTest::newRow("empty list") << QStringList{} << -1 << "Zip Code" << -1;
    }
    void selectComboItem() {
        QFETCH(QStringList, list);
        QFETCH(int, before);
        QFETCH(QString, text);
        QFETCH(int, after);
        QComboBox combo;
        combo.addItems(list);
        // addItems on a non-empty list already selects index 0, so this sets the starting
        // selection, including -1 for none.
        combo.setCurrentIndex(before);
        SelectComboItem(&combo, text);
        QCOMPARE(combo.currentIndex(), after);
    }

    // The dialog opens from the marina's settings in force (here taken over from the desk's file
    // by the book's first open); OK without a change leaves them as they were, the hidden ones
    // untouched.
    void opensFromTheValuesInForceAndOkWritesThemBack() {
        TestEnv env;
        SettingsStore& s = env.settings();
        s.setConfig(SettingKeys::PostCode, "Zip Code");
        s.setConfig(SettingKeys::CurrencySymbol, "£");
        s.setConfig(SettingKeys::SalesTaxName, "VAT");
        s.setConfig(SettingKeys::SalesTaxPercentage, "17.5");
        s.setConfig(SettingKeys::CostPerNight, "110");
        // No checkout time is seeded: the picker shows 14:00 for it, and OK stores it as "2:00
        // PM", in the same 12-hour form as "8:30 AM".
        s.setConfig(SettingKeys::CheckinTime, "8:30 AM");
        frmMain& main = env.startMain();
        // The handler is queued before RegionalSettings, because the checks that follow the call
        // rely on the dialog having been handled and closed by then.
        Modal::enqueue([&](QDialog& d) {
            QCOMPARE(d.windowTitle(), QString("Regional Settings"));
            QCOMPARE(d.findChild<QComboBox*>("cmdPostcode")->currentText(), QString("Zip Code"));
            QCOMPARE(d.findChild<QLineEdit*>("txtCurrencySymbol")->text(), QString("£"));
            QCOMPARE(d.findChild<QTimeEdit*>("dtFromTime")->time(), QTime(8, 30));
            QCOMPARE(d.findChild<QTimeEdit*>("dtToTime")->time(), QTime(14, 0));
            // These three boxes are hidden in this dialog, yet the loop at 97 shows that OK keeps
            // their stored values.
            for (const char* hidden : {"txtSalesTaxName", "txtSalesTax", "txtCostPerNight"})
                QVERIFY(d.findChild<QLineEdit*>(hidden)->isHidden());
            click(d, "cmdOk");
        });
        main.RegionalSettings();
        QCOMPARE(Modal::pending(), 0);
        const QList<QPair<QString, QString>> stored = {
            {SettingKeys::PostCode, "Zip Code"},    {SettingKeys::CurrencySymbol, "£"},
            {SettingKeys::SalesTaxName, "VAT"},     {SettingKeys::SalesTaxPercentage, "17.5"},
            {SettingKeys::CostPerNight, "110"},     {SettingKeys::CheckinTime, "8:30 AM"},
            {SettingKeys::CheckoutTime, "2:00 PM"},
        };
        for (const auto& [key, value] : stored)
            QCOMPARE(env.marinaSetting(key), value);
        QCOMPARE(postCodeLabels(main), QStringList{"Zip Code"});
        // In memory the rate is held in hundredths: the stored "110" becomes 11000.
        QCOMPARE(env.context().marina().costPerNight, 11000);
        QCOMPARE(env.context().marina().salesTaxPercentage, 17.5);
    }

    // The wording is the book's, in English, whatever language the desk reads the choice in: the
    // stored one is found among the translated items, the one chosen is stored untranslated, and
    // the labels read it in the desk's language.
    void theStoredWordingStaysEnglishUnderATranslation_data() {
        QTest::addColumn<bool>("wizard");
        QTest::newRow("regional settings") << false;
        QTest::newRow("configuration wizard") << true;
    }
    void theStoredWordingStaysEnglishUnderATranslation() {
        QFETCH(bool, wizard);
        TestEnv env;
        env.settings().setConfig(SettingKeys::PostCode, "Zip Code");
        env.addSlip("A1");
        frmMain& main = env.startMain();
        // The translator is created after the main window has started, and it lives to the end of
        // the test, so it also covers the final label check.
        const GermanWordings german;
        const auto choose = [](QDialog& d, const char* ok) {
            auto* box = d.findChild<QComboBox*>("cmdPostcode");
            // The stored "Zip Code" is shown as "ZIP-Code", so the stored wording was found among
            // the translated items.
            QCOMPARE(box->currentText(), QString("ZIP-Code"));
            box->setCurrentIndex(box->findText("Postleitzahl"));
            click(d, ok);
        };
        // In the wizard, the post-code choice is on the second page. The two handlers after it
        // just press Next on the pages that follow.
        if (wizard) {
            Modal::enqueue([](QDialog& d) { click(d, "cmdNext"); });
            Modal::enqueue([&](QDialog& d) { choose(d, "cmdNext"); });
            Modal::enqueue([](QDialog& d) { click(d, "cmdNext"); });
            Modal::enqueue([](QDialog& d) { click(d, "cmdNext"); });
            main.ConfigurationWizard();
        } else {
            Modal::enqueue([&](QDialog& d) { choose(d, "cmdOk"); });
            main.RegionalSettings();
        }
        QCOMPARE(Modal::pending(), 0);
        // Although the German item was chosen, the English source wording is what reaches the
        // book.
        QCOMPARE(env.marinaSetting(SettingKeys::PostCode), QString("Post Code"));
        // The labels show the stored wording in the desk's language.
        QCOMPARE(postCodeLabels(main), QStringList{"Postleitzahl"});
    }

    // OK writes the book and puts the wording on every label at once; the tax is taken by its
    // leading number and stored in the plain form.
    void okChangesTheLabelsAndTheValuesInMemory() {
        TestEnv env;
        frmMain& main = env.startMain();
        QCOMPARE(postCodeLabels(main), QStringList{"Post Code"});
        Modal::enqueue([&](QDialog& d) {
            // Index 1 is "Zip Code", as the label check at 157 shows.
            d.findChild<QComboBox*>("cmdPostcode")->setCurrentIndex(1);
            // The trailing space survives, both in memory and in the book (159, 160), so the
            // symbol is not trimmed.
            d.findChild<QLineEdit*>("txtCurrencySymbol")->setText("EUR ");
            d.findChild<QTimeEdit*>("dtFromTime")->setTime(QTime(7, 15));
            d.findChild<QTimeEdit*>("dtToTime")->setTime(QTime(15, 45));
            // "8.25 %" is read by its leading number and stored as "8.25".
            d.findChild<QLineEdit*>("txtSalesTax")->setText("8.25 %");
            // "95.50" is stored as "95.5" and held in memory as 9550 hundredths.
            d.findChild<QLineEdit*>("txtCostPerNight")->setText("95.50");
            click(d, "cmdOk");
        });
        main.RegionalSettings();
        QCOMPARE(postCodeLabels(main), QStringList{"Zip Code"});
        QCOMPARE(env.context().marina().postCode, QString("Zip Code"));
        QCOMPARE(env.context().marina().currencySymbol, QString("EUR "));
        QCOMPARE(env.marinaSetting(SettingKeys::CurrencySymbol), QString("EUR "));
        // The pickers' 7:15 and 15:45 are stored in 12-hour form with no leading zero: "7:15 AM"
        // and "3:45 PM".
        QCOMPARE(env.marinaSetting(SettingKeys::CheckinTime), QString("7:15 AM"));
        QCOMPARE(env.marinaSetting(SettingKeys::CheckoutTime), QString("3:45 PM"));
        QCOMPARE(env.marinaSetting(SettingKeys::SalesTaxPercentage), QString("8.25"));
        QCOMPARE(env.marinaSetting(SettingKeys::CostPerNight), QString("95.5"));
        QCOMPARE(env.context().marina().salesTaxPercentage, 8.25);
        QCOMPARE(env.context().marina().costPerNight, 9550);
    }

    // A write that fails says why and keeps the dialog open with what was entered; nothing of it
    // reaches the book.
    void aFailedWriteIsToldAndTheDialogStays_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("says");
        // The "rate" row is refused while the entry is checked; the "book" row fails when the
        // UPDATE of marinasetting is written.
        QTest::newRow("rate refused") << "rate"
                                      << "The cost per night must be an amount";
        QTest::newRow("book refuses") << "book"
                                      << "disk trouble";
    }
    void aFailedWriteIsToldAndTheDialogStays() {
        QFETCH(QString, how);
        QFETCH(QString, says);
        TestEnv env;
        frmMain& main = env.startMain();
        // The raw bytes of the book are compared after the call, so any partial write would show
        // up.
        const QByteArray before = storeFile(env);
        if (how == "book")
            env.failWrites("UPDATE", "marinasetting", "disk trouble");
        Modal::enqueue([&](QDialog& d) {
            d.findChild<QComboBox*>("cmdPostcode")->setCurrentIndex(1);
            if (how == "rate")
                d.findChild<QLineEdit*>("txtCostPerNight")->setText("plenty");
            // This answers the critical message that the failed OK raises, which lets the click
            // return.
            MessageBox::setNextAnswer(MessageBox::Ok);
            click(d, "cmdOk");
            QVERIFY(d.isVisible());
            QCOMPARE(MessageBox::log().size(), 1);
            QCOMPARE(MessageBox::log().first().icon, MessageBox::Critical);
            QVERIFY2(MessageBox::log().first().text.contains(says), qPrintable(MessageBox::log().first().text));
            // The choice made before the failed OK is still selected, so the entered values were
            // not reset.
            QCOMPARE(d.findChild<QComboBox*>("cmdPostcode")->currentIndex(), 1);
            // Cancel closes the dialog, and only then does RegionalSettings return.
            click(d, "cmdCancel");
        });
        main.RegionalSettings();
        QCOMPARE(Modal::pending(), 0);
        QCOMPARE(storeFile(env), before);
        QCOMPARE(postCodeLabels(main), QStringList{"Post Code"});
        // This class has no cleanup slot, so the log is cleared here to keep it from reaching
        // later tests.
        MessageBox::clearLog();
    }

    // A wording that is neither item selects nothing; OK then stores it empty and the labels
    // follow.
    void anEmptyWordingSelectsNothing() {
        TestEnv env;
        // An empty wording matches neither item.
        env.settings().setConfig(SettingKeys::PostCode, "");
        frmMain& main = env.startMain();
        QCOMPARE(postCodeLabels(main), QStringList{""});
        Modal::enqueue([&](QDialog& d) {
            // With no item selected, OK stores the empty wording rather than falling back to an
            // item.
            QCOMPARE(d.findChild<QComboBox*>("cmdPostcode")->currentIndex(), -1);
            click(d, "cmdOk");
        });
        main.RegionalSettings();
        QCOMPARE(env.marinaSetting(SettingKeys::PostCode), QString(""));
        QCOMPARE(postCodeLabels(main), QStringList{""});
    }

    // A new unit of sizes converts every size of the book, once the operator agreed to it: the
    // slips' measures, the boats' and the allowances (shown converted as soon as the unit is
    // chosen). Declining keeps the window open and the book as it was. In the wizard, the slips
    // added after the choice are typed, and stored, in the new unit.
    void aNewUnitConvertsEverySizeOnceTheOperatorAgrees_data() {
        QTest::addColumn<bool>("wizard");
        QTest::addColumn<bool>("agree");
        QTest::newRow("regional settings, agreed") << false << true;
        QTest::newRow("regional settings, declined") << false << false;
        QTest::newRow("configuration wizard, agreed") << true << true;
    }
    void aNewUnitConvertsEverySizeOnceTheOperatorAgrees() {
        QFETCH(bool, wizard);
        QFETCH(bool, agree);
        TestEnv env;
        // The slip is 40 by 14, with its depth set to 10 by the SQL below. The boat's beam is left
        // unset and stays NULL.
        env.addSlip("A1", 40, 14);
        QVERIFY(env.db().exec("UPDATE slip SET Depth = 10"));
        BoatRecord boat;
        boat.customerId = env.addCustomer("Ann", "Lee");
        boat.name = "Kestrel";
        boat.loa = 30;
        boat.draft = 5;
        QString error;
        QVERIFY2(BoatStore::save(env.db(), &boat, &error), qPrintable(error));
        frmMain& main = env.startMain();
        // This is kept for the declined row, which expects the unit to be left unchanged.
        const QString unitBefore = env.marinaSetting(SettingKeys::SizeUnit);
        const auto chooseMetres = [&](QDialog& d, const char* ok) {
            QCOMPARE(d.findChild<QLineEdit*>("txtFitKeelClearance")->text(), QString("1"));
            auto* unit = d.findChild<QComboBox*>("cboSizeUnit");
            QCOMPARE(unit->currentData().toString(), QString("ft"));
            // Choosing metres converts the allowances on screen at once, at 0.3048 m per foot: a
            // keel clearance of 1 ft becomes 0.3048.
            unit->setCurrentIndex(unit->findData("m"));
            QCOMPARE(d.findChild<QLineEdit*>("txtFitKeelClearance")->text(), QString("0.3048"));
            QCOMPARE(d.findChild<QLineEdit*>("txtFitSideClearance")->text(), QString("0.1524"));
            QCOMPARE(d.findChild<QLabel*>("lblFitKeelClearanceUnit")->text(), QString("m"));
            // The confirmation is answered here: Yes agrees to convert, and No leaves the dialog
            // open (261), so it is then cancelled.
            MessageBox::setNextAnswer(agree ? MessageBox::Yes : MessageBox::No);
            click(d, ok);
            QCOMPARE(MessageBox::log().size(), 1);
            QVERIFY(MessageBox::log().first().text.startsWith("All sizes are converted from feet to metres"));
            QCOMPARE(d.isVisible(), !agree);
            if (!agree)
                click(d, "cmdCancel");
        };
        if (wizard) {
            Modal::enqueue([](QDialog& d) { click(d, "cmdNext"); });
            Modal::enqueue([&](QDialog& d) { chooseMetres(d, "cmdNext"); });
            // This is the slips page. Its unit label already reads "m", and B2 is typed in metres
            // with no width.
            Modal::enqueue([](QDialog& d) {
                QCOMPARE(d.findChild<QLabel*>("lblLengthUnit")->text(), QString("m"));
                d.findChild<QLineEdit*>("txtName")->setText("B2");
                d.findChild<QLineEdit*>("txtLength")->setText("12");
                d.findChild<QLineEdit*>("txtDepth")->setText("3.5");
                click(d, "cmdAdd");
                click(d, "cmdNext");
            });
            Modal::enqueue([](QDialog& d) { click(d, "cmdNext"); });
            main.ConfigurationWizard();
        } else {
            Modal::enqueue([&](QDialog& d) { chooseMetres(d, "cmdOk"); });
            main.RegionalSettings();
        }
        QCOMPARE(Modal::pending(), 0);
        const auto sizes = [&](const QString& sql) {
            QStringList texts;
            Query q = env.db().query(sql);
            while (q.next()) {
                QStringList row;
                for (int c = 0; c < 3; ++c)
                    row << (q.value(c).isNull() ? QString("NULL") : QString::number(q.value(c).toDouble()));
                texts << row.join(' ');
            }
            return texts;
        };
        if (agree) {
            QCOMPARE(env.marinaSetting(SettingKeys::SizeUnit), QString("m"));
            QCOMPARE(env.marinaSetting(SettingKeys::FitKeelClearance), QString("0.3048"));
            QCOMPARE(env.marinaSetting(SettingKeys::FitSideClearance), QString("0.1524"));
            QCOMPARE(env.context().marina().sizeUnit, QString("m"));
            // Traced at 0.3048: 40 ft gives 12.192, 14 gives 4.2672 and 10 gives 3.048. The
            // wizard's B2 is stored as typed, with its untyped width as 0.
            QStringList slips{"12.192 4.2672 3.048"};
            if (wizard)
                slips << "12 0 3.5";
            QCOMPARE(sizes("SELECT length, width, Depth FROM slip ORDER BY id"), slips);
            // LOA 30 and draft 5 become 9.144 and 1.524, and the NULL beam stays NULL.
            QCOMPARE(sizes("SELECT LOA, Beam, Draft FROM boat"), QStringList{"9.144 NULL 1.524"});
        } else {
            QCOMPARE(env.marinaSetting(SettingKeys::SizeUnit), unitBefore);
            QCOMPARE(env.context().marina().sizeUnit, QString("ft"));
            // There is only one slip on this path, so no ORDER BY is needed.
            QCOMPARE(sizes("SELECT length, width, Depth FROM slip"), QStringList{"40 14 10"});
            QCOMPARE(sizes("SELECT LOA, Beam, Draft FROM boat"), QStringList{"30 NULL 5"});
        }
        MessageBox::clearLog();
    }

    // An allowance that is no number of 0 or more is refused with the focus in its box, in the
    // dialog and on the wizard's page; nothing is stored.
    void anAllowanceMustBeANumber_data() {
        QTest::addColumn<bool>("wizard");
        QTest::addColumn<QString>("typed");
        QTest::newRow("dialog, text") << false << "some";
        QTest::newRow("dialog, below 0") << false << "-1";
        // Only the text case is run in the wizard; the below-zero case is checked in the dialog
        // alone.
        QTest::newRow("wizard, text") << true << "some";
    }
    void anAllowanceMustBeANumber() {
        QFETCH(bool, wizard);
        QFETCH(QString, typed);
        TestEnv env;
        env.addSlip("A1");
        frmMain& main = env.startMain();
        const QByteArray before = storeFile(env);
        const auto refuse = [&](QDialog& d, const char* ok, const char* cancel) {
            auto* box = d.findChild<QLineEdit*>("txtFitSideClearance");
            box->setText(typed);
            click(d, ok);
            QVERIFY(d.isVisible());
            // The refusal puts the focus in the side-clearance box.
            QCOMPARE(QApplication::focusWidget(), box);
            // The refusal raises exactly one message, with this text.
            QCOMPARE(MessageBox::texts(),
                     QStringList{"The allowances of the fit of a boat must be numbers of 0 or more, such as 0.5."});
            click(d, cancel);
        };
        if (wizard) {
            Modal::enqueue([](QDialog& d) { click(d, "cmdNext"); });
            // The allowances are on the wizard's second page, so the first handler only moves past
            // page one.
            Modal::enqueue([&](QDialog& d) { refuse(d, "cmdNext", "cmdCancel"); });
            main.ConfigurationWizard();
        } else {
            Modal::enqueue([&](QDialog& d) { refuse(d, "cmdOk", "cmdCancel"); });
            main.RegionalSettings();
        }
        QCOMPARE(Modal::pending(), 0);
        QCOMPARE(storeFile(env), before);
        MessageBox::clearLog();
    }

    void cancelEscapeOrClosingStoresNothing_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("cancel") << "cancel";
        QTest::newRow("escape") << "escape";
        QTest::newRow("close box") << "close";
    }
    void cancelEscapeOrClosingStoresNothing() {
        QFETCH(QString, how);
        TestEnv env;
        frmMain& main = env.startMain();
        const QByteArray before = storeFile(env);
        Modal::enqueue([&](QDialog& d) {
            // With neither time key stored the pickers show the defaults.
            QCOMPARE(d.findChild<QTimeEdit*>("dtFromTime")->time(), QTime(9, 0));
            QCOMPARE(d.findChild<QTimeEdit*>("dtToTime")->time(), QTime(14, 0));
            d.findChild<QComboBox*>("cmdPostcode")->setCurrentIndex(1);
            // Both changes are made before the dialog is dismissed, so each way of closing is
            // shown to discard them.
            d.findChild<QLineEdit*>("txtCurrencySymbol")->setText("€");
            if (how == "cancel")
                click(d, "cmdCancel");
            else if (how == "escape")
                QTest::keyClick(&d, Qt::Key_Escape);
            else
                d.close();
            QVERIFY(!d.isVisible());
        });
        main.RegionalSettings();
        QCOMPARE(Modal::pending(), 0);
        QCOMPARE(storeFile(env), before);
        QCOMPARE(postCodeLabels(main), QStringList{"Post Code"});
        // "$" is what the marina holds with no currency stored, which the change to "€" did not
        // replace.
        QCOMPARE(env.context().marina().currencySymbol, QString("$"));
    }
};
BW_TEST(RegionalSettingsTests)
#include "RegionalSettingsTests.moc"
