#include "booking/ui/BookingDatesPage.h"

#include "booking/BookingText.h"
#include "context/CheckTimes.h"
#include "platform/ui/Accessibility.h"
#include "platform/ui/DateTyping.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTimeEdit>
#include <QTimeZone>

BookingDatesPage::BookingDatesPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picBookingDates"));
    auto* layout = new QGridLayout(this);
    auto* caption = new QLabel(tr("Select the booking date range."), this);
    layout->addWidget(caption, 0, 0, 1, 3);

    auto datePicker = [this](const char* name) {
        auto* picker = new QDateEdit(this);
        picker->setObjectName(QString::fromLatin1(name));
        picker->setCalendarPopup(true);
        picker->setDisplayFormat(BookingText::shortDateFormat());
        DateTyping::install(picker);
        picker->setAccessibleDescription(Accessibility::typedDateHint(BookingText::shortDateFormat()));
        return picker;
    };
    auto timePicker = [this](const char* name, const QString& format) {
        auto* picker = new QTimeEdit(this);
        picker->setObjectName(QString::fromLatin1(name));
        picker->setDisplayFormat(format);
        DateTyping::install(picker);
        return picker;
    };
    m_fromDate = datePicker("dtFromDate");
    // Both times in the one form every screen shows them in: hour, minutes and the AM or PM text.
    m_fromTime = timePicker("dtFromTime", CheckTimes::shownForm());
    m_toDate = datePicker("dtToDate");
    m_toTime = timePicker("dtToTime", CheckTimes::shownForm());
    m_bookedBy = new QLineEdit(this);
    m_bookedBy->setObjectName(QStringLiteral("txtBookedBy"));

    layout->addWidget(new QLabel(tr("Arrival Date:"), this), 1, 0);
    layout->addWidget(m_fromDate, 1, 1);
    layout->addWidget(m_fromTime, 1, 2);
    layout->addWidget(new QLabel(tr("Departure Date:"), this), 2, 0);
    layout->addWidget(m_toDate, 2, 1);
    layout->addWidget(m_toTime, 2, 2);
    layout->addWidget(new QLabel(tr("Booked By (your name):"), this), 3, 0);
    layout->addWidget(m_bookedBy, 3, 1, 1, 2);
    Accessibility::setName(m_fromTime, tr("Arrival Time"));
    Accessibility::setName(m_toTime, tr("Departure Time"));
    layout->setColumnStretch(3, 1);
    layout->setRowStretch(4, 1);
}

void BookingDatesPage::setDates(const BookingDates& dates) {
    // A picker keeps what it showed when the stored value is no date.
    if (dates.from.isValid()) {
        m_fromDate->setDate(dates.from.date());
        m_fromTime->setTime(dates.from.time());
    }
    if (dates.to.isValid()) {
        m_toDate->setDate(dates.to.date());
        m_toTime->setTime(dates.to.time());
    }
    m_bookedBy->setText(dates.bookedBy);
}

BookingDates BookingDatesPage::dates() const {
    BookingDates d;
    d.bookedBy = m_bookedBy->text();
    d.from = QDateTime(m_fromDate->date(), m_fromTime->time(), QTimeZone::utc());
    d.to = QDateTime(m_toDate->date(), m_toTime->time(), QTimeZone::utc());
    return d;
}

bool BookingDatesPage::inOrder() const {
    const BookingDates d = dates();
    return d.from < d.to;
}

void BookingDatesPage::focusArrival() {
    m_fromDate->setFocus();
}
