#include "ConfigTestHelpers.h"

#include "config/ui/SelectComboItem.h"
#include "context/SettingKeys.h"
#include "platform/ui/Modal.h"
#include "shell/ui/frmMain.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTimeEdit>

using namespace ConfigTest;

class RegionalSettingsTests : public QObject {
    Q_OBJECT
private slots:
    void selectComboItem_data() {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<int>("before");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("after");
        const QStringList wordings{"Post Code", "Zip Code", "Zip Code"};
        QTest::newRow("match") << wordings << 0 << "Zip Code" << 1;
        QTest::newRow("first of two matches") << wordings << -1 << "Zip Code" << 1;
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
        combo.setCurrentIndex(before);
        SelectComboItem(&combo, text);
        QCOMPARE(combo.currentIndex(), after);
    }

    // The dialog opens from what the windows show and the rate and tax in memory; OK without a
    // change writes the same values back, the hidden ones untouched.
    void opensFromTheValuesInForceAndOkWritesThemBack() {
        TestEnv env;
        SettingsStore& s = env.settings();
        s.setConfig(SettingKeys::PostCode, "Zip Code");
        s.setConfig(SettingKeys::CurrencySymbol, "£");
        s.setConfig(SettingKeys::SalesTaxName, "VAT");
        s.setConfig(SettingKeys::SalesTaxPercentage, "17.5");
        s.setConfig(SettingKeys::CostPerNight, "110");
        s.setConfig(SettingKeys::CheckinTime, "8:30 AM");
        frmMain& main = env.startMain();
        Modal::enqueue([&](QDialog& d) {
            QCOMPARE(d.windowTitle(), QString("Regional Settings"));
            QCOMPARE(d.findChild<QComboBox*>("cmdPostcode")->currentText(), QString("Zip Code"));
            QCOMPARE(d.findChild<QLineEdit*>("txtCurrencySymbol")->text(), QString("£"));
            QCOMPARE(d.findChild<QTimeEdit*>("dtFromTime")->time(), QTime(8, 30));
            QCOMPARE(d.findChild<QTimeEdit*>("dtToTime")->time(), QTime(14, 0));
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
            QCOMPARE(s.config(key, "<none>"), value);
        QCOMPARE(postCodeLabels(main), QStringList{"Zip Code"});
        QCOMPARE(env.context().CostPerNight, 11000);
        QCOMPARE(env.context().SalesTaxPercentage, 17.5);
    }

    // OK puts the wording on every label at once and reloads the rate and tax from the store
    // (the tax by its leading number).
    void okChangesTheLabelsAndTheValuesInMemory() {
        TestEnv env;
        frmMain& main = env.startMain();
        QCOMPARE(postCodeLabels(main), QStringList{"Post Code"});
        Modal::enqueue([&](QDialog& d) {
            d.findChild<QComboBox*>("cmdPostcode")->setCurrentIndex(1);
            d.findChild<QLineEdit*>("txtCurrencySymbol")->setText("EUR ");
            d.findChild<QTimeEdit*>("dtFromTime")->setTime(QTime(7, 15));
            d.findChild<QTimeEdit*>("dtToTime")->setTime(QTime(15, 45));
            d.findChild<QLineEdit*>("txtSalesTax")->setText("8.25 %");
            d.findChild<QLineEdit*>("txtCostPerNight")->setText("95.50");
            click(d, "cmdOk");
        });
        main.RegionalSettings();
        QCOMPARE(postCodeLabels(main), QStringList{"Zip Code"});
        QCOMPARE(env.context().postCodeWording(), QString("Zip Code"));
        QCOMPARE(env.context().currencySymbol(), QString("EUR "));
        QCOMPARE(env.settings().config(SettingKeys::CheckinTime, {}), QString("7:15 AM"));
        QCOMPARE(env.settings().config(SettingKeys::CheckoutTime, {}), QString("3:45 PM"));
        QCOMPARE(env.settings().config(SettingKeys::SalesTaxPercentage, {}), QString("8.25 %"));
        QCOMPARE(env.context().SalesTaxPercentage, 8.25);
        QCOMPARE(env.context().CostPerNight, 9550);
    }

    // A wording that is neither item selects nothing; OK then stores it empty and the labels
    // follow.
    void anEmptyWordingSelectsNothing() {
        TestEnv env;
        env.settings().setConfig(SettingKeys::PostCode, "");
        frmMain& main = env.startMain();
        QCOMPARE(postCodeLabels(main), QStringList{""});
        Modal::enqueue([&](QDialog& d) {
            QCOMPARE(d.findChild<QComboBox*>("cmdPostcode")->currentIndex(), -1);
            click(d, "cmdOk");
        });
        main.RegionalSettings();
        QVERIFY(env.settings().contains(SettingKeys::ConfigApp, SettingKeys::ConfigSection, SettingKeys::PostCode));
        QCOMPARE(env.settings().config(SettingKeys::PostCode, "<none>"), QString(""));
        QCOMPARE(postCodeLabels(main), QStringList{""});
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
        QCOMPARE(env.context().currencySymbol(), QString("$"));
    }
};
BW_TEST(RegionalSettingsTests)
#include "RegionalSettingsTests.moc"
