/*
 * A dialog that lists the boats whose insurance expires from today to a chosen number of days on,
 * with print and CSV export. Refresh fills m_due and the table when the dialog opens and whenever
 * the days change. Print renders the table's own cells and status line as HTML; export writes
 * m_due through InsuranceDueCsv. m_read gates both: after a failed read they are disabled and
 * m_due is empty, so a failure never passes for an empty list.
 */
#include "boats/ui/frmInsuranceDue.h"

#include "boats/InsuranceDueCsv.h"
#include "context/AppContext.h"
#include "context/ShownForms.h"
#include "exports/ExportFile.h"
#include "platform/Clock.h"
#include "platform/ui/Accessibility.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Printing.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {
constexpr int kDefaultDays = 30;

QString shownDate(const QDate& date) {
    return QLocale().toString(date, ShownForms::shortDate());
}
} // namespace

frmInsuranceDue::frmInsuranceDue(AppContext& context, QWidget* parent) : QDialog(parent), m_ctx(context) {
    setObjectName(QStringLiteral("frmInsuranceDue"));
    setWindowTitle(tr("Insurance Due"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    buildControls();
    // Fills the list once on opening with the default 30 days; later reads follow the spin box.
    Refresh();
}

void frmInsuranceDue::buildControls() {
    txtDays = new QSpinBox(this);
    txtDays->setObjectName(QStringLiteral("txtDays"));
    // With 0 days only policies expiring today are listed, since both ends of the range are
    // included; the top is 3650 days.
    txtDays->setRange(0, 3650);
    txtDays->setValue(kDefaultDays);
    auto* lblDays = new QLabel(tr("Policies expiring within (&days):"), this);
    lblDays->setBuddy(txtDays);
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));

    lstBoats = new QTableWidget(0, 5, this);
    lstBoats->setObjectName(QStringLiteral("lstBoats"));
    lstBoats->setHorizontalHeaderLabels(
        {tr("Boat"), tr("Owner"), tr("Registration"), tr("Insurance Company"), tr("Policy Expiry")});
    lstBoats->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstBoats->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstBoats->setTabKeyNavigation(false);
    lstBoats->verticalHeader()->hide();
    lstBoats->horizontalHeader()->setStretchLastSection(true);
    lstBoats->setMinimumSize(560, 260);
    Accessibility::setName(lstBoats, tr("Boats whose policy expires"));

    cmdPrint = new QPushButton(tr("&Print..."), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdExport = new QPushButton(tr("&Export..."), this);
    cmdExport->setObjectName(QStringLiteral("cmdExport"));
    cmdClose = new QPushButton(tr("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    // Enter in the days' box only reads the list again; it closes nothing.
    for (QPushButton* button : {cmdPrint, cmdExport, cmdClose})
        button->setAutoDefault(false);

    auto* top = new QHBoxLayout;
    top->addWidget(lblDays);
    top->addWidget(txtDays);
    top->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdExport);
    buttons->addStretch(1);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(lstBoats, 1);
    layout->addWidget(lblStatus);
    layout->addLayout(buttons);

    // Keyboard tracking is on by default, so each digit typed reads the list again: typing 45
    // reads at 4 and again at 45.
    connect(txtDays, &QSpinBox::valueChanged, this, &frmInsuranceDue::Refresh);
    connect(cmdPrint, &QPushButton::clicked, this, &frmInsuranceDue::cmdPrint_Click);
    connect(cmdExport, &QPushButton::clicked, this, &frmInsuranceDue::cmdExport_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
}

void frmInsuranceDue::Refresh() {
    QString error;
    QList<BoatStore::InsuranceDue> due;
    // The read gets today and the chosen days as the from day and the length of the range.
    m_read = BoatStore::insuranceExpiring(m_ctx.db(), Clock::today(), txtDays->value(), &due, &error);
    // On a failed read m_due is emptied and the table cut to zero rows, so no earlier rows stay on
    // show beside the error.
    m_due = m_read ? due : QList<BoatStore::InsuranceDue>();
    lstBoats->setRowCount(int(m_due.size()));
    // Every row gets all five cells, which listHtml relies on when it reads each item.
    for (int row = 0; row < m_due.size(); ++row) {
        const BoatStore::InsuranceDue& d = m_due.at(row);
        const QStringList texts = {d.boat.name, d.owner(), d.boat.registration, d.boat.insuranceCompany,
                                   shownDate(d.boat.insuranceExpiry)};
        for (int column = 0; column < texts.size(); ++column)
            lstBoats->setItem(row, column, new QTableWidgetItem(texts.at(column)));
    }
    // Nothing to print or export from a list that could not be read: it would pass for "none due".
    cmdPrint->setEnabled(m_read);
    cmdExport->setEnabled(m_read);
    if (!m_read) {
        lblStatus->setText(tr("The list could not be read."));
        MessageBox::critical(this, tr("The boats whose insurance expires could not be read.\n\n%1").arg(error));
        return;
    }
    // The range shown is today to today plus the days, e.g. 30 days from the 1st of a 31-day month
    // ends on the 31st.
    lblStatus->setText(tr("%n boat(s) from %1 to %2.", nullptr, int(m_due.size()))
                           .arg(shownDate(Clock::today()), shownDate(Clock::today().addDays(txtDays->value()))));
}

QString frmInsuranceDue::listHtml() const {
    // Built from what the table and status line show, so the printout matches the screen, locale
    // dates included. Every text is HTML-escaped, so a name containing < or & prints as typed.
    QString html = QStringLiteral("<h3>%1</h3><p>%2</p><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>")
                       .arg(windowTitle().toHtmlEscaped(), lblStatus->text().toHtmlEscaped());
    for (int column = 0; column < lstBoats->columnCount(); ++column)
        html += QStringLiteral("<th>%1</th>").arg(lstBoats->horizontalHeaderItem(column)->text().toHtmlEscaped());
    html += QStringLiteral("</tr>");
    for (int row = 0; row < lstBoats->rowCount(); ++row) {
        html += QStringLiteral("<tr>");
        for (int column = 0; column < lstBoats->columnCount(); ++column)
            html += QStringLiteral("<td>%1</td>").arg(lstBoats->item(row, column)->text().toHtmlEscaped());
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

void frmInsuranceDue::cmdPrint_Click() {
    // An empty pointer ends the print without output.
    std::unique_ptr<QPrinter> printer = Printing::ChoosePrinter(this);
    if (!printer)
        return;
    QTextDocument document;
    document.setHtml(listHtml());
    document.print(printer.get());
}

void frmInsuranceDue::cmdExport_Click() {
    FileDialog::SaveRequest request;
    request.caption = tr("Export Insurance Due");
    request.fileName = QStringLiteral("insurance-due.csv");
    request.filters = QStringList{QStringLiteral("CSV (*.csv)")};
    request.defaultSuffix = QStringLiteral("csv");
    const QString fileName = FileDialog::getSaveFile(this, request).fileName;
    // An empty name ends the export with nothing written.
    if (fileName.isEmpty())
        return;
    QString error;
    // m_due is copied into a local that the writer lambda captures; ExportFile calls that lambda
    // with the open device.
    const QList<BoatStore::InsuranceDue> due = m_due;
    // Only a failure shows a message; a successful export is silent.
    if (!ExportFile::write(
            fileName, [&due](QIODevice& out, QString* why) { return InsuranceDueCsv::write(out, due, why); }, &error)) {
        MessageBox::critical(this, ExportFile::failureMessage(fileName, error));
        return;
    }
}
