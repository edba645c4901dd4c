/*
 * Builds the confirmation step's read-only view of a stored booking. The constructor lays out one
 * plain-text label for each part of the booking, plus an e-mail link. showConfirmation fills those
 * labels from a BookingConfirmation through BookingText's formatters. The link only re-emits its
 * click as emailClicked, so whoever holds the page writes the message. Each call to
 * showConfirmation overwrites every text label, so no text from an earlier booking is left behind.
 */
#include "booking/ui/ConfirmPage.h"

#include "booking/BookingText.h"
#include "platform/ui/LinkLabel.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

ConfirmPage::ConfirmPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picConfirm"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Booking confirmation details."), this));
    auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        // Plain text, so a name or note that contains markup is shown as typed rather than
        // rendered.
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    m_dates = label("lblConfirmDates");
    m_contact = label("lblConfirmContact");
    m_email = new LinkLabel(tr("Email"), QStringLiteral("lblEmail"), this);
    m_email->setAccessibleDescription(tr("Opens a new e-mail message to the customer."));
    connect(m_email, &LinkLabel::clicked, this, &ConfirmPage::emailClicked);
    m_adultsChildren = label("lblConfirmAdultsChildren");
    m_boat = label("lblConfirmBoat");
    m_fitReason = label("lblFitReason");
    layout->addWidget(m_dates, 0, Qt::AlignLeft);
    layout->addWidget(m_contact, 0, Qt::AlignLeft);
    layout->addWidget(m_email, 0, Qt::AlignLeft);
    // The rule between the contact and the party, as on the booking summary.
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line4"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    layout->addWidget(m_adultsChildren, 0, Qt::AlignLeft);
    layout->addWidget(m_boat, 0, Qt::AlignLeft);
    layout->addWidget(m_fitReason, 0, Qt::AlignLeft);
    layout->addStretch(1);
}

void ConfirmPage::showConfirmation(const BookingConfirmation& c, const QString& unit, const BoatSize& typed) {
    m_dates->setText(BookingText::confirmDates(c.from, c.to));
    m_adultsChildren->setText(BookingText::confirmAdultsChildren(c.adults, c.children));
    // A booking whose customer row has gone shows no contact rather than the last one shown.
    m_contact->setText(c.hasCustomer ? BookingText::confirmContact(c.customer) : QString());
    // Measures typed without a boat have no place in the book until Confirm; all unknown, no line.
    const bool measured = typed.loa || typed.beam || typed.draft;
    // The typed measures are copied into a BoatRecord so that the same boatLine formatter serves
    // both the stored boat and the typed one.
    BoatRecord typedBoat;
    typedBoat.loa = typed.loa;
    typedBoat.beam = typed.beam;
    typedBoat.draft = typed.draft;
    m_boat->setText(c.hasBoat ? BookingText::boatLine(c.boat, unit)
                              : (measured ? BookingText::boatLine(typedBoat, unit) : QString()));
    // The boat and reason lines take no space when empty. With no stored boat and none of loa,
    // beam or draft set, the boat text is empty and the label is hidden.
    m_boat->setVisible(!m_boat->text().isEmpty());
    m_fitReason->setText(BookingText::fitReasonLine(c.fitOverride));
    m_fitReason->setVisible(!m_fitReason->text().isEmpty());
}
