#include "platform/Clock.h"
#include "platform/ui/LongWork.h"
#include "platform/ui/MessageBox.h"
#include "reports/DateProcedures.h"
#include "reports/ReportStatistics.h"
#include "reports/ui/ReportsPanel.h"
#include "reports/ui/ReservationChart.h"
#include "shell/ui/frmMain.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

namespace {
// The statistics column as the operator sees it after opening the reports view on `now`.
struct ReportsView {
    TestEnv& env;
    frmMain& main;
    ReportsView(TestEnv& e, const QDateTime& now) : env(e), main(start(e, now)) {}
    static frmMain& start(TestEnv& e, const QDateTime& now) {
        Clock::setNow(now); // after TestEnv, which resets the clock
        return e.startMain();
    }
    void open() { main.ViewReports(); }
    QString text(const QString& name) const {
        const QLabel* label = main.picReports()->findChild<QLabel*>(name);
        return label ? label->text() : QStringLiteral("<no %1>").arg(name);
    }
    QStringList week() const {
        QStringList rows;
        for (int i = 0; i < 7; ++i)
            rows << text(QStringLiteral("lblGuestDOW_%1").arg(i));
        return rows;
    }
};

QDateTime at(const QDate& day, int h, int m, int s = 0) {
    return QDateTime(day, QTime(h, m, s));
}
} // namespace

class StatisticsTests : public QObject {
    Q_OBJECT
private slots:
    void sharedProcedures() {
        QCOMPARE(DaysInMonth(QDate(2004, 2, 10)), 29);
        QCOMPARE(DaysInMonth(QDate(2003, 2, 28)), 28);
        QCOMPARE(DaysInMonth(QDate(2003, 1, 31)), 31);
        QCOMPARE(DaysInMonth(QDate(2003, 4, 30)), 30);
        QCOMPARE(DaysInMonth(QDate(2003, 12, 31)), 31);
        QCOMPARE(WeekdayNumber("Monday"), 1);
        QCOMPARE(WeekdayNumber("Sunday"), 7);
        QCOMPARE(WeekdayNumber("monday"), 0);
        QCOMPARE(WeekdayNumber(""), 0);
        QCOMPARE(MonthAbbreviation(1), QStringLiteral("Jan"));
        QCOMPARE(MonthAbbreviation(9), QStringLiteral("Sep"));
        QCOMPARE(MonthAbbreviation(12), QStringLiteral("Dec"));
        QCOMPARE(MonthAbbreviation(0), QString());
        QCOMPARE(MonthAbbreviation(13), QString());
    }

    void capacityText_data() {
        QTest::addColumn<int>("links");
        QTest::addColumn<int>("slips");
        QTest::addColumn<QString>("text");
        QTest::newRow("3 of 20") << 3 << 20 << "15%";
        QTest::newRow("1 of 3") << 1 << 3 << "33.3%";
        QTest::newRow("2 of 3") << 2 << 3 << "66.7%";
        QTest::newRow("1 of 8, exact tenth") << 1 << 8 << "12.5%";
        QTest::newRow("1 of 16, half to even down") << 1 << 16 << "6.2%";
        QTest::newRow("3 of 16, half to even up") << 3 << 16 << "18.8%";
        QTest::newRow("more links than slips") << 25 << 2 << "1250%";
        QTest::newRow("nothing arrives") << 0 << 20 << "n/a";
        QTest::newRow("no slips at all") << 2 << 0 << "n/a";
    }
    void capacityText() {
        QFETCH(int, links);
        QFETCH(int, slips);
        QFETCH(QString, text);
        QCOMPARE(ReportStatistics::capacityText(links, slips), text);
    }

    void capacityFollowsTheLocale() {
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString text = ReportStatistics::capacityText(1, 3);
        const QString date = ReportStatistics::dateText(QDate(2003, 3, 5));
        QLocale::setDefault(before);
        QCOMPARE(text, QStringLiteral("33,3%"));
        QVERIFY2(date.startsWith(QStringLiteral("05-M")) && date.endsWith(QStringLiteral("-2003")), qPrintable(date));
        QCOMPARE(ReportStatistics::dateText(QDate(2003, 3, 5)), QStringLiteral("05-Mar-2003"));
    }

    // Today's arrivals count their slip links, in both rows.
    void todayCountsSlipLinks() {
        TestEnv env;
        const QDate today(2003, 3, 12);
        QList<qint64> slips;
        for (int i = 0; i < 20; ++i)
            slips << env.addSlip(QStringLiteral("S%1").arg(i));
        const qint64 cust = env.addCustomer("Ann", "Lee");
        env.addBooking(cust, at(today, 9, 0), at(today.addDays(2), 10, 0), {slips[0], slips[1]});
        env.addBooking(cust, at(today, 0, 0), at(today.addDays(1), 10, 0), {slips[2]});
        env.addBooking(cust, at(today, 23, 59, 30), at(today.addDays(1), 10, 0), {slips[3]});       // after 23:59
        env.addBooking(cust, at(today.addDays(-1), 9, 0), at(today.addDays(1), 10, 0), {slips[4]}); // stays
        ReportsView view(env, at(today, 10, 0));
        view.open();
        QCOMPARE(view.text("lblTotalResToday"), QStringLiteral("3"));
        QCOMPARE(view.text("lblCapacity"), QStringLiteral("15%"));
    }

    void nothingArrivingToday() {
        TestEnv env;
        env.addSlip("A");
        const qint64 cust = env.addCustomer("Ann", "Lee");
        env.addBooking(cust, dt("2003-03-11 09:00:00"), dt("2003-03-13 10:00:00"), {1});
        ReportsView view(env, dt("2003-03-12 10:00:00"));
        view.open();
        QCOMPARE(view.text("lblCapacity"), QStringLiteral("n/a"));
        QCOMPARE(view.text("lblTotalResToday"), QStringLiteral("0"));
    }

    void weekRows_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QStringList>("rows");
        // The week of Monday 10 March 2003: 1, 2, 3, 1, 1, 1, 2 arrivals.
        QTest::newRow("Wednesday") << QDate(2003, 3, 12) << QStringList{"1", "2", "3", "-", "-", "-", "-"};
        QTest::newRow("Sunday") << QDate(2003, 3, 16) << QStringList{"1", "2", "3", "1", "1", "1", "2"};
        QTest::newRow("Monday") << QDate(2003, 3, 10) << QStringList{"1", "-", "-", "-", "-", "-", "-"};
    }
    void weekRows() {
        QFETCH(QDate, today);
        QFETCH(QStringList, rows);
        TestEnv env;
        const qint64 cust = env.addCustomer("Ann", "Lee");
        const QDate monday(2003, 3, 10);
        const int perDay[] = {1, 2, 3, 1, 1, 1, 2};
        for (int d = 0; d < 7; ++d)
            for (int n = 0; n < perDay[d]; ++n)
                env.addBooking(cust, at(monday.addDays(d), 8 + n, 0), at(monday.addDays(d + 1), 10, 0));
        // The Sunday before, and a late arrival after the day's last minute, count nowhere.
        env.addBooking(cust, at(monday.addDays(-1), 12, 0), at(monday, 10, 0));
        env.addBooking(cust, at(monday, 23, 59, 30), at(monday.addDays(1), 10, 0));
        ReportsView view(env, at(today, 18, 0));
        view.open();
        QCOMPARE(view.week(), rows);
        QStringList names;
        for (int i = 0; i < 7; ++i)
            names << view.text(QStringLiteral("lblDOW_%1").arg(i));
        QCOMPARE(names, (QStringList{"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"}));
    }

    // March 2003: this month from 1 March 00:00 to 31 March 23:59, and March 2002 beside it.
    void monthCounts() {
        TestEnv env;
        const qint64 cust = env.addCustomer("Ann", "Lee");
        for (const char* from :
             {"2003-03-01 00:00:00", "2003-03-31 23:59:00", "2003-03-15 12:00:00", "2003-03-31 23:59:30",
              "2003-04-01 00:00:00", "2003-02-28 23:59:59", "2002-03-01 00:00:00", "2002-03-20 09:00:00",
              "2002-03-31 23:59:30", "2002-02-28 12:00:00", "2002-04-01 00:00:00"})
            env.addBooking(cust, dt(from), dt(from).addDays(1));
        ReportsView view(env, dt("2003-03-20 10:00:00"));
        view.open();
        QCOMPARE(view.text("lblResThisMonth"), QStringLiteral("3"));
        QCOMPARE(view.text("lblResThisMonthYTD"), QStringLiteral("2"));
        QCOMPARE(view.text("lblTotRes"), QStringLiteral("11"));
    }

    void leapFebruary() {
        TestEnv env;
        const qint64 cust = env.addCustomer("Ann", "Lee");
        for (const char* from : {"2004-02-29 10:00:00", "2004-02-29 23:59:00", "2004-03-01 00:00:00",
                                 "2003-02-28 09:00:00", "2003-03-01 00:00:00"})
            env.addBooking(cust, dt(from), dt(from).addDays(1));
        ReportsView view(env, dt("2004-02-10 10:00:00"));
        view.open();
        QCOMPARE(view.text("lblResThisMonth"), QStringLiteral("2"));
        QCOMPARE(view.text("lblResThisMonthYTD"), QStringLiteral("1"));
    }

    // The busiest and quietest arrivals, months and customers; ties go to the earliest arrival and
    // the customer entered first.
    void mostAndLeast() {
        TestEnv env;
        const qint64 ann = env.addCustomer("Ann", "Lee");
        const qint64 bob = env.addCustomer("Bob", "Ray");
        const qint64 cat = env.addCustomer("Cat", "Poe");
        auto book = [&](qint64 cust, const char* from, int adults) {
            env.addBooking(cust, dt(from), dt(from).addDays(1), {}, {{"NoAdults", adults}});
        };
        // 5 March 2003 09:00: three bookings of 1, 1 and 2 adults (4 people in all).
        book(ann, "2003-03-05 09:00:00", 1);
        book(bob, "2003-03-05 09:00:00", 1);
        book(cat, "2003-03-05 09:00:00", 2);
        // 7 May 2003 10:00: one booking of 3 adults.
        book(bob, "2003-05-07 10:00:00", 3);
        // 9 July 2003: two of Cat's, of 6 and no adults; 11 July: Bob's, of 6 adults; then three
        // bookings that never got their customer.
        book(cat, "2003-07-09 10:00:00", 6);
        book(cat, "2003-07-09 10:00:00", 0);
        book(bob, "2003-07-11 10:00:00", 6);
        book(0, "2003-07-12 10:00:00", 1);
        book(0, "2003-07-13 10:00:00", 1);
        book(0, "2003-07-14 10:00:00", 1);
        ReportsView view(env, dt("2003-08-01 10:00:00"));
        view.open();
        QCOMPARE(view.text("lblMostResDate"), QStringLiteral("05-Mar-2003"));
        // Five arrivals of a single booking: the earliest of them.
        QCOMPARE(view.text("lblLeastResDate"), QStringLiteral("07-May-2003"));
        QCOMPARE(view.text("lblMostPopMonth"), QStringLiteral("Jul"));
        QCOMPARE(view.text("lblLeastPopMonth"), QStringLiteral("May"));
        // Bob and Cat both have three bookings; Bob was entered first. The five customer-less
        // bookings name nobody.
        QCOMPARE(view.text("lblRecCust"), QStringLiteral("Bob Ray"));
        // People per arrival: 5 March 4, 7 May 3, 9 July 6, 11 July 6, 12-14 July 1 each. Grouped
        // by arrival and adult count as well, 5 March would split into 2 and 2 and lose to 7 May.
        QCOMPARE(view.text("lblMostCustsDate"), QStringLiteral("09-Jul-2003"));
        QCOMPARE(view.text("lblLeastCustsDate"), QStringLiteral("12-Jul-2003"));
        QCOMPARE(view.text("lblTotRes"), QStringLiteral("10"));
    }

    void adultsGroupedByArrivalAlone() {
        TestEnv env;
        const qint64 ann = env.addCustomer("Ann", "Lee");
        for (int adults : {1, 1, 2})
            env.addBooking(ann, dt("2003-03-05 09:00:00"), dt("2003-03-06 09:00:00"), {}, {{"NoAdults", adults}});
        env.addBooking(ann, dt("2003-05-07 10:00:00"), dt("2003-05-08 10:00:00"), {}, {{"NoAdults", 3}});
        ReportsView view(env, dt("2003-08-01 10:00:00"));
        view.open();
        QCOMPARE(view.text("lblMostCustsDate"), QStringLiteral("05-Mar-2003"));
        QCOMPARE(view.text("lblLeastCustsDate"), QStringLiteral("07-May-2003"));
    }

    void emptyMarina() {
        TestEnv env;
        ReportsView view(env, dt("2003-03-12 10:00:00"));
        view.open();
        for (const char* name : {"lblCapacity", "lblMostResDate", "lblLeastResDate", "lblRecCust", "lblMostPopMonth",
                                 "lblLeastPopMonth", "lblMostCustsDate", "lblLeastCustsDate"})
            QCOMPARE(view.text(name), QStringLiteral("n/a"));
        for (const char* name : {"lblTotalResToday", "lblResThisMonth", "lblResThisMonthYTD", "lblTotRes"})
            QCOMPARE(view.text(name), QStringLiteral("0"));
        QCOMPARE(view.week(), (QStringList{"0", "0", "0", "-", "-", "-", "-"}));
    }

    // A failed read is said, and the column keeps the figures it showed.
    void failedReadIsShown() {
        TestEnv env;
        const qint64 ann = env.addCustomer("Ann", "Lee");
        env.addBooking(ann, dt("2003-03-12 09:00:00"), dt("2003-03-13 09:00:00"));
        ReportsView view(env, dt("2003-03-12 10:00:00"));
        view.open();
        QCOMPARE(view.text("lblTotRes"), QStringLiteral("1"));
        // The boats name their customers: on a server the table goes with their key.
        QVERIFY(env.db().exec(env.db().isServer() ? "DROP TABLE customer CASCADE" : "DROP TABLE customer"));
        MessageBox::setNextAnswer(MessageBox::Ok);
        view.open();
        QCOMPARE(MessageBox::texts().size(), 1);
        QVERIFY2(MessageBox::texts().first().startsWith(QStringLiteral("The statistics could not be read: ")),
                 qPrintable(MessageBox::texts().first()));
        QCOMPARE(view.text("lblRecCust"), QStringLiteral("Ann Lee"));
        QCOMPARE(view.text("lblTotRes"), QStringLiteral("1"));
    }

    // On a large book the figures and the graph are read on a thread of their own: the column
    // says so at once, fills in when they are read, a newer request wins over an older one still
    // running, and a failed read is said all the same.
    void largeBookReadOffTheWindowThread() {
        ReportsPanel::setLargeBookFrom(0);
        struct Restore {
            ~Restore() { ReportsPanel::setLargeBookFrom(ReportsPanel::kLargeBook); }
        } restore;
        TestEnv env;
        const qint64 ann = env.addCustomer("Ann", "Lee");
        env.addBooking(ann, dt("2003-03-12 09:00:00"), dt("2003-03-13 09:00:00"));
        ReportsView view(env, dt("2003-03-12 10:00:00"));
        ReportsPanel* panel = view.main.picReports();
        view.open();
        // The result comes back through the event loop, so nothing is filled in yet.
        QVERIFY(panel->calculating());
        QCOMPARE(view.text("lblTotRes"), QStringLiteral("Calculating..."));
        QTRY_VERIFY(!panel->calculating());
        QCOMPARE(view.text("lblTotRes"), QStringLiteral("1"));
        QCOMPARE(view.text("lblRecCust"), QStringLiteral("Ann Lee"));
        QCOMPARE(panel->chart()->rows().size(), 31);
        QCOMPARE(panel->chart()->rows().at(11).value, 1);

        // The first request is still out when the book changes and the second is made.
        panel->ShowReports();
        env.addBooking(ann, dt("2003-03-14 09:00:00"), dt("2003-03-15 09:00:00"));
        panel->ShowReports();
        panel->RefreshGraph(0);
        QTRY_VERIFY(!panel->calculating());
        QCOMPARE(view.text("lblTotRes"), QStringLiteral("2"));
        QCOMPARE(panel->chart()->rows().at(13).value, 1);

        // The boats name their customers: on a server the table goes with their key.
        QVERIFY(env.db().exec(env.db().isServer() ? "DROP TABLE customer CASCADE" : "DROP TABLE customer"));
        MessageBox::setNextAnswer(MessageBox::Ok);
        panel->ShowReports();
        QTRY_VERIFY(!panel->calculating());
        QCOMPARE(MessageBox::texts().size(), 1);
        QVERIFY2(MessageBox::texts().first().startsWith(QStringLiteral("The statistics could not be read: ")),
                 qPrintable(MessageBox::texts().first()));
        // Superseded reads may still run; none may outlive the book.
        LongWork::finishAll();
    }

    // Every opening reads the figures again; between openings they stay.
    void recomputedOnEachOpening() {
        TestEnv env;
        const qint64 ann = env.addCustomer("Ann", "Lee");
        ReportsView view(env, dt("2003-03-12 10:00:00"));
        view.main.show();
        QApplication::setActiveWindow(&view.main);
        view.open();
        QCOMPARE(view.text("lblTotRes"), QStringLiteral("0"));
        env.addBooking(ann, dt("2003-03-12 09:00:00"), dt("2003-03-13 09:00:00"));
        QCOMPARE(view.text("lblTotRes"), QStringLiteral("0"));
        view.main.ViewCustomers();
        view.open();
        QCOMPARE(view.text("lblTotRes"), QStringLiteral("1"));
        QCOMPARE(view.text("lblRecCust"), QStringLiteral("Ann Lee"));
        QCOMPARE(view.week().at(2), QStringLiteral("1"));
        QVERIFY(view.main.picReports()->isVisible());
        QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), "c");
    }
};
BW_TEST(StatisticsTests)
#include "StatisticsTests.moc"
