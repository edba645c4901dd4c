/*
 * Builds the "Statistics" group box: a grid of captioned value labels, then a borderless panel
 * with a heading and one row per weekday, then a stretch that keeps both at the top. Each value
 * label gets an object name, and the week's count labels are also kept in lblGuestDOW in
 * Monday-to-Sunday order. showCalculating and fill only change label texts. showCalculating puts a
 * placeholder in every value, and fill copies one ReportStatistics' strings into the same labels.
 */
#include "reports/ui/StatisticsFrame.h"

#include "reports/ReportStatistics.h"

#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

StatisticsFrame::StatisticsFrame(QWidget* parent) : QGroupBox(tr("Statistics"), parent) {
    setObjectName(QStringLiteral("fraStatistics"));
    auto* layout = new QVBoxLayout(this);
    // The figures have a grid of their own nested in the vertical layout, so the week panel and
    // the stretch added later sit below it rather than in its rows.
    m_rows = new QGridLayout;
    m_rows->setHorizontalSpacing(10);
    // Only the value column stretches, so the captions keep their natural width and the values
    // take any extra room.
    m_rows->setColumnStretch(1, 1);
    layout->addLayout(m_rows);

    // Each addRow call appends at the grid's next row, so the order of these twelve calls is the
    // order on screen.
    lblCapacity = addRow(tr("Capacity Now:"), QStringLiteral("lblCapacity"));
    lblTotalResToday = addRow(tr("Total reservations today:"), QStringLiteral("lblTotalResToday"));
    lblMostResDate = addRow(tr("Most reservations on:"), QStringLiteral("lblMostResDate"));
    lblLeastResDate = addRow(tr("Least reservations on:"), QStringLiteral("lblLeastResDate"));
    lblRecCust = addRow(tr("Most recurring customer:"), QStringLiteral("lblRecCust"));
    lblMostPopMonth = addRow(tr("Most popular month:"), QStringLiteral("lblMostPopMonth"));
    lblLeastPopMonth = addRow(tr("Least popular month:"), QStringLiteral("lblLeastPopMonth"));
    lblResThisMonth = addRow(tr("Reservations this month:"), QStringLiteral("lblResThisMonth"));
    lblResThisMonthYTD = addRow(tr("Reservations this month YTD:"), QStringLiteral("lblResThisMonthYTD"));
    lblMostCustsDate = addRow(tr("Most customers on:"), QStringLiteral("lblMostCustsDate"));
    lblLeastCustsDate = addRow(tr("Least customers on:"), QStringLiteral("lblLeastCustsDate"));
    lblTotRes = addRow(tr("Total reservations:"), QStringLiteral("lblTotRes"));

    // The week's rows sit on a borderless panel of their own under the figures.
    auto* week = new QWidget(this);
    week->setObjectName(QStringLiteral("picRepThisWeek"));
    auto* weekRows = new QGridLayout(week);
    weekRows->setContentsMargins(0, 12, 0, 0);
    weekRows->setColumnStretch(1, 1);
    auto* heading = new QLabel(tr("Guests this week"), week);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    weekRows->addWidget(heading, 0, 0, 1, 2);
    // Full day names in the user's language, Monday first, whatever day the locale starts its week on.
    const QLocale locale;
    // QLocale::dayName numbers Monday 1 through Sunday 7, so i 0 is Monday: its labels are
    // lblDOW_0 and lblGuestDOW_0.
    for (int i = 0; i < 7; ++i) {
        auto* name = new QLabel(locale.dayName(i + 1, QLocale::LongFormat), week);
        name->setObjectName(QStringLiteral("lblDOW_%1").arg(i));
        auto* count = new QLabel(QStringLiteral("-"), week);
        count->setObjectName(QStringLiteral("lblGuestDOW_%1").arg(i));
        // Grid rows start at i + 1 because row 0 holds the heading that spans both columns.
        weekRows->addWidget(name, i + 1, 0);
        weekRows->addWidget(count, i + 1, 1);
        // The index in lblGuestDOW matches the index into the statistics' week list that fill
        // reads.
        lblGuestDOW << count;
    }
    layout->addWidget(week);
    layout->addStretch(1);
}

QLabel* StatisticsFrame::addRow(const QString& caption, const QString& valueName) {
    // The new row goes after every row already laid out, so captions and values stay paired on one
    // row.
    const int row = m_rows->rowCount();
    m_rows->addWidget(new QLabel(caption, this), row, 0);
    auto* value = new QLabel(this);
    value->setObjectName(valueName);
    m_rows->addWidget(value, row, 1);
    return value;
}

// The twelve figures read "Calculating..." while the week's counts go back to "-", the same text a
// count has before any fill.
void StatisticsFrame::showCalculating() {
    for (QLabel* value :
         {lblCapacity, lblTotalResToday, lblMostResDate, lblLeastResDate, lblRecCust, lblMostPopMonth, lblLeastPopMonth,
          lblResThisMonth, lblResThisMonthYTD, lblMostCustsDate, lblLeastCustsDate, lblTotRes})
        value->setText(tr("Calculating..."));
    for (QLabel* count : std::as_const(lblGuestDOW))
        count->setText(QStringLiteral("-"));
}

void StatisticsFrame::fill(const ReportStatistics& s) {
    lblCapacity->setText(s.capacity);
    lblTotalResToday->setText(s.totalToday);
    lblMostResDate->setText(s.mostResDate);
    lblLeastResDate->setText(s.leastResDate);
    lblRecCust->setText(s.recurringCustomer);
    lblMostPopMonth->setText(s.mostPopularMonth);
    lblLeastPopMonth->setText(s.leastPopularMonth);
    lblResThisMonth->setText(s.thisMonth);
    lblResThisMonthYTD->setText(s.thisMonthLastYear);
    lblMostCustsDate->setText(s.mostCustomersDate);
    lblLeastCustsDate->setText(s.leastCustomersDate);
    lblTotRes->setText(s.totalReservations);
    // The loop runs over the seven labels: a week list of five entries leaves the last two rows at
    // "-", and entries past the seventh are never shown.
    for (int i = 0; i < lblGuestDOW.size(); ++i)
        lblGuestDOW.at(i)->setText(i < s.week.size() ? s.week.at(i) : QStringLiteral("-"));
}
