/*
 * Reads and writes boats in the book through Database, and answers the queries built on them: a
 * customer's boats, insurance that runs out, and bookings whose boat no longer fits the slip.
 * Every boat read selects kColumns under alias t, and boatOf turns the row into a BoatRecord by
 * column position, so the two must change together. Writes go through columnsOf. Every function
 * returns false on failure and stores the reason when error is given.
 */
#include "boats/BoatStore.h"

#include "boats/FitRule.h"
#include "data/BoatSchema.h"
#include "data/Database.h"
#include "data/SqlDateTime.h"
#include "data/StayWindow.h"

#include <QCoreApplication>

namespace {
QString tr(const char* text) {
    return QCoreApplication::translate("BoatStore", text);
}

// Lets a failing path set the reason, if the caller wants one, and return false in a single
// statement.
bool fail(QString* error, const QString& reason) {
    if (error)
        *error = reason;
    return false;
}

// The one read of a boat row: every statement below selects these columns first, under alias t.
const QString kColumns = QStringLiteral("t.id, t.CustomerID, t.Name, t.Type, t.LOA, t.Beam, t.Draft, t.Registration,"
                                        " t.InsuranceCompany, t.InsuranceExpiry, t.Notes");
// The number of names in kColumns; a query that selects more columns after them reads those from
// this index on.
const int kColumnCount = 11;

// NULL becomes an empty optional, so an unknown size stays distinct from a size of 0.
std::optional<double> size(const QVariant& value) {
    if (value.isNull())
        return std::nullopt;
    return value.toDouble();
}

BoatRecord boatOf(const Query& q) {
    BoatRecord b;
    b.id = q.value(0).toLongLong();
    b.customerId = q.value(1).toLongLong();
    b.name = q.value(2).toString();
    b.type = q.value(3).toString();
    b.loa = size(q.value(4));
    b.beam = size(q.value(5));
    b.draft = size(q.value(6));
    b.registration = q.value(7).toString();
    b.insuranceCompany = q.value(8).toString();
    b.insuranceExpiry = SqlDateTime::fromSql(q.value(9)).date();
    b.notes = q.value(10).toString();
    return b;
}

QVariant sizeValue(const std::optional<double>& value) {
    // A null QVariant typed as Double binds as NULL, the book's marker for an unknown size.
    return value ? QVariant(*value) : QVariant(QMetaType(QMetaType::Double));
}

// An empty text is stored as empty text: a null QString would reach the statement as NULL.
QString nonNull(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}

// Ten columns, all but id; save uses the same list for both insert and update. An unknown expiry
// goes in as a null string and so is stored as NULL.
ColumnValues columnsOf(const BoatRecord& b) {
    return {{QStringLiteral("CustomerID"), b.customerId},
            {QStringLiteral("Name"), nonNull(b.name)},
            {QStringLiteral("Type"), b.type},
            {QStringLiteral("LOA"), sizeValue(b.loa)},
            {QStringLiteral("Beam"), sizeValue(b.beam)},
            {QStringLiteral("Draft"), sizeValue(b.draft)},
            {QStringLiteral("Registration"), nonNull(b.registration)},
            {QStringLiteral("InsuranceCompany"), nonNull(b.insuranceCompany)},
            {QStringLiteral("InsuranceExpiry"), b.insuranceExpiry.isValid()
                                                    ? QVariant(SqlDateTime::dayStart(b.insuranceExpiry))
                                                    : QVariant(QMetaType(QMetaType::QString))},
            {QStringLiteral("Notes"), nonNull(b.notes)}};
}

// Reads every row of q into boats.
template <typename Make> bool readAll(Query& q, QString* error, Make make) {
    // The error is checked after the loop, so a failure while stepping through rows is reported
    // even when some rows already reached make.
    while (q.next())
        make(q);
    if (!q.ok())
        return fail(error, q.error());
    return true;
}
} // namespace

namespace BoatStore {
bool boatsOfCustomer(Database& db, qint64 customerId, QList<BoatRecord>* boats, QString* error) {
    // Cleared first, but after a failed read it may still hold the rows read before the error.
    boats->clear();
    Query q =
        db.query(QStringLiteral("SELECT %1 FROM boat AS t WHERE t.CustomerID = ? ORDER BY t.Name, t.id").arg(kColumns),
                 {customerId});
    return readAll(q, error, [&](const Query& row) { boats->append(boatOf(row)); });
}

bool load(Database& db, qint64 boatId, BoatRecord* boat, QString* error) {
    // Cleared so that false with an empty error means no such boat, while false with a reason
    // means the read failed; policyExpiresBefore depends on this.
    if (error)
        error->clear();
    Query q = db.query(QStringLiteral("SELECT %1 FROM boat AS t WHERE t.id = ?").arg(kColumns), {boatId});
    bool found = false;
    if (!readAll(q, error, [&](const Query& row) {
            *boat = boatOf(row);
            found = true;
        }))
        return false;
    return found;
}

bool save(Database& db, BoatRecord* boat, QString* error) {
    // These checks come before any write: a type outside types() or a negative size is refused,
    // while an unknown size passes.
    if (!BoatRecord::types().contains(boat->type))
        return fail(error, tr("The type of a boat is sail, motor or other."));
    for (const auto& value : {boat->loa, boat->beam, boat->draft})
        if (value && *value < 0)
            return fail(error, tr("The length, beam and draft of a boat cannot be below 0."));
    if (boat->id == 0)
        return db.insert(QStringLiteral("boat"), columnsOf(*boat), &boat->id, error);
    QStringList assignments;
    QVariantList values;
    // The update sets the same ten columns, and the id is bound last for the WHERE placeholder, so
    // ten assignments take eleven values.
    for (const auto& [column, value] : columnsOf(*boat)) {
        assignments << column + QStringLiteral(" = ?");
        values << value;
    }
    values << boat->id;
    return db.exec(QStringLiteral("UPDATE boat SET %1 WHERE id = ?").arg(assignments.join(QStringLiteral(", "))),
                   values, error);
}

bool bookingsOfBoat(Database& db, qint64 boatId, qint64* count, QString* error) {
    QVariant n;
    if (!db.scalar(QStringLiteral("SELECT count(*) FROM booking WHERE BoatID = ?"), {boatId}, &n, error))
        return false;
    *count = n.toLongLong();
    return true;
}

bool remove(Database& db, qint64 boatId, QString* error) {
    qint64 count = 0;
    if (!bookingsOfBoat(db, boatId, &count, error))
        return false;
    // Counted first so the refusal can state the number, with %n choosing the plural form: a count
    // of 1 and a count of 3 get different wording.
    if (count > 0)
        return fail(error, QCoreApplication::translate(
                               "BoatStore", "The boat cannot be removed: %n booking(s) name it.", nullptr, int(count)));
    // The book refuses it too (BoatSchema::kBoatInUse), should a booking come in between.
    return db.exec(QStringLiteral("DELETE FROM boat WHERE id = ?"), {boatId}, error);
}

bool removeBoatsOfCustomer(Database& db, qint64 customerId, QString* error) {
    return db.exec(QStringLiteral("DELETE FROM boat WHERE CustomerID = ?"), {customerId}, error);
}

bool insuranceExpiring(Database& db, const QDate& from, int days, QList<InsuranceDue>* due, QString* error) {
    due->clear();
    // Both bounds are day starts, matching the stored form, and both are inclusive. So days 30
    // covers expiries from the from day through 30 days later, and days 0 covers only the from
    // day. The LEFT JOIN keeps a boat whose customer row is missing, with empty names.
    Query q = db.query(QStringLiteral("SELECT %1, c.FirstName, c.LastName, c.BusinessName FROM boat AS t"
                                      " LEFT JOIN customer AS c ON c.ID = t.CustomerID"
                                      " WHERE t.InsuranceExpiry >= ? AND t.InsuranceExpiry <= ?"
                                      " ORDER BY t.InsuranceExpiry, t.Name, t.id")
                           .arg(kColumns),
                       {SqlDateTime::dayStart(from), SqlDateTime::dayStart(from.addDays(days))});
    return readAll(q, error, [&](const Query& row) {
        // The owner's three name columns follow the boat columns, starting at kColumnCount.
        due->append({boatOf(row), row.value(kColumnCount).toString(), row.value(kColumnCount + 1).toString(),
                     row.value(kColumnCount + 2).toString()});
    });
}

bool policyExpiresBefore(Database& db, qint64 boatId, const QDateTime& departure, bool* expires, QDate* expiry,
                         QString* error) {
    // expires is set false before the load, so every return leaves it defined; expiry is written
    // only when the boat is found.
    BoatRecord boat;
    *expires = false;
    QString failure;
    if (!load(db, boatId, &boat, &failure)) {
        // No such boat has no policy to run out.
        if (failure.isEmpty())
            return true;
        return fail(error, failure);
    }
    if (expiry)
        *expiry = boat.insuranceExpiry;
    *expires = boat.policyExpiresBefore(departure);
    return true;
}

QString ownerName(const QString& firstName, const QString& lastName, const QString& businessName) {
    // First and last name are joined and trimmed, so a missing part leaves no stray space; when
    // both are empty, the business name is used.
    const QString person = (firstName + QLatin1Char(' ') + lastName).trimmed();
    return person.isEmpty() ? businessName : person;
}

bool bookingsNoLongerFitting(Database& db, const QDateTime& now, QList<MisfitBooking>* bookings, QString* error) {
    bookings->clear();
    // Gives one row per link between a booking and a slip, so a booking in two slips that both
    // misfit yields two entries. Only bookings whose ToDate is at or after now are taken, narrowed
    // by the StayWindow and BoatSchema fragments built for aliases b, t and s.
    Query q = db.query(QStringLiteral("SELECT b.id, b.FromDate, b.ToDate, t.id, t.Name, s.id, s.name,"
                                      " c.FirstName, c.LastName, c.BusinessName, t.LOA, t.Beam, t.Draft,"
                                      " s.length, s.width, s.Depth"
                                      " FROM booking AS b LEFT JOIN customer AS c ON c.ID = b.CustomerID,"
                                      " boat AS t, bookingslip AS l, slip AS s"
                                      " WHERE t.id = b.BoatID AND l.BookingID = b.id AND s.id = l.SlipID"
                                      " AND b.ToDate >= ? AND ") +
                           StayWindow::bookingRow(QStringLiteral("b")) + QStringLiteral(" AND ") +
                           BoatSchema::sqlNoOverride(QStringLiteral("b")) + QStringLiteral(" AND ") +
                           BoatSchema::sqlMisfit(QStringLiteral("t"), QStringLiteral("s"), db.isServer()) +
                           QStringLiteral(" ORDER BY b.FromDate, b.id, s.id"),
                       {SqlDateTime::toSql(now)});
    return readAll(q, error, [&](const Query& row) {
        // Column positions: booking id and dates 0 to 2, boat 3 and 4, slip 5 and 6, owner names 7
        // to 9, boat sizes 10 to 12, slip sizes 13 to 15.
        bookings->append({row.value(0).toLongLong(), SqlDateTime::fromSql(row.value(1)),
                          SqlDateTime::fromSql(row.value(2)), row.value(3).toLongLong(), row.value(4).toString(),
                          row.value(5).toLongLong(), row.value(6).toString(),
                          ownerName(row.value(7).toString(), row.value(8).toString(), row.value(9).toString()),
                          BoatSize{size(row.value(10)), size(row.value(11)), size(row.value(12))},
                          SlipSize{size(row.value(13)), size(row.value(14)), size(row.value(15))}});
    });
}
} // namespace BoatStore
