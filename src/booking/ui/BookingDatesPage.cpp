/*
 * Builds the wizard's dates step: arrival and departure pickers, a booked-by box, and a boat
 * choice with three measure boxes. setBoats fills the boat list, whose first entry, with id 0,
 * stands for typed measures. Picking a listed boat fills the boxes from its record and locks them,
 * and picking the first entry unlocks them. dates() reads the pickers back as UTC wall-clock
 * values, and boatSize parses the boxes in the user's number format or the C one.
 */
#include "booking/ui/BookingDatesPage.h"

#include "booking/BookingText.h"
#include "context/ShownForms.h"
#include "platform/ui/Accessibility.h"
#include "platform/ui/DateTyping.h"

#include <QComboBox>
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

    // Every date picker shows the user's short date form, takes typed dates through DateTyping and
    // carries a screen-reader hint describing that form.
    auto datePicker = [this](const char* name) {
        auto* picker = new QDateEdit(this);
        picker->setObjectName(QString::fromLatin1(name));
        picker->setCalendarPopup(true);
        picker->setDisplayFormat(ShownForms::shortDate());
        DateTyping::install(picker);
        picker->setAccessibleDescription(Accessibility::typedDateHint(ShownForms::shortDate()));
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
    m_fromTime = timePicker("dtFromTime", ShownForms::timeOfDay());
    m_toDate = datePicker("dtToDate");
    m_toTime = timePicker("dtToTime", ShownForms::timeOfDay());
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

    m_boatCaption = new QLabel(tr("Boat:"), this);
    m_boat = new QComboBox(this);
    m_boat->setObjectName(QStringLiteral("cboBoat"));
    m_boatCaption->setBuddy(m_boat);
    Accessibility::setCaption(m_boatCaption, m_boat);
    layout->addWidget(m_boatCaption, 4, 0);
    layout->addWidget(m_boat, 4, 1, 1, 2);
    // Each measure box gets its caption, the box and a unit label on one grid row; the unit labels
    // are collected so setUnit can relabel all three at once.
    const auto sizeBox = [this, layout](const char* name, const QString& caption, int row) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QString::fromLatin1(name));
        auto* label = new QLabel(caption, this);
        Accessibility::setCaption(label, box);
        auto* unit = new QLabel(this);
        m_units << unit;
        layout->addWidget(label, row, 0);
        layout->addWidget(box, row, 1);
        layout->addWidget(unit, row, 2);
        return box;
    };
    m_loa = sizeBox("txtBoatLOA", tr("Length Overall:"), 5);
    m_beam = sizeBox("txtBoatBeam", tr("Beam:"), 6);
    m_draft = sizeBox("txtBoatDraft", tr("Draft:"), 7);
    for (QLineEdit* box : {m_loa, m_beam, m_draft})
        box->setToolTip(tr("Leave empty when not known: an unknown measure never keeps a slip from the list."));
    // Connected before setBoats runs, so later index changes reach boatPicked; setBoats itself
    // blocks the signal while it refills.
    connect(m_boat, &QComboBox::currentIndexChanged, this, &BookingDatesPage::boatPicked);
    // Starts with only the typed entry and the boat row hidden, as when no customer is known.
    setBoats({}, false);
    layout->setColumnStretch(3, 1);
    layout->setRowStretch(8, 1);
}

void BookingDatesPage::setBoats(const QList<BoatRecord>& boats, bool customerKnown) {
    m_boats = boats;
    // The blocker keeps clear() and the refill from firing boatPicked, which would rewrite the
    // measure boxes mid-fill.
    const QSignalBlocker quiet(m_boat);
    m_boat->clear();
    m_boat->addItem(tr("(no boat of the customer: measures typed)"), qint64(0));
    for (const BoatRecord& boat : boats)
        m_boat->addItem(boat.name, boat.id);
    m_boatCaption->setVisible(customerKnown);
    m_boat->setVisible(customerKnown);
}

void BookingDatesPage::setUnit(const QString& unit) {
    for (QLabel* label : std::as_const(m_units))
        label->setText(unit);
}

void BookingDatesPage::setBoat(qint64 boatId, const BoatSize& size) {
    // An id missing from the list makes findData give -1; the combo then shows the typed entry
    // while index stays -1, so the boxes stay editable.
    const int index = boatId == 0 ? 0 : m_boat->findData(boatId);
    {
        // Blocked so that setting the index does not call boatPicked, which would call setBoat
        // again.
        const QSignalBlocker quiet(m_boat);
        m_boat->setCurrentIndex(qMax(0, index));
    }
    m_loa->setText(BookingText::size(size.loa));
    m_beam->setText(BookingText::size(size.beam));
    m_draft->setText(BookingText::size(size.draft));
    // Only a listed boat locks the boxes, since its measures come from its record.
    for (QLineEdit* box : {m_loa, m_beam, m_draft})
        box->setReadOnly(index > 0);
}

void BookingDatesPage::boatPicked() {
    const qint64 id = boatId();
    // When no loaded boat has the picked id, as for the typed entry, control falls through to
    // typing below.
    for (const BoatRecord& boat : std::as_const(m_boats))
        if (boat.id == id) {
            setBoat(id, boat.size());
            return;
        }
    // Back to typing: what the boat's record showed stays, to be changed.
    setBoat(0, [this] {
        BoatSize size;
        boatSize(&size);
        return size;
    }());
}

qint64 BookingDatesPage::boatId() const {
    // The typed entry carries 0, and an empty combo's invalid data also converts to 0, so 0 means
    // no boat picked.
    return m_boat->currentData().toLongLong();
}

bool BookingDatesPage::boatSize(BoatSize* size, QString* which) const {
    // An empty box is an unknown measure and succeeds; text the user's locale rejects is tried in
    // the C form, and a negative or unreadable number fails.
    const auto read = [](const QLineEdit* box, std::optional<double>* value) {
        const QString text = box->text().trimmed();
        value->reset();
        if (text.isEmpty())
            return true;
        bool ok = false;
        double number = QLocale().toDouble(text, &ok);
        if (!ok)
            number = QLocale::c().toDouble(text, &ok);
        if (!ok || number < 0)
            return false;
        *value = number;
        return true;
    };
    const std::pair<const QLineEdit*, std::optional<double>*> boxes[] = {
        {m_loa, &size->loa}, {m_beam, &size->beam}, {m_draft, &size->draft}};
    // QT_TR_NOOP only marks the names for translation; tr translates one when it is reported.
    const char* const names[] = {QT_TR_NOOP("Length Overall"), QT_TR_NOOP("Beam"), QT_TR_NOOP("Draft")};
    // Stops at the first bad box and names it in which; boxes before it are already written to
    // size.
    for (int i = 0; i < 3; ++i)
        if (!read(boxes[i].first, boxes[i].second)) {
            if (which)
                *which = tr(names[i]);
            return false;
        }
    return true;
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
    // bookedBy is always written, even when empty, unlike the dates.
    m_bookedBy->setText(dates.bookedBy);
}

BookingDates BookingDatesPage::dates() const {
    BookingDates d;
    d.bookedBy = m_bookedBy->text();
    // Dates and times are paired as UTC so the wall-clock value stays as shown, matching how
    // StayTime stores it.
    d.from = QDateTime(m_fromDate->date(), m_fromTime->time(), QTimeZone::utc());
    d.to = QDateTime(m_toDate->date(), m_toTime->time(), QTimeZone::utc());
    return d;
}

bool BookingDatesPage::inOrder() const {
    const BookingDates d = dates();
    // Strictly earlier: an arrival equal to the departure counts as out of order.
    return d.from < d.to;
}

void BookingDatesPage::focusArrival() {
    m_fromDate->setFocus();
}
