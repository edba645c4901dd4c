#include "exports/CsvExporter.h"

#include "data/Database.h"
#include "data/SqlDateTime.h"
#include "data/StayLengths.h"
#include "data/StayWindow.h"
#include "exports/CsvText.h"
#include "exports/ExportFile.h"
#include "platform/Progress.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QIODevice>

#include <vector>

namespace {
// Text is what someone typed, in the spreadsheet-safe form; the others are values the program
// writes, which keep their own form (a negative amount keeps its minus sign).
enum class Kind { Text, Count, Money, Date, CardNumber, YesNo };

// Lines are gathered into blocks of about this size before they go to the device.
constexpr qsizetype kBlock = 64 * 1024;
// Rows between two looks at the Progress: often enough for a prompt Cancel, rare enough to cost nothing.
constexpr qint64 kRowsPerLook = 1024;

class Writer {
public:
    Writer(QIODevice& out, std::vector<Kind> columns, Progress* progress)
        : m_out(out), m_columns(std::move(columns)), m_progress(progress) {}

    void header(const QByteArray& line) {
        m_block.put(line);
        m_block.put(QByteArrayView("\r\n"));
    }

    void row(const RowView& row) {
        if (m_failed) {
            row.stop(); // the rest would go nowhere
            return;
        }
        if (m_progress && m_rows++ % kRowsPerLook == 0) {
            m_progress->setDone(m_rows - 1);
            if (m_progress->cancelled()) {
                row.stop();
                return;
            }
        }
        const int columns = int(m_columns.size());
        for (int column = 0; column < columns; ++column) {
            const QByteArrayView value = row.text(column);
            if (column != 0)
                m_block.put(',');
            switch (m_columns[std::size_t(column)]) {
            case Kind::Text:
                m_text.appendText(m_block, value);
                break;
            case Kind::Count:
                m_text.appendCount(m_block, value);
                break;
            case Kind::Money:
                m_text.appendMoney(m_block, value);
                break;
            case Kind::Date:
                m_text.appendDate(m_block, value);
                break;
            case Kind::CardNumber:
                m_text.appendCardNumber(m_block, value);
                break;
            case Kind::YesNo:
                m_text.appendYesNo(m_block, value);
                break;
            }
        }
        m_block.put(QByteArrayView("\r\n"));
        if (m_block.size() >= kBlock)
            flush();
    }

    bool finish(bool readOk, const QString& readError, QString* error) {
        if (!readOk) {
            if (error)
                *error = readError;
            return false;
        }
        if (Progress::stopping(m_progress)) {
            if (error)
                *error = Progress::cancelledMessage();
            return false;
        }
        flush();
        if (m_progress && !m_failed)
            m_progress->setDone(std::max(m_rows, m_progress->total()));
        if (m_failed && error)
            *error = m_writeError;
        return !m_failed;
    }

private:
    void flush() {
        if (m_failed || m_block.size() == 0)
            return;
        if (!ExportFile::writeAll(m_out, m_block.view(), &m_writeError))
            m_failed = true;
        m_block.clear();
    }

    QIODevice& m_out;
    std::vector<Kind> m_columns;
    Progress* m_progress;
    qint64 m_rows = 0;
    CsvText m_text;
    CsvBlock m_block;
    bool m_failed = false;
    QString m_writeError;
};

bool run(const Database& db, const QString& sql, const QVariantList& values, Writer& writer, QString* error) {
    QString readError;
    const bool ok = db.forEachRow(
        sql, values, [&writer](const RowView& r) { writer.row(r); }, &readError);
    return writer.finish(ok, readError, error);
}

// Names the stage and, where `countSql` is given, the rows there are to write.
void begin(const Database& db, Progress* progress, const QString& stage, const QString& countSql = QString()) {
    if (!progress)
        return;
    progress->setStage(stage);
    QVariant count;
    if (!countSql.isEmpty() && db.scalar(countSql, {}, &count))
        progress->setTotal(count.toLongLong());
}
} // namespace

QByteArray CsvExporter::customersHeader() {
    return QByteArrayLiteral("\"FirstName\", \"LastName\", \"Address1\", \"Address2\", \"City\", \"State\", "
                             "\"PostCode\", \"Country\", \"Phone\", \"Email\", \"BusinessName\", \"SubmittedDate\"");
}

QByteArray CsvExporter::reservationsHeader() {
    // No blank after "CostPerNight,": the two halves of the line were always joined that way.
    return QByteArrayLiteral("FromDate, ToDate, BookedBy, Notes, NoAdults, NoKids, PaymentMethod, OtherCharges, "
                             "SalesTax, TotalPayable, AmountPayed, CreditCardNo, CreditCardExpiry, CreditCardType, "
                             "CostPerNight,"
                             "FirstName, LastName, Address1, Address2, City, State, PostCode, Country, Phone, "
                             "Email, SubmittedDate, BusinessName");
}

QByteArray CsvExporter::todaysReservationsHeader() {
    return QByteArrayLiteral("\"First Name\", Last Name, Boat Name, Phone, Business Name, Yacht Club Member, Slip, "
                             "From Date, To Date");
}

bool CsvExporter::writeCustomers(const Database& db, QIODevice& out, QString* error, Progress* progress) {
    begin(db, progress, QCoreApplication::translate("CsvExporter", "Exporting customers..."),
          QStringLiteral("SELECT count(*) FROM Customer"));
    Writer writer(out,
                  {Kind::Text, Kind::Text, Kind::Text, Kind::Text, Kind::Text, Kind::Text, Kind::Text, Kind::Text,
                   Kind::Text, Kind::Text, Kind::Text, Kind::Date},
                  progress);
    writer.header(customersHeader());
    return run(db,
               QStringLiteral("SELECT FirstName, LastName, Address1, Address2, City, State, PostCode, Country, "
                              "Phone, Email, BusinessName, SubmittedDate FROM Customer"),
               {}, writer, error);
}

bool CsvExporter::writeReservations(const Database& db, QIODevice& out, QString* error, Progress* progress) {
    // Every booking, held ones too: a few rows more than the file's is near enough for a bar, and
    // a count without a condition is read from the smallest index at once.
    begin(db, progress, QCoreApplication::translate("CsvExporter", "Exporting reservations..."),
          QStringLiteral("SELECT count(*) FROM Booking"));
    Writer writer(out, {Kind::Date,  Kind::Date,  Kind::Text,  Kind::Text,  Kind::Count,      Kind::Count, Kind::Text,
                        Kind::Money, Kind::Money, Kind::Money, Kind::Money, Kind::CardNumber, Kind::Text,  Kind::Text,
                        Kind::Money, Kind::Text,  Kind::Text,  Kind::Text,  Kind::Text,       Kind::Text,  Kind::Text,
                        Kind::Text,  Kind::Text,  Kind::Text,  Kind::Text,  Kind::Date,       Kind::Text},
                  progress);
    writer.header(reservationsHeader());
    // CROSS JOIN walks the bookings in their own order and looks each customer up by its key, so
    // rows leave the engine as they are read, with no sort or temporary table in between. The order
    // is named, so that a server (whose rows move when they are updated) writes the same file: on
    // a file it is the order of the walk and costs nothing.
    return run(db,
               QStringLiteral("SELECT FromDate, ToDate, BookedBy, Notes, NoAdults, NoKids, "
                              "PaymentMethod, OtherCharges, SalesTax, TotalPayable, AmountPayed, CreditCardNo, "
                              "CreditCardExpiry, CreditCardType, CostPerNight, FirstName, LastName, Address1, "
                              "Address2, City, Customer.State, PostCode, Country, Phone, Email, SubmittedDate, "
                              "BusinessName FROM Booking CROSS JOIN Customer WHERE customer.id=booking.customerid "
                              "AND ") +
                   StayWindow::bookingsOnly(QStringLiteral("booking.id")) + QStringLiteral(" ORDER BY booking.id"),
               {}, writer, error);
}

bool CsvExporter::writeTodaysReservations(const Database& db, const QDate& today, QIODevice& out, QString* error,
                                          Progress* progress) {
    // A day's stays are few: the stage alone.
    begin(db, progress, QCoreApplication::translate("CsvExporter", "Exporting today's reservations..."));
    // The day's rule is the simple calendar's: a stay touches the day when it arrives by the
    // day's last second and departs no earlier than its first. The lower bound on the arrival
    // (the longest stay before the day) only shortens the scan of the dates index.
    QString failure;
    const StayLengths lengths = StayLengths::read(db, &failure);
    if (!failure.isEmpty()) {
        if (error)
            *error = failure;
        return false;
    }
    const QString lowest = lengths.earliestArrivalReaching(QDateTime(today, QTime(0, 0)));
    Writer writer(
        out,
        {Kind::Text, Kind::Text, Kind::Text, Kind::Text, Kind::Text, Kind::YesNo, Kind::Text, Kind::Date, Kind::Date},
        progress);
    writer.header(todaysReservationsHeader());
    return run(db,
               QStringLiteral("SELECT FirstName, LastName, boatname, Phone, BusinessName, IsYachtClubMember, "
                              "s.name AS sname, fromdate, todate "
                              "FROM Booking AS b CROSS JOIN BookingSlip AS bs CROSS JOIN Slip AS s "
                              "CROSS JOIN Customer AS c "
                              "WHERE b.FromDate >= ? AND b.FromDate <= ? AND b.ToDate >= ? "
                              "AND b.customerid = c.id AND bs.bookingid = b.id AND bs.slipid = s.id AND ") +
                   StayWindow::bookingsOnly(QStringLiteral("b.id")),
               {lowest, SqlDateTime::dayEnd(today), SqlDateTime::dayStart(today)}, writer, error);
}
