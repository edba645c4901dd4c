#pragma once

#include <QString>
#include <QTime>

// The text form of the default check-in and check-out times ("CheckinTime", "CheckoutTime"). The
// settings have always held them as "9:00 AM" and "2:00 PM", so that is the form written back:
// hours without a leading zero, minutes, the English AM/PM marker ("h:mm AP"; seconds only when
// they are not zero). Readers also take 24-hour texts and the user's own short time form, since
// the values can be edited by hand.
namespace CheckTimes {
// The time of a stored text; an invalid QTime when the text is no time.
QTime parse(const QString& text);
// The stored form of a time: "9:00 AM", "2:30 PM", "11:15:30 PM".
QString format(const QTime& time);
} // namespace CheckTimes
