#include "views/ui/frmBookingSummary.h"

#include "data/SqlDateTime.h"
#include "platform/Desktop.h"
#include "platform/ui/MessageBox.h"
#include "context/AppContext.h"
#include "views/SimpleCalendarDay.h"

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

namespace {
// A null column contributes nothing to the texts of this window.
QString textOf(const QVariant& value) {
    return value.isNull() ? QString() : value.toString();
}

// "short date h:mm AMPM" of a stored moment; nothing for a missing one.
QString momentText(const QVariant& stored) {
    const QDateTime moment = SqlDateTime::fromSql(stored);
    if (!moment.isValid())
        return {};
    return QLocale().toString(moment.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           SimpleCalendarDay::timeText(moment.time().hour(), moment.time().minute());
}
} // namespace

frmBookingSummary::frmBookingSummary(AppContext& context, qint64 bookingId, QWidget* parent)
    : QDialog(parent), m_ctx(context), m_bookingId(bookingId) {
    setObjectName(QStringLiteral("frmBookingSummary"));
    setWindowTitle(QStringLiteral("Reservation Summary"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto* layout = new QVBoxLayout(this);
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
    lblEmail = new QLabel(QStringLiteral("Email"), this);
    lblEmail->setObjectName(QStringLiteral("lblEmail"));
    QFont underlined = lblEmail->font();
    underlined.setUnderline(true);
    lblEmail->setFont(underlined);
    QPalette blue = lblEmail->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 0xC0));
    lblEmail->setPalette(blue);
    lblEmail->setCursor(Qt::PointingHandCursor);
    lblEmail->installEventFilter(this);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    lblConfirmAdultsChildren = new QLabel(this);
    lblConfirmAdultsChildren->setObjectName(QStringLiteral("lblConfirmAdultsChildren"));
    for (QLabel* label : {lblConfirmDates, lblConfirmContact, lblConfirmAdultsChildren})
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    left->addWidget(lblConfirmDates);
    left->addSpacing(6);
    left->addWidget(lblConfirmContact);
    left->addWidget(lblEmail, 0, Qt::AlignLeft);
    left->addWidget(line);
    left->addWidget(lblConfirmAdultsChildren);
    left->addStretch(1);

    auto* right = new QVBoxLayout;
    columns->addLayout(right);
    auto* notesLabel = new QLabel(QStringLiteral("Notes:"), this);
    notesLabel->setObjectName(QStringLiteral("lblNotes"));
    txtBookingNotes = new QPlainTextEdit(this);
    txtBookingNotes->setObjectName(QStringLiteral("txtBookingNotes"));
    txtBookingNotes->setReadOnly(true);
    txtBookingNotes->setToolTip(QStringLiteral("Notes for this booking."));
    txtBookingNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtBookingNotes->setFixedSize(220, 120);
    right->addWidget(notesLabel);
    right->addWidget(txtBookingNotes);
    right->addStretch(1);

    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    buttons->addStretch(1);
    cmdEdit = new QPushButton(QStringLiteral("&Edit Booking"), this);
    cmdEdit->setObjectName(QStringLiteral("cmdEdit"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel Booking"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    for (QPushButton* button : {cmdEdit, cmdCancel, cmdClose}) {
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
    if (!m_ctx.hasDatabase())
        return;
    Database& db = m_ctx.db();
    Query booking = db.query(QStringLiteral("SELECT notes, customerid, noadults, nokids, FromDate, ToDate FROM booking "
                                            "WHERE id = ?"),
                             {m_bookingId});
    if (!booking.next()) {
        if (!booking.ok())
            MessageBox::critical(this, QStringLiteral("The booking could not be read.\n\n") + booking.error());
        return;
    }
    txtBookingNotes->setPlainText(booking.text(QStringLiteral("notes")));
    lblConfirmDates->setText(QStringLiteral("Booking from ") + momentText(booking.value(QStringLiteral("FromDate"))) +
                             QStringLiteral(" to ") + momentText(booking.value(QStringLiteral("ToDate"))));
    lblConfirmAdultsChildren->setText(textOf(booking.value(QStringLiteral("noadults"))) +
                                      QStringLiteral(" Adults and ") + textOf(booking.value(QStringLiteral("nokids"))) +
                                      QStringLiteral(" Children"));

    const qint64 customerId = booking.id(QStringLiteral("customerid"));
    if (customerId == 0)
        return;
    Query customer = db.query(QStringLiteral("SELECT FirstName, LastName, Address1, Address2, City, State, PostCode, "
                                             "Country, Phone, Email, BusinessName FROM customer WHERE ID = ?"),
                              {customerId});
    if (!customer.next()) {
        if (!customer.ok())
            MessageBox::critical(this, QStringLiteral("The customer could not be read.\n\n") + customer.error());
        return;
    }
    auto c = [&customer](const char* column) { return customer.text(QString::fromLatin1(column)); };
    lblConfirmContact->setText(c("BusinessName") + QLatin1Char(' ') + c("FirstName") + QLatin1Char(' ') +
                               c("LastName") + QLatin1Char('\n') + c("Address1") + QStringLiteral(", ") +
                               c("Address2") + QStringLiteral(", ") + c("City") + QStringLiteral(", ") + c("State") +
                               QLatin1Char(' ') + c("PostCode") + QStringLiteral(". ") + c("Country") +
                               QLatin1Char('\n') + QStringLiteral("ph: ") + c("Phone") + QLatin1Char(' ') + c("Email"));
    m_email = c("Email");
}

void frmBookingSummary::cmdEdit_Click() {
    m_action = Action::Edit;
    accept();
}

void frmBookingSummary::cmdCancel_Click() {
    if (MessageBox::question(this, QStringLiteral("Are you sure you want to cancel this booking?"),
                             MessageBox::Yes | MessageBox::No) != MessageBox::Yes)
        return;
    m_action = Action::Cancel;
    accept();
}

void frmBookingSummary::reject() {
    // Close, Escape and the title bar's close box all mean: nothing chosen.
    m_action = Action::Nothing;
    QDialog::reject();
}

void frmBookingSummary::lblEmail_Click() {
    Desktop::openUrl(QUrl(QStringLiteral("mailto:") + m_email));
}

bool frmBookingSummary::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblEmail && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        lblEmail_Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
