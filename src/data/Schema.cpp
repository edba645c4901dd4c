#include "data/Schema.h"

#include "data/BoatSchema.h"
#include "data/BookingHolds.h"
#include "data/Database.h"
#include "data/NameKeys.h"
#include "data/StayIndex.h"
#include "data/ValueRules.h"

#include <QCoreApplication>

#include <sqlite3.h>

namespace {
// Each link of a booking to a slip carries a copy of the booking's stay dates, so that the
// calendar reads the stays of the slips on screen from the link index alone, without looking up
// every booking those slips ever had. The triggers keep the copies equal to the booking's dates
// whoever writes the rows: a new link takes its booking's dates, and a change of a booking's
// dates is passed on to its links. The copies are named apart from the booking's FromDate and
// ToDate so that statements joining the two tables by bare column names stay unambiguous.
const char* const kLinkDatesIndex =
    "CREATE INDEX bookingslip_slipdates ON bookingslip (SlipID, StayFrom, StayTo, BookingID)";
const char* const kLinkDatesOnLink =
    "CREATE TRIGGER bookingslip_dates_on_link AFTER INSERT ON bookingslip BEGIN"
    " UPDATE bookingslip SET StayFrom = (SELECT FromDate FROM booking WHERE id = NEW.BookingID),"
    " StayTo = (SELECT ToDate FROM booking WHERE id = NEW.BookingID) WHERE id = NEW.id;"
    " END";
const char* const kLinkDatesOnBooking =
    "CREATE TRIGGER bookingslip_dates_on_booking AFTER UPDATE OF FromDate, ToDate ON booking BEGIN"
    " UPDATE bookingslip SET StayFrom = NEW.FromDate, StayTo = NEW.ToDate WHERE BookingID = NEW.id;"
    " END";

// Written by any other hand, the copies would no longer be the booking's, and the overlap triggers
// below compare stays by them: a write of other dates into a link is refused (the server says the
// same words), and a link moved to another booking takes its dates.
const char* const kLinkCopiesKept =
    "CREATE TRIGGER bookingslip_copies_kept BEFORE UPDATE OF StayFrom, StayTo ON bookingslip"
    " WHEN NEW.StayFrom IS NOT (SELECT FromDate FROM booking WHERE id = NEW.BookingID)"
    " OR NEW.StayTo IS NOT (SELECT ToDate FROM booking WHERE id = NEW.BookingID)"
    " BEGIN SELECT RAISE(ABORT, 'StayFrom and StayTo are copies of the booking dates: change FromDate and ToDate of"
    " the booking instead.'); END";
const char* const kLinkDatesOnMove =
    "CREATE TRIGGER bookingslip_dates_on_move AFTER UPDATE OF BookingID ON bookingslip BEGIN"
    " UPDATE bookingslip SET StayFrom = (SELECT FromDate FROM booking WHERE id = NEW.BookingID),"
    " StayTo = (SELECT ToDate FROM booking WHERE id = NEW.BookingID) WHERE id = NEW.id;"
    " END";

// A slip is held by one booking at a time: a link, a moved link or a booking's new dates that
// would give a slip to two bookings at one moment is refused, whoever writes. The rule is the one
// the free-slip list applies (see SlipAvailability): the new arrival or departure lies within the
// other stay, or the other stay lies within the new one, end points included.
#define BW_BLOCKS(F, T)                                                                                                \
    "((" F " >= l.StayFrom AND " F " <= l.StayTo) OR (" T " >= l.StayFrom AND " T " <= l.StayTo) OR"                   \
    " (l.StayFrom >= " F " AND l.StayTo <= " T "))"
#define BW_REFUSE                                                                                                      \
    " BEGIN SELECT RAISE(ABORT, 'The slip is already booked for another reservation during this stay.'); END"
const char* const kNoOverlapOnLink =
    "CREATE TRIGGER bookingslip_no_overlap_on_link BEFORE INSERT ON bookingslip"
    " WHEN EXISTS (SELECT 1 FROM booking AS b, bookingslip AS l WHERE b.id = NEW.BookingID AND l.SlipID = NEW.SlipID"
    " AND l.BookingID <> NEW.BookingID AND " BW_BLOCKS("b.FromDate", "b.ToDate") ")" BW_REFUSE;
const char* const kNoOverlapOnMove =
    "CREATE TRIGGER bookingslip_no_overlap_on_move BEFORE UPDATE OF BookingID, SlipID ON bookingslip"
    " WHEN EXISTS (SELECT 1 FROM booking AS b, bookingslip AS l WHERE b.id = NEW.BookingID AND l.SlipID = NEW.SlipID"
    " AND l.BookingID <> NEW.BookingID AND l.id <> NEW.id AND " BW_BLOCKS("b.FromDate", "b.ToDate") ")" BW_REFUSE;
const char* const kNoOverlapOnDates =
    "CREATE TRIGGER booking_no_overlap_on_dates BEFORE UPDATE OF FromDate, ToDate ON booking"
    " WHEN EXISTS (SELECT 1 FROM bookingslip AS m, bookingslip AS l WHERE m.BookingID = NEW.id"
    " AND l.SlipID = m.SlipID AND l.BookingID <> NEW.id AND " BW_BLOCKS("NEW.FromDate", "NEW.ToDate") ")" BW_REFUSE;
#undef BW_BLOCKS
#undef BW_REFUSE

// The links name their booking and slip; a row that names neither cannot be written.
const char* const kLinkTable = "CREATE TABLE %1 ("
                               " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                               " BookingID INTEGER REFERENCES booking (id),"
                               " SlipID INTEGER REFERENCES slip (id),"
                               " StayFrom TEXT,"
                               " StayTo TEXT)";
} // namespace

QStringList Schema::tableNames() {
    return {"booking", "bookingslip", "customer", "slip", "settings", "marinasetting", "boat"};
}

QStringList Schema::tablesAddedByUpgrades() {
    return {"marinasetting", "boat"};
}

QStringList Schema::statements() {
    QStringList result{
        "CREATE TABLE booking ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT,"
        " customerid INTEGER DEFAULT 0,"
        " FromDate TEXT,"
        " ToDate TEXT,"
        " BookedBy TEXT COLLATE NOCASE,"
        " Notes TEXT COLLATE NOCASE,"
        " NoAdults INTEGER DEFAULT 0,"
        " NoKids INTEGER DEFAULT 0,"
        " SlipConfirmationNumber TEXT COLLATE NOCASE,"
        " GuestConfirmationNumber TEXT COLLATE NOCASE,"
        " PowerRequirements TEXT COLLATE NOCASE,"
        " PaymentMethod TEXT COLLATE NOCASE,"
        " CostPerNight INTEGER DEFAULT 0,"
        " OtherCharges INTEGER DEFAULT 0,"
        " SalesTax INTEGER DEFAULT 0,"
        " TotalPayable INTEGER DEFAULT 0,"
        " AmountPayed INTEGER DEFAULT 0,"
        " CreditCardNo TEXT,"
        " CreditCardExpiry TEXT,"
        " CreditCardType TEXT,"
        " State TEXT DEFAULT 'confirmed' CHECK (State IN ('held', 'confirmed', 'requested', 'cancelled')),"
        " HeldUntil TEXT,"
        " BoatID INTEGER,"
        " FitOverride TEXT DEFAULT '')",

        linkTable(QStringLiteral("bookingslip")),

        "CREATE TABLE customer ("
        " ID INTEGER PRIMARY KEY AUTOINCREMENT,"
        " FirstName TEXT COLLATE NOCASE,"
        " LastName TEXT COLLATE NOCASE,"
        " BusinessName TEXT COLLATE NOCASE,"
        " BoatName TEXT COLLATE NOCASE,"
        " Address1 TEXT COLLATE NOCASE,"
        " Address2 TEXT COLLATE NOCASE,"
        " City TEXT COLLATE NOCASE,"
        " State TEXT COLLATE NOCASE,"
        " PostCode TEXT COLLATE NOCASE,"
        " Country TEXT COLLATE NOCASE,"
        " Phone TEXT COLLATE NOCASE,"
        " Email TEXT COLLATE NOCASE,"
        " IsYachtClubMember INTEGER DEFAULT 0,"
        " SubmittedDate TEXT,"
        " FirstNameKey TEXT,"
        " LastNameKey TEXT)",

        "CREATE TABLE slip ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT,"
        " name TEXT COLLATE NOCASE,"
        " israilslip INTEGER DEFAULT 0,"
        " length REAL DEFAULT 0,"
        " width REAL DEFAULT 0,"
        " haspower INTEGER DEFAULT 0,"
        " notes TEXT,"
        " Depth REAL CHECK (Depth IS NULL OR Depth >= 0))",

        BoatSchema::fileTable(),

        "CREATE TABLE settings ("
        " webbookingemail TEXT,"
        " webbookingproviderindex INTEGER DEFAULT 0,"
        " webbookingprovidercustom TEXT)",

        marinaSettingTable(),

        // Stays touching a day or a range: both ends in one index, so the range test is answered
        // from the index alone.
        "CREATE INDEX booking_dates ON booking (FromDate, ToDate)",
        "CREATE INDEX booking_todate ON booking (ToDate)",
        // The statistics group every arrival with its bookings and adults; this index answers them
        // without reading the booking rows.
        "CREATE INDEX booking_arrivals ON booking (FromDate, NoAdults)",
        // The length of a stay, so the longest stay can be read at once (lower bound of range scans).
        "CREATE INDEX booking_staylength ON booking ((julianday(ToDate) - julianday(FromDate)))",
        "CREATE INDEX booking_customer ON booking (customerid)",
        "CREATE INDEX slip_name ON slip (name)",
        BookingHolds::heldIndexStatement(),
        BookingHolds::numberIndexStatement(),
        "INSERT INTO settings (webbookingemail, webbookingproviderindex, webbookingprovidercustom)"
        " VALUES ('', 0, '')",
    };
    result += linkIndexesAndTriggers();
    result += linkCopyTriggers();
    result += StayIndex::statements();
    result += NameKeys::fileStatements();
    result += ValueRules::fileStatements();
    result += BoatSchema::fileStatements();
    return result;
}

QStringList Schema::upgradeStatements() {
    QStringList result{
        "ALTER TABLE bookingslip ADD COLUMN StayFrom TEXT",
        "ALTER TABLE bookingslip ADD COLUMN StayTo TEXT",
        "UPDATE bookingslip SET StayFrom = (SELECT FromDate FROM booking WHERE id = bookingslip.BookingID),"
        " StayTo = (SELECT ToDate FROM booking WHERE id = bookingslip.BookingID)",
        kLinkDatesIndex,
        kLinkDatesOnLink,
        kLinkDatesOnBooking,
    };
    // Files that old have no stay index either; it is filled from the dates just copied.
    result += StayIndex::statements();
    result << StayIndex::fillStatement();
    return result;
}

QString Schema::linkTable(const QString& name) {
    return QString::fromLatin1(kLinkTable).arg(name);
}

QStringList Schema::linkIndexesAndTriggers() {
    return {
        "CREATE INDEX bookingslip_booking ON bookingslip (BookingID, SlipID)",
        "CREATE INDEX bookingslip_slip ON bookingslip (SlipID, BookingID)",
        kLinkDatesIndex,
        kLinkDatesOnLink,
        kLinkDatesOnBooking,
        kNoOverlapOnLink,
        kNoOverlapOnMove,
        kNoOverlapOnDates,
    };
}

QStringList Schema::linkCopyTriggers() {
    return {kLinkCopiesKept, kLinkDatesOnMove};
}

QStringList Schema::linkTriggerNames() {
    return {"bookingslip_dates_on_link", "bookingslip_dates_on_booking", "bookingslip_no_overlap_on_link",
            "bookingslip_no_overlap_on_move", "booking_no_overlap_on_dates"};
}

QString Schema::marinaSettingTable() {
    // The values are texts in the forms the desks' settings files have always held, so that a
    // script reads them as an operator would write them.
    return QStringLiteral("CREATE TABLE marinasetting (Name TEXT PRIMARY KEY, Value TEXT NOT NULL)");
}

const QMap<QString, QStringList>& Schema::columns() {
    // Read from the statements themselves in a scratch database, so the list cannot drift from them.
    static const QMap<QString, QStringList> columns = [] {
        QMap<QString, QStringList> result;
        sqlite3* db = nullptr;
        if (sqlite3_open(":memory:", &db) == SQLITE_OK) {
            for (const QString& statement : statements()) {
                if (statement.startsWith(QLatin1String("CREATE TABLE")))
                    sqlite3_exec(db, statement.toUtf8().constData(), nullptr, nullptr, nullptr);
            }
            for (const QString& table : tableNames()) {
                sqlite3_stmt* stmt = nullptr;
                const QByteArray sql = "SELECT lower(name) FROM pragma_table_info('" + table.toLatin1() + "')";
                if (sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) == SQLITE_OK) {
                    while (sqlite3_step(stmt) == SQLITE_ROW)
                        result[table] << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
                }
                sqlite3_finalize(stmt);
            }
        }
        sqlite3_close(db);
        return result;
    }();
    return columns;
}

bool Schema::presentColumns(Database& db, const QString& table, QStringList* columns, QString* error) {
    columns->clear();
    Query q = db.query(db.isServer() ? QStringLiteral("SELECT lower(column_name) FROM information_schema.columns"
                                                      " WHERE table_schema = current_schema() AND table_name = ?")
                                     : QStringLiteral("SELECT lower(name) FROM pragma_table_info(?)"),
                       {table});
    while (q.next())
        *columns << q.value(0).toString();
    if (q.ok())
        return true;
    if (error)
        *error = q.error();
    return false;
}

bool Schema::hasIndex(Database& db, const QString& name, bool* present, QString* error) {
    QVariant rows;
    if (!db.scalar(db.isServer()
                       ? QStringLiteral("SELECT count(*) FROM pg_indexes WHERE schemaname = current_schema()"
                                        " AND indexname = ?")
                       : QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = ?"),
                   {name}, &rows, error))
        return false;
    *present = rows.toLongLong() > 0;
    return true;
}

QString Schema::missingColumn(Database& db) {
    const QMap<QString, QStringList>& expected = columns();
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        QStringList present;
        QString failure;
        if (!presentColumns(db, it.key(), &present, &failure))
            return QCoreApplication::translate("Schema", "The columns of the table %1 could not be read: %2")
                .arg(it.key(), failure);
        for (const QString& column : it.value()) {
            if (!present.contains(column))
                return QCoreApplication::translate("Schema", "The column %1 of the table %2 is missing.")
                    .arg(column, it.key());
        }
    }
    return {};
}
