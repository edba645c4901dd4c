#pragma once

#include <QDateTime>
#include <QString>

class SettingsStore;

// The longest stay the booking wizard takes without asking: a typing slip in a year (2052 for
// 2025) would otherwise store a booking decades long, which holds its slips all that time.
class StayLimit {
public:
    // The setting's nights (SettingKeys::MaxStayNights); its default, a year with a leap day,
    // when it is missing or not a number above 0.
    static int maxNights(const SettingsStore& settings);
    // Nights from the arrival day to the departure day.
    static qint64 nights(const QDateTime& from, const QDateTime& to);
    // The question asked when a stay runs longer than the limit.
    static QString question(qint64 nights, int maxNights);
};
