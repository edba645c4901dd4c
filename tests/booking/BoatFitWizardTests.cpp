/*
 * Drives the booking wizard end to end against a fresh test database to check how a boat's
 * measures decide which slips the slips step lists, when a reason is asked for a slip the boat
 * does not fit, and what Confirm, the booking summary and Find Booking show. Pontoon seeds a
 * marina with Roomy, three slips each smaller than Roomy in one measure, and one slip with no
 * measures, and it also creates the customer. The helpers then type or pick the boat, read the Fit
 * column and answer the reason dialog through Modal's queue. Each test steps through the wizard
 * with WizardDriver and compares both the widgets and the database rows. Message boxes and dialogs
 * are answered by queuing the answer before the call that opens them, and MessageBox::log records
 * what was shown.
 */
#include "WizardDriver.h"

#include "boats/BoatStore.h"
#include "data/BoatSchema.h"
#include "platform/Clock.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Modal.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"
#include "views/ui/frmBookingSummary.h"
#include "views/ui/frmFindBooking.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

namespace {
// A marina in feet with the default allowances (no overhang, 0.5 ft beside, 1 ft under the keel):
// each slip admits a boat of at most its length, its width less 0.5 and its depth less 1. In
// metres (unit "m") the same slips in metres with the metric defaults (no overhang, 0.15 m beside,
// 0.3 m under the keel).
struct Pontoon {
    // The test database and settings every helper below writes to; it lives as long as the
    // Pontoon.
    TestEnv env;
    // Set by the constructor to the one customer that every boat and booking of the tests belongs
    // to.
    qint64 customer = 0;

    // Fixes the clock first, so holds and bookings made later are all judged against the same
    // moment. Slips are added in the order Roomy, Short, Narrow, Shallow, Unmeasured, which is the
    // order the show-all list is expected in.
    explicit Pontoon(const QString& unit = "ft") {
        Clock::setNow(dt("2003-04-11 10:30:00"));
        // With the three allowance rows deleted, the metre rows of slipsThatFit pass only at the
        // metric defaults: a 4.15 m beam in a 4.3 m slip (4.3 − 0.15) and a 2.1 m draft in a 2.4 m
        // slip (2.4 − 0.3).
        if (unit == "m") {
            // A book without allowances of its own: the defaults of the unit apply.
            env.db().exec("DELETE FROM marinasetting WHERE Name IN ('FitOverhang', 'FitSideClearance', "
                          "'FitKeelClearance')");
            env.setMarinaSetting("SizeUnit", "m");
            // Metric slips and what each admits: Roomy 12.8 × 4.15 × 2.1, Short 10.7 long, Narrow
            // 12.2 long and 3.55 wide, Shallow 12.5 long and 1.5 deep.
            slip("Roomy", 12.8, 4.3, 2.4);
            slip("Short", 10.7, 4.3, 2.4);
            slip("Narrow", 12.2, 3.7, 2.4);
            slip("Shallow", 12.5, 4.3, 1.8);
        } else {
            // Feet slips and what each admits: Roomy 42 × 13.5 × 7, Short 35 × 13.5 × 7, Narrow 40
            // × 11.5 × 7, Shallow 41 × 13.5 × 5.
            slip("Roomy", 42, 14, 8);
            slip("Short", 35, 14, 8);
            slip("Narrow", 40, 12, 8);
            slip("Shallow", 41, 14, 6);
        }
        // Zero length and width and a null depth give a slip with no measures, so no boat is ever
        // marked as not fitting it, and it is listed last.
        slip("Unmeasured", 0, 0, {});
        // The customer's Boat Name column is filled, but no boat record exists until boat() saves
        // one.
        customer = env.addCustomer("Ann", "Lee", {{"BoatName", "Wind Dancer"}});
    }
    // Sets the depth only when one is given; an invalid QVariant leaves the Depth column as
    // addSlip wrote it.
    qint64 slip(const QString& name, double length, double width, const QVariant& depth) {
        const qint64 id = env.addSlip(name, length, width);
        if (depth.isValid())
            env.db().exec("UPDATE slip SET Depth = ? WHERE id = ?", {depth, id});
        return id;
    }
    // Pontoon's slip names are unique, so the single matching row is the slip.
    qint64 slipId(const QString& name) {
        return env.db().scalar("SELECT id FROM slip WHERE name = ?", {name}).toLongLong();
    }
    // A default expiry is a null QDate; the "not known" row of insuranceWarning relies on such a
    // boat raising no warning. A failed save ends the run with qFatal, since nothing after it
    // could mean anything without the boat. The id returned is the one the save left in the
    // record.
    qint64 boat(const QString& name, double loa, double beam, double draft, const QDate& expiry = {}) {
        BoatRecord b;
        b.customerId = customer;
        b.name = name;
        b.loa = loa;
        b.beam = beam;
        b.draft = draft;
        b.insuranceExpiry = expiry;
        QString error;
        if (!BoatStore::save(env.db(), &b, &error))
            qFatal("boat not saved: %s", qPrintable(error));
        return b.id;
    }
};

// The box must be visible, which it is only once the booking has a customer; slipsThatFit checks
// that it is hidden on a new booking. findData gives -1 for an id not listed, and the check also
// refuses index 0, so the boat must be found past the first entry.
void pickBoat(const WizardDriver& wizard, qint64 boatId) {
    auto* boats = wizard.find<QComboBox>("cboBoat");
    QVERIFY(boats->isVisible());
    const int index = boats->findData(boatId);
    QVERIFY(index > 0);
    boats->setCurrentIndex(index);
}

// An empty string leaves that measure unknown; text that is not a number is refused on Next (see
// measuresMustBeNumbers).
void typeMeasures(const WizardDriver& wizard, const QString& loa, const QString& beam, const QString& draft) {
    wizard.box("txtBoatLOA")->setText(loa);
    wizard.box("txtBoatBeam")->setText(beam);
    wizard.box("txtBoatDraft")->setText(draft);
}

// The Fit column of every slip listed that the boat does not fit, as "name: reason".
QStringList marked(const WizardDriver& wizard) {
    QStringList lines;
    SlipGridModel* model = wizard.slips();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QString fit = model->index(row, SlipGridModel::Fit).data().toString();
        // An empty Fit cell means the boat fits that slip or the slip has no measures, so such
        // rows are left out; with only fitting slips shown the result is empty.
        if (!fit.isEmpty())
            lines << model->index(row, SlipGridModel::Name).data().toString() + ": " + fit;
    }
    return lines;
}

// Answers the reason dialog: the reason offered is checked, then `reason` typed and OK pressed
// (an empty reason leaves OK disabled and cancels).
void answerReason(const QString& offered, const QString& reason, QString* misfits = nullptr) {
    // Queues the answer for the next modal dialog instead of waiting on it, so the call that opens
    // it, Next on the slips step, runs straight through. `offered` is the reason already stored,
    // or empty the first time the reason is asked.
    Modal::enqueue([offered, reason, misfits](QDialog& dialog) {
        QCOMPARE(dialog.objectName(), QString("frmFitReason"));
        auto* box = dialog.findChild<QLineEdit*>("txtFitReason");
        auto* ok = dialog.findChild<QPushButton*>("cmdOk");
        QVERIFY(box && ok);
        QCOMPARE(box->text(), offered);
        if (misfits)
            *misfits = dialog.findChild<QLabel*>("lblMisfits")->text();
        // A reason made only of blanks must leave OK disabled, so the stored reason is never
        // whitespace; this is checked before the real answer is typed.
        box->setText("   ");
        QVERIFY(!ok->isEnabled());
        // An empty `reason` stands for the operator giving up: the dialog is rejected and the slip
        // is not linked.
        if (reason.isEmpty()) {
            dialog.reject();
            return;
        }
        box->setText(reason);
        QVERIFY(ok->isEnabled());
        ok->click();
    });
}
} // namespace

// The boat on the wizard's first step, the slips it fits on the second, the reason for a slip it
// does not fit, and the boat at Confirm.
class BoatFitWizardTests : public QObject {
    Q_OBJECT
private slots:
    void slipsThatFit_data() {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("loa");
        QTest::addColumn<QString>("beam");
        QTest::addColumn<QString>("draft");
        QTest::addColumn<QStringList>("listed");
        // The first row puts each measure exactly at a limit: 40 ≤ 42, 13.5 ≤ 14 − 0.5 and 7 ≤ 8 −
        // 1 let Roomy take it. Short's 35 ft, Narrow's 11.5 ft beam limit and Shallow's 5 ft draft
        // limit each fail once.
        QTest::addColumn<QStringList>("misfits");
        // The unmeasured slip never blocks; the closest fit comes first, the unknown last.
        QTest::newRow("at every limit") << "ft"
                                        << "40"
                                        << "13.5"
                                        << "7" << QStringList{"Roomy", "Unmeasured"}
                                        << QStringList{"Short: too long", "Narrow: too wide", "Shallow: too shallow"};
        // 38 ft is too long only for Short's 35. The rest come by least spare length: Narrow 2,
        // Shallow 3, Roomy 4, then the unmeasured slip.
        QTest::newRow("too long for one")
            << "ft"
            << "38"
            << ""
            << "" << QStringList{"Narrow", "Shallow", "Roomy", "Unmeasured"} << QStringList{"Short: too long"};
        // A 12 ft beam exceeds Narrow's 12 − 0.5 = 11.5. The other three slips each leave 1.5 ft
        // spare and are expected in the order Pontoon added them.
        QTest::newRow("too wide for one")
            << "ft"
            << ""
            << "12"
            << "" << QStringList{"Roomy", "Short", "Shallow", "Unmeasured"} << QStringList{"Narrow: too wide"};
        // A 6 ft draft exceeds Shallow's 6 − 1 = 5, while the other slips admit 7.
        QTest::newRow("too shallow for one")
            << "ft"
            << ""
            << ""
            << "6" << QStringList{"Roomy", "Short", "Narrow", "Unmeasured"} << QStringList{"Shallow: too shallow"};
        // Reasons join with ", ", length before depth. Roomy's 42 ft takes 41.5, but its 7 ft
        // draft limit does not take 7.5, and every other measured slip fails both, so only the
        // unmeasured slip is listed.
        QTest::newRow("too long and too deep")
            << "ft"
            << "41.5"
            << ""
            << "7.5" << QStringList{"Unmeasured"}
            << QStringList{"Roomy: too shallow", "Short: too long, too shallow", "Narrow: too long, too shallow",
                           "Shallow: too long, too shallow"};
        // With nothing typed no slip is marked, and the list keeps the order the slips were added.
        QTest::newRow("unknown") << "ft"
                                 << ""
                                 << ""
                                 << "" << QStringList{"Roomy", "Short", "Narrow", "Shallow", "Unmeasured"}
                                 << QStringList{};
        // In metres each measure at its limit fits and a centimetre more does not: the metric
        // allowances apply, not the feet ones.
        QTest::newRow("m: length at the limit")
            << "m"
            << "12.2"
            << ""
            << "" << QStringList{"Narrow", "Shallow", "Roomy", "Unmeasured"} << QStringList{"Short: too long"};
        // One centimetre past Narrow's 12.2 m drops it; Shallow (12.5) and Roomy (12.8) still take
        // the boat.
        QTest::newRow("m: just too long") << "m"
                                          << "12.21"
                                          << ""
                                          << "" << QStringList{"Shallow", "Roomy", "Unmeasured"}
                                          << QStringList{"Short: too long", "Narrow: too long"};
        // 4.15 is exactly 4.3 − 0.15; Narrow admits only 3.7 − 0.15 = 3.55.
        QTest::newRow("m: beam at the limit")
            << "m"
            << ""
            << "4.15"
            << "" << QStringList{"Roomy", "Short", "Shallow", "Unmeasured"} << QStringList{"Narrow: too wide"};
        // No measured slip is wider than 4.3, so a 4.16 beam fits none of them.
        QTest::newRow("m: just too wide")
            << "m"
            << ""
            << "4.16"
            << "" << QStringList{"Unmeasured"}
            << QStringList{"Roomy: too wide", "Short: too wide", "Narrow: too wide", "Shallow: too wide"};
        // 2.1 is exactly 2.4 − 0.3; Shallow admits only 1.8 − 0.3 = 1.5.
        QTest::newRow("m: draft at the limit")
            << "m"
            << ""
            << ""
            << "2.1" << QStringList{"Roomy", "Short", "Narrow", "Unmeasured"} << QStringList{"Shallow: too shallow"};
        // 2.11 is past the deepest limit of 2.1, so every measured slip is too shallow.
        QTest::newRow("m: just too deep")
            << "m"
            << ""
            << ""
            << "2.11" << QStringList{"Unmeasured"}
            << QStringList{"Roomy: too shallow", "Short: too shallow", "Narrow: too shallow", "Shallow: too shallow"};
    }
    void slipsThatFit() {
        QFETCH(QString, unit);
        QFETCH(QString, loa);
        QFETCH(QString, beam);
        QFETCH(QString, draft);
        QFETCH(QStringList, listed);
        QFETCH(QStringList, misfits);
        Pontoon p(unit);
        WizardDriver wizard = startWizard(p.env);
        // No customer yet: the measures are typed.
        QVERIFY(wizard.find<QComboBox>("cboBoat")->isHidden());
        typeMeasures(wizard, loa, beam, draft);
        // Next stores the measures and moves to the slips step, which by default lists only the
        // slips the boat fits.
        wizard.next();
        QCOMPARE(wizard.wizard().currentStep(), 1);
        QCOMPARE(wizard.listed(), listed);
        // Fit text is written only for slips the boat does not fit, so with the filter on, every
        // Fit cell must be blank.
        QVERIFY(marked(wizard).isEmpty());

        // Show all lists every slip in the order added and marks the misfits; turning it off must
        // give back the same filtered list.
        auto* all = wizard.find<QCheckBox>("chkShowAllSlips");
        all->setChecked(true);
        QCOMPARE(wizard.listed(), QStringList({"Roomy", "Short", "Narrow", "Shallow", "Unmeasured"}));
        QCOMPARE(marked(wizard), misfits);
        all->setChecked(false);
        QCOMPARE(wizard.listed(), listed);
        // No row, not even one with unknown measures, may raise a message.
        QVERIFY(MessageBox::log().isEmpty());
    }

    void measuresMustBeNumbers() {
        Pontoon p;
        WizardDriver wizard = startWizard(p.env);
        // "wide" is not a number, so Next must show a message, answered Ok in advance because it
        // is modal, and the wizard stays on step 0.
        typeMeasures(wizard, "40", "wide", "");
        MessageBox::setNextAnswer(MessageBox::Ok);
        wizard.next();
        QCOMPARE(wizard.wizard().currentStep(), 0);
        QVERIFY2(MessageBox::texts().value(0).startsWith("Beam must be a number"),
                 qPrintable(MessageBox::texts().value(0)));
    }

    // The customer's boats could not be read: the operator is told, and the step is not saved as
    // "no boat".
    void failedReadOfTheBoatsIsShown() {
        Pontoon p;
        const qint64 id = p.env.addBooking(p.customer, dt("2003-05-01 09:00:00"), dt("2003-05-03 14:00:00"));
        frmMain& main = p.env.startMain();
        // The table is renamed after the main window has started, so only the read made when the
        // booking is opened fails.
        QVERIFY(p.env.db().exec("ALTER TABLE boat RENAME TO boat_gone"));
        // Answered in advance, because the message opens inside EditBooking.
        MessageBox::setNextAnswer(MessageBox::Ok);
        main.EditBooking(id);
        WizardDriver wizard(main);
        QCOMPARE(MessageBox::log().size(), 1);
        QVERIFY2(MessageBox::texts().first().startsWith("The booking could not be read."),
                 qPrintable(MessageBox::texts().first()));
        QVERIFY(!wizard.button("cmdNext")->isEnabled());
    }

    // A booking being changed offers its customer's boats; a slip the boat does not fit asks for
    // the reason, which the book holds before the slip is linked.
    void reasonIsAskedAndStored() {
        Pontoon p;
        // 40 × 13 × 6 fits only Roomy among the measured slips: Short is too short, Narrow's 11.5
        // beam limit too narrow and Shallow's 5 ft draft limit too shallow.
        const qint64 boat = p.boat("Sea Breeze", 40, 13, 6);
        const qint64 id = p.env.addBooking(p.customer, dt("2003-05-01 09:00:00"), dt("2003-05-03 14:00:00"));
        frmMain& main = p.env.startMain();
        main.EditBooking(id);
        WizardDriver wizard(main);
        pickBoat(wizard, boat);
        // Picking a boat copies its measures into the boxes and locks them, so the boat's record
        // decides the fit, not typed text.
        QCOMPARE(wizard.box("txtBoatLOA")->text(), QString("40"));
        QVERIFY(wizard.box("txtBoatLOA")->isReadOnly());
        wizard.next();
        // Leaving step 0 has already linked the boat to the booking.
        QCOMPARE(p.env.db().scalar("SELECT BoatID FROM booking WHERE id = ?", {id}).toLongLong(), boat);
        QVERIFY(wizard.rowOf("Short") < 0);
        wizard.find<QCheckBox>("chkShowAllSlips")->setChecked(true);
        // Clicking a misfit only ticks it. The reason dialog opens when Next saves the slips,
        // which is why each answer below is queued before wizard.next().
        wizard.clickSlip("Short");

        // Cancelled: nothing is linked, the step stays.
        answerReason("", "");
        wizard.next();
        QCOMPARE(wizard.wizard().currentStep(), 1);
        QCOMPARE(p.env.count("bookingslip"), 0);

        QString misfits;
        // The blanks around the answer are dropped before the reason is stored, as the comparison
        // below shows.
        answerReason("", "  owner's request, fenders doubled ", &misfits);
        wizard.next();
        // The dialog's misfits label names the slip and why it fails.
        QVERIFY(misfits.contains("Short: too long"));
        QCOMPARE(wizard.wizard().currentStep(), 2);
        QCOMPARE(p.env.db().scalar("SELECT FitOverride FROM booking WHERE id = ?", {id}).toString(),
                 QString("owner's request, fenders doubled"));
        QCOMPARE(p.env.db().scalar("SELECT SlipID FROM bookingslip WHERE BookingID = ?", {id}).toLongLong(),
                 p.slipId("Short"));

        // Back on the slips: the slip kept is still listed and ticked; keeping it offers the reason
        // stored.
        wizard.back();
        wizard.find<QCheckBox>("chkShowAllSlips")->setChecked(false);
        QCOMPARE(wizard.selected(), QStringList({"Short"}));
        // The new answer replaces the stored reason rather than adding to it.
        answerReason("owner's request, fenders doubled", "moved next week");
        wizard.next();
        QCOMPARE(p.env.db().scalar("SELECT FitOverride FROM booking WHERE id = ?", {id}).toString(),
                 QString("moved next week"));

        // A slip that fits needs no reason, and the one stored goes.
        wizard.back();
        // Short is unticked and Roomy ticked, so the booking no longer holds a misfit. Next asks
        // nothing, and FitOverride becomes an empty string.
        wizard.clickSlip("Short");
        wizard.clickSlip("Roomy");
        wizard.next();
        QCOMPARE(wizard.wizard().currentStep(), 2);
        QCOMPARE(p.env.db().scalar("SELECT FitOverride FROM booking WHERE id = ?", {id}).toString(), QString(""));
        // No queued answer is left unused, and no dialog opened without one.
        QCOMPARE(Modal::pending(), 0);
        QCOMPARE(Modal::unexpectedCount(), 0);
    }

    // The list was read before another desk changed the boat: the book refuses the link, and the
    // operator reads why.
    void refusalOfTheBookIsShown() {
        Pontoon p;
        const qint64 boat = p.boat("Sea Breeze", 40, 13, 6);
        const qint64 id = p.env.addBooking(p.customer, dt("2003-05-01 09:00:00"), dt("2003-05-03 14:00:00"));
        frmMain& main = p.env.startMain();
        main.EditBooking(id);
        WizardDriver wizard(main);
        pickBoat(wizard, boat);
        wizard.next();
        wizard.clickSlip("Roomy");
        // The list was judged on 40 ft. Lengthening the boat to 50 ft behind the wizard puts it
        // past Roomy's 42, so the save finds the link refused, and its message carries
        // BoatSchema::kMisfitRefusal.
        p.env.db().exec("UPDATE boat SET LOA = 50 WHERE id = ?", {boat});
        MessageBox::setNextAnswer(MessageBox::Ok);
        wizard.next();
        // The refusal keeps the wizard on the slips step and writes no link.
        QCOMPARE(wizard.wizard().currentStep(), 1);
        QCOMPARE(MessageBox::log().size(), 1);
        QVERIFY2(MessageBox::texts().first().startsWith("The booking could not be saved.") &&
                     MessageBox::texts().first().contains(BoatSchema::kMisfitRefusal),
                 qPrintable(MessageBox::texts().first()));
        QCOMPARE(p.env.count("bookingslip"), 0);
    }

    // Measures typed for a booking whose customer is known become a boat of the customer at
    // Confirm, named by the customer step's Boat Name, when the operator wants.
    void typedMeasuresBecomeABoat_data() {
        QTest::addColumn<bool>("save");
        QTest::newRow("saved") << true;
        QTest::newRow("not saved") << false;
    }
    void typedMeasuresBecomeABoat() {
        QFETCH(bool, save);
        Pontoon p;
        WizardDriver wizard = startWizard(p.env);
        // No customer yet; the new booking's id is kept to read its row after Confirm.
        const qint64 id = wizard.wizard().bookingId();
        typeMeasures(wizard, "30", "10.5", "");
        wizard.next();
        // What was typed is still there when the step comes back.
        wizard.back();
        QCOMPARE(wizard.box("txtBoatLOA")->text(), QString("30"));
        QCOMPARE(wizard.box("txtBoatBeam")->text(), QString("10.5"));
        QCOMPARE(wizard.box("txtBoatDraft")->text(), QString(""));
        wizard.next();
        // 30 × 10.5 fits Roomy's 42 × 13.5 limits, so no reason is asked.
        wizard.clickSlip("Roomy");
        wizard.next();
        wizard.box("txtFirstname")->setText("Cy");
        wizard.box("txtLastname")->setText("Moe");
        // Boat Name on the customer step gives the new boat its name, and the Confirm question
        // quotes it.
        wizard.box("txtBoatName")->setText("Kestrel");
        wizard.next();
        QCOMPARE(wizard.wizard().currentStep(), 3);
        // The question is the only message expected. Yes saves the typed measures as a boat of the
        // customer and links it; No leaves BoatID null. Either way the booking is confirmed.
        MessageBox::setNextAnswer(save ? MessageBox::Yes : MessageBox::No);
        wizard.next();
        QCOMPARE(MessageBox::log().size(), 1);
        QVERIFY(MessageBox::texts().first().contains("\"Kestrel\""));
        QCOMPARE(p.env.db().scalar("SELECT State FROM booking WHERE id = ?", {id}).toString(), QString("confirmed"));
        const qint64 customer = p.env.db().scalar("SELECT CustomerID FROM booking WHERE id = ?", {id}).toLongLong();
        QList<BoatRecord> boats;
        QVERIFY(BoatStore::boatsOfCustomer(p.env.db(), customer, &boats));
        QCOMPARE(boats.size(), save ? 1 : 0);
        const QVariant linked = p.env.db().scalar("SELECT BoatID FROM booking WHERE id = ?", {id});
        if (!save) {
            QVERIFY(linked.isNull());
            return;
        }
        QCOMPARE(boats.first().name, QString("Kestrel"));
        QCOMPARE(boats.first().loa, std::optional<double>(30));
        QCOMPARE(boats.first().beam, std::optional<double>(10.5));
        // Draft was left empty, so the boat has no draft at all rather than zero.
        QVERIFY(!boats.first().draft);
        QCOMPARE(linked.toLongLong(), boats.first().id);
    }

    // A policy that ends before the departure warns at Confirm, naming the day; the operator may
    // go on. A policy that covers the departure day, or none known, says nothing.
    void insuranceWarning_data() {
        QTest::addColumn<QDate>("expiry");
        QTest::addColumn<bool>("goOn");
        QTest::addColumn<bool>("warned");
        // Departure is 2003-05-03, and a policy ending 5/2 runs out before it.
        QTest::newRow("ends before, go on") << QDate(2003, 5, 2) << true << true;
        QTest::newRow("ends before, stop") << QDate(2003, 5, 2) << false << true;
        QTest::newRow("ends on the departure day") << QDate(2003, 5, 3) << true << false;
        QTest::newRow("not known") << QDate() << true << false;
    }
    void insuranceWarning() {
        QFETCH(QDate, expiry);
        QFETCH(bool, goOn);
        QFETCH(bool, warned);
        Pontoon p;
        // The booking starts as a hold until 11:00, half an hour after the fixed clock, so Confirm
        // can still turn it into a booking.
        const qint64 boat = p.boat("Sea Breeze", 40, 13, 6, expiry);
        const qint64 id = p.env.addBooking(p.customer, dt("2003-05-01 09:00:00"), dt("2003-05-03 14:00:00"), {},
                                           {{"State", "held"}, {"HeldUntil", "2003-04-11 11:00:00"}});
        frmMain& main = p.env.startMain();
        main.EditBooking(id);
        WizardDriver wizard(main);
        pickBoat(wizard, boat);
        wizard.next();
        wizard.clickSlip("Roomy");
        wizard.next();
        // Past the customer step, which already has the fixture's customer, to Confirm.
        wizard.next();
        QCOMPARE(wizard.wizard().currentStep(), 3);
        // A reply is queued only when the warning is expected; any other message would show in the
        // log count below.
        if (warned)
            MessageBox::setNextAnswer(goOn ? MessageBox::Yes : MessageBox::No);
        wizard.next();
        QCOMPARE(MessageBox::log().size(), warned ? 1 : 0);
        if (warned)
            QVERIFY2(MessageBox::texts().first().contains("Sea Breeze expires on 5/2/2003, before the departure"),
                     qPrintable(MessageBox::texts().first()));
        // No keeps the hold and leaves the wizard on Confirm; Yes confirms the booking, and the
        // wizard returns to step 0.
        QCOMPARE(p.env.db().scalar("SELECT State FROM booking WHERE id = ?", {id}).toString(),
                 QString(goOn ? "confirmed" : "held"));
        QCOMPARE(wizard.wizard().currentStep(), goOn ? 0 : 3);
    }

    // Step 4 shows the booking's boat as the summary does, in the marina's unit, and the reason it
    // is kept in a slip it does not fit; measures typed without a boat show alone.
    void confirmationShowsTheBoat_data() {
        // Each row gives the unit, whether a saved boat is picked or measures typed, the typed
        // measures, the slip chosen, the reason given, and the two Confirm lines expected; an
        // empty line means a hidden label.
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("pick");
        QTest::addColumn<QStringList>("measures");
        QTest::addColumn<QString>("slip");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("boatLine");
        QTest::addColumn<QString>("reasonLine");
        // 40 × 13.5 × 6 is too long for Short's 35 ft, so the reason is asked and repeated on
        // Confirm.
        QTest::newRow("boat, kept with a reason") << "ft" << true << QStringList{} << "Short"
                                                  << "owner's request"
                                                  << "Boat: Sea Breeze, 40 x 13.5 x 6 ft"
                                                  << "Kept in a slip it does not fit: owner's request";
        // 12 × 4 × 2 m fits Roomy's 12.8 × 4.15 × 2.1, and whole numbers show without decimals.
        QTest::newRow("boat that fits") << "m" << true << QStringList{} << "Roomy"
                                        << ""
                                        << "Boat: Sea Breeze, 12 x 4 x 2 m"
                                        << "";
        // Typed measures show without a boat name, and an unknown measure shows as "?".
        QTest::newRow("measures typed") << "ft" << false << QStringList{"30", "10.5", ""} << "Roomy"
                                        << ""
                                        << "Boat: 30 x 10.5 x ? ft"
                                        << "";
        QTest::newRow("measures typed, metres") << "m" << false << QStringList{"", "3.2", "1.75"} << "Roomy"
                                                << ""
                                                << "Boat: ? x 3.2 x 1.75 m"
                                                << "";
        // With no measure and no boat, the boat line is hidden.
        QTest::newRow("nothing known") << "ft" << false << QStringList{"", "", ""} << "Roomy"
                                       << ""
                                       << ""
                                       << "";
    }
    void confirmationShowsTheBoat() {
        QFETCH(QString, unit);
        QFETCH(bool, pick);
        QFETCH(QStringList, measures);
        QFETCH(QString, slip);
        QFETCH(QString, reason);
        QFETCH(QString, boatLine);
        QFETCH(QString, reasonLine);
        Pontoon p(unit);
        // The picked boat is sized for the unit: 40 × 13.5 × 6 ft or 12 × 4 × 2 m.
        const qint64 boat =
            pick ? p.boat("Sea Breeze", unit == "m" ? 12 : 40, unit == "m" ? 4 : 13.5, unit == "m" ? 2 : 6) : 0;
        const qint64 id = p.env.addBooking(p.customer, dt("2003-05-01 09:00:00"), dt("2003-05-03 14:00:00"));
        frmMain& main = p.env.startMain();
        main.EditBooking(id);
        WizardDriver wizard(main);
        if (pick)
            pickBoat(wizard, boat);
        else
            typeMeasures(wizard, measures.value(0), measures.value(1), measures.value(2));
        wizard.next();
        // Show all is turned on so that a misfit such as Short can be clicked.
        wizard.find<QCheckBox>("chkShowAllSlips")->setChecked(true);
        wizard.clickSlip(slip);
        // An answer is queued only for the row that picks a misfit; Modal::pending() at the end
        // shows it was used.
        if (!reason.isEmpty())
            answerReason("", reason);
        wizard.next();
        // The customer step is passed unchanged to reach Confirm.
        wizard.next();
        QCOMPARE(wizard.wizard().currentStep(), 3);
        auto* boatLabel = wizard.find<QLabel>("lblConfirmBoat");
        auto* reasonLabel = wizard.find<QLabel>("lblFitReason");
        QCOMPARE(boatLabel->text(), boatLine);
        QCOMPARE(boatLabel->isHidden(), boatLine.isEmpty());
        QCOMPARE(reasonLabel->text(), reasonLine);
        QCOMPARE(reasonLabel->isHidden(), reasonLine.isEmpty());
        QVERIFY(MessageBox::log().isEmpty());
        QCOMPARE(Modal::pending(), 0);
    }

    // The summary and Find Booking show the boat and the reason; a booking made before boats
    // shows neither.
    void summaryAndFindBookingShowTheBoat() {
        Pontoon p;
        const qint64 boat = p.boat("Sea Breeze", 40, 13.5, 6);
        // The slip, boat and reason are written straight into the booking without the wizard.
        const qint64 kept =
            p.env.addBooking(p.customer, dt("2003-05-01 09:00:00"), dt("2003-05-03 14:00:00"), {p.slipId("Short")},
                             {{"BoatID", boat}, {"FitOverride", "owner's request"}});
        // A booking with no BoatID and no FitOverride, like one made before boats were recorded.
        const qint64 old = p.env.addBooking(p.customer, dt("2003-05-01 10:00:00"), dt("2003-05-02 14:00:00"));

        frmBookingSummary summary(p.env.context(), kept);
        QCOMPARE(summary.findChild<QLabel*>("lblConfirmBoat")->text(), QString("Boat: Sea Breeze, 40 x 13.5 x 6 ft"));
        QCOMPARE(summary.findChild<QLabel*>("lblFitReason")->text(),
                 QString("Kept in a slip it does not fit: owner's request"));
        frmBookingSummary before(p.env.context(), old);
        QVERIFY(before.findChild<QLabel*>("lblConfirmBoat")->isHidden());
        QVERIFY(before.findChild<QLabel*>("lblFitReason")->isHidden());
        // A booking without boat data must still be editable.
        QVERIFY(before.findChild<QPushButton*>("cmdEdit")->isEnabled());

        frmFindBooking find(p.env.context());
        // Both bookings arrive on 5/1, so the search finds two rows; the fourth column joins the
        // boat line and the reason with "; ".
        find.findChild<QDateEdit*>("dtArrive")->setDate(QDate(2003, 5, 1));
        find.findChild<QPushButton*>("cmdOk")->click();
        auto* gres = find.findChild<QTableWidget*>("gres");
        QCOMPARE(gres->rowCount(), 2);
        QCOMPARE(gres->item(0, 3)->text(),
                 QString("Boat: Sea Breeze, 40 x 13.5 x 6 ft; Kept in a slip it does not fit: owner's request"));
        QCOMPARE(gres->item(1, 3)->text(), QString());
        QVERIFY(MessageBox::log().isEmpty());
    }

    // The slips step with every free slip shown, for the documentation. Runs only when asked:
    //   BERTHWISE_BOAT_SHOTS=<output folder> test_booking -class BoatFitWizardTests wizardPicture
    void wizardPicture() {
        const QString out = qEnvironmentVariable("BERTHWISE_BOAT_SHOTS");
        if (out.isEmpty())
            QSKIP("set BERTHWISE_BOAT_SHOTS=<output folder> to take the picture");
        Pontoon p;
        WizardDriver wizard = startWizard(p.env);
        // At Roomy's limits, these measures fail each other measured slip in one way, so the
        // picture shows every kind of mark.
        typeMeasures(wizard, "40", "13.5", "7");
        wizard.next();
        wizard.find<QCheckBox>("chkShowAllSlips")->setChecked(true);
        wizard.clickSlip("Roomy");
        wizard.main().resize(1100, 560);
        wizard.main().show();
        // Events are processed so the resized window is laid out and painted before it is grabbed.
        QApplication::processEvents();
        QVERIFY(wizard.main().grab().save(QDir(out).filePath("wizard-boat-fit.png")));
    }

    // The four steps of the wizard for the README, a customer's boat on a slip it fits. Runs only
    // when asked (under xvfb-run for real window decorations):
    //   BERTHWISE_WIZARD_SHOTS=<output folder> test_booking -class BoatFitWizardTests wizardSteps
    void wizardSteps() {
        const QString out = qEnvironmentVariable("BERTHWISE_WIZARD_SHOTS");
        if (out.isEmpty())
            QSKIP("set BERTHWISE_WIZARD_SHOTS=<output folder> to take the pictures");
        // A separate environment with its own clock and a fuller set of berths, not Pontoon.
        TestEnv env;
        Clock::setNow(dt("2025-03-10 10:00:00"));
        struct Berth {
            const char* name;
            double length, width, depth;
            const char* notes;
        };
        const Berth berths[] = {{"A1", 45, 15, 9, "Faces the prevailing wind"},
                                {"A2", 38, 13.5, 7, "Next to the fuel dock"},
                                {"A3", 42, 14, 6.5, ""},
                                {"A4", 36, 12, 8, ""},
                                {"A5", 50, 16, 10, "Catamarans welcome"},
                                {"A6", 40, 13, 7.5, ""},
                                {"A7", 30, 11, 6, ""}};
        for (const Berth& b : berths) {
            // addSlip takes the name, length and width (and a flag, set true here); depth and
            // notes are then written with one UPDATE.
            const qint64 id = env.addSlip(b.name, b.length, b.width, true);
            env.db().exec("UPDATE slip SET Depth = ?, notes = ? WHERE id = ?", {b.depth, QString(b.notes), id});
        }
        const qint64 customer = env.addCustomer("Ann", "O'Leary",
                                                {{"BoatName", "Sea Breeze"},
                                                 {"Address1", "12 Wharf Street"},
                                                 {"City", "Hobart"},
                                                 {"State", "TAS"},
                                                 {"PostCode", "7000"},
                                                 {"Country", "Australia"},
                                                 {"Phone", "03 6200 1234"},
                                                 {"Email", "ann@example.com"}});
        // 38 × 12.5 × 5.5 sits exactly at A2's limits under the feet allowances: 38 ≤ 38, 12.5 ≤
        // 13.5 − 0.5 and 5.5 ≤ 7 − 1.
        BoatRecord boat;
        boat.customerId = customer;
        boat.name = "Sea Breeze";
        boat.type = "sail";
        boat.loa = 38;
        boat.beam = 12.5;
        boat.draft = 5.5;
        // A failed save here ends this test only, unlike Pontoon::boat's qFatal.
        QVERIFY(BoatStore::save(env.db(), &boat));
        const qint64 id = env.addBooking(
            customer, dt("2025-03-14 09:00:00"), dt("2025-03-21 14:00:00"), {},
            {{"BookedBy", "Kim"}, {"Notes", "Arriving from Hobart; needs help with lines."}, {"NoAdults", 2}});
        frmMain& main = env.startMain();
        main.resize(1100, 720);
        main.show();
        main.EditBooking(id);
        WizardDriver wizard(main);
        pickBoat(wizard, boat.id);
        // Each picture first processes events so that the step just shown is painted.
        const auto shot = [&](const char* name) {
            QApplication::processEvents();
            QVERIFY(main.grab().save(QDir(out).filePath(QString::fromLatin1(name))));
        };
        shot("wizard-1-dates.png");
        wizard.next();
        // A2 fits the boat, so no reason dialog opens on the Next that follows.
        wizard.clickSlip("A2");
        shot("wizard-2-slips.png");
        wizard.next();
        shot("wizard-3-customer.png");
        wizard.next();
        QCOMPARE(wizard.wizard().currentStep(), 3);
        shot("wizard-4-confirm.png");
        QVERIFY(MessageBox::log().isEmpty());
    }
};
BW_TEST(BoatFitWizardTests)
#include "BoatFitWizardTests.moc"
