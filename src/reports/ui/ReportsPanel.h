#pragma once

#include "context/ui/ViewPanel.h"
#include "platform/Progress.h"

#include <functional>
#include <memory>

class AppContext;
class Database;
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

    // Fills every statistic for today and redraws the graph chosen; run each time the view opens.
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
    // Whether statistics or a graph are still being read on their thread.
    bool calculating() const {
        return m_statisticsWork.request != m_statisticsWork.shown || m_graphWork.request != m_graphWork.shown;
    }

    // A book with more bookings than this has its statistics and graphs read off the window's
    // thread; a smaller one answers before the operator would see "Calculating...".
    static constexpr qint64 kLargeBook = 20000;
    // For the tests: the number of bookings from which the reports are read on their thread.
    static void setLargeBookFrom(qint64 bookings);

    // The statistics when the view is open (they are read whenever it opens) and the start-up graph.
    void reload() override;
    // What is being read of the book going away is never shown.
    void releaseDatabase() override;

protected:
    // In front, every change of the book's bookings, slips or customers: the statistics count
    // them all.
    bool refreshFor(const BookChanges& changes) override;

private:
    // One kind of report read on its own thread: a newer request supersedes an older one, whose
    // result is dropped when it comes.
    struct Work {
        quint64 request = 0;
        quint64 shown = 0;
        std::shared_ptr<Progress> running;
    };
    // Runs read(db) here on a small book, else on a thread of its own with its own connection,
    // then show() or tells the failure on this thread.
    // `failure` takes the engine's message as %1; `waiting` runs when the work leaves this thread.
    // False when the read here failed (and was told).
    bool calculate(Work& work, const QString& failure, const std::function<bool(Database&, QString*)>& read,
                   const std::function<void()>& show, const std::function<void()>& waiting);
    static void drop(Work& work);
    bool largeBook() const;
    void cmdExpand_Click();
    bool readStatistics();

    AppContext& m_ctx;
    StatisticsFrame* m_statistics;
    QComboBox* cboGraphType;
    QComboBox* cboGraphStyle;
    QPushButton* cmdExpand;
    ReservationChart* c;
    Work m_statisticsWork;
    Work m_graphWork;
};
