/*
 * The constructor reads the folder's copies once through Backups::list and lays each into a row of
 * a read-only three-column table: the copy's name from describe, then its bookings and customers
 * counts. Restore is enabled only while one whole row is selected. The button, a double-click and
 * Enter all lead to cmdRestore_Click, which refuses an unreadable copy, asks for confirmation,
 * then keeps the copy's path and accepts. The opener reads chosenPath once the dialog has closed;
 * the code here only picks a path and replaces nothing.
 */
#include "shell/ui/frmRestoreBackup.h"

#include "context/ShownForms.h"
#include "platform/ui/Accessibility.h"
#include "platform/ui/MessageBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// A negative count is the mark of a copy whose counts could not be read, so it shows as a word
// rather than as a number such as -1; cmdRestore_Click reads the same mark on bookings.
QString countText(qint64 n) {
    return n < 0 ? QCoreApplication::translate("frmRestoreBackup", "unreadable") : QString::number(n);
}
} // namespace

// m_entries is filled before the body so the table can be sized from it; the table's rows stay in
// m_entries' order, and cmdRestore_Click relies on that to map a selected row number back to its
// entry.
frmRestoreBackup::frmRestoreBackup(const QString& folder, QWidget* parent)
    : QDialog(parent), m_entries(Backups::list(folder)) {
    setObjectName(QStringLiteral("frmRestoreBackup"));
    setWindowTitle(tr("Restore Backup"));

    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(tr("Copies of the database in %1:").arg(QDir::toNativeSeparators(folder)), this);
    intro->setObjectName(QStringLiteral("lblFolder"));
    intro->setWordWrap(true);
    layout->addWidget(intro);

    lstBackups = new QTableWidget(int(m_entries.size()), 3, this);
    lstBackups->setObjectName(QStringLiteral("lstBackups"));
    lstBackups->setHorizontalHeaderLabels({tr("Copy"), tr("Bookings"), tr("Customers")});
    lstBackups->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstBackups->setTabKeyNavigation(false); // Tab goes on to the buttons
    lstBackups->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstBackups->setSelectionMode(QAbstractItemView::SingleSelection);
    lstBackups->verticalHeader()->hide();
    lstBackups->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int row = 0; row < m_entries.size(); ++row) {
        const Backups::Entry& e = m_entries.at(row);
        auto* name = new QTableWidgetItem(describe(e));
        // The tip carries the reason Backups gave for a copy it could not read; readable copies
        // get none.
        if (!e.error.isEmpty())
            name->setToolTip(e.error);
        lstBackups->setItem(row, 0, name);
        // Column 1 takes the bookings count and column 2 the customers count, both aligned right
        // as numbers.
        for (int column : {1, 2}) {
            auto* count = new QTableWidgetItem(countText(column == 1 ? e.bookings : e.customers));
            count->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            lstBackups->setItem(row, column, count);
        }
    }
    lstBackups->setMinimumSize(460, 260);
    layout->addWidget(lstBackups, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdRestore = new QPushButton(tr("&Restore"), this);
    cmdRestore->setObjectName(QStringLiteral("cmdRestore"));
    cmdCancel = new QPushButton(tr("&Close"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addWidget(cmdRestore);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);
    connect(cmdRestore, &QPushButton::clicked, this, &frmRestoreBackup::cmdRestore_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // cmdRestore_Click checks the selection itself, so a double-click meets the same checks as the
    // button.
    connect(lstBackups, &QTableWidget::cellDoubleClicked, this, &frmRestoreBackup::cmdRestore_Click);
    // Enter does nothing while the button is disabled, that is, while no row is selected.
    Accessibility::openOnEnter(lstBackups, [this] {
        if (cmdRestore->isEnabled())
            cmdRestore_Click();
    });
    // Restore acts only on a line the operator sees selected.
    cmdRestore->setEnabled(false);
    // selectedRows counts only fully selected rows, so the button is enabled while exactly one row
    // is chosen and disabled again when the selection is cleared.
    connect(lstBackups->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { cmdRestore->setEnabled(lstBackups->selectionModel()->selectedRows().size() == 1); });
}

// The date uses the locale and the short date form; monthly copies name the month and year, and
// copies made before a restore add the time of day. Example: an English monthly copy inside a
// sentence gives "monthly copy of December 2026" lowered to "monthly copy of december 2026".
QString frmRestoreBackup::describe(const Backups::Entry& entry, bool inSentence) {
    const QLocale locale;
    // In an English sentence the whole name has always been in lower case, month and AM/PM
    // included; other languages write the date as their locale does (a German month keeps its
    // capital).
    const bool lower = inSentence && locale.language() == QLocale::English;
    const auto part = [lower](const QString& text) { return lower ? text.toLower() : text; };
    const QString date = part(locale.toString(entry.taken.date(), ShownForms::shortDate()));
    switch (entry.kind) {
    case Backups::Kind::Daily:
        return (inSentence ? tr("daily copy of %1") : tr("Daily copy of %1")).arg(date);
    case Backups::Kind::Monthly:
        return (inSentence ? tr("monthly copy of %1") : tr("Monthly copy of %1"))
            .arg(part(locale.toString(entry.taken.date(), QStringLiteral("MMMM yyyy"))));
    case Backups::Kind::BeforeRestore:
        return (inSentence ? tr("before the restore of %1 %2") : tr("Before the restore of %1 %2"))
            .arg(date, part(locale.toString(entry.taken.time(), ShownForms::timeOfDay())));
    }
    // Reached only for a kind outside the three cases, which then gets an empty name.
    return {};
}

void frmRestoreBackup::cmdRestore_Click() {
    // The selection is read again here because double-click and Enter reach this method as well as
    // the button.
    const QModelIndexList rows = lstBackups->selectionModel()->selectedRows();
    if (rows.size() != 1)
        return;
    const Backups::Entry& e = m_entries.at(rows.first().row());
    // Only the bookings count is tested for the unreadable mark; such a copy is refused with the
    // reason recorded for it.
    if (e.bookings < 0) {
        MessageBox::critical(this, tr("This copy cannot be read and cannot be restored.\n\n%1").arg(e.error));
        return;
    }
    // Any answer but Yes, closing the question included, leaves the dialog open and nothing
    // chosen.
    if (MessageBox::question(this,
                             tr("Replace the database with the %1 (%2 bookings, %3 customers)?\n\nThe "
                                "database as it is now is kept as a copy in the backups folder.")
                                 .arg(describe(e, true), countText(e.bookings), countText(e.customers)),
                             MessageBox::Yes | MessageBox::No) != MessageBox::Yes)
        return;
    // m_chosen is set only after confirmation; accept closes the dialog as accepted, while Close
    // rejects it and leaves chosenPath empty.
    m_chosen = e.path;
    accept();
}
