#pragma once

#include <QDate>
#include <QList>
#include <QString>

class Database;

// One bar, point or step of a reservation graph.
struct GraphRow {
    QString label;
    qint64 value = 0;
};

// The data of the two reservation graphs.
class ReservationGraph {
public:
    enum Type { ThisMonth = 0, PerMonth = 1 };
    static QStringList typeNames();

    // Graph 0: the bookings arriving on each day of today's month, labelled with the short date.
    // Graph 1: the bookings arriving in each of the last twelve months up to today's, oldest first,
    // labelled "mmm-yyyy". Any other number gives false with nothing read.
    static bool read(const Database& db, int graphNo, const QDate& today, QList<GraphRow>* rows,
                     QString* error = nullptr);
};
