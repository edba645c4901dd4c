/*
 * Qt Test cases for the slips step of the booking wizard: which slips a stay may use, how the grid
 * shows and toggles them, and what gets saved. Each test builds a fresh TestEnv database and fixes
 * Clock's current time. It then adds slips, customers and bookings, and drives the wizard through
 * WizardDriver with next, back, setStay and clickSlip. It checks both the grid and the booking and
 * bookingslip rows. Several tests compare SlipAvailability::listFreeSlips with the single-slip
 * IsSlipAvailable. MessageBox::log and texts record dialogs, so tests can assert their text and
 * icon.
 */
#include "WizardDriver.h"

#include "booking/SlipAvailability.h"
#include "platform/Clock.h"
#include "platform/ui/MessageBox.h"
#include "support/TestEngine.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"

#include <QHeaderView>
#include <QTest>

// The slips step: which slips a stay may use, and selecting them in the grid.
class SlipSelectionTests : public QObject {
    Q_OBJECT
private slots:

    // Another booking holds slip A from 10 April 09:00 to 12 April 14:00.
    void freeSlipsForStay_data() {
        // Each row gives a candidate stay and whether slip A must be free for it, given the other
        // booking's hold.
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<QDateTime>("to");
        QTest::addColumn<bool>("aFree");
        QTest::newRow("arrival inside the other stay")
            << dt("2003-04-12 09:00:00") << dt("2003-04-13 14:00:00") << false;
        // Overlap counts both ends inclusively: arriving at 12 April 14:00:00, the other stay's
        // exact departure, still clashes, while 14:00:01 in the next row is free.
        QTest::newRow("arrival at its very departure")
            << dt("2003-04-12 14:00:00") << dt("2003-04-13 14:00:00") << false;
        QTest::newRow("arrival one second after it") << dt("2003-04-12 14:00:01") << dt("2003-04-13 14:00:00") << true;
        // Departing at 10 April 09:00:00, the other stay's exact arrival, clashes; 08:59:59 two
        // rows down is free.
        QTest::newRow("departure at its very arrival")
            << dt("2003-04-09 09:00:00") << dt("2003-04-10 09:00:00") << false;
        QTest::newRow("departure one second before") << dt("2003-04-09 09:00:00") << dt("2003-04-10 08:59:59") << true;
        // The candidate stay covers the other one entirely, so neither endpoint of the candidate
        // falls inside it.
        QTest::newRow("other stay wholly inside") << dt("2003-04-01 09:00:00") << dt("2003-04-30 14:00:00") << false;
        QTest::newRow("wholly inside the other stay")
            << dt("2003-04-11 00:00:00") << dt("2003-04-11 12:00:00") << false;
        QTest::newRow("nobody's stay") << dt("2003-04-05 09:00:00") << dt("2003-04-06 14:00:00") << true;
    }
    void freeSlipsForStay() {
        QFETCH(QDateTime, from);
        QFETCH(QDateTime, to);
        QFETCH(bool, aFree);
        // A fresh environment per data row keeps bookings from one row out of the next.
        TestEnv env;
        Clock::setNow(dt("2003-04-01 10:00:00"));
        const qint64 a = env.addSlip("A");
        env.addSlip("B");
        const qint64 other =
            env.addBooking(env.addCustomer("Ann", "Lee"), dt("2003-04-10 09:00:00"), dt("2003-04-12 14:00:00"), {a});
        WizardDriver wizard = startWizard(env);
        // The wizard already has a booking id on the dates step, so it is read before next() saves
        // the stay.
        const qint64 id = wizard.wizard().bookingId();
        wizard.setStay(from, to);
        // Leaving the dates step stores the stay, checked below in the stored text format, and
        // fills the slip list.
        wizard.next();

        QCOMPARE(env.db().scalar("SELECT FromDate FROM booking WHERE id = ?", {id}).toString(),
                 from.toString("yyyy-MM-dd HH:mm:ss"));
        QCOMPARE(wizard.listed(), (aFree ? QStringList{"A", "B"} : QStringList{"B"}));
        // IsSlipAvailable leaves out the booking whose id it is given, so here A's answer depends
        // only on the other booking.
        QCOMPARE(SlipAvailability::IsSlipAvailable(env.db(), id, a, from, to), aFree);
        // The other booking never blocks itself.
        QVERIFY(SlipAvailability::IsSlipAvailable(env.db(), other, a, from, to));
    }

    // Editing a booking lists its own slips selected although its stay overlaps itself; going
    // Back to the dates and on again keeps them, and saving stores each slip once.
    void ownSlipsWhenEditing() {
        TestEnv env;
        Clock::setNow(dt("2003-04-01 10:00:00"));
        const qint64 a = env.addSlip("A"), b = env.addSlip("B");
        env.addSlip("C");
        const qint64 id =
            env.addBooking(env.addCustomer("Ann", "Lee"), dt("2003-04-10 09:00:00"), dt("2003-04-12 14:00:00"), {a, b});
        frmMain& main = env.startMain();
        WizardDriver wizard(main);
        // EditBooking opens the wizard on the dates step filled from the stored booking, seen
        // through dtFromDate.
        main.EditBooking(id);
        QCOMPARE(wizard.find<QDateEdit>("dtFromDate")->date(), QDate(2003, 4, 10));
        wizard.next();
        // A and B are listed although the booking's own stay holds them, because a booking never
        // blocks itself.
        QCOMPARE(wizard.listed(), (QStringList{"A", "B", "C"}));
        QCOMPARE(wizard.selected(), (QStringList{"A", "B"}));
        // Back returns to step 0; coming forward again must rebuild the list without losing the
        // selection.
        wizard.back();
        QCOMPARE(wizard.wizard().currentStep(), 0);
        wizard.next();
        QCOMPARE(wizard.selected(), (QStringList{"A", "B"}));
        wizard.next();
        // Two rows, not four, show that passing the slips step twice does not store the slips
        // again.
        QCOMPARE(env.db().scalar("SELECT count(*) FROM bookingslip WHERE bookingid = ?", {id}).toInt(), 2);
        // group_concat over a subquery sorted by slipid yields the ids joined by a comma in
        // ascending order.
        QCOMPARE(env.db()
                     .scalar("SELECT group_concat(slipid) FROM (SELECT slipid FROM bookingslip WHERE bookingid = ? "
                             "ORDER BY slipid) AS s",
                             {id})
                     .toString(),
                 QString("%1,%2").arg(a).arg(b));
    }

    void clickTogglesRowAndSavesSelection() {
        TestEnv env;
        Clock::setNow(dt("2003-04-01 10:00:00"));
        env.addSlip("A");
        const qint64 b = env.addSlip("B");
        // Old rows may hold no yes/no value at all.
        env.db().exec("UPDATE slip SET israilslip = NULL, haspower = NULL, notes = 'north pontoon' WHERE name = 'B'");
        WizardDriver wizard = startWizard(env);
        wizard.next();

        SlipGridModel* model = wizard.slips();
        const int row = wizard.rowOf("B");
        QCOMPARE(model->index(row, SlipGridModel::RailSlip).data().toString(), QString("No"));
        QCOMPARE(model->index(row, SlipGridModel::Power).data().toString(), QString("No"));
        QCOMPARE(model->index(row, SlipGridModel::Length).data().toString(), QString("10"));
        QCOMPARE(model->index(row, SlipGridModel::Notes).data().toString(), QString("north pontoon"));
        QCOMPARE(model->headerData(SlipGridModel::Notes, Qt::Horizontal, Qt::DisplayRole).toString(), QString("Notes"));
        // Row height is 600 units of 1/1440 inch converted to pixels: at 96 dpi, 600 * 96 / 1440 =
        // 40.
        QCOMPARE(wizard.grid()->verticalHeader()->defaultSectionSize(),
                 qRound(600 * wizard.grid()->logicalDpiY() / 1440.0));

        // A click on the header changes nothing.
        QHeaderView* header = wizard.grid()->horizontalHeader();
        // Clicks 5 pixels into the first header section; a header click must not select any row.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionPosition(0) + 5, 5));
        QVERIFY(wizard.selected().isEmpty());

        wizard.clickSlip("B");
        QCOMPARE(wizard.selected(), QStringList{"B"});
        const QColor highlight = wizard.grid()->palette().color(QPalette::Active, QPalette::Highlight);
        // A selected row paints every cell, Notes included, in the active highlight colour with
        // white text.
        QCOMPARE(model->index(row, SlipGridModel::Notes).data(Qt::BackgroundRole).value<QColor>(), highlight);
        QCOMPARE(model->index(row, SlipGridModel::Notes).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
        // A second click on the same row deselects it and its background returns to white.
        wizard.clickSlip("B");
        QVERIFY(wizard.selected().isEmpty());
        QCOMPARE(model->index(row, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
        // A third click selects B again, so the save below stores it.
        wizard.clickSlip("B");

        wizard.next();
        const qint64 id = wizard.wizard().bookingId();
        // With one bookingslip row, group_concat returns that single id, which converts directly
        // to B's id.
        QCOMPARE(env.db().scalar("SELECT group_concat(slipid) FROM bookingslip WHERE bookingid = ?", {id}).toLongLong(),
                 b);
        // Back to the slips and on with nothing selected removes them all.
        wizard.back();
        // Clicking B again deselects it, leaving nothing selected before Next.
        wizard.clickSlip("B");
        wizard.next();
        QCOMPARE(env.db().scalar("SELECT count(*) FROM bookingslip WHERE bookingid = ?", {id}).toInt(), 0);
        // None of these steps may show a dialog.
        QVERIFY(MessageBox::log().isEmpty());
    }

    // Two rows of one slip can only come from a damaged list; the second is refused.
    void sameSlipTwiceIsRefused() {
        TestEnv env;
        Clock::setNow(dt("2003-04-01 10:00:00"));
        frmMain& main = env.startMain();
        WizardDriver wizard(main);
        // The rows are built in memory and set into the model directly, bypassing the database;
        // both carry id 7 and only the first is selected.
        FreeSlip slip;
        slip.id = 7;
        slip.name = "A";
        slip.selected = true;
        FreeSlip copy = slip;
        copy.selected = false;
        wizard.slips()->setSlips({slip, copy});
        // toggleRow returns false when it refuses, and row 1 stays unselected.
        QVERIFY(!wizard.grid()->toggleRow(1));
        QVERIFY(!wizard.slips()->isSelected(1));
        QCOMPARE(MessageBox::texts(),
                 QStringList{"This slip has already been selected in this reservation and can not be selected again."});
        // The refusal is shown as a critical message, not an informational one.
        QCOMPARE(MessageBox::log().first().icon, MessageBox::Critical);
    }

    void noFreeSlips_data() {
        // Two routes to an empty list: the marina has no slips, or every slip is held.
        QTest::addColumn<bool>("anySlips");
        QTest::newRow("no slips at all") << false;
        QTest::newRow("every slip taken") << true;
    }
    void noFreeSlips() {
        QFETCH(bool, anySlips);
        TestEnv env;
        Clock::setNow(dt("2003-04-01 10:00:00"));
        if (anySlips) {
            const qint64 a = env.addSlip("A");
            // The only slip is held from 1 March to 1 May, a span the wizard's stay is expected to
            // clash with.
            env.addBooking(0, dt("2003-03-01 09:00:00"), dt("2003-05-01 14:00:00"), {a});
        }
        WizardDriver wizard = startWizard(env);
        wizard.next();
        QCOMPARE(wizard.slips()->rowCount(), 0);
        // Next is disabled while Back stays enabled, so the user can only return and change the
        // dates.
        QVERIFY(!wizard.button("cmdNext")->isEnabled());
        QVERIFY(wizard.button("cmdBack")->isEnabled());
        QCOMPARE(
            MessageBox::texts(),
            QStringList{"No slips are available for the booking dates entered. Go back to the previous step and "
                        "change the Arrival/Departure dates. To see what dates are available click View Calendar."});
        // The empty list is reported with an information icon.
        QCOMPARE(MessageBox::log().first().icon, MessageBox::Information);
    }

    // Changing the stay of a booking drops, in the same save, the slips that another booking
    // holds during the new stay; the others stay with the booking.
    void newDatesDropClashingSlips() {
        TestEnv env;
        Clock::setNow(dt("2003-04-01 10:00:00"));
        const qint64 a = env.addSlip("A"), b = env.addSlip("B");
        const qint64 customer = env.addCustomer("Ann", "Lee");
        // The other booking holds A from 10 to 12 April; the edited booking below holds A and B
        // from 20 to 22 April.
        env.addBooking(customer, dt("2003-04-10 09:00:00"), dt("2003-04-12 14:00:00"), {a});
        const qint64 id = env.addBooking(customer, dt("2003-04-20 09:00:00"), dt("2003-04-22 14:00:00"), {a, b});
        frmMain& main = env.startMain();
        WizardDriver wizard(main);
        main.EditBooking(id);
        // The new stay, 11 to 13 April, overlaps the other booking's hold on A but leaves B free.
        wizard.setStay(dt("2003-04-11 09:00:00"), dt("2003-04-13 14:00:00"));
        wizard.next();
        // A is already removed from the database when the dates step is left, before any slip step
        // choice.
        QCOMPARE(env.db().scalar("SELECT group_concat(slipid) FROM bookingslip WHERE bookingid = ?", {id}).toLongLong(),
                 b);
        QCOMPARE(wizard.listed(), QStringList{"B"});
        QCOMPARE(wizard.selected(), QStringList{"B"});
        // Leaving the wizard here leaves no slip booked twice.
        QCOMPARE(env.db()
                     .scalar("SELECT count(*) FROM bookingslip x JOIN booking bx ON bx.id = x.bookingid"
                             " JOIN bookingslip y ON y.slipid = x.slipid AND y.bookingid > x.bookingid"
                             " JOIN booking iy ON iy.id = y.bookingid"
                             " WHERE bx.fromdate <= iy.todate AND iy.fromdate <= bx.todate")
                     .toInt(),
                 0);
    }

    // The listing and the single check answer alike on a busy marina, including stays that
    // start or end on another's very second.
    void listingAgreesWithSingleCheck() {
        TestEnv env;
        env.allowRuleBreaches(); // random stays may share a slip, as in older files
        Clock::setNow(dt("2003-04-01 10:00:00"));
        QList<qint64> slips;
        for (int i = 0; i < 12; ++i)
            slips << env.addSlip(QString("S%1").arg(i));
        const QDateTime start = dt("2003-04-01 09:00:00");
        for (int i = 0; i < 60; ++i) {
            // Arrivals step by 5 hours over 17 offsets, e.g. i = 4 arrives 20 hours after start.
            const QDateTime from = start.addSecs(qint64(i % 17) * 5 * 3600);
            // Stays last 11 to 55 hours plus 0 to 2 seconds, so some ends fall on odd seconds; i =
            // 4 ends 55 hours and 1 second after arrival.
            const QDateTime to = from.addSecs(qint64(1 + i % 5) * 11 * 3600 + (i % 3));
            // Some old rows run backwards; the rule still applies to them as written.
            if (i % 10 == 3)
                env.addBooking(0, to, from, {slips[i % 12]});
            else
                env.addBooking(0, from, to, {slips[i % 12], slips[(i * 7) % 12]});
        }
        // The booking under test starts holding S0 with a zero-length stay; the loop rewrites its
        // dates each round.
        const qint64 id = env.addBooking(0, start, start, {slips[0]});
        for (int i = 0; i < 40; ++i) {
            // Arrivals step by 7 hours, shifted one second on odd rounds; stays last 9 to 36
            // hours.
            const QDateTime from = start.addSecs(qint64(i) * 7 * 3600 + (i % 2));
            const QDateTime to = from.addSecs(qint64(1 + i % 4) * 9 * 3600);
            env.db().exec("UPDATE booking SET fromdate = ?, todate = ? WHERE id = ?",
                          {from.toString("yyyy-MM-dd HH:mm:ss"), to.toString("yyyy-MM-dd HH:mm:ss"), id});
            QList<FreeSlip> listed;
            // listFreeSlips gets only the database and the id, so it sees the stay just written by
            // the UPDATE.
            QVERIFY(SlipAvailability::listFreeSlips(env.db(), id, &listed));
            QSet<qint64> free;
            for (const FreeSlip& s : listed)
                free.insert(s.id);
            for (qint64 slip : slips)
                QCOMPARE(free.contains(slip), SlipAvailability::IsSlipAvailable(env.db(), id, slip, from, to));
        }
    }

    // The free list shows each slip's values as a value read through Qt shows them: lengths as the
    // numbers they hold (whole, halves, finer fractions, huge), text and NULL apart.
    void freeSlipValuesAsStored() {
        SKIP_ON_SERVER("values of other types in a column are a file's own");
        TestEnv env;
        env.allowRuleBreaches(); // a negative length, as an older file may hold
        Database& db = env.db();
        // The rows hold whole, half, inexact and negative lengths, very small and huge widths,
        // text in the width column, and NULL and empty names and notes.
        const QList<QVariantList> rows = {{"A1", 12.0, 4.5, "Deep"},
                                          {"A2", 12.5, 0.001, ""},
                                          {"A3", 0.1 + 0.2, 1e21, QVariant()},
                                          {QVariant(), QVariant(), "wide", "x"},
                                          {"", -3.25, 7, "Catamarans"}};
        for (const QVariantList& r : rows)
            QVERIFY(db.insert("slip", {{"name", r[0]}, {"length", r[1]}, {"width", r[2]}, {"notes", r[3]}}));
        // The booking holds no slip, so all five slips must appear, in the same order as the query
        // below.
        const qint64 id = env.addBooking(0, dt("2003-04-01 09:00:00"), dt("2003-04-02 14:00:00"));
        QList<FreeSlip> listed;
        QVERIFY(SlipAvailability::listFreeSlips(db, id, &listed));
        Query q = db.query("SELECT name, length, width, notes FROM slip ORDER BY id");
        int i = 0;
        while (q.next()) {
            QVERIFY(i < listed.size());
            const FreeSlip& s = listed.at(i++);
            // shown gives a null QString for NULL, otherwise the value's toString.
            const auto shown = [&q](int c) { return q.value(c).isNull() ? QString() : q.value(c).toString(); };
            QCOMPARE(s.name, shown(0));
            // Name and notes must keep NULL apart from an empty string, which the value comparison
            // alone would not tell.
            QCOMPARE(s.name.isNull(), q.value(0).isNull());
            QCOMPARE(s.length, shown(1));
            QCOMPARE(s.width, shown(2));
            QCOMPARE(s.notes, shown(3));
            QCOMPARE(s.notes.isNull(), q.value(3).isNull());
        }
        // Equal counts show that the listing has no extra rows beyond those in the table.
        QCOMPARE(i, listed.size());
        // 0.1 + 0.2 is the double 0.30000000000000004, and it appears in full rather than rounded
        // to 0.3.
        QCOMPARE(listed.at(2).length, QString("0.30000000000000004"));
    }
};
BW_TEST(SlipSelectionTests)
#include "SlipSelectionTests.moc"
