#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

class Database;

// The texts of the statistics column of the reports view, read for one day.
struct ReportStatistics {
    QString capacity;          // "Capacity Now:"
    QString totalToday;        // "Total reservations today:"
    QString mostResDate;       // "Most reservations on:"
    QString leastResDate;      // "Least reservations on:"
    QString recurringCustomer; // "Most recurring customer:"
    QString mostPopularMonth;  // "Most popular month:"
    QString leastPopularMonth; // "Least popular month:"
    QString thisMonth;         // "Reservations this month:"
    QString thisMonthLastYear; // "Reservations this month YTD:"
    QString mostCustomersDate; // "Most customers on:"
    QString leastCustomersDate;
    QString totalReservations;
    // "Guests this week", Monday first: arrivals of each day up to today, "-" after it.
    QStringList week;

    // Reads everything for `today`. A failed read gives false and the engine's message.
    static bool read(const Database& db, const QDate& today, ReportStatistics* out, QString* error = nullptr);

    // c slip links among s slips as "15%" or "33.3%" (a tenth, halves to even, the locale's
    // decimal separator); "n/a" when nothing arrives or there are no slips.
    static QString capacityText(qint64 links, qint64 slips);
    // How an arrival is named in the column ("dd-mmm-yyyy" with the locale's month abbreviation).
    static QString dateText(const QDate& day);
    // What a row shows when there is nothing to name (no bookings at all).
    static QString notAvailable();
};
