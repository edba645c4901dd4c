/*
 * Asks why a boat is booked into slips it does not fit. The misfit lines are listed in a
 * plain-text label, and the reason box starts with any earlier reason. OK is enabled only while
 * the trimmed reason is non-empty.
 */
#include "booking/ui/FitReasonDialog.h"

#include "platform/ui/Accessibility.h"
#include "platform/ui/OkCancelRow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FitReasonDialog::FitReasonDialog(const QStringList& misfits, const QString& reason, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmFitReason"));
    setWindowTitle(tr("Boat Does Not Fit"));
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(tr("The boat does not fit these slips:\n%1\n\nWhy is it booked there anyway? The "
                               "reason is kept with the booking.")
                                .arg(misfits.join(QLatin1Char('\n'))),
                            this);
    text->setObjectName(QStringLiteral("lblMisfits"));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* caption = new QLabel(tr("&Reason:"), this);
    m_reason = new QLineEdit(reason, this);
    m_reason->setObjectName(QStringLiteral("txtFitReason"));
    // The buddy lets the &R mnemonic in the caption move focus to the box.
    caption->setBuddy(m_reason);
    Accessibility::setCaption(caption, m_reason);
    layout->addWidget(caption);
    layout->addWidget(m_reason);
    const OkCancelRow buttons = OkCancelRow::make(this);
    m_ok = buttons.ok;
    layout->addLayout(buttons.row);
    const auto required = [this] { m_ok->setEnabled(!m_reason->text().trimmed().isEmpty()); };
    connect(m_reason, &QLineEdit::textChanged, this, required);
    // Run once now so that a blank or all-space starting reason opens with OK disabled; after
    // that, each text change reruns it.
    required();
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString FitReasonDialog::reason() const {
    // Trimmed, so "  late arrival " comes back as "late arrival".
    return m_reason->text().trimmed();
}
