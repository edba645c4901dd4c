/*
 * Shows one booking in a fixed-size dialog: details and the e-mail link on the left, read-only
 * notes on the right, and Edit, Cancel and Close underneath. The constructor builds the widgets
 * and ends with loadBooking, which reads the booking and fills the labels. Edit and Cancel record
 * the choice in m_action and accept. Close, Escape and the close box go through reject, which
 * records Nothing. The opener reads action() once the dialog has closed and carries out the choice
 * itself.
 */
#include "views/ui/frmBookingSummary.h"

#include "booking/BookingStepStore.h"
#include "booking/BookingText.h"
#include "context/AppContext.h"
#include "platform/Desktop.h"
#include "platform/ui/LinkLabel.h"
#include "platform/ui/MessageBox.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

frmBookingSummary::frmBookingSummary(AppContext& context, qint64 bookingId, QWidget* parent)
    : QDialog(parent), m_ctx(context), m_bookingId(bookingId) {
    setObjectName(QStringLiteral("frmBookingSummary"));
    setWindowTitle(tr("Reservation Summary"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto* layout = new QVBoxLayout(this);
    // The dialog takes its layout's size hint and cannot be resized. Lines hidden later, such as
    // the boat or the fit reason, make it shorter rather than leaving gaps.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* columns = new QHBoxLayout;
    layout->addLayout(columns);

    auto* left = new QVBoxLayout;
    columns->addLayout(left);
    lblConfirmDates = new QLabel(this);
    lblConfirmDates->setObjectName(QStringLiteral("lblConfirmDates"));
    lblConfirmContact = new QLabel(this);
    lblConfirmContact->setObjectName(QStringLiteral("lblConfirmContact"));
    lblConfirmContact->setTextFormat(Qt::PlainText);
    lblEmail = new LinkLabel(tr("Email"), QStringLiteral("lblEmail"), this);
    lblEmail->setAccessibleDescription(tr("Opens a new e-mail message to the customer."));
    connect(lblEmail, &LinkLabel::clicked, this, [this] { lblEmail_Click(); });
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    lblConfirmAdultsChildren = new QLabel(this);
    lblConfirmAdultsChildren->setObjectName(QStringLiteral("lblConfirmAdultsChildren"));
    lblConfirmBoat = new QLabel(this);
    lblConfirmBoat->setObjectName(QStringLiteral("lblConfirmBoat"));
    lblFitReason = new QLabel(this);
    lblFitReason->setObjectName(QStringLiteral("lblFitReason"));
    lblFitReason->setWordWrap(true);
    // Each detail line can be selected and copied with the mouse. Plain text keeps characters in
    // names or notes from being read as markup.
    for (QLabel* label : {lblConfirmDates, lblConfirmContact, lblConfirmAdultsChildren, lblConfirmBoat, lblFitReason}) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setTextFormat(Qt::PlainText);
    }
    left->addWidget(lblConfirmDates);
    left->addSpacing(6);
    left->addWidget(lblConfirmContact);
    left->addWidget(lblEmail, 0, Qt::AlignLeft);
    left->addWidget(line);
    left->addWidget(lblConfirmAdultsChildren);
    left->addWidget(lblConfirmBoat);
    left->addWidget(lblFitReason);
    left->addStretch(1);

    auto* right = new QVBoxLayout;
    columns->addLayout(right);
    auto* notesLabel = new QLabel(tr("Notes:"), this);
    notesLabel->setObjectName(QStringLiteral("lblNotes"));
    txtBookingNotes = new QPlainTextEdit(this);
    txtBookingNotes->setObjectName(QStringLiteral("txtBookingNotes"));
    txtBookingNotes->setReadOnly(true);
    txtBookingNotes->setToolTip(tr("Notes for this booking."));
    txtBookingNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtBookingNotes->setFixedSize(220, 120);
    right->addWidget(notesLabel);
    right->addWidget(txtBookingNotes);
    right->addStretch(1);

    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    buttons->addStretch(1);
    cmdEdit = new QPushButton(tr("&Edit Booking"), this);
    cmdEdit->setObjectName(QStringLiteral("cmdEdit"));
    cmdCancel = new QPushButton(tr("&Cancel Booking"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdClose = new QPushButton(tr("C&lose"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    for (QPushButton* button : {cmdEdit, cmdCancel, cmdClose}) {
        // No button becomes the dialog's default when it takes the focus, so Enter does not
        // silently edit or cancel a booking.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    // Escape reaches reject(), which answers like Close.
    connect(cmdEdit, &QPushButton::clicked, this, [this] { cmdEdit_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &frmBookingSummary::reject);

    loadBooking();
}

void frmBookingSummary::loadBooking() {
    // Until the booking has been read there is nothing to edit or cancel: a free cell of the
    // advanced calendar (booking 0) or a failed read must not send the opener to act on no booking.
    cmdEdit->setEnabled(false);
    cmdCancel->setEnabled(false);
    // Without a database both action buttons stay disabled and every line stays empty.
    if (!m_ctx.hasDatabase())
        return;
    BookingConfirmation booking;
    QString error;
    // A false return with an empty error means the booking does not exist, for example id 0 from a
    // free calendar cell. A false return with an error text is a failed read, and only that case
    // is reported.
    if (!BookingStepStore::loadConfirmation(m_ctx.db(), m_bookingId, &booking, &error)) {
        // No such booking: the window shows nothing. A failed read says so.
        if (!error.isEmpty())
            MessageBox::critical(this, tr("The booking could not be read.\n\n%1").arg(error));
        return;
    }
    // The buttons are enabled only after a successful read, so the opener never receives Edit or
    // Cancel for a booking that was not shown.
    cmdEdit->setEnabled(true);
    cmdCancel->setEnabled(true);
    txtBookingNotes->setPlainText(booking.notes);
    lblConfirmDates->setText(BookingText::confirmDates(booking.from, booking.to));
    lblConfirmAdultsChildren->setText(BookingText::confirmAdultsChildren(booking.adults, booking.children));
    // Bookings made before boats name none: no line for the boat.
    lblConfirmBoat->setText(booking.hasBoat ? BookingText::boatLine(booking.boat, m_ctx.marina().sizeUnit) : QString());
    lblConfirmBoat->setVisible(booking.hasBoat);
    lblFitReason->setText(BookingText::fitReasonLine(booking.fitOverride));
    // The fit-reason line appears only when there is an override reason to state.
    lblFitReason->setVisible(!lblFitReason->text().isEmpty());
    // A booking without a customer leaves the contact line empty and m_email empty, so the link
    // then opens "mailto:" with no address.
    if (!booking.hasCustomer)
        return;
    lblConfirmContact->setText(BookingText::confirmContact(booking.customer));
    m_email = booking.customer.email;
}

void frmBookingSummary::cmdEdit_Click() {
    m_action = Action::Edit;
    accept();
}

void frmBookingSummary::cmdCancel_Click() {
    if (MessageBox::question(this, tr("Are you sure you want to cancel this booking?"),
                             MessageBox::Yes | MessageBox::No) != MessageBox::Yes)
        return;
    // The choice is recorded only after the operator answers Yes. No leaves the dialog open and
    // the earlier choice unchanged.
    m_action = Action::Cancel;
    accept();
}

void frmBookingSummary::reject() {
    // Close, Escape and the title bar's close box all mean: nothing chosen.
    m_action = Action::Nothing;
    QDialog::reject();
}

void frmBookingSummary::lblEmail_Click() {
    // The stored address is added after "mailto:" as it stands, and the platform's mail handler
    // opens it.
    Desktop::openUrl(QUrl(QStringLiteral("mailto:") + m_email));
}
