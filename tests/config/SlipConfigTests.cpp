/*
 * Tests of the slip configuration dialog. Most tests start a main window on a fresh TestEnv and
 * queue a handler with Modal::enqueue before calling ConfigureSlips. The handler drives the dialog
 * by control names, and the test then checks the database and the MessageBox log. Because the
 * handlers run inside the dialog, a handler must be queued before the call that opens its dialog;
 * Modal::pending of 0 confirms every queued handler ran. slipRows renders the slip table as
 * pipe-joined text for whole-table comparisons. The last test builds frmConfigSlips directly to
 * check its working list without the main window.
 */
#include "config/ui/frmConfigSlips.h"
#include "context/SettingKeys.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Modal.h"
#include "shell/ui/frmMain.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {
// The only message removingABookedSlip expects when a booked slip is removed; the text must match
// exactly.
const char* kBookedQuestion = "This slip is currently in use by one or more bookings, deleting it will also delete "
                              "those bookings. Delete slip?";

// Texts in display order; booked slips carry the " (is booked)" suffix, so callers compare and
// select by the full text.
QStringList items(QDialog& d) {
    QStringList texts;
    auto* list = d.findChild<QListWidget*>("lstSlips");
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// A failed QVERIFY returns only from this helper; QTest records the failure, but the calling
// handler carries on.
void click(QDialog& d, const char* name) {
    auto* button = d.findChild<QPushButton*>(name);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

void type(QDialog& d, const char* box, const QString& text) {
    auto* edit = d.findChild<QLineEdit*>(box);
    QVERIFY(edit);
    edit->setText(text);
}

void select(QDialog& d, const QString& item) {
    auto* list = d.findChild<QListWidget*>("lstSlips");
    const auto found = list->findItems(item, Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    list->setCurrentItem(found.first());
}

// Every field is written, empty ones included, so one call never inherits values from an earlier
// refused Add. txtDepth is not touched here, so depth must be typed before calling.
void add(QDialog& d, const QString& name, const QString& length = {}, const QString& width = {},
         const QString& notes = {}, bool rail = false, bool power = false) {
    type(d, "txtName", name);
    type(d, "txtLength", length);
    type(d, "txtWidth", width);
    d.findChild<QPlainTextEdit*>("txtNotes")->setPlainText(notes);
    d.findChild<QCheckBox*>("chkRailSlip")->setChecked(rail);
    d.findChild<QCheckBox*>("chkHasPower")->setChecked(power);
    click(d, "cmdAdd");
}

// Rows are ordered by id, which is insertion order. NULL notes print as "NULL" so they differ from
// empty notes: "OLD|0|0|11|3|NULL" against "C3|0|1|0|0|".
QStringList slipRows(TestEnv& env) {
    QStringList rows;
    Query q = env.db().query("SELECT name, israilslip, haspower, length, width, notes FROM slip ORDER BY id");
    while (q.next())
        rows << QStringList{q.value(0).toString(), q.value(1).toString(),
                            q.value(2).toString(), q.value(3).toString(),
                            q.value(4).toString(), q.value(5).isNull() ? QStringLiteral("NULL") : q.value(5).toString()}
                    .join(QLatin1Char('|'));
    return rows;
}
} // namespace

class SlipConfigTests : public QObject {
    Q_OBJECT
private slots:
    // Remove with nothing selected and Add with no name must both do nothing; OK then stores
    // nothing.
    void emptyMarina() {
        TestEnv env;
        frmMain& main = env.startMain();
        QStringList shown;
        Modal::enqueue([&](QDialog& d) {
            QCOMPARE(d.windowTitle(), QString("Configure Slips"));
            shown = items(d);
            click(d, "cmdRemove"); // nothing selected: nothing happens
            click(d, "cmdAdd");    // no name: nothing happens, no message
            click(d, "cmdOk");
        });
        main.ConfigureSlips();
        QCOMPARE(Modal::pending(), 0);
        QVERIFY(shown.isEmpty());
        QCOMPARE(env.count("slip"), 0);
    }

    // New slips reach the table only on OK, in the order added, with their details; existing
    // slips are not rewritten; a slip added and removed again never arrives.
    void addedSlipsAreStoredOnOk() {
        TestEnv env;
        env.addSlip("OLD", 11, 3);
        // NULL notes mark the existing row: if OK rewrote it, the notes would come back as an
        // empty string.
        env.db().exec("UPDATE slip SET notes = NULL");
        frmMain& main = env.startMain();
        QStringList shown;
        Modal::enqueue([&](QDialog& d) {
            add(d, "B2", "12.5", "4", "Owner's berth", true, false);
            add(d, "GONE");
            add(d, "C3", "", "", "", false, true);
            QCOMPARE(d.findChild<QLineEdit*>("txtName")->text(), QString()); // fields cleared after Add
            select(d, "GONE");
            click(d, "cmdRemove");
            shown = items(d);
            // Still one row inside the handler: nothing is written before OK.
            QCOMPARE(env.count("slip"), 1);
            click(d, "cmdOk");
        });
        main.ConfigureSlips();
        QCOMPARE(shown, QStringList({"OLD", "B2", "C3"}));
        // C3's empty length and width are stored as 0 and its empty notes as an empty string, not
        // NULL.
        QCOMPARE(slipRows(env), QStringList({"OLD|0|0|11|3|NULL", "B2|1|0|12.5|4|Owner's berth", "C3|0|1|0|0|"}));
    }

    void measuresMustBeNumbers_data() {
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focused");
        QTest::newRow("length") << "12 m"
                                << "4"
                                << "Length must be a valid number. Please change the length to a "
                                   "valid number to continue."
                                << "txtLength";
        QTest::newRow("width") << "12"
                               << "wide"
                               << "Width must be a valid number. Please change the width to a valid "
                                  "number to continue."
                               << "txtWidth";
    }
    // A refused Add keeps every typed field and the notes. It puts the focus in the bad box and
    // leaves the list at A1. OK still saves A1, with measures 0.
    void measuresMustBeNumbers() {
        QFETCH(QString, length);
        QFETCH(QString, width);
        QFETCH(QString, message);
        QFETCH(QString, focused);
        TestEnv env;
        frmMain& main = env.startMain();
        Modal::enqueue([&](QDialog& d) {
            add(d, "A1");
            add(d, "B2", length, width, "kept");
            QCOMPARE(items(d), QStringList{"A1"});
            QCOMPARE(d.findChild<QLineEdit*>("txtName")->text(), QString("B2"));
            QCOMPARE(d.findChild<QLineEdit*>("txtLength")->text(), length);
            QCOMPARE(d.findChild<QLineEdit*>("txtWidth")->text(), width);
            QCOMPARE(d.findChild<QPlainTextEdit*>("txtNotes")->toPlainText(), QString("kept"));
            QCOMPARE(QApplication::focusWidget(), d.findChild<QLineEdit*>(focused));
            click(d, "cmdOk");
        });
        main.ConfigureSlips();
        // Exactly one message, shown as Critical.
        QCOMPARE(MessageBox::texts(), QStringList{message});
        QCOMPARE(MessageBox::log().first().icon, MessageBox::Critical);
        QCOMPARE(slipRows(env), QStringList{"A1|0|0|0|0|"});
    }

    // The depth at low water beside length and width: stored as typed (in either number form),
    // NULL when left empty, refused with the focus in the box when it is no number of 0 or more.
    void depthAtLowWater_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored"); // empty: refused
        QTest::newRow("entered") << "6.5"
                                 << "6.5";
        QTest::newRow("dries out") << "0"
                                   << "0";
        // A lone space counts as empty and is stored as NULL.
        QTest::newRow("empty is unknown") << " "
                                          << "NULL";
        QTest::newRow("not a number") << "deep" << QString();
        QTest::newRow("below 0") << "-2" << QString();
    }
    void depthAtLowWater() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        TestEnv env;
        frmMain& main = env.startMain();
        Modal::enqueue([&](QDialog& d) {
            QCOMPARE(d.findChild<QLabel*>("lblDepthUnit")->text(), QString("ft"));
            // Typed before add, which does not clear this box, so the depth goes with A1's Add.
            type(d, "txtDepth", typed);
            add(d, "A1", "30", "12");
            if (stored.isEmpty()) {
                QCOMPARE(items(d), QStringList{});
                QCOMPARE(QApplication::focusWidget(), d.findChild<QLineEdit*>("txtDepth"));
            } else {
                // An accepted Add clears the depth box along with the other fields.
                QCOMPARE(d.findChild<QLineEdit*>("txtDepth")->text(), QString());
            }
            click(d, "cmdOk");
        });
        main.ConfigureSlips();
        QCOMPARE(Modal::pending(), 0);
        if (stored.isEmpty()) {
            QCOMPARE(MessageBox::texts(), QStringList{"Depth must be a number of 0 or more, or empty when it is not "
                                                      "known. Please change the depth to continue."});
            QCOMPARE(env.count("slip"), qint64(0));
        } else {
            QVERIFY(MessageBox::log().isEmpty());
            const QVariant depth = env.db().scalar("SELECT Depth FROM slip");
            QCOMPARE(depth.isNull() ? QString("NULL") : QString::number(depth.toDouble()), stored);
        }
    }

    // The measures are labelled in the marina's unit.
    void measuresShowTheMarinasUnit() {
        TestEnv env;
        // One SizeUnit setting labels all three measures.
        env.setMarinaSetting(SettingKeys::SizeUnit, "m");
        frmMain& main = env.startMain();
        QStringList units;
        Modal::enqueue([&](QDialog& d) {
            for (const char* label : {"lblLengthUnit", "lblWidthUnit", "lblDepthUnit"})
                units << d.findChild<QLabel*>(label)->text();
            click(d, "cmdCancel");
        });
        main.ConfigureSlips();
        QCOMPARE(units, QStringList({"m", "m", "m"}));
    }

    // No or Cancel keeps a booked slip; Yes takes it off the list at once, but the database only
    // changes with OK, and Cancel instead of OK leaves everything.
    void removingABookedSlip_data() {
        // The answer travels as int and is cast back to MessageBox::Button before it is queued
        // with setNextAnswer.
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("close");
        QTest::addColumn<QStringList>("listAfter");
        QTest::addColumn<bool>("removed");
        QTest::newRow("no") << int(MessageBox::No) << "cmdOk" << QStringList{"A1 (is booked)", "B1"} << false;
        QTest::newRow("cancel") << int(MessageBox::Cancel) << "cmdOk" << QStringList{"A1 (is booked)", "B1"} << false;
        QTest::newRow("yes, then Cancel") << int(MessageBox::Yes) << "cmdCancel" << QStringList{"B1"} << false;
        QTest::newRow("yes, then OK") << int(MessageBox::Yes) << "cmdOk" << QStringList{"B1"} << true;
    }
    void removingABookedSlip() {
        QFETCH(int, answer);
        QFETCH(QString, close);
        QFETCH(QStringList, listAfter);
        QFETCH(bool, removed);
        TestEnv env;
        const qint64 a = env.addSlip("A1");
        env.addSlip("B1");
        const qint64 ann = env.addCustomer("Ann", "Lee");
        // Ann's only booking uses A1, so deleting A1 also leaves her with no bookings.
        env.addBooking(ann, dt("2026-06-15 09:00:00"), dt("2026-06-16 14:00:00"), {a});
        frmMain& main = env.startMain();
        QStringList shown;
        Modal::enqueue([&](QDialog& d) {
            select(d, "A1 (is booked)");
            MessageBox::setNextAnswer(MessageBox::Button(answer));
            click(d, "cmdRemove");
            shown = items(d);
            // Two rows inside the handler even after Yes: Yes only takes the slip off the working
            // list.
            QCOMPARE(env.count("slip"), 2);
            click(d, close.toLatin1());
        });
        main.ConfigureSlips();
        QCOMPARE(MessageBox::texts(), QStringList{kBookedQuestion});
        QCOMPARE(MessageBox::log().first().title, QString("Confirm Delete?"));
        QCOMPARE(MessageBox::log().first().buttons, MessageBox::Yes | MessageBox::No | MessageBox::Cancel);
        QCOMPARE(shown, listAfter);
        // With "yes, then OK" the slip, its booking, the link and Ann all go; every other row
        // leaves all four counts unchanged.
        QCOMPARE(env.count("slip"), removed ? 1 : 2);
        QCOMPARE(env.count("booking"), removed ? 0 : 1);
        QCOMPARE(env.count("bookingslip"), removed ? 0 : 1);
        QCOMPARE(env.count("customer"), removed ? 0 : 1);
    }

    // Removing a slip takes every booking that used it with all of its slip links, so no link is
    // left pointing at a deleted booking; a customer goes only when no booking of theirs is left.
    void removalLeavesNoOrphansAndKeepsCustomersWithOtherBookings() {
        TestEnv env;
        const qint64 a = env.addSlip("A1");
        const qint64 b = env.addSlip("B1");
        const qint64 c = env.addSlip("C1");
        const qint64 only = env.addCustomer("Only", "Here");
        const qint64 regular = env.addCustomer("Reg", "Ular");
        const qint64 twice = env.addCustomer("Two", "Times");
        // Removing A1 deletes four bookings: Only's, Regular's first, and both of Twice's. Their
        // links to B1 and C1 go too. Only kept remains, with its one C1 link, so Regular is the
        // only customer left.
        env.addBooking(only, dt("2026-06-01 09:00:00"), dt("2026-06-03 14:00:00"), {a, b});
        env.addBooking(regular, dt("2026-06-05 09:00:00"), dt("2026-06-06 14:00:00"), {a});
        const qint64 kept = env.addBooking(regular, dt("2026-07-05 09:00:00"), dt("2026-07-06 14:00:00"), {c});
        env.addBooking(twice, dt("2026-06-08 09:00:00"), dt("2026-06-09 14:00:00"), {a});
        env.addBooking(twice, dt("2026-06-10 09:00:00"), dt("2026-06-11 14:00:00"), {a, c});
        frmMain& main = env.startMain();
        Modal::enqueue([&](QDialog& d) {
            QCOMPARE(items(d), QStringList({"A1 (is booked)", "B1 (is booked)", "C1 (is booked)"}));
            select(d, "A1 (is booked)");
            MessageBox::setNextAnswer(MessageBox::Yes);
            click(d, "cmdRemove");
            click(d, "cmdOk");
        });
        main.ConfigureSlips();
        QCOMPARE(env.count("slip"), 2);
        QCOMPARE(env.column("SELECT id FROM booking"), QStringList{QString::number(kept)});
        // No link may remain that points at a deleted booking.
        QCOMPARE(
            env.db().scalar("SELECT count(*) FROM bookingslip WHERE BookingID NOT IN (SELECT id FROM booking)").toInt(),
            0);
        QCOMPARE(env.count("bookingslip"), 1);
        QCOMPARE(env.column("SELECT ID FROM customer"), QStringList{QString::number(regular)});
        // B1 is free again, so the next look at the list shows it without the mark.
        Modal::enqueue([&](QDialog& d) {
            QCOMPARE(items(d), QStringList({"B1", "C1 (is booked)"}));
            click(d, "cmdCancel");
        });
        main.ConfigureSlips();
    }

    // A statement that fails during OK undoes the whole OK and keeps the dialog and its list.
    void failureDuringOkChangesNothing() {
        TestEnv env;
        const qint64 a = env.addSlip("A1");
        env.addBooking(env.addCustomer("Ann", "Lee"), dt("2026-06-15 09:00:00"), dt("2026-06-16 14:00:00"), {a});
        // Every DELETE on slip fails with "disk trouble", so OK fails partway through, after the
        // NEW insert has been attempted.
        env.failWrites("DELETE", "slip", "disk trouble");
        frmMain& main = env.startMain();
        bool stillOpen = false;
        Modal::enqueue([&](QDialog& d) {
            add(d, "NEW");
            select(d, "A1 (is booked)");
            MessageBox::setNextAnswer(MessageBox::Yes);
            click(d, "cmdRemove");
            click(d, "cmdOk");
            stillOpen = d.isVisible();
            // After the failed OK, the working list still shows NEW and no A1, as it did before
            // OK.
            QCOMPARE(items(d), QStringList{"NEW"});
            click(d, "cmdCancel");
        });
        main.ConfigureSlips();
        QVERIFY(stillOpen);
        // Two messages: the booked-slip question, then the Critical error carrying the failure
        // text.
        QCOMPARE(MessageBox::log().size(), 2);
        QCOMPARE(MessageBox::log().at(1).icon, MessageBox::Critical);
        QVERIFY(MessageBox::log().at(1).text.contains("disk trouble"));
        // Only A1 remains, as created (10 by 4, NULL notes), and there is no NEW row: the insert
        // was undone along with the delete.
        QCOMPARE(slipRows(env), QStringList{"A1|0|0|10|4|NULL"});
        QCOMPARE(env.count("booking"), 1);
        QCOMPARE(env.count("bookingslip"), 1);
        QCOMPARE(env.count("customer"), 1);
    }

    // DeleteSlip(2) on the three-entry working list A, B, C must take out B and close the gap, so
    // C follows A.
    void deleteSlipClosesUpTheWorkingList() {
        TestEnv env;
        for (const char* name : {"A", "B", "C"})
            env.addSlip(name);
        frmConfigSlips dialog(env.context());
        env.db();
        dialog.Setup();
        dialog.DeleteSlip(2);
        QCOMPARE(dialog.entries().size(), 2);
        QCOMPARE(dialog.entries().at(0).name, QString("A"));
        QCOMPARE(dialog.entries().at(1).name, QString("C"));
    }
};
BW_TEST(SlipConfigTests)
#include "SlipConfigTests.moc"
