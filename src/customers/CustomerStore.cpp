/*
 * Maps a customer record to and from the Customer table. columnsOf gives the one column-to-value
 * list that add inserts and update turns into SET assignments, so both write the same thirteen
 * columns; load reads them back by name. add also links the wizard's booking to the new customer
 * inside the insert's transaction.
 */
#include "customers/CustomerStore.h"

#include "data/Database.h"

namespace {
ColumnValues columnsOf(const CustomerRecord& r) {
    // The flag is written as 1 or 0, which load reads back through toLongLong.
    return {{QStringLiteral("IsYachtClubMember"), r.yachtClubMember ? 1 : 0},
            {QStringLiteral("FirstName"), r.firstName},
            {QStringLiteral("LastName"), r.lastName},
            {QStringLiteral("Address1"), r.address1},
            {QStringLiteral("Address2"), r.address2},
            {QStringLiteral("City"), r.city},
            {QStringLiteral("State"), r.state},
            {QStringLiteral("PostCode"), r.postCode},
            {QStringLiteral("Country"), r.country},
            {QStringLiteral("Phone"), r.phone},
            {QStringLiteral("Email"), r.email},
            {QStringLiteral("BusinessName"), r.businessName},
            {QStringLiteral("BoatName"), r.boatName}};
}
} // namespace

namespace CustomerStore {
bool load(Database& db, qint64 customerId, CustomerRecord* record, QString* error) {
    // Cleared first, so a missing row returns false with an empty error rather than a stale
    // message.
    if (error)
        error->clear();
    Query q = db.query(QStringLiteral("SELECT ID, FirstName, LastName, Address1, Address2, City, State, PostCode, "
                                      "Country, Phone, Email, BusinessName, BoatName, IsYachtClubMember "
                                      "FROM Customer WHERE ID = ?"),
                       {customerId});
    if (!q.ok()) {
        if (error)
            *error = q.error();
        return false;
    }
    // No row while q.ok() still holds means no such customer; only a step that failed sets the
    // message.
    if (!q.next()) {
        if (!q.ok() && error)
            *error = q.error();
        return false;
    }
    record->firstName = q.text(QStringLiteral("FirstName"));
    record->lastName = q.text(QStringLiteral("LastName"));
    record->address1 = q.text(QStringLiteral("Address1"));
    record->address2 = q.text(QStringLiteral("Address2"));
    record->city = q.text(QStringLiteral("City"));
    record->state = q.text(QStringLiteral("State"));
    record->postCode = q.text(QStringLiteral("PostCode"));
    record->country = q.text(QStringLiteral("Country"));
    record->phone = q.text(QStringLiteral("Phone"));
    record->email = q.text(QStringLiteral("Email"));
    record->businessName = q.text(QStringLiteral("BusinessName"));
    record->boatName = q.text(QStringLiteral("BoatName"));
    // A null member flag counts as not a member.
    record->yachtClubMember = q.value(QStringLiteral("IsYachtClubMember")).toLongLong() != 0;
    return true;
}

bool add(Database& db, const CustomerRecord& record, qint64 bookingId, qint64* newId, QString* error) {
    Transaction tx(db);
    if (!tx.ok()) {
        if (error)
            *error = tx.error();
        return false;
    }
    qint64 id = 0;
    // The insert hands back the new id, which the booking link below needs before the commit.
    if (!db.insert(QStringLiteral("customer"), columnsOf(record), &id, error))
        return false;
    // With no booking in the wizard (id 0) no booking matches.
    if (!db.exec(QStringLiteral("UPDATE booking SET customerid = ? WHERE id = ?"), {id, bookingId}, error))
        return false;
    // newId is set only after the commit, so a caller never sees the id of a row that was rolled
    // back.
    if (!tx.commit(error))
        return false;
    if (newId)
        *newId = id;
    return true;
}

bool update(Database& db, qint64 customerId, const CustomerRecord& record, QString* error) {
    // Builds "IsYachtClubMember = ?, FirstName = ?, ..." in columnsOf's order; values follow the
    // same order, with the customer id appended last for the WHERE placeholder.
    QStringList assignments;
    QVariantList values;
    for (const auto& [column, value] : columnsOf(record)) {
        assignments << column + QStringLiteral(" = ?");
        values << value;
    }
    values << customerId;
    return db.exec(QStringLiteral("UPDATE Customer SET ") + assignments.join(QStringLiteral(", ")) +
                       QStringLiteral(" WHERE ID = ?"),
                   values, error);
}
} // namespace CustomerStore
