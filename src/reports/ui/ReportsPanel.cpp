#include "reports/ui/ReportsPanel.h"

#include "context/AppContext.h"
#include "data/Database.h"
#include "platform/Clock.h"
#include "platform/ui/Accessibility.h"
#include "platform/ui/LongWork.h"
#include "platform/ui/MessageBox.h"
#include "reports/ReportStatistics.h"
#include "reports/ReservationGraph.h"
#include "reports/ui/ReservationChart.h"
#include "reports/ui/StatisticsFrame.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
qint64 largeBookFrom = ReportsPanel::kLargeBook;
} // namespace

void ReportsPanel::setLargeBookFrom(qint64 bookings) {
    largeBookFrom = bookings;
}

bool ReportsPanel::largeBook() const {
    // The highest booking number: one step down the key, where counting would read them all.
    return m_ctx.db().scalar(QStringLiteral("SELECT coalesce(max(id), 0) FROM booking")).toLongLong() >= largeBookFrom;
}

void ReportsPanel::drop(Work& work) {
    if (work.running)
        work.running->cancel();
    work.running.reset();
    work.shown = ++work.request;
}

bool ReportsPanel::calculate(Work& work, const QString& failure, const std::function<bool(Database&, QString*)>& read,
                             const std::function<void()>& show, const std::function<void()>& waiting) {
    drop(work);
    if (!largeBook()) {
        QString error;
        if (!read(m_ctx.db(), &error)) {
            MessageBox::critical(this, failure.arg(error));
            return false;
        }
        show();
        return true;
    }
    const quint64 request = ++work.request;
    if (waiting)
        waiting();
    const QString location = m_ctx.db().path();
    work.running = LongWork::start(
        this,
        [location, read](Progress&, QString* error) {
            // Its own connection, made and closed on this thread.
            std::unique_ptr<Database> db = Database::openAnother(location, true, error);
            return db && read(*db, error);
        },
        [this, &work, request, failure, show](LongWork::Outcome outcome, const QString& error) {
            // A newer request, or another book, has taken this one's place.
            if (request != work.request)
                return;
            work.shown = request;
            work.running.reset();
            if (outcome == LongWork::Outcome::Failed)
                MessageBox::critical(this, failure.arg(error));
            else if (outcome == LongWork::Outcome::Done)
                show();
        });
    return true;
}

ReportsPanel::ReportsPanel(AppContext& context, QWidget* parent)
    : ViewPanel(QStringLiteral("picReports"), tr("Reports"), QStringLiteral("Label1_15"), parent), m_ctx(context) {
    auto* columns = new QHBoxLayout;
    contentLayout()->addLayout(columns, 1);
    m_statistics = new StatisticsFrame(this);
    m_statistics->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    columns->addWidget(m_statistics);

    auto* graph = new QVBoxLayout;
    columns->addLayout(graph, 1);
    auto* controls = new QHBoxLayout;
    graph->addLayout(controls);
    cmdExpand = new QPushButton(tr("<< Expand"), this);
    cmdExpand->setObjectName(QStringLiteral("cmdExpand"));
    Accessibility::keepTextAsSet(cmdExpand);
    controls->addWidget(cmdExpand);
    controls->addStretch(1);
    controls->addWidget(new QLabel(tr("View Graph:"), this));
    cboGraphType = new QComboBox(this);
    cboGraphType->setObjectName(QStringLiteral("cboGraphType"));
    cboGraphType->addItems(ReservationGraph::typeNames());
    controls->addWidget(cboGraphType);
    controls->addSpacing(12);
    controls->addWidget(new QLabel(tr("Graph Style:"), this));
    cboGraphStyle = new QComboBox(this);
    cboGraphStyle->setObjectName(QStringLiteral("cboGraphStyle"));
    cboGraphStyle->addItems(ReservationChart::typeNames());
    controls->addWidget(cboGraphStyle);
    c = new ReservationChart(this);
    Accessibility::setName(c, tr("Reservation graph"),
                           tr("The graph chosen under View Graph; its figures are in the statistics beside it."));
    graph->addWidget(c, 1);

    // Both lists redraw the chosen graph in the chosen style.
    connect(cboGraphType, &QComboBox::activated, this, [this] { RefreshGraph(cboGraphType->currentIndex()); });
    connect(cboGraphStyle, &QComboBox::activated, this, [this] { RefreshGraph(cboGraphType->currentIndex()); });
    connect(cmdExpand, &QPushButton::clicked, this, &ReportsPanel::cmdExpand_Click);
}

void ReportsPanel::ShowReports() {
    c->setFocus();
    // The figures and the graph beside them are read together: a graph left from an earlier
    // opening would disagree with the statistics after the book changed meanwhile.
    refreshShown();
}

void ReportsPanel::refreshShown() {
    // A book that cannot be read is told once: the graph then keeps what it showed.
    if (readStatistics())
        RefreshGraph(cboGraphType->currentIndex());
}

void ReportsPanel::reload() {
    if (!isHidden())
        readStatistics();
    SelectStartupGraph();
}

bool ReportsPanel::refreshFor(const BookChanges& changes) {
    if (isHidden() || !m_ctx.hasDatabase())
        return false;
    for (const char* table : {"booking", "bookingslip", "slip", "customer"}) {
        if (changes.touches(QLatin1String(table))) {
            refreshShown();
            return true;
        }
    }
    return false;
}

bool ReportsPanel::readStatistics() {
    if (!m_ctx.hasDatabase())
        return true;
    auto statistics = std::make_shared<ReportStatistics>();
    const QDate today = Clock::today();
    return calculate(
        m_statisticsWork, tr("The statistics could not be read: %1"),
        [statistics, today](Database& db, QString* error) {
            return ReportStatistics::read(db, today, statistics.get(), error);
        },
        [this, statistics] { m_statistics->fill(*statistics); }, [this] { m_statistics->showCalculating(); });
}

void ReportsPanel::RefreshGraph(int graphNumber) {
    if (graphNumber != ReservationGraph::ThisMonth && graphNumber != ReservationGraph::PerMonth)
        return;
    if (!m_ctx.hasDatabase())
        return;
    auto rows = std::make_shared<QList<GraphRow>>();
    const QDate today = Clock::today();
    calculate(
        m_graphWork, tr("The graph could not be read: %1"),
        [rows, graphNumber, today](Database& db, QString* error) {
            return ReservationGraph::read(db, graphNumber, today, rows.get(), error);
        },
        [this, rows] { c->draw(*rows, cboGraphStyle->currentIndex()); }, {});
}

void ReportsPanel::SelectStartupGraph() {
    // Selecting the style and then the graph would each draw it; the second drawing is the one
    // that stays, so it is drawn once.
    cboGraphStyle->setCurrentIndex(ReservationChart::Bar3D);
    cboGraphType->setCurrentIndex(ReservationGraph::ThisMonth);
    RefreshGraph(ReservationGraph::ThisMonth);
}

void ReportsPanel::releaseDatabase() {
    drop(m_statisticsWork);
    drop(m_graphWork);
}

bool ReportsPanel::expanded() const {
    // The button's caption is the operator's language: the state is the statistics' visibility.
    return !m_statistics->isVisibleTo(this);
}

void ReportsPanel::cmdExpand_Click() {
    // The graph column takes the panel's whole width while the statistics are hidden; the layout
    // sizes both states as the window is resized.
    const bool expand = !expanded();
    m_statistics->setVisible(!expand);
    cmdExpand->setText(expand ? tr("Shrink >>") : tr("<< Expand"));
}
