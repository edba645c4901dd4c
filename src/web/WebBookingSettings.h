#pragma once

#include <QString>

// The web booking settings: where bookings made on the marina's web site go. They live in the
// one row of the settings table and are read afresh by every command that uses them.
struct WebBookingSettings {
    // Provider indexes as stored; any other stored value (or none) means no known provider.
    static constexpr int DefaultProvider = 0;
    static constexpr int CustomProvider = 1;
    static constexpr int NoProvider = -1;

    QString email;
    int providerIndex = DefaultProvider;
    QString customAddress;

    bool hasKnownProvider() const { return providerIndex == DefaultProvider || providerIndex == CustomProvider; }
};
