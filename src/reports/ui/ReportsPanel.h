#pragma once

#include "context/ui/ViewPanel.h"

class AppContext;
class QComboBox;
class QPushButton;
class ReservationChart;
class StatisticsFrame;

// The reports view (picReports): the statistics column on the left and the reservation graph on
// the right, which "<< Expand" lets take the whole panel.
class ReportsPanel : public ViewPanel {
    Q_OBJECT
public:
    ReportsPanel(AppContext& context, QWidget* parent);

    // Fills every statistic for today; run each time the view opens. The graph is left as it is.
    void ShowReports();
    // Reads the statistics and the graph shown again (another desk changed the bookings), leaving
    // the focus where the operator has it.
    void refreshShown();
    // Draws graph 0 or 1 in the style chosen in cboGraphStyle; any other number changes nothing.
    void RefreshGraph(int graphNumber);
    // Start-up: "3D Bar" and "Reservations this month" selected and drawn.
    void SelectStartupGraph();

    ReservationChart* chart() const { return c; }
    bool expanded() const;

    // The statistics when the view is open (they are read whenever it opens) and the start-up graph.
    void reload() override;
    void releaseDatabase() override {}

protected:
    // In front, every change of the book's bookings, slips or customers: the statistics count
    // them all.
    bool refreshFor(const BookChanges& changes) override;

private:
    void cmdExpand_Click();
    void readStatistics();

    AppContext& m_ctx;
    StatisticsFrame* m_statistics;
    QComboBox* cboGraphType;
    QComboBox* cboGraphStyle;
    QPushButton* cmdExpand;
    ReservationChart* c;
};
