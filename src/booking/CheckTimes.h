#pragma once

#include <QString>
#include <QTime>

class SettingsStore;

// The default check-in and check-out times ("CheckinTime", "CheckoutTime"). The store has always
// held them as "9:00 AM" and "2:00 PM", so that is the form written back: hours without a leading
// zero, minutes, the English AM/PM marker ("h:mm AP"; seconds only when they are not zero). Readers
// also take 24-hour texts and the user's own short time form, since the keys can be edited by hand.
namespace CheckTimes {
// The time of a stored text; an invalid QTime when the text is no time.
QTime parse(const QString& text);
// The stored form of a time: "9:00 AM", "2:30 PM", "11:15:30 PM".
QString format(const QTime& time);

// The marina's defaults from the settings store; a missing or unreadable key gives 9:00 AM and
// 2:00 PM.
QTime checkinTime(const SettingsStore& settings);
QTime checkoutTime(const SettingsStore& settings);
void setCheckinTime(SettingsStore& settings, const QTime& time);
void setCheckoutTime(SettingsStore& settings, const QTime& time);
} // namespace CheckTimes
