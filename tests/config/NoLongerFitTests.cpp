#include "boats/BoatStore.h"
#include "booking/ui/BookingWizard.h"
#include "context/SettingKeys.h"
#include "customers/ui/CustomerPanel.h"
#include "platform/Clock.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Modal.h"
#include "shell/ui/frmMain.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {
void click(QWidget& w, const char* name) {
    auto* button = w.findChild<QPushButton*>(name);
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

QStringList rowsOf(QDialog& d) {
    QStringList rows;
    auto* grid = d.findChild<QTableWidget*>("grdBookings");
    for (int r = 0; r < grid->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid->columnCount(); ++c)
            if (c != 4 && c != 5) // the dates are the locale's
                cells << grid->item(r, c)->text();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// A marina with slip A1 (40 x 14, depth 8 ft) and Kestrel (38 x 12, draft 6 ft) booked into it
// next week; the booking fits when it is made.
struct Booked {
    qint64 slip = 0;
    qint64 boat = 0;
    qint64 booking = 0;
};
Booked bookKestrel(TestEnv& env) {
    Booked b;
    b.slip = env.addSlip("A1", 40, 14);
    env.db().exec("UPDATE slip SET Depth = 8");
    const qint64 customer = env.addCustomer("Ann", "Lee");
    BoatRecord boat;
    boat.customerId = customer;
    boat.name = "Kestrel";
    boat.type = "sail";
    boat.loa = 38;
    boat.beam = 12;
    boat.draft = 6;
    QString error;
    if (!BoatStore::save(env.db(), &boat, &error))
        QTest::qFail(qPrintable(error), __FILE__, __LINE__);
    b.boat = boat.id;
    const QDateTime from(Clock::today().addDays(7), QTime(12, 0));
    b.booking = env.addBooking(customer, from, from.addDays(3), {b.slip}, {{"BoatID", b.boat}});
    return b;
}
} // namespace

// The list of bookings whose boat no longer fits its slip: shown after a change of measures only
// when there is such a booking, with what is wrong, and a way to the booking's summary.
class NoLongerFitTests : public QObject {
    Q_OBJECT
private slots:
    void aChangedSlipListsItsBookingWithWhatIsWrong_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("wrong");
        QTest::newRow("shortened") << "UPDATE slip SET length = 30"
                                   << "Too long: LOA 38 ft, slip length 30 ft with 0 ft overhang";
        QTest::newRow("narrowed") << "UPDATE slip SET width = 12"
                                  << "Too wide: beam 12 ft, slip width 12 ft less 0.5 ft side clearance";
        QTest::newRow("shallower and shorter") << "UPDATE slip SET Depth = 6.5, length = 37"
                                               << "Too long: LOA 38 ft, slip length 37 ft with 0 ft overhang; "
                                                  "Too deep: draft 6 ft, depth 6.5 ft less 1 ft keel clearance";
    }
    void aChangedSlipListsItsBookingWithWhatIsWrong() {
        QFETCH(QString, change);
        QFETCH(QString, wrong);
        TestEnv env;
        const Booked b = bookKestrel(env);
        frmMain& main = env.startMain();
        QString error;
        QVERIFY2(env.db().exec(change, {}, &error), qPrintable(error));
        QStringList shown;
        Modal::enqueue([&](QDialog& d) {
            QCOMPARE(d.objectName(), QString("frmNoLongerFit"));
            shown = rowsOf(d);
            click(d, "cmdClose");
        });
        main.ShowBookingsNoLongerFitting();
        QCOMPARE(Modal::pending(), 0);
        QCOMPARE(shown, QStringList{QString("%1|Ann Lee|Kestrel|A1|%2").arg(b.booking).arg(wrong)});
    }

    // Nothing to list: no window at all, whether the boats fit, have no measures, or a booking
    // that does not fit carries its reason.
    void notShownWhenEveryBookingFits_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("fits") << "";
        QTest::newRow("kept with a reason") << "UPDATE booking SET FitOverride = 'owner agreed'; "
                                               "UPDATE slip SET length = 30";
        QTest::newRow("measures not known") << "UPDATE slip SET Depth = NULL, length = 0, width = 0";
    }
    void notShownWhenEveryBookingFits() {
        QFETCH(QString, change);
        TestEnv env;
        bookKestrel(env);
        frmMain& main = env.startMain();
        for (const QString& statement : change.split("; ", Qt::SkipEmptyParts)) {
            QString error;
            QVERIFY2(env.db().exec(statement, {}, &error), qPrintable(error));
        }
        main.ShowBookingsNoLongerFitting();
        QCOMPARE(Modal::unexpectedCount(), 0);
        QVERIFY(MessageBox::log().isEmpty());
    }

    // Open Booking asks the main window for the summary; a booking cancelled there leaves the
    // list when it closes.
    void theSummaryOpensFromTheListAndTheListFollowsIt() {
        TestEnv env;
        const Booked b = bookKestrel(env);
        frmMain& main = env.startMain();
        QVERIFY(env.db().exec("UPDATE slip SET length = 30"));
        QStringList after;
        Modal::enqueue([&](QDialog& d) {
            QCOMPARE(rowsOf(d).size(), 1);
            // The summary: the booking goes meanwhile, as a cancel there would.
            Modal::enqueue([&](QDialog& summary) {
                QCOMPARE(summary.objectName(), QString("frmBookingSummary"));
                QVERIFY(env.db().exec(QString("DELETE FROM bookingslip WHERE BookingID = %1").arg(b.booking)));
                summary.reject();
            });
            click(d, "cmdSummary");
            QCOMPARE(Modal::pending(), 0);
            after = rowsOf(d);
            QVERIFY(!d.findChild<QPushButton*>("cmdSummary")->isEnabled());
            click(d, "cmdClose");
        });
        main.ShowBookingsNoLongerFitting();
        QCOMPARE(Modal::pending(), 0);
        QCOMPARE(after, QStringList{});
    }

    // The windows that change measures show the list when they saved: the slip configuration's
    // OK and the configuration wizard's Finish (here over a slip shortened meanwhile, as another
    // tool might), and Regional Settings' OK below. Cancel shows nothing.
    void theConfigurationWindowsShowTheListAfterSaving_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("save");
        QTest::newRow("slips, OK") << "slips" << true;
        QTest::newRow("slips, Cancel") << "slips" << false;
        QTest::newRow("wizard, Finish") << "wizard" << true;
    }
    void theConfigurationWindowsShowTheListAfterSaving() {
        QFETCH(QString, window);
        QFETCH(bool, save);
        TestEnv env;
        const Booked b = bookKestrel(env);
        frmMain& main = env.startMain();
        QVERIFY(env.db().exec("UPDATE slip SET length = 30"));
        QStringList shown;
        if (window == "slips") {
            Modal::enqueue([save](QDialog& d) { click(d, save ? "cmdOk" : "cmdCancel"); });
        } else {
            for (int page = 0; page < 4; ++page)
                Modal::enqueue([](QDialog& d) { click(d, "cmdNext"); });
        }
        if (save)
            Modal::enqueue([&](QDialog& d) {
                QCOMPARE(d.objectName(), QString("frmNoLongerFit"));
                shown = rowsOf(d);
                click(d, "cmdClose");
            });
        if (window == "slips")
            main.ConfigureSlips();
        else
            main.ConfigurationWizard();
        QCOMPARE(Modal::pending(), 0);
        QCOMPARE(shown.size(), save ? 1 : 0);
        if (save)
            QVERIFY(shown.first().startsWith(QString("%1|Ann Lee|Kestrel|A1|Too long").arg(b.booking)));
    }

    // A boat measured anew in the customer windows (the customer list's View/Edit, Find Customer's
    // View/Edit) lists the bookings it no longer fits once the customer window closes.
    void aBoatMeasuredAnewInTheCustomerWindowsListsItsBookings_data() {
        QTest::addColumn<bool>("find");
        QTest::newRow("customer list") << false;
        QTest::newRow("find customer") << true;
    }
    void aBoatMeasuredAnewInTheCustomerWindowsListsItsBookings() {
        QFETCH(bool, find);
        TestEnv env;
        const Booked b = bookKestrel(env);
        frmMain& main = env.startMain();
        QStringList shown;
        const Modal::Handler list = [&](QDialog& d) {
            QCOMPARE(d.objectName(), QString("frmNoLongerFit"));
            shown = rowsOf(d);
            click(d, "cmdClose");
        };
        // Customer Details: Change Boat on Kestrel, 45 ft long now; then OK, after which the list
        // comes (once Find Customer is closed too).
        const Modal::Handler customer = [&list](QDialog& d) {
            auto* boats = d.findChild<QTableWidget*>("lstBoats");
            QVERIFY(boats);
            boats->selectRow(0);
            Modal::enqueue([](QDialog& boat) {
                QCOMPARE(boat.objectName(), QString("frmBoat"));
                boat.findChild<QLineEdit*>("txtLOA")->setText("45");
                click(boat, "cmdOk");
            });
            click(d, "cmdChangeBoat");
            Modal::enqueue(list);
            click(d, "cmdOk");
        };
        if (find) {
            Modal::enqueue([&](QDialog& d) {
                d.findChild<QLineEdit*>("txtLastname")->setText("Lee");
                click(d, "cmdOk");
                Modal::enqueue(customer);
                click(d, "cmdEditCustomer");
                d.reject();
            });
            main.FindCustomer();
        } else {
            main.ViewCustomers();
            Modal::enqueue(customer);
            click(*main.picCustomers(), "cmdEditCustomer");
        }
        QCOMPARE(Modal::pending(), 0);
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.first().startsWith(QString("%1|Ann Lee|Kestrel|A1|Too long").arg(b.booking)),
                 qPrintable(shown.first()));
    }

    // Edit Booking in the summary opens the booking wizard of the main window: the list closes so
    // as not to cover it.
    void editingABookingClosesTheList() {
        TestEnv env;
        bookKestrel(env);
        frmMain& main = env.startMain();
        QVERIFY(env.db().exec("UPDATE slip SET length = 30"));
        bool closed = false;
        Modal::enqueue([&](QDialog& d) {
            Modal::enqueue([](QDialog& summary) { click(summary, "cmdEdit"); });
            click(d, "cmdSummary");
            closed = !d.isVisible();
        });
        main.ShowBookingsNoLongerFitting();
        QCOMPARE(Modal::pending(), 0);
        QVERIFY(closed);
        QCOMPARE(main.currentView(), static_cast<QWidget*>(main.picBooking()));
    }

    // A smaller allowance in the regional settings is a change of measures too: the list follows
    // OK at once.
    void tighterAllowancesInTheRegionalSettingsShowTheList() {
        TestEnv env;
        env.setMarinaSetting(SettingKeys::FitOverhang, "2");
        const Booked b = bookKestrel(env);
        QVERIFY(env.db().exec("UPDATE slip SET length = 37")); // 38 <= 37 + 2: still fits
        frmMain& main = env.startMain();
        QStringList shown;
        Modal::enqueue([](QDialog& d) {
            d.findChild<QLineEdit*>("txtFitOverhang")->setText("0.5");
            click(d, "cmdOk");
        });
        Modal::enqueue([&](QDialog& d) {
            shown = rowsOf(d);
            click(d, "cmdClose");
        });
        main.RegionalSettings();
        QCOMPARE(Modal::pending(), 0);
        QCOMPARE(env.marinaSetting(SettingKeys::FitOverhang), QString("0.5"));
        QCOMPARE(shown, QStringList{QString("%1|Ann Lee|Kestrel|A1|Too long: LOA 38 ft, slip length 37 ft with 0.5 ft "
                                            "overhang")
                                        .arg(b.booking)});
    }
};
BW_TEST(NoLongerFitTests)
#include "NoLongerFitTests.moc"
