/*
 * Tests the reservation graph in two ways. First, ReservationGraph::read turns a TestEnv
 * database's bookings into labelled per-day or per-month rows for a reference date. Second, the
 * main window's reports panel draws those rows as a chart. Each test builds its own TestEnv and
 * adds a customer and bookings; it sets Clock's now before startMain whenever the view depends on
 * today. It then drives the panel's drop-down lists through pick and reads back rows, series
 * kinds, axis ticks and labels, grabbed pictures or widget widths.
 */
#include "platform/Clock.h"
#include "reports/ReservationGraph.h"
#include "reports/ui/ReportsPanel.h"
#include "reports/ui/ReservationChart.h"
#include "shell/ui/frmMain.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"

#include <QAbstractSeries>
#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QValueAxis>

#include <cmath>

namespace {
// Collects each row's label in row order, so a whole graph's labels compare in one QCOMPARE.
QStringList labels(const QList<GraphRow>& rows) {
    QStringList texts;
    for (const GraphRow& r : rows)
        texts << r.label;
    return texts;
}
// Collects each row's count in row order, the counterpart of labels for the values.
QList<qint64> values(const QList<GraphRow>& rows) {
    QList<qint64> v;
    for (const GraphRow& r : rows)
        v << r.value;
    return v;
}

// Picks an entry of a drop-down list as the operator does.
void pick(QComboBox* list, int index) {
    list->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so it is
    // emitted by hand to run what the panel connects to it.
    emit list->activated(index);
}
} // namespace

class GraphTests : public QObject {
    Q_OBJECT
private slots:
    // Graph type 0 for 15 Feb 2004 gives one row per day of that month: 29 rows, since 2004 is a
    // leap year. 1 Feb 00:00 and 23:59:00 both land in row 0. 10 Feb 09:00 lands in row 9, and 29
    // Feb lands in row 28. 1 March and 31 January fall outside.
    void thisMonthInLeapFebruary() {
        TestEnv env;
        const qint64 ann = env.addCustomer("Ann", "Lee");
        for (const char* from :
             {"2004-02-01 00:00:00", "2004-02-01 23:59:00", "2004-02-10 09:00:00", "2004-02-10 23:59:30",
              "2004-02-29 17:45:00", "2004-03-01 00:00:00", "2004-01-31 23:00:00"})
            env.addBooking(ann, dt(from), dt(from).addDays(1));
        QList<GraphRow> rows;
        QString error;
        // read takes the database, graph type, reference date and two out-parameters; on false the
        // error text explains why.
        QVERIFY2(ReservationGraph::read(env.db(), 0, QDate(2004, 2, 15), &rows, &error), qPrintable(error));
        QCOMPARE(rows.size(), 29);
        QCOMPARE(rows.first().label, QStringLiteral("2/1/2004"));
        QCOMPARE(rows.last().label, QStringLiteral("2/29/2004"));
        QList<qint64> expected(29, 0);
        expected[0] = 2;
        expected[9] = 1; // the arrival at 23:59:30 is counted on no day
        expected[28] = 1;
        QCOMPARE(values(rows), expected);
    }

    // Graph type 1 gives twelve monthly rows ending with the reference date's month, so 9 Jan 2003
    // yields Feb-2002 to Jan-2003. Counts: February 1, March 2 (the late 15th counts, unlike the
    // 28th's), December 1, January 2.
    void perMonthInJanuary() {
        TestEnv env;
        const qint64 ann = env.addCustomer("Ann", "Lee");
        for (const char* from : {"2002-01-31 12:00:00",  // before the first month
                                 "2002-02-01 00:00:00",  // Feb-2002
                                 "2002-02-28 23:59:30",  // after February's last minute: nowhere
                                 "2002-03-15 23:59:30",  // mid-month, late: March
                                 "2002-03-31 23:59:00",  // March's last minute
                                 "2002-12-31 10:00:00",  // Dec-2002
                                 "2003-01-20 10:00:00",  // Jan-2003
                                 "2003-01-31 23:59:00",  // Jan-2003
                                 "2003-02-01 00:00:00"}) // after the last month
            env.addBooking(ann, dt(from), dt(from).addDays(1));
        QList<GraphRow> rows;
        QString error;
        QVERIFY2(ReservationGraph::read(env.db(), 1, QDate(2003, 1, 9), &rows, &error), qPrintable(error));
        QCOMPARE(labels(rows), (QStringList{"Feb-2002", "Mar-2002", "Apr-2002", "May-2002", "Jun-2002", "Jul-2002",
                                            "Aug-2002", "Sep-2002", "Oct-2002", "Nov-2002", "Dec-2002", "Jan-2003"}));
        QCOMPARE(values(rows), (QList<qint64>{1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2}));
        // Any type other than 0 and 1 is not tested except 2, which must make read fail.
        QVERIFY(!ReservationGraph::read(env.db(), 2, QDate(2003, 1, 9), &rows, &error));
    }

    // Start-up draws "Reservations this month" as "3D Bar"; opening the view does not redraw it,
    // picking a graph or a style does.
    // Drawn at start-up, and read again with the statistics whenever the view opens.
    void drawnAtStartupAndOnOpening() {
        TestEnv env;
        const qint64 ann = env.addCustomer("Ann", "Lee");
        env.addBooking(ann, dt("2003-03-04 09:00:00"), dt("2003-03-05 09:00:00"));
        // Now is fixed before startMain because the start-up draw already uses today: March 2003,
        // hence 31 rows below.
        Clock::setNow(dt("2003-03-12 10:00:00"));
        frmMain& main = env.startMain();
        ReportsPanel* panel = main.picReports();
        ReservationChart* chart = panel->chart();
        auto* type = panel->findChild<QComboBox*>("cboGraphType");
        auto* style = panel->findChild<QComboBox*>("cboGraphStyle");
        QCOMPARE(type->currentText(), QStringLiteral("Reservations this month"));
        QCOMPARE(style->currentText(), QStringLiteral("3D Bar"));
        QCOMPARE(style->count(), 8);
        QCOMPARE(chart->chartType(), 0);
        QCOMPARE(chart->rows().size(), 31);
        // The 4 March booking sits in row 3, i.e. day minus one.
        QCOMPARE(chart->rows().at(3).value, 1);
        QVERIFY(!chart->chart()->legend()->isVisible());
        QCOMPARE(chart->chart()->series().size(), 1);

        // This booking is added after start-up, so the counts of 2 below can only come from
        // ViewReports reading the book again.
        env.addBooking(ann, dt("2003-03-04 10:00:00"), dt("2003-03-05 09:00:00"));
        main.ViewReports();
        QCOMPARE(chart->rows().at(3).value, 2);
        QCOMPARE(panel->findChild<QLabel*>("lblTotRes")->text(), QStringLiteral("2"));
        // Switching to per month keeps the style index: the twelve rows end at the current month,
        // Mar-2003, holding both bookings.
        pick(type, 1);
        QCOMPARE(chart->rows().size(), 12);
        QCOMPARE(chart->rows().last().label, QStringLiteral("Mar-2003"));
        QCOMPARE(chart->rows().last().value, 2);
        QCOMPARE(chart->chartType(), 0);
    }

    // Every style redraws the same rows in its own chart type, and each looks different.
    void stylesKeepTheData() {
        TestEnv env;
        const qint64 ann = env.addCustomer("Ann", "Lee");
        // Day d gets d % 5 + 1 bookings, so days 1, 4, 7, 10, 13, 16 and 19 get 2, 5, 3, 1, 4, 2
        // and 5. The uneven heights let every style draw a distinguishable picture.
        for (int d = 1; d <= 20; d += 3)
            for (int n = 0; n < d % 5 + 1; ++n)
                env.addBooking(ann, QDateTime(QDate(2003, 3, d), QTime(9 + n, 0)), dt("2003-03-25 10:00:00"));
        Clock::setNow(dt("2003-03-12 10:00:00"));
        frmMain& main = env.startMain();
        // A fixed, shown window gives grab() real pixels of the same size for every style.
        main.resize(1000, 640);
        main.show();
        main.ViewReports();
        ReportsPanel* panel = main.picReports();
        ReservationChart* chart = panel->chart();
        auto* style = panel->findChild<QComboBox*>("cboGraphStyle");
        const QList<qint64> data = values(chart->rows());
        const QStringList rowLabels = labels(chart->rows());
        // Expected series kind per style index: two bar, two line, two area, then two more line
        // styles.
        const QList<QAbstractSeries::SeriesType> kinds = {
            QAbstractSeries::SeriesTypeBar,  QAbstractSeries::SeriesTypeBar,  QAbstractSeries::SeriesTypeLine,
            QAbstractSeries::SeriesTypeLine, QAbstractSeries::SeriesTypeArea, QAbstractSeries::SeriesTypeArea,
            QAbstractSeries::SeriesTypeLine, QAbstractSeries::SeriesTypeLine};
        QList<QImage> pictures;
        for (int s = 0; s < 8; ++s) {
            pick(style, s);
            QCOMPARE(chart->chartType(), s);
            QCOMPARE(values(chart->rows()), data);
            QCOMPARE(labels(chart->rows()), rowLabels);
            QCOMPARE(chart->chart()->series().size(), 1);
            QCOMPARE(chart->chart()->series().first()->type(), kinds.at(s));
            // Even style indices are the three-dimensional ones, odd ones flat.
            QCOMPARE(chart->threeDimensional(), s % 2 == 0);
            // Lets pending layout and paint events run so the grab shows the newly picked style.
            QApplication::processEvents();
            pictures << chart->grab().toImage();
        }
        // Every pair of the eight pictures must differ; a failure names both styles by their list
        // text.
        for (int a = 0; a < 8; ++a)
            for (int b = a + 1; b < 8; ++b)
                QVERIFY2(pictures.at(a) != pictures.at(b),
                         qPrintable(QStringLiteral("%1 looks like %2").arg(style->itemText(a), style->itemText(b))));
    }

    // Per month at the main window's first size: every row keeps its label (the last one too),
    // and the labels stand upright where they would overlap side by side.
    void perMonthLabelsWholeAndApart() {
        TestEnv env;
        const qint64 ann = env.addCustomer("Ann", "Lee");
        env.addBooking(ann, dt("2002-05-03 09:00:00"), dt("2002-05-04 09:00:00"));
        Clock::setNow(dt("2003-01-12 10:00:00"));
        frmMain& main = env.startMain();
        main.show();
        main.ViewReports();
        ReportsPanel* panel = main.picReports();
        ReservationChart* chart = panel->chart();
        // Now is 12 Jan 2003, so per month shows Feb-2002 to Jan-2003.
        pick(panel->findChild<QComboBox*>("cboGraphType"), 1);
        // The ReservationChart style values double as indices into the style list.
        for (int style : {ReservationChart::Bar3D, ReservationChart::Line3D, ReservationChart::Bar2D}) {
            pick(panel->findChild<QComboBox*>("cboGraphStyle"), style);
            QApplication::processEvents();
            auto* x = qobject_cast<QCategoryAxis*>(chart->chart()->axes(Qt::Horizontal).constFirst());
            QCOMPARE(x->categoriesLabels().size(), 12);
            for (const QString& label : x->categoriesLabels())
                QVERIFY2(x->startValue(label) >= x->min() && x->endValue(label) < x->max(), qPrintable(label));
            const QFontMetrics metrics(x->labelsFont());
            int widest = 0;
            for (const QString& label : x->categoriesLabels())
                widest = std::max(widest, metrics.horizontalAdvance(label));
            // Each of the 12 months gets an equal share of the plot width; labels wider than that
            // share must be drawn at an angle.
            const double band = chart->chart()->plotArea().width() / 12;
            QVERIFY2(x->labelsAngle() != 0 || widest < band,
                     qPrintable(QStringLiteral("%1 px labels side by side in %2 px").arg(widest).arg(band)));
        }
    }

    // The value axis never shows the same number twice, however few the bookings (none at all in
    // an empty book).
    void valueAxisLabelsDiffer_data() {
        QTest::addColumn<int>("bookings");
        // Small counts give value ranges of only a few units, where evenly spaced ticks could
        // round to the same printed number.
        for (int n : {0, 1, 3, 5, 7, 12, 40})
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void valueAxisLabelsDiffer() {
        QFETCH(int, bookings);
        TestEnv env;
        const qint64 ann = env.addCustomer("Ann", "Lee");
        for (int n = 0; n < bookings; ++n)
            env.addBooking(ann, QDateTime(QDate(2003, 3, 4), QTime(0, 0).addSecs(n * 60)), dt("2003-03-05 09:00:00"));
        Clock::setNow(dt("2003-03-12 10:00:00"));
        frmMain& main = env.startMain();
        auto* y = qobject_cast<QValueAxis*>(main.picReports()->chart()->chart()->axes(Qt::Vertical).constFirst());
        QVERIFY(y->tickCount() >= 2);
        QStringList shown;
        for (int i = 0; i < y->tickCount(); ++i) {
            // Tick i sits at an even fraction of the range. With min 0, max 1 and five ticks it
            // would be 0.25, which prints as 0 and fails the whole-number check.
            const double value = y->min() + (y->max() - y->min()) * i / (y->tickCount() - 1);
            // The axis prints whole numbers: a tick between two of them reads as its neighbour.
            shown << QString::asprintf("%d", int(value));
            QVERIFY2(value == std::floor(value), qPrintable(QString::number(value)));
        }
        // removeDuplicates returns how many it dropped; zero means every printed tick is distinct.
        QCOMPARE(shown.removeDuplicates(), 0);
        // The axis must reach the tallest bar's count.
        QVERIFY(y->max() >= bookings);
    }

    void expandAndShrink() {
        TestEnv env;
        Clock::setNow(dt("2003-03-12 10:00:00"));
        frmMain& main = env.startMain();
        main.resize(1000, 640);
        main.show();
        main.ViewReports();
        ReportsPanel* panel = main.picReports();
        auto* expand = panel->findChild<QPushButton*>("cmdExpand");
        auto* frame = panel->findChild<QGroupBox*>("fraStatistics");
        QCOMPARE(expand->text(), QStringLiteral("<< Expand"));
        QApplication::processEvents();
        // Width of the chart while the statistics frame beside it is shown, the baseline for both
        // later checks.
        const int narrow = panel->chart()->width();
        QVERIFY(frame->isVisible());

        QTest::mouseClick(expand, Qt::LeftButton);
        QApplication::processEvents();
        QCOMPARE(expand->text(), QStringLiteral("Shrink >>"));
        QVERIFY(!frame->isVisible());
        // Hiding the frame must give the chart more than half of the frame's width.
        QVERIFY2(panel->chart()->width() > narrow + frame->width() / 2,
                 qPrintable(QStringLiteral("%1 -> %2").arg(narrow).arg(panel->chart()->width())));
        // The state stays while other views are shown.
        main.ViewCustomers();
        main.ViewReports();
        QCOMPARE(expand->text(), QStringLiteral("Shrink >>"));

        QTest::mouseClick(expand, Qt::LeftButton);
        QApplication::processEvents();
        QCOMPARE(expand->text(), QStringLiteral("<< Expand"));
        QVERIFY(frame->isVisible());
        // Shrinking returns the chart to exactly its first width.
        QCOMPARE(panel->chart()->width(), narrow);
    }
};
BW_TEST(GraphTests)
#include "GraphTests.moc"
