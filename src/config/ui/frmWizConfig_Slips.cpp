#include "config/ui/frmWizConfig_Slips.h"

#include "config/ConfigWizardState.h"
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

namespace {
const QString kLengthMessage =
    QStringLiteral("Length must be a valid number. Please change the length to a valid number to continue.");
const QString kWidthMessage =
    QStringLiteral("Width must be a valid number. Please change the width to a valid number to continue.");
} // namespace

frmWizConfig_Slips::frmWizConfig_Slips(ConfigWizardState& state, QWidget* parent)
    : ConfigWizardPage(state, QStringLiteral("frmWizConfig_Slips"), QStringLiteral("Enter your room information"),
                       parent) {
    addMessage(QStringLiteral("Enter your slip information. For each slip enter it's details and then click Add."));
    body()->addSpacing(8);

    auto* columns = new QHBoxLayout;
    body()->addLayout(columns);
    auto* form = new QFormLayout;
    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    chkRailSlip = new QCheckBox(this);
    chkRailSlip->setObjectName(QStringLiteral("chkRailSlip"));
    chkHasPower = new QCheckBox(this);
    chkHasPower->setObjectName(QStringLiteral("chkHasPower"));
    txtLength = new QLineEdit(this);
    txtLength->setObjectName(QStringLiteral("txtLength"));
    txtWidth = new QLineEdit(this);
    txtWidth->setObjectName(QStringLiteral("txtWidth"));
    txtNotes = new QPlainTextEdit(this);
    txtNotes->setObjectName(QStringLiteral("txtNotes"));
    txtNotes->setTabChangesFocus(true);
    txtNotes->setFixedHeight(70);
    form->addRow(QStringLiteral("Slip name:"), txtName);
    form->addRow(QStringLiteral("Rail Slip:"), chkRailSlip);
    form->addRow(QStringLiteral("Power:"), chkHasPower);
    form->addRow(QStringLiteral("Length:"), txtLength);
    form->addRow(QStringLiteral("Width:"), txtWidth);
    form->addRow(QStringLiteral("Notes:"), txtNotes);
    cmdAdd = new QPushButton(QStringLiteral("&Add"), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdAdd->setAutoDefault(false);
    auto* left = new QVBoxLayout;
    left->addLayout(form);
    left->addWidget(cmdAdd, 0, Qt::AlignRight);
    left->addStretch(1);
    columns->addLayout(left);

    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("Available Slips:"), this));
    lstSlips = new QListWidget(this);
    lstSlips->setObjectName(QStringLiteral("lstSlips"));
    lstSlips->setFixedSize(160, 200);
    right->addWidget(lstSlips);
    cmdRemove = new QPushButton(QStringLiteral("&Remove"), this);
    cmdRemove->setObjectName(QStringLiteral("cmdRemove"));
    cmdRemove->setAutoDefault(false);
    right->addWidget(cmdRemove, 0, Qt::AlignRight);
    columns->addLayout(right);

    for (int position : m_state.listedPositions()) {
        auto* item = new QListWidgetItem(m_state.slipAt(position)->name, lstSlips);
        item->setData(Qt::UserRole, position);
    }

    txtLength->installEventFilter(this);
    txtWidth->installEventFilter(this);
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(cmdRemove, &QPushButton::clicked, this, [this] { cmdRemove_Click(); });
}

bool frmWizConfig_Slips::checkMeasure(QLineEdit* box, double* value) {
    if (SlipConfiguration::readMeasure(box->text(), value))
        return true;
    MessageBox::critical(this, box == txtLength ? kLengthMessage : kWidthMessage);
    box->setFocus();
    return false;
}

bool frmWizConfig_Slips::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && (watched == txtLength || watched == txtWidth)) {
        // Only when the operator moves on inside the page: the window losing the focus (to the
        // message box itself, for one) is not leaving the box. Add checks both boxes itself, and
        // Back and Cancel drop what is typed, so none of them is held up by a message here.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        QWidget* next = QApplication::focusWidget();
        if (isVisible() && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && next != cmdAdd &&
            next != cmdBack && next != cmdCancel) {
            double ignored = 0;
            checkMeasure(static_cast<QLineEdit*>(watched), &ignored);
        }
    }
    return ConfigWizardPage::eventFilter(watched, event);
}

void frmWizConfig_Slips::cmdAdd_Click() {
    if (txtName->text().isEmpty()) {
        MessageBox::critical(
            this, QStringLiteral("No slip name has been entered. Please enter a slip name (or number) to continue."));
        txtName->setFocus();
        return;
    }
    // The measures are checked here too, so no text reaches the table as a number even when the
    // focus never left the box.
    WizardSlipEntry entry;
    if (!checkMeasure(txtLength, &entry.length) || !checkMeasure(txtWidth, &entry.width))
        return;
    entry.name = txtName->text();
    entry.railSlip = chkRailSlip->isChecked();
    entry.hasPower = chkHasPower->isChecked();
    entry.notes = txtNotes->toPlainText();
    const int position = m_state.addSlip(entry);
    auto* item = new QListWidgetItem(entry.name, lstSlips);
    item->setData(Qt::UserRole, position);
    // The other details stay for the next slip, which is usually much like this one.
    txtName->clear();
    txtName->setFocus();
}

void frmWizConfig_Slips::cmdRemove_Click() {
    const QList<QListWidgetItem*> selected = lstSlips->selectedItems();
    if (selected.isEmpty()) {
        MessageBox::critical(
            this, QStringLiteral("No slip has been selected to remove. Select a slip from the list to continue."));
        lstSlips->setFocus();
        return;
    }
    QListWidgetItem* item = selected.first();
    const int position = item->data(Qt::UserRole).toInt();
    const WizardSlipEntry* entry = m_state.slipAt(position);
    if (!entry)
        return;
    if (entry->id != -1 &&
        MessageBox::question(this,
                             QStringLiteral("Deleting this slip will also remove any reservations that have been made "
                                            "with it. Are you sure you want to delete the slip?"),
                             MessageBox::Yes | MessageBox::No | MessageBox::Cancel) != MessageBox::Yes)
        return;
    m_state.removeSlip(position);
    delete item;
}

void frmWizConfig_Slips::cmdNext_Click() {
    if (lstSlips->count() == 0) {
        MessageBox::critical(
            this, QStringLiteral("No Slips have been entered. Please enter your Slip information to continue."));
        return;
    }
    ConfigWizardPage::cmdNext_Click();
}
