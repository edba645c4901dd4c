#include "reports/ui/ReservationChart.h"

#include "platform/PaletteColours.h"

#include <QAreaSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QFontMetrics>
#include <QLineSeries>
#include <QPainter>
#include <QPolygonF>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {
const QColor kSeries(0x2a, 0x6f, 0xb5);
const QColor kWall(0xee, 0xf1, 0xf5);
const QColor kWallEdge(0xb8, 0xc0, 0xca);
// The back wall and its edges on a dark palette: a little lighter than the chart's ground.
QColor wallColour(const QPalette& palette) {
    return PaletteColours::isDark(palette) ? PaletteColours::free(palette).lighter(150) : kWall;
}
QColor wallEdgeColour(const QPalette& palette) {
    return PaletteColours::isDark(palette) ? palette.color(QPalette::Active, QPalette::Mid) : kWallEdge;
}
constexpr double kBarWidth = 0.6; // of a row's width

bool isBars(int type) {
    return type <= ReservationChart::Bar2D;
}
bool isArea(int type) {
    return type == ReservationChart::Area3D || type == ReservationChart::Area2D;
}
bool isStep(int type) {
    return type >= ReservationChart::Step3D;
}

// A round top for the value axis, so the tallest row does not touch the frame (and, drawn with
// depth, its top face stays inside the plot).
double axisTop(qint64 largest) {
    const double wanted = std::max<double>(4, double(largest) * 1.15);
    const double step = std::pow(10.0, std::floor(std::log10(wanted)));
    for (double m : {1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0, 10.0})
        if (m * step >= wanted)
            return m * step;
    return 10 * step;
}

// The number of ticks that puts every tick of 0..top on a whole number, so no two of the
// whole-number labels read the same: six where they fit, else the nearest count that divides.
int tickCount(double top) {
    for (int intervals : {5, 4, 6, 3, 8, 2})
        if (std::fmod(top, intervals) == 0)
            return intervals + 1;
    return 2;
}
} // namespace

QStringList ReservationChart::typeNames() {
    return {tr("3D Bar"),  tr("2D Bar"),  tr("3D Line"), tr("2D Line"),
            tr("3D Area"), tr("2D Area"), tr("3D Step"), tr("2D Step")};
}

ReservationChart::ReservationChart(QWidget* parent) : QChartView(new QChart, parent) {
    setObjectName(QStringLiteral("c"));
    setFocusPolicy(Qt::StrongFocus);
    setRenderHint(QPainter::Antialiasing);
    chart()->setBackgroundVisible(false);
    chart()->legend()->hide();
    chart()->setMargins(QMargins(4, 4, 4, 4));

    // Rows sit at 0, 1, 2, ... on a value axis for every type, so bars, lines, areas and steps
    // line up under the same label and the depth faces are found the same way for all of them.
    m_x = new QCategoryAxis(this);
    m_x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
    m_x->setTruncateLabels(false);
    m_x->setGridLineVisible(false);
    QFont small = m_x->labelsFont();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    m_x->setLabelsFont(small);
    m_y = new QValueAxis(this);
    m_y->setLabelFormat(QStringLiteral("%d"));
    m_y->setTickCount(6);
    chart()->addAxis(m_x, Qt::AlignBottom);
    chart()->addAxis(m_y, Qt::AlignLeft);
    // The ground, the labels and the axes in the palette's colours: white and black on a light
    // palette, dark and light on a dark one.
    applyPaletteColours();
}

void ReservationChart::applyPaletteColours() {
    const QPalette colours = palette();
    setBackgroundBrush(PaletteColours::free(colours));
    const QColor text = PaletteColours::text(colours);
    const QColor lines =
        PaletteColours::isDark(colours) ? colours.color(QPalette::Active, QPalette::Mid) : QColor(0x80, 0x80, 0x80);
    for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(m_x), static_cast<QAbstractAxis*>(m_y)}) {
        axis->setLabelsColor(text);
        axis->setLinePenColor(lines);
        axis->setGridLineColor(wallEdgeColour(colours));
    }
}

void ReservationChart::placeLabels() {
    // Labels that do not fit side by side under their rows stand upright, whole: always a day
    // per row, and the months when the graph is narrow.
    const QFontMetrics metrics(m_x->labelsFont());
    int widest = 0;
    for (const GraphRow& row : m_rows)
        widest = std::max(widest, metrics.horizontalAdvance(row.label));
    const double plotWidth = chart()->plotArea().width() > 0 ? chart()->plotArea().width() : width() * 0.85;
    const bool crowded = !m_rows.isEmpty() && widest + metrics.averageCharWidth() * 2 > plotWidth / m_rows.size();
    m_x->setLabelsAngle(m_rows.size() > 12 || crowded ? -90 : 0);
}

void ReservationChart::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    placeLabels();
}

void ReservationChart::changeEvent(QEvent* event) {
    QChartView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        applyPaletteColours();
        resetCachedContent();
        viewport()->update();
    }
}

void ReservationChart::draw(const QList<GraphRow>& rows, int chartType) {
    m_rows = rows;
    if (chartType >= Bar3D && chartType <= Step2D)
        m_type = chartType;
    rebuild();
}

void ReservationChart::rebuild() {
    QChart* ch = chart();
    ch->removeAllSeries();

    QStringList labels;
    qint64 largest = 0;
    for (const GraphRow& row : m_rows) {
        labels << row.label;
        largest = std::max(largest, row.value);
    }
    m_yMax = axisTop(largest);

    // The axes stay for the chart's life; a redraw gives them new rows and a new range.
    QCategoryAxis* x = m_x;
    QValueAxis* y = m_y;
    for (const QString& label : x->categoriesLabels())
        x->remove(label);
    // The axis begins a hair before the first row's band: a band starting exactly at the axis
    // minimum loses its label.
    // The same at the end: a band ending exactly at the maximum loses the last row's label, and
    // the row is left as a bar without a name.
    x->setRange(-0.501, std::max<double>(0.5, double(labels.size()) - 0.499));
    x->setStartValue(-0.5);
    for (qsizetype i = 0; i < labels.size(); ++i)
        x->append(labels.at(i), double(i) + 0.5);
    placeLabels();
    y->setRange(0, m_yMax);
    y->setTickCount(tickCount(m_yMax));
    // With depth the grid belongs on the back wall, which drawBackground paints.
    y->setGridLineVisible(!threeDimensional());
    // Room above and to the right of the plot for the extruded faces.
    ch->setMargins(threeDimensional() ? QMargins(4, 18, 22, 4) : QMargins(4, 4, 4, 4));

    m_profile.clear();
    QAbstractSeries* series = nullptr;
    if (isBars(m_type)) {
        auto* set = new QBarSet(QString());
        set->setColor(kSeries);
        set->setBorderColor(kSeries.darker(130));
        for (const GraphRow& row : m_rows)
            set->append(double(row.value));
        auto* bars = new QBarSeries;
        bars->setBarWidth(kBarWidth);
        bars->append(set);
        series = bars;
    } else {
        for (qsizetype i = 0; i < m_rows.size(); ++i) {
            const double v = double(m_rows.at(i).value);
            if (isStep(m_type)) {
                m_profile << QPointF(double(i) - 0.5, v) << QPointF(double(i) + 0.5, v);
            } else {
                m_profile << QPointF(double(i), v);
            }
        }
        auto* line = new QLineSeries;
        line->append(m_profile);
        if (isArea(m_type)) {
            auto* area = new QAreaSeries(line);
            area->setColor(kSeries);
            area->setBorderColor(kSeries.darker(130));
            series = area;
        } else {
            QPen pen(kSeries);
            pen.setWidthF(threeDimensional() ? 2.0 : 2.5);
            line->setPen(pen);
            series = line;
        }
    }
    ch->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
    resetCachedContent();
    viewport()->update();
}

QPointF ReservationChart::at(double x, double y) const {
    if (chart()->series().isEmpty())
        return {};
    return chart()->mapToScene(chart()->mapToPosition(QPointF(x, y), chart()->series().constFirst()));
}

QPointF ReservationChart::depth() const {
    // About a third of a row's width, kept within what the margins leave for it.
    const double rowWidth = at(1, 0).x() - at(0, 0).x();
    const double d = std::clamp(rowWidth * 0.35, 4.0, 16.0);
    return {d, -d * 0.75};
}

void ReservationChart::drawBackground(QPainter* painter, const QRectF& rect) {
    QChartView::drawBackground(painter, rect);
    if (!threeDimensional() || m_rows.isEmpty() || chart()->series().isEmpty())
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QPointF off = depth();
    paintWalls(painter, off);
    if (isBars(m_type)) {
        paintBarDepth(painter, off);
    } else {
        QList<QPointF> front;
        front.reserve(m_profile.size());
        for (const QPointF& p : m_profile)
            front << at(p.x(), p.y());
        paintRibbon(painter, off, front);
        if (isArea(m_type) && !front.isEmpty()) {
            // The area's closing side at the right end.
            const QPointF top = front.constLast();
            const QPointF base = at(m_profile.constLast().x(), 0);
            painter->setPen(QPen(kSeries.darker(160), 1));
            painter->setBrush(kSeries.darker(140));
            painter->drawPolygon(QPolygonF{top, base, base + off, top + off});
        }
    }
    painter->restore();
}

void ReservationChart::paintWalls(QPainter* painter, const QPointF& off) const {
    const QRectF plot = chart()->mapRectToScene(chart()->plotArea());
    const QColor wall = wallColour(palette());
    painter->setPen(QPen(wallEdgeColour(palette()), 1));
    // Back wall, floor and left side of the box the rows stand in.
    painter->setBrush(wall);
    painter->drawRect(plot.translated(off));
    painter->setBrush(wall.darker(106));
    painter->drawPolygon(
        QPolygonF{plot.bottomLeft(), plot.bottomRight(), plot.bottomRight() + off, plot.bottomLeft() + off});
    painter->setBrush(wall.darker(103));
    painter->drawPolygon(QPolygonF{plot.topLeft(), plot.bottomLeft(), plot.bottomLeft() + off, plot.topLeft() + off});
    // The value grid on the back wall, running forward along the left side.
    const int ticks = m_y->tickCount();
    for (int i = 1; i < ticks; ++i) {
        const double y = plot.bottom() - plot.height() * i / (ticks - 1);
        const QPointF left(plot.left(), y);
        painter->drawLine(left, left + off);
        painter->drawLine(left + off, QPointF(plot.right(), y) + off);
    }
}

void ReservationChart::paintBarDepth(QPainter* painter, const QPointF& off) const {
    const QColor top = kSeries.lighter(135);
    const QColor side = kSeries.darker(145);
    painter->setPen(QPen(kSeries.darker(170), 0.8));
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const double v = double(m_rows.at(i).value);
        // A row of nothing has no bar, so no faces either (they would lie as a stray sliver on
        // the floor).
        if (v <= 0)
            continue;
        const QPointF topLeft = at(double(i) - kBarWidth / 2, v);
        const QPointF topRight = at(double(i) + kBarWidth / 2, v);
        const QPointF bottomRight = at(double(i) + kBarWidth / 2, 0);
        painter->setBrush(side);
        painter->drawPolygon(QPolygonF{topRight, bottomRight, bottomRight + off, topRight + off});
        painter->setBrush(top);
        painter->drawPolygon(QPolygonF{topLeft, topRight, topRight + off, topLeft + off});
    }
}

void ReservationChart::paintRibbon(QPainter* painter, const QPointF& off, const QList<QPointF>& points) const {
    painter->setPen(QPen(kSeries.darker(150), 0.8));
    painter->setBrush(kSeries.lighter(150));
    for (qsizetype i = 0; i + 1 < points.size(); ++i) {
        const QPointF a = points.at(i);
        const QPointF b = points.at(i + 1);
        painter->drawPolygon(QPolygonF{a, b, b + off, a + off});
    }
}
