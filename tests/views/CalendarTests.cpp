/*
 * Checks the Calendar control, a grid of day rows by slip columns. It covers which cells are
 * painted yellow and which booking each cell reports, the date headings and scrolling, the slip
 * scroll bar, resizing, double clicks, the heading tooltip, the legend, and the calendar inside
 * the main window. Fixture pairs a TestEnv with a Calendar connected to its database after fixing
 * the clock. start() must be called after the fixtures are added: it runs Setup, sizes the control
 * with fitTo, then runs Refresh. The helpers read the grid's model with 1-based columns and rows,
 * turning column c, row r into model index (r-1, c-1).
 */
#include "data/SqlDateTime.h"
#include "platform/Clock.h"
#include "platform/ui/Modal.h"
#include "shell/ui/frmMain.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"
#include "views/CalendarWindow.h"
#include "views/ui/AdvancedCalendarPanel.h"
#include "views/ui/Calendar.h"
#include "views/ui/frmBookingSummary.h"

#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

namespace {
// The colour of a booked cell, and the colour the legend gives to "Booked".
const QColor kYellow(255, 255, 0);

// The inner table holding the days and slips, found by its object name "g".
QTableView* grid(Calendar& cal) {
    return cal.findChild<QTableView*>(QStringLiteral("g"));
}

// Sizes the control so that exactly `days` day rows and `slips` slip columns fit whole, with
// half a column and half a row to spare.
void fitTo(Calendar& cal, int days, int slips) {
    // A hidden control has no real geometry yet, so it is first shown at a working size and
    // exposed.
    if (!cal.isVisible()) {
        cal.resize(600, 400);
        cal.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cal));
    }
    // Two passes: header and frame sizes measured in the first may change once the control is
    // resized, and the second pass measures them again.
    for (int i = 0; i < 2; ++i) {
        QTableView* g = grid(cal);
        // Whole columns and rows plus half of one spare. For 10 days the wanted height is 10.5 ×
        // RowHeight, so the tenth row fits whole and an eleventh does not.
        const int wantWidth = slips * Calendar::SlipColumnWidth + Calendar::SlipColumnWidth / 2;
        const int wantHeight = days * Calendar::RowHeight + Calendar::RowHeight / 2;
        // The space left for cells is the table less its heading and its frame on both sides.
        const int haveWidth = g->width() - g->verticalHeader()->width() - 2 * g->frameWidth();
        const int haveHeight = g->height() - g->horizontalHeader()->height() - 2 * g->frameWidth();
        // Grows or shrinks the whole control by the shortfall in each direction.
        cal.resize(cal.width() + wantWidth - haveWidth, cal.height() + wantHeight - haveHeight);
        QCoreApplication::processEvents();
    }
}

// The day rows (1 = first shown day) whose cell in slip column `column` is painted yellow.
QList<int> yellowRows(Calendar& cal, int column) {
    QList<int> rows;
    QAbstractItemModel* model = grid(cal)->model();
    for (int r = 0; r < model->rowCount(); ++r) {
        // A cell with no background gives a default brush, whose colour is not yellow, so it is
        // not counted.
        const QColor colour = model->index(r, column - 1).data(Qt::BackgroundRole).value<QBrush>().color();
        if (colour == kYellow)
            rows << r + 1;
    }
    return rows;
}

// Reads the model's column headings, so only the slips that currently have columns are listed.
QStringList slipHeadings(Calendar& cal) {
    QStringList names;
    QAbstractItemModel* model = grid(cal)->model();
    for (int c = 0; c < model->columnCount(); ++c)
        names << model->headerData(c, Qt::Horizontal).toString();
    return names;
}

// A double click as the operator makes it: the first click presses, the second is the double click.
void doubleClick(QWidget* target, const QPoint& at) {
    // The press and the double click come in the order an operator's double click sends them.
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
    QTest::mouseDClick(target, Qt::LeftButton, {}, at);
}

void moveMouse(QWidget* target, const QPoint& at) {
    // A move with no button held, sent at once, so hover handling such as the heading tooltip sees
    // it without a real pointer.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(target->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
}

// Turns 1-based column and row into the centre of that cell in viewport coordinates.
QPoint cellCentre(Calendar& cal, int column, int row) {
    QTableView* g = grid(cal);
    return g->visualRect(g->model()->index(row - 1, column - 1)).center();
}

// env is declared before cal, so the database exists when the calendar connects to it, and the
// calendar is destroyed before its database. The default day of 1 September 2024 is the window's
// first day.
struct Fixture {
    TestEnv env;
    Calendar cal;
    explicit Fixture(const char* today = "2024-09-01 10:00:00") {
        Clock::setNow(dt(today));
        cal.setConnection(&env.db());
    }
    void start(int days, int slips) {
        cal.Setup();
        fitTo(cal, days, slips);
        cal.Refresh();
    }
};
} // namespace

class CalendarTests : public QObject {
    Q_OBJECT
private slots:
    // Which rows a stay paints, with the window starting on 1 September and ten days long.
    void marksStay_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QList<int>>("rows");
        // A stay marks the days from its arrival date up to, but not including, its departure
        // date; times of day do not count. 1 to 3 September marks the 1st and the 2nd.
        QTest::newRow("1 to 3 September marks the 1st and 2nd") << "2024-09-01 09:00:00"
                                                                << "2024-09-03 14:00:00" << QList<int>{1, 2};
        QTest::newRow("same-day stay marks nothing") << "2024-09-04 08:00:00"
                                                     << "2024-09-04 18:00:00" << QList<int>{};
        QTest::newRow("stay over the whole window marks every row")
            << "2024-08-01 12:00:00"
            << "2024-10-30 12:00:00" << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        // Leaving on 1 September marks nothing, since a departure day is never marked.
        QTest::newRow("leaving on the first day marks nothing") << "2024-08-25 12:00:00"
                                                                << "2024-09-01 11:00:00" << QList<int>{};
        QTest::newRow("arriving on the last day marks it") << "2024-09-10 23:00:00"
                                                           << "2024-09-20 10:00:00" << QList<int>{10};
        // The window covers 1 to 10 September, so the 11th is outside it.
        QTest::newRow("arriving the day after the window marks nothing") << "2024-09-11 00:00:00"
                                                                         << "2024-09-12 10:00:00" << QList<int>{};
    }
    void marksStay() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QList<int>, rows);
        Fixture f;
        const qint64 a = f.env.addSlip(QStringLiteral("A"));
        const qint64 b = f.env.addSlip(QStringLiteral("B"));
        // The stay goes on slip B only, so column 1 (A) must stay clear.
        const qint64 booking = f.env.addBooking(0, dt(qPrintable(from)), dt(qPrintable(to)), {b});
        f.start(10, 5);
        // Ten day rows fit, and rows() is expected to be one more than that.
        QCOMPARE(f.cal.rows(), 11);
        // Five columns fit but only two slips exist, so there are two headings.
        QCOMPARE(slipHeadings(f.cal), QStringList({"A", "B"}));
        QCOMPARE(f.cal.ColumnSlipId(1), a);
        QCOMPARE(f.cal.ColumnSlipId(2), b);
        QCOMPARE(yellowRows(f.cal, 1), QList<int>{});
        QCOMPARE(yellowRows(f.cal, 2), rows);
        // A cell that is not marked reports booking 0.
        for (int r = 1; r <= 10; ++r)
            QCOMPARE(f.cal.CellBookingIds(2, r), rows.contains(r) ? booking : 0);
    }

    void datesInShortFormatAndArrowsMoveOneDay() {
        // At 16:30 on 14 March the first day is still that date, whatever the time.
        Fixture f("2025-03-14 16:30:00");
        f.env.addSlip(QStringLiteral("A"));
        f.start(5, 3);
        QCOMPARE(f.cal.firstDay(), QDate(2025, 3, 14));
        QHeaderView* dates = grid(f.cal)->verticalHeader();
        QCOMPARE(dates->model()->headerData(0, Qt::Vertical).toString(), QStringLiteral("3/14/2025"));
        QCOMPARE(dates->model()->headerData(4, Qt::Vertical).toString(), QStringLiteral("3/18/2025"));
        // Each arrow moves the window by one day: down to the 15th, then up twice to the 13th.
        f.cal.findChild<QToolButton*>(QStringLiteral("ScrollDateDown"))->click();
        QCOMPARE(f.cal.firstDay(), QDate(2025, 3, 15));
        QCOMPARE(dates->model()->headerData(0, Qt::Vertical).toString(), QStringLiteral("3/15/2025"));
        auto* up = f.cal.findChild<QToolButton*>(QStringLiteral("ScrollDateUp"));
        up->click();
        up->click();
        QCOMPARE(f.cal.firstDay(), QDate(2025, 3, 13));
        // Page Down over the grid shows the next page of days.
        QTest::keyClick(grid(f.cal), Qt::Key_PageDown);
        QCOMPARE(f.cal.firstDay(), QDate(2025, 3, 18));
        // The wheel turned towards the operator shows later days, a day per notch.
        QWidget* body = grid(f.cal)->viewport();
        const QPoint at = body->rect().center();
        // A vertical delta of -240 is two notches of 120, so the first day moves from the 18th to
        // the 20th.
        QWheelEvent wheel(QPointF(at), QPointF(body->mapToGlobal(at)), QPoint(), QPoint(0, -240), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(body, &wheel);
        QCOMPARE(f.cal.firstDay(), QDate(2025, 3, 20));
    }

    void slipBarChoosesFirstSlip() {
        Fixture f;
        QList<qint64> ids;
        // Zero-padded names, so the headings read S01 to S15.
        for (int i = 1; i <= 15; ++i)
            ids << f.env.addSlip(QStringLiteral("S%1").arg(i, 2, 10, QLatin1Char('0')));
        // On slip 15, out of view at first.
        const qint64 booking = f.env.addBooking(0, dt("2024-09-02 09:00:00"), dt("2024-09-04 09:00:00"), {ids.last()});
        // Ten columns fit and fifteen slips exist, so the bar runs from 0 to 15 − 10 = 5.
        f.start(6, 10);
        auto* bar = f.cal.findChild<QScrollBar*>(QStringLiteral("HScroll"));
        QCOMPARE(f.cal.VisibleSlipCols(), 10);
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->maximum(), 5);
        QCOMPARE(slipHeadings(f.cal).first(), QStringLiteral("S01"));
        for (int c = 1; c <= 10; ++c)
            QCOMPARE(yellowRows(f.cal, c), QList<int>{});

        // At value 5 the columns show S06 to S15, and slip 15 comes into column 10.
        bar->setValue(5);
        QStringList expected;
        for (int i = 6; i <= 15; ++i)
            expected << QStringLiteral("S%1").arg(i, 2, 10, QLatin1Char('0'));
        QCOMPARE(slipHeadings(f.cal), expected);
        QCOMPARE(f.cal.ColumnSlipId(10), ids.last());
        // The 2 to 4 September stay marks the 2nd and the 3rd: rows 2 and 3.
        QCOMPARE(yellowRows(f.cal, 10), QList<int>({2, 3}));
        QCOMPARE(f.cal.CellBookingIds(10, 2), booking);
    }

    void resizeShowsAsManyDaysAndSlipsAsFit() {
        Fixture f;
        QList<qint64> ids;
        for (int i = 1; i <= 8; ++i)
            ids << f.env.addSlip(QStringLiteral("S%1").arg(i));
        // ids.at(6) is S7, and 9 September is day 9 of a window starting on the 1st, so this stay
        // is outside the first four rows.
        const qint64 late = f.env.addBooking(0, dt("2024-09-09 09:00:00"), dt("2024-09-10 09:00:00"), {ids.at(6)});
        f.start(4, 3);
        QCOMPARE(grid(f.cal)->model()->rowCount(), 4);
        QCOMPARE(grid(f.cal)->model()->columnCount(), 3);
        // After growing to 12 days and 8 slips, the late stay on S7 shows in column 7, row 9, and
        // rows() reports 13.
        fitTo(f.cal, 12, 8);
        QCOMPARE(f.cal.rows(), 13);
        QCOMPARE(f.cal.VisibleSlipCols(), 8);
        QCOMPARE(grid(f.cal)->model()->rowCount(), 12);
        QCOMPARE(yellowRows(f.cal, 7), QList<int>{9});
        QCOMPARE(f.cal.CellBookingIds(7, 9), late);
        // Shrinking to four columns leaves eight slips, so the bar's maximum is 8 − 4 = 4.
        fitTo(f.cal, 5, 4);
        QCOMPARE(grid(f.cal)->model()->rowCount(), 5);
        QCOMPARE(slipHeadings(f.cal), QStringList({"S1", "S2", "S3", "S4"}));
        QCOMPARE(f.cal.findChild<QScrollBar*>(QStringLiteral("HScroll"))->maximum(), 4);
    }

    // The cells must be exactly what the calendar's documented reading gives: every stay
    // touching the window, the later arrival winning a cell, whatever the stays' lengths. The
    // calendar reads the stays from the slip links' copies of the dates, so they must also follow
    // bookings whose dates change after their slips were chosen.
    void cellsMatchEveryStayOnTheSlips_data() {
        QTest::addColumn<bool>("moveStays");
        QTest::newRow("dates as booked") << false;
        QTest::newRow("dates changed after booking") << true;
    }
    // The stays are random but seeded with 7, so every run builds the same 120 bookings.
    void cellsMatchEveryStayOnTheSlips() {
        QFETCH(bool, moveStays);
        Fixture f("2024-06-10 08:00:00");
        // Lets random stays overlap on one slip, which is what the "later arrival wins" check
        // needs.
        f.env.allowRuleBreaches(); // stays may share a slip, as in older files
        // One transaction: a few hundred rows, not a few hundred flushes to disk.
        Transaction tx(f.env.db());
        QList<qint64> slips;
        for (int i = 0; i < 6; ++i)
            slips << f.env.addSlip(QStringLiteral("P%1").arg(i));
        struct Stay {
            qint64 id;
            QDateTime from, to;
            qint64 slip;
        };
        QList<Stay> stays;
        QRandomGenerator random(7);
        // Arrivals fall on whole hours within 120 days from 1 April 2024.
        const QDateTime origin(QDate(2024, 4, 1), QTime(0, 0));
        for (int i = 0; i < 120; ++i) {
            const QDateTime from = origin.addSecs(qint64(random.bounded(120 * 24)) * 3600);
            // Mostly short stays, some of two months: the long ones reach the window from far back.
            const int hours = random.bounded(10) == 0 ? random.bounded(60 * 24) : random.bounded(8 * 24);
            const QDateTime to = from.addSecs(qint64(hours) * 3600);
            // About one booking in four gets a second slip, drawn separately from the six.
            QList<qint64> on{slips.at(random.bounded(6))};
            if (random.bounded(4) == 0)
                on << slips.at(random.bounded(6));
            const qint64 id = f.env.addBooking(0, from, to, on);
            for (qint64 s : on)
                stays.append({id, from, to, s});
        }
        // The expected stays are moved in the list, and then the same dates are written to the
        // booking rows only.
        if (moveStays) {
            // Every third booking moves by up to three weeks either way and changes its length.
            for (Stay& s : stays) {
                if (s.id % 3 != 0)
                    continue;
                // Seeded by the booking id, so each stay entry of one booking gets the same shift
                // and length.
                QRandomGenerator shift(quint32(s.id)); // the same move for each slip of a booking
                // A shift of between −504 and 503 hours (about three weeks either way), then a
                // length of under 240 hours from the new arrival.
                const qint64 by = qint64(shift.bounded(42 * 24)) - 21 * 24;
                const qint64 hours = shift.bounded(10 * 24);
                s.from = s.from.addSecs(by * 3600);
                s.to = s.from.addSecs(hours * 3600);
            }
            // Runs once per stay entry, so a booking with two slips is written twice with the same
            // dates.
            for (const Stay& s : stays)
                if (s.id % 3 == 0)
                    QVERIFY(f.env.db().exec(QStringLiteral("UPDATE booking SET FromDate = ?, ToDate = ? WHERE id = ?"),
                                            {SqlDateTime::toSql(s.from), SqlDateTime::toSql(s.to), s.id}));
        }
        // Slips that hold nothing, after the ones shown.
        for (int i = 0; i < 200; ++i)
            f.env.addSlip(QStringLiteral("Q%1").arg(i));
        QVERIFY(tx.commit());
        // The order the cells are painted in: by arrival, then departure.
        std::stable_sort(stays.begin(), stays.end(), [](const Stay& x, const Stay& y) {
            return std::tie(x.from, x.to, x.id) < std::tie(y.from, y.to, y.id);
        });
        f.start(20, 4);
        auto* bar = f.cal.findChild<QScrollBar*>(QStringLiteral("HScroll"));
        // With the bar at 2, columns 1 to 4 show the third to sixth slips, which is why column c
        // is compared with slips.at(c + 1).
        bar->setValue(2);
        for (int c = 1; c <= 4; ++c) {
            for (int r = 1; r <= 20; ++r) {
                const QDate day = QDate(2024, 6, 10).addDays(r - 1);
                qint64 expected = 0;
                for (const Stay& s : stays)
                    if (s.slip == slips.at(c + 1) && s.from.date() <= day && s.to.date() > day)
                        expected = s.id;
                QCOMPARE(f.cal.CellBookingIds(c, r), expected);
            }
        }
    }

    void doubleClickRaisesCellsBooking() {
        Fixture f;
        const qint64 a = f.env.addSlip(QStringLiteral("A"));
        f.env.addSlip(QStringLiteral("B"));
        const qint64 ann = f.env.addCustomer(QStringLiteral("Ann"), QStringLiteral("Lee"));
        // The stay covers 2 and 3 September, so row 3 (3 September) in column 1 is booked and
        // column 2 is free.
        const qint64 booking = f.env.addBooking(ann, dt("2024-09-02 09:00:00"), dt("2024-09-04 09:00:00"), {a});
        f.start(5, 2);
        QSignalSpy clicks(&f.cal, &Calendar::CalendarClick);
        QTableView* g = grid(f.cal);
        doubleClick(g->viewport(), cellCentre(f.cal, 1, 3));
        doubleClick(g->viewport(), cellCentre(f.cal, 2, 3));
        // A free cell still raises CalendarClick, with booking 0.
        QCOMPARE(clicks.size(), 2);
        QCOMPARE(clicks.at(0).at(0).toLongLong(), booking);
        QCOMPARE(clicks.at(1).at(0).toLongLong(), qint64(0));
        // Headings and dates are no cells: nothing happens.
        QHeaderView* slips = g->horizontalHeader();
        // Double clicks on a slip heading and on a date heading must raise nothing more.
        doubleClick(slips->viewport(), QPoint(slips->sectionViewportPosition(0) + 10, 5));
        QHeaderView* dates = g->verticalHeader();
        doubleClick(dates->viewport(), QPoint(10, dates->sectionViewportPosition(2) + 5));
        QCOMPARE(clicks.size(), 2);
        // The booked cell names its customer and stay.
        QCOMPARE(g->model()->index(2, 0).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("Ann Lee\n9/2/2024 9:00 AM to 9/4/2024 9:00 AM (2 nights)"));
        QVERIFY(g->model()->index(2, 1).data(Qt::ToolTipRole).isNull());
    }

    void headingShowsSlipNameTip() {
        Fixture f;
        // One slip and two columns, so the second heading is empty.
        f.env.addSlip(QStringLiteral("Jetty 4"));
        f.start(3, 2);
        QHeaderView* slips = grid(f.cal)->horizontalHeader();
        auto* tip = f.cal.findChild<QWidget*>(QStringLiteral("picTooltip"));
        auto* label = f.cal.findChild<QLabel*>(QStringLiteral("lblTooltip"));
        QVERIFY(tip->isHidden());
        moveMouse(slips->viewport(), QPoint(slips->sectionViewportPosition(0) + 20, 6));
        QVERIFY(tip->isVisible());
        QCOMPARE(label->text(), QStringLiteral("Slip name Jetty 4"));
        // Past the last slip there is no heading, and over the body the tip goes away.
        moveMouse(slips->viewport(), QPoint(slips->sectionViewportPosition(0) + Calendar::SlipColumnWidth + 10, 6));
        QVERIFY(tip->isHidden());
        moveMouse(slips->viewport(), QPoint(slips->sectionViewportPosition(0) + 20, 6));
        QVERIFY(tip->isVisible());
        // Moving over the body, or leaving the heading, hides the tip as well.
        moveMouse(grid(f.cal)->viewport(), cellCentre(f.cal, 1, 2));
        QVERIFY(tip->isHidden());
        moveMouse(slips->viewport(), QPoint(slips->sectionViewportPosition(0) + 20, 6));
        QVERIFY(tip->isVisible());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(slips->viewport(), &leave);
        QVERIFY(tip->isHidden());
    }

    void legendAndHeading() {
        Fixture f;
        auto* key = f.cal.findChild<QWidget*>(QStringLiteral("picKey"));
        QVERIFY(key);
        QStringList captions;
        // Only captioned labels are kept; the colour swatches are labels with no text.
        for (QLabel* label : key->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                captions << label->text();
        QCOMPARE(captions, QStringList({"Booked", "Available", "Held"}));
        QCOMPARE(key->findChild<QLabel*>(QStringLiteral("shpBooked"))->palette().color(QPalette::Window), kYellow);
        QCOMPARE(f.cal.findChild<QLabel*>(QStringLiteral("lblHeading"))->text(), QStringLiteral("Slips"));
    }

    // The main window: the panel starts on today, and a double click on a free cell opens the
    // summary of booking 0, which shows no booking and offers nothing to edit or cancel.
    void mainWindowCalendar() {
        // The clock is set before startMain, so the calendar panel opens on 1 September.
        TestEnv env;
        Clock::setNow(dt("2024-09-01 10:00:00"));
        const qint64 a = env.addSlip(QStringLiteral("A"));
        const qint64 booking = env.addBooking(0, dt("2024-09-01 09:00:00"), dt("2024-09-03 09:00:00"), {a});
        frmMain& main = env.startMain();
        // Large enough for more than three day rows.
        main.resize(900, 700);
        main.ViewAdvancedCalendar();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        auto* cal = main.picCalendar()->findChild<Calendar*>(QStringLiteral("MainCalendar"));
        QVERIFY(cal);
        QCOMPARE(cal->firstDay(), QDate(2024, 9, 1));
        QVERIFY(cal->rows() > 3);
        QCOMPARE(cal->CellBookingIds(1, 1), booking);
        QTableView* g = grid(*cal);
        qint64 freeSummary = -1;
        bool canEdit = true, canCancel = true;
        QString freeDates = QStringLiteral("?");
        // The booking leaves on 3 September, so row 3 of column 1 is free. In the main window a
        // free cell opens the summary of booking 0, with Edit and Cancel disabled and no dates.
        Modal::enqueue([&](QDialog& d) {
            freeSummary = static_cast<frmBookingSummary&>(d).bookingId();
            canEdit = d.findChild<QPushButton*>(QStringLiteral("cmdEdit"))->isEnabled();
            canCancel = d.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->isEnabled();
            freeDates = d.findChild<QLabel*>(QStringLiteral("lblConfirmDates"))->text();
        });
        doubleClick(g->viewport(), cellCentre(*cal, 1, 3));
        QCOMPARE(Modal::pending(), 0);
        QCOMPARE(freeSummary, qint64(0));
        QVERIFY(!canEdit && !canCancel);
        QCOMPARE(freeDates, QString());

        // A booked cell opens the booking's summary.
        QString shown;
        qint64 summaryOf = 0;
        Modal::enqueue([&](QDialog& d) {
            shown = d.objectName();
            summaryOf = static_cast<frmBookingSummary&>(d).bookingId();
        });
        // Row 1 (1 September) is inside the stay, so its summary is that booking's.
        doubleClick(g->viewport(), cellCentre(*cal, 1, 1));
        QCOMPARE(Modal::pending(), 0);
        QCOMPARE(shown, QStringLiteral("frmBookingSummary"));
        QCOMPARE(summaryOf, booking);
    }

    // The README's picture of a hold among bookings:
    // BERTHWISE_SHOTS=<folder> build/bin/test_views -class CalendarTests heldCellsPicture
    void heldCellsPicture() {
        // Runs only when BERTHWISE_SHOTS names a folder; otherwise the test is skipped.
        const QString folder = qEnvironmentVariable("BERTHWISE_SHOTS");
        if (folder.isEmpty())
            QSKIP("pictures are made on request (BERTHWISE_SHOTS)");
        Fixture f;
        const qint64 ann = f.env.addCustomer("Ann", "O'Brien");
        const qint64 bob = f.env.addCustomer("Bob", "Smith");
        QList<qint64> slips;
        for (const char* name : {"A1", "A2", "A3", "A4", "A5", "A6"})
            slips << f.env.addSlip(QString::fromLatin1(name));
        f.env.addBooking(ann, dt("2024-09-01 12:00:00"), dt("2024-09-04 10:00:00"), {slips[0]});
        f.env.addBooking(bob, dt("2024-09-03 12:00:00"), dt("2024-09-08 10:00:00"), {slips[2], slips[3]});
        const qint64 hold = f.env.addBooking(0, dt("2024-09-05 12:00:00"), dt("2024-09-09 10:00:00"), {slips[1]});
        // Makes the bookings on slip A2 a hold, with HeldUntil half an hour after the fixture's
        // clock.
        QVERIFY(f.env.db().exec("UPDATE booking SET State = 'held', HeldUntil = '2024-09-01 10:30:00' WHERE id = ?",
                                {hold}));
        f.start(10, 6);
        // At least 600 by 330, or larger if the control asks for more, and refreshed after showing
        // so the grab shows the final layout.
        f.cal.resize(f.cal.sizeHint().expandedTo(QSize(600, 330)));
        f.cal.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.cal));
        f.cal.Refresh();
        // A failed save of the picture fails the test.
        QVERIFY(f.cal.grab().save(folder + "/advanced-calendar-held.png"));
    }
};
// Registers the class with the shared test main, so -class CalendarTests runs it alone.
BW_TEST(CalendarTests)
#include "CalendarTests.moc"
