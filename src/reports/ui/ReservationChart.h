#pragma once

#include "reports/ReservationGraph.h"

#include <QChartView>
#include <QList>
#include <QStringList>

class QCategoryAxis;
class QValueAxis;

// The graph of the reports view (`c`): one series, one row per day or month, no legend, drawn in
// one of eight chart types: bars, lines, areas and steps, each three-dimensional (even types) or
// flat (odd types). The three-dimensional types extrude the flat drawing backwards: the depth
// faces and the back wall are painted behind the chart's own series, which stay the front faces.
class ReservationChart : public QChartView {
    Q_OBJECT
public:
    enum Type { Bar3D, Bar2D, Line3D, Line2D, Area3D, Area2D, Step3D, Step2D };
    static QStringList typeNames();

    explicit ReservationChart(QWidget* parent = nullptr);

    // Draws the rows in the chart type (0 to 7; another number keeps the current type).
    void draw(const QList<GraphRow>& rows, int chartType);

    int chartType() const { return m_type; }
    const QList<GraphRow>& rows() const { return m_rows; }
    bool threeDimensional() const { return m_type % 2 == 0; }

protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    void applyPaletteColours();
    void placeLabels();
    QPointF at(double x, double y) const;
    QPointF depth() const;
    void paintWalls(QPainter* painter, const QPointF& off) const;
    void paintBarDepth(QPainter* painter, const QPointF& off) const;
    void paintRibbon(QPainter* painter, const QPointF& off, const QList<QPointF>& points) const;

    QCategoryAxis* m_x = nullptr;
    QValueAxis* m_y = nullptr;
    QList<GraphRow> m_rows;
    int m_type = Bar3D;
    double m_yMax = 1;
    QList<QPointF> m_profile; // the front outline the lines, areas and steps follow, in data units
};
