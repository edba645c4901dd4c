#pragma once

#include <QDate>
#include <QWidget>

#include <functional>

class CalendarWindowModel;
class Database;
class QFrame;
class QLabel;
class QScrollBar;
class QTableView;
class QToolButton;

// The advanced calendar control: which slip is booked on which day. One row per day from firstDay()
// down, one column per slip, as many of each as fit; a booked cell is yellow. Two arrow buttons by
// the dates move the first day, the bar under the grid the first slip. A double click on a cell
// raises CalendarClick with that cell's booking (0 for a free cell).
class Calendar : public QWidget {
    Q_OBJECT
public:
    // Pixel measures of the grid: one day per row of fixed height, slip columns of fixed width.
    static constexpr int RowHeight = 26;
    static constexpr int SlipColumnWidth = 72;
    static constexpr int DateColumnWidth = 84;
    // The date column as drawn: DateColumnWidth, or wider where the font needs it for a whole date.
    int dateColumnWidth() const;

    explicit Calendar(QWidget* parent = nullptr);
    ~Calendar() override;

    // The connection the control reads; set by the owner before Setup, and to none before the
    // connection closes.
    void setConnection(Database* db);
    // The day of the first row; a new one shows at the next Refresh.
    QDate firstDay() const { return m_firstDay; }
    void setFirstDay(const QDate& day) { m_firstDay = day; }
    // Rows of the grid that fit: the heading row and rows() - 1 days.
    int rows() const { return m_rows; }

    // Starts on today with the first slips.
    void Setup();
    // Reads the slips and days on screen again and redraws the grid. A failed read is told to the
    // operator and leaves the grid as it was.
    void Refresh();

    // The slip columns shown.
    int VisibleSlipCols() const { return m_visibleSlipCols; }
    // The booking of a grid cell counted as on screen: column 0 holds the dates and row 0 the slip
    // names, so body cells start at (1, 1). 0 for a free cell or anything outside the body.
    qint64 CellBookingIds(int column, int row) const;
    // The slip id a column keeps (column from 1), 0 outside.
    qint64 ColumnSlipId(int column) const;

signals:
    void CalendarClick(qint64 bookingId);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void sizeDateColumn();
    void buildControls();
    // One read of what fits; false (after telling the operator once) when it failed.
    bool read();
    bool readFailed(const QString& error);
    // Days and slip columns the grid's present size can show whole.
    QSize fitNow() const;
    // After a resize: trim or extend what is shown, reading again only when more fits than was read.
    void fitToSize();
    void fillWidth(int fittingColumns);
    void moveFirstDay(int days);
    // An arrow key on the grid's edge brings the next day or slip into view; false when the
    // key stays inside the grid.
    bool stepPastEdge(int key);
    // Runs a move of the days or slips shown and puts the keyboard back on the same cell.
    void keepCell(const std::function<void()>& move);
    void setScrollRange();
    void showSlipTip(const QPoint& headerPos);
    void hideSlipTip();

    Database* m_db = nullptr;
    QDate m_firstDay;
    int m_rows = 0;
    CalendarWindowModel* m_model = nullptr;
    QWidget* m_picBack = nullptr;
    QTableView* m_grid = nullptr;
    QToolButton* m_up = nullptr;
    QToolButton* m_down = nullptr;
    QScrollBar* m_hscroll = nullptr;
    QLabel* m_heading = nullptr;
    QWidget* m_picKey = nullptr;
    QFrame* m_picTooltip = nullptr;
    QLabel* m_lblTooltip = nullptr;
    int m_visibleSlipCols = 10;
    int m_slipCount = 0;
    bool m_refreshed = false;
    bool m_fillSet = false;
    bool m_failureShown = false;
    // The first day and first slip of the picture on screen.
    QDate m_shownDate;
    int m_shownFirstSlip = 0;
    int m_wheelRest = 0;
};
