/*
 * Edits a working copy of the slips. Setup loads m_entries and fills lstSlips in the same order,
 * Add appends to both, Remove takes the same row out of both, and OK hands the whole list to
 * SlipConfiguration::apply. Keeping entry k at row k of the list is what lets a selected row find
 * its entry. The database is not written until OK succeeds.
 */
#include "config/ui/frmConfigSlips.h"

#include "config/ui/SlipEntryControls.h"

#include "context/AppContext.h"
#include "context/MarinaSettings.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/OkCancelRow.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmConfigSlips::frmConfigSlips(AppContext& context, QWidget* parent) : QDialog(parent), m_ctx(context) {
    setObjectName(QStringLiteral("frmConfigSlips"));
    setWindowTitle(tr("Configure Slips"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto* layout = new QVBoxLayout(this);
    // Fixed size, so the window takes exactly its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* heading = new QLabel(tr("Configure the slips that should be available for booking."), this);
    heading->setObjectName(QStringLiteral("lblHeading"));
    layout->addWidget(heading);

    auto* columns = new QHBoxLayout;
    layout->addLayout(columns);

    // The list is 200 by 220 pixels and the notes box 80 high; the measures are labelled in the
    // marina's current unit.
    m_controls = SlipEntryControls::build(this, columns, QSize(200, 220), 80, m_ctx.marina().sizeUnit);

    const OkCancelRow buttons = OkCancelRow::make(this);
    cmdOk = buttons.ok;
    cmdCancel = buttons.cancel;
    layout->addLayout(buttons.row);

    connect(m_controls.cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(m_controls.cmdRemove, &QPushButton::clicked, this, [this] { cmdRemove_Click(); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    // Escape and the close box also reject: nothing has been written.
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmConfigSlips::Setup() {
    // Both are cleared before loading, so a failed read leaves an empty list rather than a stale
    // one.
    m_entries.clear();
    m_controls.lstSlips->clear();
    QString error;
    if (!SlipConfiguration::load(m_ctx.db(), &m_entries, &error)) {
        MessageBox::critical(this, tr("The slips could not be read.\n\n%1").arg(error));
        return;
    }
    QStringList items;
    items.reserve(m_entries.size());
    for (const SlipEntry& entry : std::as_const(m_entries))
        items << (entry.isBooked ? tr("%1 (is booked)").arg(entry.name) : entry.name);
    m_controls.lstSlips->addItems(items);
}

void frmConfigSlips::DeleteSlip(int position) {
    // Positions out of range are ignored; position 1 removes entry 0.
    if (position >= 1 && position <= m_entries.size())
        m_entries.removeAt(position - 1);
}

void frmConfigSlips::cmdAdd_Click() {
    // Only an empty name is ignored, with no message; a name made only of spaces passes.
    if (m_controls.txtName->text().isEmpty())
        return;
    // Every measure is checked before anything changes, so a refused slip leaves the list and
    // every typed field as they were.
    double length = 0;
    double width = 0;
    std::optional<double> depth;
    if (!m_controls.readMeasure(this, m_controls.txtLength, &length) ||
        !m_controls.readMeasure(this, m_controls.txtWidth, &width) || !m_controls.readDepth(this, &depth))
        return;
    SlipEntry entry;
    // An id of -1 marks a slip not yet in the table.
    entry.id = -1;
    entry.name = m_controls.txtName->text();
    entry.railSlip = m_controls.chkRailSlip->checkState() == Qt::Checked;
    entry.hasPower = m_controls.chkHasPower->checkState() == Qt::Checked;
    entry.length = length;
    entry.width = width;
    entry.depth = depth;
    entry.notes = m_controls.txtNotes->toPlainText();
    entry.isBooked = false;
    m_entries.append(entry);
    m_controls.lstSlips->addItem(entry.name);

    // The fields are cleared only after a slip is taken, so the next one can be typed from the
    // name box.
    m_controls.txtName->clear();
    m_controls.txtLength->clear();
    m_controls.txtWidth->clear();
    m_controls.txtDepth->clear();
    m_controls.txtNotes->clear();
    m_controls.chkRailSlip->setChecked(false);
    m_controls.chkHasPower->setChecked(false);
    m_controls.txtName->setFocus();
}

void frmConfigSlips::cmdRemove_Click() {
    const int row = m_controls.lstSlips->currentRow();
    // A current row that is not selected does nothing, so Remove needs a visible selection.
    if (row < 0 || !m_controls.lstSlips->currentItem() || !m_controls.lstSlips->currentItem()->isSelected())
        return;
    // Only booked entries ask first; No and Cancel both keep the slip. A row past the end of the
    // working list skips the question.
    if (row < m_entries.size() && m_entries.at(row).isBooked) {
        const MessageBox::Button answer = MessageBox::question(
            this,
            tr("This slip is currently in use by one or more bookings, deleting it will also delete those "
               "bookings. Delete slip?"),
            MessageBox::Yes | MessageBox::No | MessageBox::Cancel, tr("Confirm Delete?"));
        if (answer != MessageBox::Yes)
            return;
    }
    // Positions are 1-based, hence row + 1. The entry goes first and then the item, which keeps
    // the two aligned.
    DeleteSlip(row + 1);
    // takeItem gives up the item without freeing it, so it is deleted here.
    delete m_controls.lstSlips->takeItem(row);
}

void frmConfigSlips::cmdOk_Click() {
    QString error;
    if (!SlipConfiguration::apply(m_ctx.db(), m_entries, &error)) {
        // Nothing was written; the working list stays so the operator can try again or cancel.
        MessageBox::critical(this, error);
        return;
    }
    accept();
}
