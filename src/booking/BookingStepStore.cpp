#include "booking/BookingStepStore.h"

#include "booking/SlipAvailability.h"
#include "booking/StayTime.h"
#include "data/Conversions.h"
#include "data/Database.h"

#include <QSet>

namespace {

// Text boxes give a null QString when empty, which would be stored as NULL; the program stores
// what was typed, so empty text stays empty text.
QString typed(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}

bool fail(QString* error, const QString& message) {
    if (error)
        *error = message;
    return false;
}

// Saving a step of a booking that was deleted meanwhile (from another view) would leave slip
// links or a customer pointing at nothing.
bool bookingExists(Database& db, qint64 bookingId, QString* error) {
    QString message;
    const QVariant found =
        db.scalar(QStringLiteral("SELECT count(*) FROM booking WHERE id = ?"), {bookingId}, &message);
    if (!message.isEmpty())
        return fail(error, message);
    if (found.toLongLong() == 0)
        return fail(error, QStringLiteral("The booking no longer exists."));
    return true;
}

CustomerDetails readCustomer(const Query& q) {
    CustomerDetails c;
    c.firstName = q.text(QStringLiteral("FirstName"));
    c.lastName = q.text(QStringLiteral("LastName"));
    c.address1 = q.text(QStringLiteral("Address1"));
    c.address2 = q.text(QStringLiteral("Address2"));
    c.city = q.text(QStringLiteral("City"));
    c.state = q.text(QStringLiteral("State"));
    c.postCode = q.text(QStringLiteral("PostCode"));
    c.country = q.text(QStringLiteral("Country"));
    c.phone = q.text(QStringLiteral("Phone"));
    c.email = q.text(QStringLiteral("Email"));
    c.businessName = q.text(QStringLiteral("BusinessName"));
    c.boatName = q.text(QStringLiteral("BoatName"));
    c.yachtClubMember = q.value(QStringLiteral("IsYachtClubMember")).toBool();
    return c;
}

std::optional<CustomerDetails> loadCustomer(Database& db, qint64 customerId) {
    Query q = db.query(QStringLiteral("SELECT ID, FirstName, LastName, Address1, Address2, City, State, PostCode,"
                                      " Country, Phone, Email, SubmittedDate, BusinessName, IsYachtClubMember,"
                                      " BoatName FROM Customer WHERE ID = ?"),
                       {customerId});
    if (!q.next())
        return std::nullopt;
    return readCustomer(q);
}

ColumnValues customerColumns(const CustomerDetails& c) {
    return {{"IsYachtClubMember", c.yachtClubMember ? 1 : 0},
            {"FirstName", typed(c.firstName)},
            {"LastName", typed(c.lastName)},
            {"Address1", typed(c.address1)},
            {"Address2", typed(c.address2)},
            {"City", typed(c.city)},
            {"State", typed(c.state)},
            {"PostCode", typed(c.postCode)},
            {"Country", typed(c.country)},
            {"Phone", typed(c.phone)},
            {"Email", typed(c.email)},
            {"BusinessName", typed(c.businessName)},
            {"BoatName", typed(c.boatName)}};
}

} // namespace

bool BookingStepStore::createBooking(Database& db, const QDate& today, const QTime& checkin, const QTime& checkout,
                                     qint64* newId, QString* error) {
    Transaction tx(db);
    if (!tx.ok())
        return fail(error, tx.error());
    QString message;
    const QVariant before = db.scalar(QStringLiteral("SELECT count(*) FROM booking"), {}, &message);
    if (!message.isEmpty())
        return fail(error, message);
    const ColumnValues columns{{"SlipConfirmationNumber", QString::number(before.toLongLong())},
                               {"FromDate", StayTime::write(today, checkin)},
                               {"ToDate", StayTime::write(today.addDays(1), checkout)},
                               {"PaymentMethod", typed({})},
                               {"BookedBy", typed({})},
                               {"CreditCardNo", typed({})},
                               {"CreditCardExpiry", typed({})},
                               {"CreditCardType", typed({})}};
    if (!db.insert(QStringLiteral("booking"), columns, newId, error))
        return false;
    return tx.commit(error);
}

std::optional<BookingDates> BookingStepStore::loadDates(Database& db, qint64 bookingId) {
    Query q =
        db.query(QStringLiteral("SELECT notes, BookedBy, fromdate, todate FROM booking WHERE id = ?"), {bookingId});
    if (!q.next())
        return std::nullopt;
    BookingDates d;
    d.notes = q.text(QStringLiteral("notes"));
    d.bookedBy = q.text(QStringLiteral("BookedBy"));
    d.from = StayTime::read(q.value(QStringLiteral("fromdate")));
    d.to = StayTime::read(q.value(QStringLiteral("todate")));
    return d;
}

bool BookingStepStore::saveDates(Database& db, qint64 bookingId, const BookingDates& dates, QString* error) {
    Transaction tx(db);
    if (!tx.ok())
        return fail(error, tx.error());
    if (!bookingExists(db, bookingId, error))
        return false;
    const QString from = StayTime::write(dates.from);
    const QString to = StayTime::write(dates.to);
    if (!db.exec(QStringLiteral("UPDATE booking SET bookedby = ?, fromdate = ?, todate = ? WHERE id = ?"),
                 {typed(dates.bookedBy), from, to, bookingId}, error))
        return false;
    const SlipAvailability::Statement busy = SlipAvailability::busySlipsStatement(db, bookingId, from, to);
    QVariantList values{bookingId};
    values += busy.values;
    if (!db.exec(QStringLiteral("DELETE FROM bookingslip WHERE BookingID = ? AND SlipID IN (") + busy.sql +
                     QStringLiteral(")"),
                 values, error))
        return false;
    return tx.commit(error);
}

bool BookingStepStore::saveSlips(Database& db, qint64 bookingId, const QList<qint64>& slipIds, QString* error) {
    Transaction tx(db);
    if (!tx.ok())
        return fail(error, tx.error());
    if (!bookingExists(db, bookingId, error))
        return false;
    if (!db.exec(QStringLiteral("DELETE FROM bookingslip WHERE bookingid = ?"), {bookingId}, error))
        return false;
    QSet<qint64> stored;
    for (qint64 slipId : slipIds) {
        if (slipId == 0 || stored.contains(slipId))
            continue;
        stored.insert(slipId);
        if (!db.insert(QStringLiteral("bookingslip"), {{"BookingID", bookingId}, {"SlipID", slipId}}, nullptr, error))
            return false;
    }
    return tx.commit(error);
}

std::optional<CustomerStep> BookingStepStore::loadCustomerStep(Database& db, qint64 bookingId) {
    Query q = db.query(QStringLiteral("SELECT noadults, nokids, customerid, slipconfirmationnumber,"
                                      " guestconfirmationnumber, powerrequirements FROM booking WHERE id = ?"),
                       {bookingId});
    if (!q.next())
        return std::nullopt;
    CustomerStep s;
    s.adults = NullToEmpty(q.value(QStringLiteral("noadults")));
    s.children = NullToEmpty(q.value(QStringLiteral("nokids")));
    s.slipConfirmationNumber = q.text(QStringLiteral("slipconfirmationnumber"));
    s.guestConfirmationNumber = q.text(QStringLiteral("guestconfirmationnumber"));
    s.powerRequirements = q.text(QStringLiteral("powerrequirements"));
    s.customerId = q.id(QStringLiteral("customerid"));
    if (s.customerId != 0) {
        if (const auto customer = loadCustomer(db, s.customerId)) {
            s.customerFound = true;
            s.customer = *customer;
        }
    }
    return s;
}

bool BookingStepStore::saveCustomerStep(Database& db, qint64 bookingId, const CustomerStep& step, QString* error) {
    Transaction tx(db);
    if (!tx.ok())
        return fail(error, tx.error());
    if (!bookingExists(db, bookingId, error))
        return false;
    if (!db.exec(QStringLiteral("UPDATE booking SET noadults = ?, nokids = ?, slipconfirmationnumber = ?,"
                                " guestconfirmationnumber = ?, powerrequirements = ? WHERE id = ?"),
                 {SafeNumberText(step.adults), SafeNumberText(step.children), typed(step.slipConfirmationNumber),
                  typed(step.guestConfirmationNumber), typed(step.powerRequirements), bookingId},
                 error))
        return false;

    QString message;
    const qint64 customerId =
        db.scalar(QStringLiteral("SELECT customerid FROM booking WHERE id = ?"), {bookingId}, &message).toLongLong();
    if (!message.isEmpty())
        return fail(error, message);
    const bool customerExists =
        customerId != 0 &&
        db.scalar(QStringLiteral("SELECT count(*) FROM customer WHERE ID = ?"), {customerId}, &message).toLongLong() >
            0;
    if (!message.isEmpty())
        return fail(error, message);

    const ColumnValues columns = customerColumns(step.customer);
    if (customerExists) {
        QStringList assignments;
        QVariantList values;
        for (const auto& [name, value] : columns) {
            assignments << name + QStringLiteral(" = ?");
            values << value;
        }
        values << customerId;
        if (!db.exec(QStringLiteral("UPDATE Customer SET ") + assignments.join(QStringLiteral(", ")) +
                         QStringLiteral(" WHERE ID = ?"),
                     values, error))
            return false;
    } else {
        // No customer yet, or the linked one was deleted meanwhile: what was typed becomes a new
        // customer rather than being lost in an update of nothing.
        qint64 newId = 0;
        if (!db.insert(QStringLiteral("customer"), columns, &newId, error))
            return false;
        if (!db.exec(QStringLiteral("UPDATE booking SET customerid = ? WHERE id = ?"), {newId, bookingId}, error))
            return false;
    }
    return tx.commit(error);
}

bool BookingStepStore::linkCustomer(Database& db, qint64 bookingId, qint64 customerId, QString* error) {
    Transaction tx(db);
    if (!tx.ok())
        return fail(error, tx.error());
    if (!db.exec(QStringLiteral("UPDATE booking SET customerid = ? WHERE id = ?"), {customerId, bookingId}, error))
        return false;
    return tx.commit(error);
}

std::optional<BookingConfirmation> BookingStepStore::loadConfirmation(Database& db, qint64 bookingId) {
    Query q = db.query(QStringLiteral("SELECT notes, customerid, noadults, nokids, FromDate, ToDate FROM Booking"
                                      " WHERE ID = ?"),
                       {bookingId});
    if (!q.next())
        return std::nullopt;
    BookingConfirmation c;
    c.notes = q.text(QStringLiteral("notes"));
    c.from = StayTime::read(q.value(QStringLiteral("FromDate")));
    c.to = StayTime::read(q.value(QStringLiteral("ToDate")));
    c.adults = NullToEmpty(q.value(QStringLiteral("noadults")));
    c.children = NullToEmpty(q.value(QStringLiteral("nokids")));
    const qint64 customerId = q.id(QStringLiteral("customerid"));
    if (customerId != 0) {
        if (const auto customer = loadCustomer(db, customerId)) {
            c.hasCustomer = true;
            c.customer = *customer;
        }
    }
    return c;
}

bool BookingStepStore::saveNotes(Database& db, qint64 bookingId, const QString& notes, QString* error) {
    return db.exec(QStringLiteral("UPDATE booking SET notes = ? WHERE id = ?"), {typed(notes), bookingId}, error);
}
