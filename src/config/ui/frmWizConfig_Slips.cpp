#include "config/ui/frmWizConfig_Slips.h"

#include "config/ConfigWizardState.h"
#include "config/ui/SlipEntryControls.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmWizConfig_Slips::frmWizConfig_Slips(ConfigWizardState& state, QWidget* parent)
    : ConfigWizardPage(state, QStringLiteral("frmWizConfig_Slips"), tr("Enter your room information"), parent) {
    addMessage(tr("Enter your slip information. For each slip enter it's details and then click Add."));
    body()->addSpacing(8);

    auto* columns = new QHBoxLayout;
    body()->addLayout(columns);
    m_controls = SlipEntryControls::build(this, columns, QSize(160, 200), 70, m_state.sizeUnit);

    for (int position : m_state.listedPositions()) {
        auto* item = new QListWidgetItem(m_state.slipAt(position)->name, m_controls.lstSlips);
        item->setData(Qt::UserRole, position);
    }

    m_controls.txtLength->installEventFilter(this);
    m_controls.txtWidth->installEventFilter(this);
    m_controls.txtDepth->installEventFilter(this);
    connect(m_controls.cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(m_controls.cmdRemove, &QPushButton::clicked, this, [this] { cmdRemove_Click(); });
}

bool frmWizConfig_Slips::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut &&
        (watched == m_controls.txtLength || watched == m_controls.txtWidth || watched == m_controls.txtDepth)) {
        // Only when the operator moves on inside the page: the window losing the focus (to the
        // message box itself, for one) is not leaving the box. Add checks both boxes itself, and
        // Back and Cancel drop what is typed, so none of them is held up by a message here.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        QWidget* next = QApplication::focusWidget();
        if (isVisible() && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            next != m_controls.cmdAdd && next != cmdBack && next != cmdCancel) {
            m_controls.checkBox(this, static_cast<QLineEdit*>(watched));
        }
    }
    return ConfigWizardPage::eventFilter(watched, event);
}

void frmWizConfig_Slips::cmdAdd_Click() {
    if (m_controls.txtName->text().isEmpty()) {
        MessageBox::critical(this,
                             tr("No slip name has been entered. Please enter a slip name (or number) to continue."));
        m_controls.txtName->setFocus();
        return;
    }
    // The measures are checked here too, so no text reaches the table as a number even when the
    // focus never left the box.
    WizardSlipEntry entry;
    if (!m_controls.readMeasure(this, m_controls.txtLength, &entry.length) ||
        !m_controls.readMeasure(this, m_controls.txtWidth, &entry.width) || !m_controls.readDepth(this, &entry.depth))
        return;
    entry.name = m_controls.txtName->text();
    entry.railSlip = m_controls.chkRailSlip->isChecked();
    entry.hasPower = m_controls.chkHasPower->isChecked();
    entry.notes = m_controls.txtNotes->toPlainText();
    const int position = m_state.addSlip(entry);
    auto* item = new QListWidgetItem(entry.name, m_controls.lstSlips);
    item->setData(Qt::UserRole, position);
    // The other details stay for the next slip, which is usually much like this one.
    m_controls.txtName->clear();
    m_controls.txtName->setFocus();
}

void frmWizConfig_Slips::cmdRemove_Click() {
    const QList<QListWidgetItem*> selected = m_controls.lstSlips->selectedItems();
    if (selected.isEmpty()) {
        MessageBox::critical(this, tr("No slip has been selected to remove. Select a slip from the list to continue."));
        m_controls.lstSlips->setFocus();
        return;
    }
    QListWidgetItem* item = selected.first();
    const int position = item->data(Qt::UserRole).toInt();
    const WizardSlipEntry* entry = m_state.slipAt(position);
    if (!entry)
        return;
    if (entry->id != -1 &&
        MessageBox::question(this,
                             tr("Deleting this slip will also remove any reservations that have been made "
                                "with it. Are you sure you want to delete the slip?"),
                             MessageBox::Yes | MessageBox::No | MessageBox::Cancel) != MessageBox::Yes)
        return;
    m_state.removeSlip(position);
    delete item;
}

void frmWizConfig_Slips::cmdNext_Click() {
    if (m_controls.lstSlips->count() == 0) {
        MessageBox::critical(this, tr("No Slips have been entered. Please enter your Slip information to continue."));
        return;
    }
    ConfigWizardPage::cmdNext_Click();
}
