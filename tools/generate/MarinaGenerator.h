#pragma once

#include <QDate>
#include <QString>

// Writes a realistic marina into a new db.mdb: slips with their depths, customers with their boats,
// and bookings, with no slip ever booked twice at an overlapping moment and no booking of a boat
// into a slip it does not fit (a booking whose customer has no boat that fits names none). Used by the screenshots, the
// benchmarks and by hand.
struct MarinaPlan {
    int slips = 50;
    int customers = 300;
    int bookings = 1000;
    quint32 seed = 1;
    QDate firstDay = QDate(2024, 1, 1); // stays spread from here over `years` years
    int years = 3;
    // Stays far longer than the rest, placed first on their own slips: `yearStays` seasonal berths
    // of 365 nights arriving in the year before the middle of the years, and, when
    // `longStayYears` is above 0, one stay that many years long around the middle. Counted
    // among `bookings`.
    int yearStays = 0;
    int longStayYears = 0;
};

// Creates dbPath (which must not exist) with the program's schema and fills it.
bool GenerateMarina(const QString& dbPath, const MarinaPlan& plan, QString* error = nullptr);
