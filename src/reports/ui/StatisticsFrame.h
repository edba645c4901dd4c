#pragma once

#include <QGroupBox>
#include <QList>

class QGridLayout;
class QLabel;
struct ReportStatistics;

// The "Statistics" column of the reports view: twelve captioned values over the "Guests this
// week" rows (picRepThisWeek), Monday first.
class StatisticsFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit StatisticsFrame(QWidget* parent = nullptr);
    void fill(const ReportStatistics& statistics);
    // Every figure says it is being calculated (the statistics of a large book are read on a
    // thread of their own while the window stays usable).
    void showCalculating();

private:
    QLabel* addRow(const QString& caption, const QString& valueName);

    QLabel* lblCapacity;
    QLabel* lblTotalResToday;
    QLabel* lblMostResDate;
    QLabel* lblLeastResDate;
    QLabel* lblRecCust;
    QLabel* lblMostPopMonth;
    QLabel* lblLeastPopMonth;
    QLabel* lblResThisMonth;
    QLabel* lblResThisMonthYTD;
    QLabel* lblMostCustsDate;
    QLabel* lblLeastCustsDate;
    QLabel* lblTotRes;
    QList<QLabel*> lblGuestDOW;
    QGridLayout* m_rows;
};
