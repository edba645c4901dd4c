#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

class Database;
class Progress;
class QIODevice;

// The three comma-separated exports of the File menu. Each reads its rows with one statement and
// streams them to the device as they come, a block at a time, so that memory does not grow with
// the number of rows. Every line ends with CR LF; text is UTF-8 without a byte-order mark.
// On failure (a statement the engine refuses, a write that fails) the error says why and the
// caller discards what was written.
// With a Progress, each tells its stage and the rows written out of the rows there are (where
// counting them first costs next to nothing), and stops when it is cancelled, failing with
// Progress::cancelledMessage().
class CsvExporter {
public:
    // Every customer.
    static bool writeCustomers(const Database& db, QIODevice& out, QString* error = nullptr,
                               Progress* progress = nullptr);
    // Every booking that has a customer, with the customer's details.
    static bool writeReservations(const Database& db, QIODevice& out, QString* error = nullptr,
                                  Progress* progress = nullptr);
    // The booked slips of the bookings whose stay touches the day, one line per slip.
    static bool writeTodaysReservations(const Database& db, const QDate& today, QIODevice& out,
                                        QString* error = nullptr, Progress* progress = nullptr);

    // The header lines as written (without CR LF).
    static QByteArray customersHeader();
    static QByteArray reservationsHeader();
    static QByteArray todaysReservationsHeader();
};
