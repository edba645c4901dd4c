/*
 * Shows and stores one slip's notes at a time. m_shownSlip names the slip the box belongs to, and
 * m_edited says whether the box changed since it was loaded or stored; storeNotes writes the box
 * to that slip and clears m_edited. Stores happen when the box loses the focus (through the event
 * filter), before another slip is shown, and when the dialog closes. Each of these paths saves the
 * typing of the slip still shown.
 */
#include "config/ui/frmSlipNotes.h"

#include "config/SlipNotes.h"
#include "context/AppContext.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

frmSlipNotes::frmSlipNotes(AppContext& context, QWidget* parent) : QDialog(parent), m_ctx(context) {
    setObjectName(QStringLiteral("frmSlipNotes"));
    setWindowTitle(tr("Slip Notes"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* heading = new QLabel(tr("Add notes to slips."), this);
    heading->setObjectName(QStringLiteral("lblHeading"));
    layout->addWidget(heading);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    lstSlips = new QComboBox(this);
    lstSlips->setObjectName(QStringLiteral("lstSlips"));
    lstSlips->setMinimumWidth(200);
    txtNotes = new QPlainTextEdit(this);
    txtNotes->setObjectName(QStringLiteral("txtNotes"));
    txtNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtNotes->setTabChangesFocus(true);
    txtNotes->setFixedSize(320, 140);
    grid->addWidget(new QLabel(tr("Available Slips:"), this), 0, 0);
    grid->addWidget(lstSlips, 0, 1, Qt::AlignLeft);
    grid->addWidget(new QLabel(tr("Slip Notes:"), this), 1, 0, Qt::AlignTop);
    grid->addWidget(txtNotes, 1, 1);
    cmdOk = new QPushButton(tr("Close"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOk);
    layout->addLayout(buttons);

    // The filter lets the dialog see the box lose the focus, which stores the notes.
    txtNotes->installEventFilter(this);
    connect(txtNotes, &QPlainTextEdit::textChanged, this, [this] { m_edited = true; });
    connect(lstSlips, &QComboBox::currentIndexChanged, this, [this](int index) { showSlip(index); });
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);

    // Setup blocks the combo's signals, so the first slip is shown explicitly here.
    Setup();
    if (lstSlips->count() > 0) {
        showSlip(0);
    } else {
        // With no slips both are disabled, and storeNotes then refuses to write.
        lstSlips->setEnabled(false);
        txtNotes->setEnabled(false);
    }
}

// The box loses the focus once more while the window is torn down; by then there is nobody to
// store it for.
frmSlipNotes::~frmSlipNotes() {
    txtNotes->removeEventFilter(this);
}

void frmSlipNotes::Setup() {
    QList<SlipNotes::Slip> slips;
    QString error;
    // On a failed read the message is shown, and the combo is still cleared and refilled with
    // whatever the list holds.
    if (!SlipNotes::list(m_ctx.db(), &slips, &error))
        MessageBox::critical(this, tr("The slips could not be read.\n\n%1").arg(error));
    // Blocked so that clearing and refilling neither show slips nor store notes.
    const QSignalBlocker quiet(lstSlips);
    lstSlips->clear();
    for (const SlipNotes::Slip& slip : std::as_const(slips))
        lstSlips->addItem(slip.name, slip.id);
}

void frmSlipNotes::showSlip(int index) {
    // Notes still in the box belong to the slip that was shown while they were typed.
    if (m_edited)
        storeNotes();
    // An index of -1 (an empty combo) still stores pending notes but shows nothing.
    if (index < 0)
        return;
    const qint64 id = lstSlips->itemData(index).toLongLong();
    QString notes;
    if (!SlipNotes::read(m_ctx.db(), id, &notes))
        return; // a slip that is gone leaves the box as it is
    m_shownSlip = id;
    // Blocked so that loading the notes does not count as an edit.
    const QSignalBlocker quiet(txtNotes);
    txtNotes->setPlainText(notes);
    m_edited = false;
}

void frmSlipNotes::storeNotes() {
    // 0 means no slip has been shown yet.
    if (m_shownSlip == 0 || !txtNotes->isEnabled())
        return;
    QString error;
    if (!SlipNotes::store(m_ctx.db(), m_shownSlip, txtNotes->toPlainText(), &error)) {
        MessageBox::critical(this, tr("The notes of this slip could not be saved.\n\n%1").arg(error));
        // m_edited stays set, so a later focus-out or closing tries again.
        return;
    }
    m_edited = false;
}

bool frmSlipNotes::eventFilter(QObject* watched, QEvent* event) {
    // Stores on every focus-out, edited or not, and hands the event on to QDialog's filter rather
    // than consuming it here.
    if (watched == txtNotes && event->type() == QEvent::FocusOut)
        storeNotes();
    return QDialog::eventFilter(watched, event);
}

void frmSlipNotes::done(int result) {
    // Closing by the frame or Escape while the box still holds the focus would otherwise lose
    // what was typed last.
    if (m_edited)
        storeNotes();
    QDialog::done(result);
}
