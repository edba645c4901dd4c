#pragma once

#include "booking/BookingStepStore.h"

#include <QString>

// The texts the booking wizard shows, in the user's regional formats.
namespace BookingText {
// "Booking from 4/11/2003 9:00 AM to 4/12/2003 2:00 PM"
QString confirmDates(const QDateTime& from, const QDateTime& to);
// Name, address, then phone and e-mail, on three lines; every separator stays when a part is empty.
QString confirmContact(const CustomerRecord& customer);
// "2 Adults and 0 Children"
QString confirmAdultsChildren(const QString& adults, const QString& children);
// "Boat: Sea Breeze, 40 x 12.5 x 5 ft" (length overall, beam, draft in the marina's unit; "?"
// for a measure not known). Measures typed without a boat (no name) show alone:
// "Boat: 30 x 10.5 x ? ft".
QString boatLine(const BoatRecord& boat, const QString& unit);
// "Kept in a slip it does not fit: <reason>"; empty when there is no reason.
QString fitReasonLine(const QString& reason);
// A measure as the windows show and take it, in the user's regional format; empty when unknown.
QString size(const std::optional<double>& value);
} // namespace BookingText
