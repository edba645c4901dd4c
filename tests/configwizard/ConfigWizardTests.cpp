/*
 * Drives the configuration wizard through frmMain::ConfigurationWizard, with each page handled by
 * a callback queued on Modal beforehand, in the order the pages are expected to appear. onPage
 * checks each page's object name before acting, so a page shown out of order fails, and
 * Modal::pending() reaching 0 shows every queued page was met. MessageBox answers are set before
 * each click that would ask, and its log is read afterwards for the texts, icons and buttons
 * shown. What Finish, Cancel or a failed write leaves behind is checked against a snapshot taken
 * before, or by querying the slip, booking and setting tables.
 */
#include "ConfigTestHelpers.h"

#include "context/SettingKeys.h"
#include "platform/Clock.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Modal.h"
#include "shell/ui/frmMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTableView>

#include <functional>

using namespace ConfigTest;

namespace {
// The question expected for each removal of a slip read from the table; slips added on the page
// are removed without it.
const char* kRemoveQuestion = "Deleting this slip will also remove any reservations that have been made with it. Are "
                              "you sure you want to delete the slip?";

// Queues the handling of the next wizard page, checking that it is the page expected.
void onPage(const char* page, std::function<void(QDialog&)> act) {
    // The page name and the action are captured by value because the callback runs later, inside
    // ConfigurationWizard, after onPage has returned.
    Modal::enqueue([page, act](QDialog& d) {
        QCOMPARE(d.objectName(), QString(page));
        act(d);
    });
}

// Length and width default to empty, so every call overwrites the values left by the one before;
// the check boxes, notes and depth are not touched and keep what they hold.
void add(QDialog& d, const QString& name, const QString& length = {}, const QString& width = {}) {
    d.findChild<QLineEdit*>("txtName")->setText(name);
    d.findChild<QLineEdit*>("txtLength")->setText(length);
    d.findChild<QLineEdit*>("txtWidth")->setText(width);
    click(d, "cmdAdd");
}

// On the last page this same button is captioned &Finish, so next also finishes the wizard.
void next(QDialog& d) {
    click(d, "cmdNext");
}

// A marina with three slips; A1 is booked twice by Ann, once together with B1.
struct Marina {
    // Ids returned by TestEnv, kept so queries can be compared against them, such as c1 as the
    // only slip left in bookingslip.
    qint64 a1, b1, c1, ann, bob;
    explicit Marina(TestEnv& env) {
        a1 = env.addSlip("A1");
        b1 = env.addSlip("B1");
        c1 = env.addSlip("C1");
        ann = env.addCustomer("Ann", "Lee");
        bob = env.addCustomer("Bob", "Ray");
        // Ann's first booking links both A1 and B1, so removing A1 must also take this booking's
        // link to B1; Bob's booking on C1 is the only one untouched by A1.
        env.addBooking(ann, dt("2026-06-15 09:00:00"), dt("2026-06-17 14:00:00"), {a1, b1});
        env.addBooking(ann, dt("2026-07-01 09:00:00"), dt("2026-07-02 14:00:00"), {a1});
        env.addBooking(bob, dt("2026-06-15 09:00:00"), dt("2026-06-16 14:00:00"), {c1});
    }
};

// Every cell of the simple calendar's list of the day.
QString dayList(frmMain& main) {
    QStringList cells;
    // Reads the model behind gArrivals; the tests only look for a customer's name in the joined
    // cells, so cell order does not matter.
    QAbstractItemModel* model = main.findChild<QTableView*>("gArrivals")->model();
    for (int r = 0; r < model->rowCount(); ++r)
        for (int c = 0; c < model->columnCount(); ++c)
            cells << model->index(r, c).data().toString();
    return cells.join('|');
}

// Everything the wizard may change, to compare before and after.
QStringList snapshot(TestEnv& env, frmMain& main) {
    // The settings file and marinasetting rows, the post code labels and four values the context
    // holds in memory, so a change left only in memory is caught as well.
    QStringList s{QString::fromUtf8(storeFile(env)),
                  postCodeLabels(main).join('|'),
                  env.context().marina().currencySymbol,
                  env.context().marina().salesTaxName,
                  QString::number(env.context().marina().costPerNight),
                  QString::number(env.context().marina().salesTaxPercentage)};
    // Every row of the four tables in first-column order, so a change to any slip, booking, link
    // or customer alters the list.
    for (const char* table : {"slip", "booking", "bookingslip", "customer"}) {
        Query q = env.db().query(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(table));
        while (q.next()) {
            QStringList row;
            // Columns are read until value(i) is invalid, which happens past the last column, so
            // each table's width need not be known.
            for (int i = 0; q.value(i).isValid(); ++i)
                row << q.value(i).toString();
            s << QString(table) + ": " + row.join(',');
        }
    }
    return s;
}
} // namespace

class ConfigWizardTests : public QObject {
    Q_OBJECT
private slots:
    // Cancel on any page, the last included, leaves the store, the labels and the database as
    // they were, after a wording was chosen and slips were added and removed.
    void cancelOnAnyPageChangesNothing_data() {
        // The 1-based number of the page on which Cancel is pressed; each earlier page gets its
        // normal action first.
        QTest::addColumn<int>("cancelOn");
        QTest::newRow("welcome") << 1;
        QTest::newRow("regional") << 2;
        QTest::newRow("slips") << 3;
        QTest::newRow("complete") << 4;
    }
    void cancelOnAnyPageChangesNothing() {
        QFETCH(int, cancelOn);
        TestEnv env;
        Marina marina(env);
        frmMain& main = env.startMain();
        const QStringList before = snapshot(env, main);
        QSignalSpy commands(&main, &frmMain::commandRun);
        // Normal actions in wizard order; the slips page adds NEW, removes A1 from the table with
        // Yes, then goes on.
        const QList<QPair<const char*, std::function<void(QDialog&)>>> pages = {
            {"frmWizConfig_Welcome", next},
            {"frmWizConfig_Regional",
             [](QDialog& d) {
                 d.findChild<QComboBox*>("cmdPostcode")->setCurrentText("Zip Code");
                 next(d);
             }},
            {"frmWizConfig_Slips",
             [](QDialog& d) {
                 add(d, "NEW", "12");
                 select(d, "A1");
                 // A1 comes from the table, so its removal asks; the answer must be set before the
                 // click.
                 MessageBox::setNextAnswer(MessageBox::Yes);
                 click(d, "cmdRemove");
                 // Added slips follow the table's slips, which are listed by name.
                 QCOMPARE(items(d), QStringList({"B1", "C1", "NEW"}));
                 next(d);
             }},
            {"frmWizConfig_Complete", next},
        };
        // For cancelOn 3, Welcome gets Next, Regional chooses Zip Code and Next, and Slips gets
        // Cancel at once; for cancelOn 4 every change is made and Cancel comes on Complete.
        for (int page = 1; page <= cancelOn; ++page)
            onPage(pages[page - 1].first,
                   page == cancelOn ? [](QDialog& d) { click(d, "cmdCancel"); } : pages[page - 1].second);
        main.ConfigurationWizard();
        QCOMPARE(Modal::pending(), 0);
        // Cancelling still counts as one command run.
        QCOMPARE(commands.count(), 1);
        QCOMPARE(snapshot(env, main), before);
    }

    // A page closed by its frame or Escape comes back unchanged.
    void closingAPageShowsItAgain() {
        TestEnv env;
        frmMain& main = env.startMain();
        onPage("frmWizConfig_Welcome", [](QDialog& d) {
            // Escape, then closing by the frame, then Cancel: each callback expects the Welcome
            // page, and pending reaching 0 shows all three were met.
            QTest::keyClick(&d, Qt::Key_Escape);
            QVERIFY(d.isVisible()); // no page has a button bound to Escape
        });
        onPage("frmWizConfig_Welcome", [](QDialog& d) {
            QVERIFY(d.isVisible());
            d.close();
        });
        onPage("frmWizConfig_Welcome", [](QDialog& d) {
            // On the first page Back is both hidden and disabled.
            QVERIFY(d.findChild<QPushButton*>("cmdBack")->isHidden());
            QVERIFY(!d.findChild<QPushButton*>("cmdBack")->isEnabled());
            click(d, "cmdCancel");
        });
        main.ConfigurationWizard();
        QCOMPARE(Modal::pending(), 0);
    }

    // Only a slip read from the table asks before it goes; No and Cancel keep it.
    void onlyTableSlipsAskBeforeRemoval() {
        TestEnv env;
        env.addSlip("A1");
        frmMain& main = env.startMain();
        onPage("frmWizConfig_Welcome", next);
        onPage("frmWizConfig_Regional", next);
        onPage("frmWizConfig_Slips", [](QDialog& d) {
            // NEW was added on this page, so removing it asks nothing and the log stays empty.
            add(d, "NEW");
            select(d, "NEW");
            click(d, "cmdRemove");
            QVERIFY(MessageBox::log().isEmpty());
            // A1 is selected and removed three times: No and Cancel keep it in the list so it can
            // be selected again, and Yes takes it, leaving the list empty after three questions.
            for (MessageBox::Button answer : {MessageBox::No, MessageBox::Cancel, MessageBox::Yes}) {
                select(d, "A1");
                MessageBox::setNextAnswer(answer);
                click(d, "cmdRemove");
            }
            QVERIFY(items(d).isEmpty());
            click(d, "cmdCancel");
        });
        main.ConfigurationWizard();
        // One question per answer given, each a Question with Yes, No and Cancel.
        QCOMPARE(MessageBox::texts(), QStringList(3, kRemoveQuestion));
        for (const MessageBox::Shown& shown : MessageBox::log()) {
            QCOMPARE(shown.icon, MessageBox::Question);
            QCOMPARE(shown.buttons, MessageBox::Yes | MessageBox::No | MessageBox::Cancel);
        }
    }

    // Each list item finds its own slip, after items above it went and after Back and Next
    // rebuilt the page.
    void removalTakesTheSelectedSlipAfterEarlierRemovalsAndBackNext() {
        TestEnv env;
        // Added out of name order so the page's sorting by name shows.
        for (const char* name : {"D4", "B2", "A1", "C3"})
            env.addSlip(name);
        frmMain& main = env.startMain();
        onPage("frmWizConfig_Welcome", next);
        onPage("frmWizConfig_Regional", next);
        onPage("frmWizConfig_Slips", [](QDialog& d) {
            QCOMPARE(items(d), QStringList({"A1", "B2", "C3", "D4"})); // by name
            add(d, "E5");
            add(d, "F6");
            // After A1 goes the rows below move up, so removing C3 next shows the list still finds
            // the slip of the selected item.
            for (const char* name : {"A1", "C3"}) {
                select(d, name);
                MessageBox::setNextAnswer(MessageBox::Yes);
                click(d, "cmdRemove");
            }
            QCOMPARE(items(d), QStringList({"B2", "D4", "E5", "F6"}));
            // Back then Next rebuilds the slips page from the wizard's state; the list must come
            // back as it was left.
            click(d, "cmdBack");
        });
        onPage("frmWizConfig_Regional", next);
        onPage("frmWizConfig_Slips", [](QDialog& d) {
            QCOMPARE(items(d), QStringList({"B2", "D4", "E5", "F6"}));
            // E5 was added in this run and goes without a question; D4 is from the table and needs
            // Yes.
            select(d, "E5");
            click(d, "cmdRemove");
            select(d, "D4");
            MessageBox::setNextAnswer(MessageBox::Yes);
            click(d, "cmdRemove");
            QCOMPARE(items(d), QStringList({"B2", "F6"}));
            next(d);
        });
        // Back from the last page rebuilds the slips page once more before Finish.
        onPage("frmWizConfig_Complete", [](QDialog& d) { click(d, "cmdBack"); });
        onPage("frmWizConfig_Slips", [](QDialog& d) {
            QCOMPARE(items(d), QStringList({"B2", "F6"}));
            next(d);
        });
        onPage("frmWizConfig_Complete", next);
        main.ConfigurationWizard();
        QCOMPARE(Modal::pending(), 0);
        // A1, C3 and D4 are deleted, E5 is never inserted, and F6 is inserted.
        QCOMPARE(slipNames(env), QStringList({"B2", "F6"}));
    }

    // A removed booked slip takes every booking that used it, with all of their slip links;
    // the other slips, bookings and every customer stay.
    void removingABookedSlipDeletesItsBookingsAndKeepsCustomers() {
        TestEnv env;
        Marina marina(env);
        // Ann must be in the day's list before the wizard, so her absence afterwards shows the
        // list was refreshed.
        Clock::setNow(dt("2026-06-15 10:00:00")); // the day Ann arrives on A1 and B1
        frmMain& main = env.startMain();
        QVERIFY(dayList(main).contains("Ann"));
        onPage("frmWizConfig_Welcome", next);
        onPage("frmWizConfig_Regional", next);
        onPage("frmWizConfig_Slips", [](QDialog& d) {
            select(d, "A1");
            MessageBox::setNextAnswer(MessageBox::Yes);
            click(d, "cmdRemove");
            next(d);
        });
        onPage("frmWizConfig_Complete", next);
        main.ConfigurationWizard();
        QCOMPARE(slipNames(env), QStringList({"B1", "C1"}));
        // Both of Ann's bookings used A1 and are deleted, leaving Bob's; the only remaining link
        // is to C1, so Ann's link to B1 went with her booking.
        QCOMPARE(env.column("SELECT customerid FROM booking"), QStringList{QString::number(marina.bob)});
        QCOMPARE(env.column("SELECT slipid FROM bookingslip"), QStringList{QString::number(marina.c1)});
        QCOMPARE(env.count("customer"), 2);
        // The day's list no longer shows the deleted booking.
        QVERIFY(!dayList(main).contains("Ann"));
        QVERIFY(dayList(main).contains("Bob"));
    }

    // New slips arrive in the order added, each with the details in the boxes when Add was
    // pressed; check boxes, measures and notes stay for the next slip; a slip added and removed
    // again never arrives; an empty length is 0.
    void newSlipsAreStoredInTheOrderAdded() {
        TestEnv env;
        frmMain& main = env.startMain();
        onPage("frmWizConfig_Welcome", next);
        onPage("frmWizConfig_Regional", next);
        onPage("frmWizConfig_Slips", [](QDialog& d) {
            QVERIFY(items(d).isEmpty());
            // Set once before the first Add and never cleared, so every later slip carries the
            // rail flag and the notes.
            d.findChild<QCheckBox*>("chkRailSlip")->setChecked(true);
            d.findChild<QPlainTextEdit*>("txtNotes")->setPlainText("Owner's berth");
            // Width left empty, so Z9 is stored with width 0.
            add(d, "Z9", "12.5", "");
            // Add empties the name box and focuses it, ready for the next name.
            QCOMPARE(d.findChild<QLineEdit*>("txtName")->text(), QString());
            QCOMPARE(QApplication::focusWidget(), d.findChild<QLineEdit*>("txtName"));
            d.findChild<QLineEdit*>("txtName")->setText("A1");
            // Only the name changes, so A1 takes Z9's length 12.5 and empty width again.
            click(d, "cmdAdd"); // the same details again
            // GONE is added and removed on the page, so it never reaches the table and asks no
            // question.
            add(d, "GONE", "1", "1");
            select(d, "GONE");
            click(d, "cmdRemove");
            d.findChild<QCheckBox*>("chkHasPower")->setChecked(true);
            // Power is ticked only now, so only M5 has it; its empty length is stored as 0.
            add(d, "M5", "", "3.25");
            QCOMPARE(items(d), QStringList({"Z9", "A1", "M5"}));
            next(d);
        });
        onPage("frmWizConfig_Complete", next);
        main.ConfigurationWizard();
        QStringList rows;
        Query q = env.db().query("SELECT name, israilslip, haspower, length, width, notes FROM slip ORDER BY id");
        while (q.next())
            rows << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                q.value(3).toString(), q.value(4).toString(), q.value(5).toString()}
                        .join('|');
        // Rows are in id order, which follows the order added (Z9, A1, M5) and not the names;
        // columns are name, rail slip, power, length, width, notes.
        QCOMPARE(rows, QStringList({"Z9|1|0|12.5|0|Owner's berth", "A1|1|0|12.5|0|Owner's berth",
                                    "M5|1|1|0|3.25|Owner's berth"}));
    }

    // The page's refusals, each leaving the page open and the list as it was.
    void slipsPageRefusals_data() {
        // Each row spoils one field, with the message expected and the name of the box that must
        // get the focus.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focused");
        QTest::newRow("no name") << ""
                                 << "1"
                                 << "1"
                                 << "No slip name has been entered. Please enter a slip name (or number) to continue."
                                 << "txtName";
        QTest::newRow("length") << "B2"
                                << "12 m"
                                << "4"
                                << "Length must be a valid number. Please change the length to a valid number to "
                                   "continue."
                                << "txtLength";
        QTest::newRow("width") << "B2"
                               << "12"
                               << "wide"
                               << "Width must be a valid number. Please change the width to a valid number to "
                                  "continue."
                               << "txtWidth";
    }
    void slipsPageRefusals() {
        QFETCH(QString, name);
        QFETCH(QString, length);
        QFETCH(QString, width);
        QFETCH(QString, message);
        QFETCH(QString, focused);
        TestEnv env;
        frmMain& main = env.startMain();
        // With the welcome page turned off the wizard opens on Regional, so that is the first page
        // queued.
        env.context().ShowWizardWelcome = false;
        onPage("frmWizConfig_Regional", next);
        onPage("frmWizConfig_Slips", [&](QDialog& d) {
            // Next with no slips and Remove with nothing selected each show a message first; both
            // are checked, then the log is cleared so only the row's message remains.
            next(d);
            click(d, "cmdRemove");
            QCOMPARE(QApplication::focusWidget(), d.findChild<QListWidget*>("lstSlips"));
            QCOMPARE(MessageBox::texts(),
                     QStringList({"No Slips have been entered. Please enter your Slip information to continue.",
                                  "No slip has been selected to remove. Select a slip from the list to continue."}));
            MessageBox::clearLog();
            // The refused Add keeps the page open and the list empty, shows one Critical message,
            // focuses the spoilt box and leaves the length text as typed, such as "12 m".
            add(d, name, length, width);
            QVERIFY(d.isVisible());
            QVERIFY(items(d).isEmpty());
            QCOMPARE(MessageBox::texts(), QStringList{message});
            QCOMPARE(MessageBox::log().first().icon, MessageBox::Critical);
            QCOMPARE(QApplication::focusWidget(), d.findChild<QLineEdit*>(focused.toLatin1()));
            QCOMPARE(d.findChild<QLineEdit*>("txtLength")->text(), length);
            click(d, "cmdCancel");
        });
        main.ConfigurationWizard();
        QCOMPARE(env.count("slip"), 0);
    }

    // The depth at low water of a new slip: stored as typed, NULL when left empty, and refused
    // with the focus in the box when it is no number of 0 or more (leaving the box, or at Add).
    void slipsPageDepth_data() {
        QTest::addColumn<QString>("typed");
        // An empty value means the depth is refused; "NULL" matches the text produced below when
        // the stored depth is NULL.
        QTest::addColumn<QString>("stored"); // empty: refused
        QTest::newRow("entered") << "4.5"
                                 << "4.5";
        QTest::newRow("empty is unknown") << ""
                                          << "NULL";
        QTest::newRow("not a number") << "shallow" << QString();
    }
    void slipsPageDepth() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        TestEnv env;
        frmMain& main = env.startMain();
        env.context().ShowWizardWelcome = false;
        onPage("frmWizConfig_Regional", next);
        onPage("frmWizConfig_Slips", [&](QDialog& d) {
            // The unit shown beside the depth box with this environment's settings.
            QCOMPARE(d.findChild<QLabel*>("lblDepthUnit")->text(), QString("ft"));
            d.findChild<QLineEdit*>("txtDepth")->setText(typed);
            add(d, "A1", "30", "12");
            // When refused the callback cancels and returns, so no Complete page is queued for
            // this case.
            if (stored.isEmpty()) {
                QVERIFY(items(d).isEmpty());
                QCOMPARE(MessageBox::texts(), QStringList{"Depth must be a number of 0 or more, or empty when it is "
                                                          "not known. Please change the depth to continue."});
                QCOMPARE(QApplication::focusWidget(), d.findChild<QLineEdit*>("txtDepth"));
                click(d, "cmdCancel");
                return;
            }
            next(d);
        });
        if (!stored.isEmpty())
            onPage("frmWizConfig_Complete", next);
        main.ConfigurationWizard();
        QCOMPARE(Modal::pending(), 0);
        if (stored.isEmpty()) {
            QCOMPARE(env.count("slip"), 0);
            MessageBox::clearLog();
        } else {
            const QVariant depth = env.db().scalar("SELECT Depth FROM slip");
            // A stored 4.5 reads back as "4.5"; a NULL column becomes "NULL".
            QCOMPARE(depth.isNull() ? QString("NULL") : QString::number(depth.toDouble()), stored);
        }
    }

    // Leaving a length or width box that holds no number is refused at once.
    void leavingAMeasureBoxWithTextIsRefused() {
        TestEnv env;
        frmMain& main = env.startMain();
        env.context().ShowWizardWelcome = false;
        onPage("frmWizConfig_Regional", next);
        onPage("frmWizConfig_Slips", [](QDialog& d) {
            auto* length = d.findChild<QLineEdit*>("txtLength");
            auto* width = d.findChild<QLineEdit*>("txtWidth");
            // The window must be active for focus changes to reach the boxes, so the test waits
            // for it before moving focus.
            d.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&d));
            length->setFocus(Qt::OtherFocusReason);
            length->setText("long");
            // Tabbing out of length checks it: the message appears and the focus goes back to
            // length.
            width->setFocus(Qt::TabFocusReason);
            QCOMPARE(MessageBox::texts(), QStringList{"Length must be a valid number. Please change the length to "
                                                      "a valid number to continue."});
            QCOMPARE(QApplication::focusWidget(), length);
            length->setText("12.5");
            // With a number in the box, leaving it shows nothing new, so the count stays at 1.
            width->setFocus(Qt::TabFocusReason);
            QCOMPARE(MessageBox::texts().size(), 1);
            click(d, "cmdCancel");
        });
        main.ConfigurationWizard();
    }

    // "Zip Code" reaches every post code label and the book; the rate, tax, symbol and tax name
    // in force stay as they were.
    void finishStoresTheWordingAndTheLabelsFollow() {
        TestEnv env;
        // The rate and tax are set in the configuration before the main window starts, so they are
        // in force when the wizard opens.
        env.settings().setConfig(SettingKeys::CostPerNight, "110.50");
        env.settings().setConfig(SettingKeys::SalesTaxPercentage, "17.5");
        env.addSlip("A1");
        frmMain& main = env.startMain();
        onPage("frmWizConfig_Welcome", next);
        onPage("frmWizConfig_Regional", [](QDialog& d) {
            QCOMPARE(d.findChild<QComboBox*>("cmdPostcode")->currentText(), QString("Post Code"));
            d.findChild<QComboBox*>("cmdPostcode")->setCurrentText("Zip Code");
            next(d);
        });
        onPage("frmWizConfig_Slips", next);
        onPage("frmWizConfig_Complete", [](QDialog& d) {
            QCOMPARE(d.findChild<QPushButton*>("cmdNext")->text(), QString("&Finish"));
            next(d);
        });
        main.ConfigurationWizard();
        // After Finish the main window carries exactly one post code text, Zip Code.
        QCOMPARE(postCodeLabels(main), QStringList{"Zip Code"});
        const QList<QPair<QString, QString>> stored = {
            {SettingKeys::PostCode, "Zip Code"},      {SettingKeys::CurrencySymbol, "$"},
            {SettingKeys::SalesTaxName, "Sales Tax"}, {SettingKeys::SalesTaxPercentage, "17.5"},
            {SettingKeys::CostPerNight, "110.5"},
        };
        for (const auto& [key, value] : stored)
            QCOMPARE(env.marinaSetting(key), value);
        QCOMPARE(env.context().marina().costPerNight, 11050);
    }

    // Unticking the box keeps the welcome page away until the program starts again; Back from
    // the first page still reaches it, and ticking it again does not bring it back.
    void welcomePageStaysAwayUntilRestart() {
        TestEnv env;
        frmMain& main = env.startMain();
        onPage("frmWizConfig_Welcome", [](QDialog& d) {
            // Unticking and pressing Next hides the page for later runs; this run then cancels on
            // Regional.
            d.findChild<QCheckBox*>("chkDisplayNext")->setChecked(false);
            next(d);
        });
        onPage("frmWizConfig_Regional", [](QDialog& d) { click(d, "cmdCancel"); });
        main.ConfigurationWizard();
        // The second run opens on Regional, yet Back still reaches Welcome, whose box shows ticked
        // again.
        onPage("frmWizConfig_Regional", [](QDialog& d) { click(d, "cmdBack"); });
        onPage("frmWizConfig_Welcome", [](QDialog& d) {
            QVERIFY(d.findChild<QCheckBox*>("chkDisplayNext")->isChecked());
            // Ticking it and going on does not bring the page back: the third run also opens on
            // Regional.
            next(d);
        });
        onPage("frmWizConfig_Regional", [](QDialog& d) { click(d, "cmdCancel"); });
        main.ConfigurationWizard();
        onPage("frmWizConfig_Regional", [](QDialog& d) { click(d, "cmdCancel"); });
        main.ConfigurationWizard();
        QCOMPARE(Modal::pending(), 0);

        // A new main window from startMain stands for a restart, and the welcome page shows again.
        frmMain& restarted = env.startMain();
        onPage("frmWizConfig_Welcome", [](QDialog& d) { click(d, "cmdCancel"); });
        restarted.ConfigurationWizard();
        QCOMPARE(Modal::pending(), 0);
    }

    // A statement that fails at Finish leaves every slip, booking and setting as it was and says
    // so; the wizard returns to its last page, from which Finish can be tried again.
    void aFailureAtFinishChangesNothing() {
        TestEnv env;
        Marina marina(env);
        frmMain& main = env.startMain();
        const QStringList before = snapshot(env, main);
        // Every INSERT into slip fails with "disk full", so adding NEW fails at Finish after A1's
        // removal and the new wording have been tried.
        env.failWrites("INSERT", "slip", "disk full");
        onPage("frmWizConfig_Welcome", next);
        onPage("frmWizConfig_Regional", [](QDialog& d) {
            d.findChild<QComboBox*>("cmdPostcode")->setCurrentText("Zip Code");
            next(d);
        });
        onPage("frmWizConfig_Slips", [](QDialog& d) {
            select(d, "A1");
            MessageBox::setNextAnswer(MessageBox::Yes);
            click(d, "cmdRemove");
            add(d, "NEW");
            next(d);
        });
        // Two Complete callbacks: the first presses Finish, which fails, and the wizard shows
        // Complete again for the second.
        onPage("frmWizConfig_Complete", next);
        onPage("frmWizConfig_Complete", [&](QDialog& d) {
            // The two messages are the question for removing A1 and the Critical failure naming
            // the cause.
            QCOMPARE(MessageBox::log().size(), 2);
            QCOMPARE(MessageBox::log().last().icon, MessageBox::Critical);
            QVERIFY(MessageBox::log().last().text.contains("disk full"));
            // The removal of A1 and the new wording are undone as well as the insert, so
            // everything matches the snapshot.
            QCOMPARE(snapshot(env, main), before);
            // With writes working again, Finish on the same page succeeds.
            env.stopFailing("slip");
            next(d);
        });
        main.ConfigurationWizard();
        QCOMPARE(Modal::pending(), 0);
        // Now A1 is gone, NEW is stored and the labels follow the chosen wording.
        QCOMPARE(slipNames(env), QStringList({"B1", "C1", "NEW"}));
        QCOMPARE(postCodeLabels(main), QStringList{"Zip Code"});
    }
};
BW_TEST(ConfigWizardTests)
#include "ConfigWizardTests.moc"
