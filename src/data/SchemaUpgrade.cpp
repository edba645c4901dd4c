#include "data/SchemaUpgrade.h"

#include "data/Backups.h"
#include "data/BoatSchema.h"
#include "data/BookingHolds.h"
#include "data/Database.h"
#include "data/NameKeys.h"
#include "data/Schema.h"
#include "data/StayIndex.h"
#include "data/ValueRules.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QSet>

#include <iterator>

namespace {
// Version 1: the slip links carry their booking's stay dates. Files made before the version was
// kept may already have them.
bool toLinkDates(Database& db, QString* error) {
    QStringList columns;
    if (!Schema::presentColumns(db, QStringLiteral("bookingslip"), &columns, error))
        return false;
    if (columns.contains(QLatin1String("stayfrom")))
        return true;
    for (const QString& statement : Schema::upgradeStatements())
        if (!db.exec(statement, {}, error))
            return false;
    return true;
}

// Version 2: the arrivals index the statistics read instead of the booking rows.
bool toArrivalsIndex(Database& db, QString* error) {
    return db.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS booking_arrivals ON booking (FromDate, NoAdults)"), {},
                   error);
}

// Version 3: the R*Tree over the links' stays that the range reads search.
bool toStayIndex(Database& db, QString* error) {
    return StayIndex::upgrade(db, error);
}

// Version 4: the links name their booking and slip by foreign keys, and triggers refuse a slip
// held twice; customer names are indexed by the collation of every alphabet. SQLite adds a foreign
// key only by building the table anew: the rows move over with their ids (and the next id stays
// where it was), then the old table goes. The file is opened with the keys off until this has run,
// so links that already break the rules move over too and are reported (see ruleBreaches)
// instead of being lost.
bool toLinkRules(Database& db, QString* error) {
    // Every trigger that names the links goes first and comes back with the new table: the stay
    // index keeps its boxes, as every row keeps its id.
    for (const QString& trigger : Schema::linkTriggerNames() + StayIndex::triggerNames())
        if (!db.exec(QStringLiteral("DROP TRIGGER IF EXISTS ") + trigger, {}, error))
            return false;
    QVariant sequence;
    if (!db.scalar(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'bookingslip'"), {}, &sequence, error))
        return false;
    const QStringList rebuild{
        Schema::linkTable(QStringLiteral("bookingslip_rebuilt")),
        QStringLiteral("INSERT INTO bookingslip_rebuilt (id, BookingID, SlipID, StayFrom, StayTo)"
                       " SELECT id, BookingID, SlipID, StayFrom, StayTo FROM bookingslip ORDER BY id"),
        QStringLiteral("DROP TABLE bookingslip"),
        QStringLiteral("ALTER TABLE bookingslip_rebuilt RENAME TO bookingslip"),
        QStringLiteral("DROP INDEX IF EXISTS customer_name"),
        QStringLiteral("DROP INDEX IF EXISTS customer_first"),
    };
    // The name indexes of this version used the program's collation; version 5 replaces them.
    const QStringList nameIndexes{
        QStringLiteral("CREATE INDEX customer_name ON customer (LastName COLLATE unicode_nocase,"
                       " FirstName COLLATE unicode_nocase)"),
        QStringLiteral("CREATE INDEX customer_first ON customer (FirstName COLLATE unicode_nocase,"
                       " LastName COLLATE unicode_nocase)"),
    };
    for (const QString& statement : rebuild + Schema::linkIndexesAndTriggers() + StayIndex::triggers() + nameIndexes)
        if (!db.exec(statement, {}, error))
            return false;
    if (sequence.isValid() &&
        !db.exec(QStringLiteral("UPDATE sqlite_sequence SET seq = max(seq, ?) WHERE name = 'bookingslip'"),
                 {sequence.toLongLong()}, error))
        return false;
    return true;
}

// Each step is one function that runs on either engine, inside the upgrade's transaction. Steps 1
// to 4 are the file's history: a server book starts at version 4 (kFirstServerVersion), so they
// never run there. A new format adds one line at the end.
// Version 5: the book keeps its own rules and needs nothing of the program's to be read or written.
// Stored date-times and amounts are checked whoever writes (see ValueRules); values already stored
// stay and are named at start-up. The customer name indexes move from the program's collation to
// key columns (see NameKeys).
bool toPlainBook(Database& db, QString* error) {
    const bool server = db.isServer();
    QStringList statements{QStringLiteral("DROP INDEX IF EXISTS customer_name"),
                           QStringLiteral("DROP INDEX IF EXISTS customer_first")};
    statements += NameKeys::addColumns(server);
    statements += server ? NameKeys::serverStatements() : NameKeys::fileStatements();
    for (const QString& statement : statements)
        if (!db.exec(statement, {}, error))
            return false;
    // The keys are filled before the checks come: on a server a NOT VALID check still holds for
    // every row that is updated, and a customer with an old bad date must get its keys too.
    if (!NameKeys::fill(db, error))
        return false;
    for (const QString& statement : server ? ValueRules::serverStatements(false) : ValueRules::fileStatements())
        if (!db.exec(statement, {}, error))
            return false;
    if (!server)
        return true;
    // The server's notices name the rows they touched, so the other desks read again only what a
    // change reaches.
    for (const QString& statement : Schema::serverAnnounceStatements())
        if (!db.exec(statement, {}, error))
            return false;
    return ValueRules::validateClean(db, error);
}

// Version 6: the marina's settings move from each desk's settings file into the book. The table
// starts empty; the first desk to open the book fills it from its own file (MarinaSettings).
bool toMarinaSettings(Database& db, QString* error) {
    if (!db.exec(Schema::marinaSettingTable(), {}, error))
        return false;
    if (!db.isServer())
        return true;
    for (const QString& statement : Schema::serverAnnounceTriggers(QStringLiteral("marinasetting"), {}))
        if (!db.exec(statement, {}, error))
            return false;
    return true;
}

// Version 7: bookings carry a state, and a booking in the making is a hold that expires (see
// BookingHolds); a row without a state counts as confirmed. Confirmation numbers are unique: the
// index over them is made here when the numbers already in the book allow it, else at a later open
// once they have been mended (start-up names the repeats). Written for either engine.
bool toHolds(Database& db, QString* error) {
    // A book that has the columns already (made by a program that had them) keeps them.
    QStringList columns;
    if (!Schema::presentColumns(db, QStringLiteral("booking"), &columns, error))
        return false;
    QStringList statements;
    if (!columns.contains(QLatin1String("state")))
        statements << QStringLiteral("ALTER TABLE booking ADD COLUMN State TEXT DEFAULT 'confirmed'"
                                     " CHECK (State IN ('held', 'confirmed', 'requested', 'cancelled'))")
                   << (db.isServer() ? QStringLiteral("ALTER TABLE booking ADD COLUMN HeldUntil TEXT COLLATE \"C\"")
                                     : QStringLiteral("ALTER TABLE booking ADD COLUMN HeldUntil TEXT"));
    statements << BookingHolds::heldIndexStatement();
    for (const QString& statement : std::as_const(statements))
        if (!db.exec(statement, {}, error))
            return false;
    if (db.isServer()) {
        if (!db.exec(QStringLiteral("CREATE SEQUENCE IF NOT EXISTS booking_confirmation_seq MINVALUE 0 START 0"), {},
                     error) ||
            !BookingHolds::moveSequencePastNumbers(db, error))
            return false;
    }
    return BookingHolds::makeNumberIndex(db, error);
}

// Version 8: the links' stay copies are the book's alone (other dates written into a link are
// refused, a moved link takes its new booking's dates), and on a server every function names the
// book's own functions and tables with their schema, so that a pg_dump of the book restores.
// In a file, copies another tool already changed are set back from their bookings, and the start
// names any overlap they hid. A server's are left as they are: setting one back could meet another
// booking's stay under the exclusion constraint and stop the upgrade of every desk's book.
bool toKeptCopies(Database& db, QString* error) {
    QStringList statements;
    if (db.isServer()) {
        statements = Schema::serverFunctions() + NameKeys::serverFunctions();
        statements << QStringLiteral(
            "DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_trigger WHERE tgrelid = 'bookingslip'::regclass AND tgname ="
            " 'bookingslip_copies_kept') THEN CREATE TRIGGER bookingslip_copies_kept BEFORE UPDATE OF StayFrom, StayTo"
            " ON bookingslip FOR EACH ROW EXECUTE FUNCTION bw_link_copies_kept(); END IF; END $$");
    } else {
        statements << QStringLiteral("DROP TRIGGER IF EXISTS bookingslip_copies_kept")
                   << QStringLiteral("DROP TRIGGER IF EXISTS bookingslip_dates_on_move")
                   << QStringLiteral(
                          "UPDATE bookingslip SET StayFrom = (SELECT FromDate FROM booking WHERE id = BookingID),"
                          " StayTo = (SELECT ToDate FROM booking WHERE id = BookingID) WHERE EXISTS (SELECT 1 FROM"
                          " booking AS b WHERE b.id = BookingID AND (b.FromDate IS NOT StayFrom OR b.ToDate IS NOT"
                          " StayTo))");
        statements += Schema::linkCopyTriggers();
    }
    for (const QString& statement : std::as_const(statements))
        if (!db.exec(statement, {}, error))
            return false;
    return true;
}

// Version 9: customers have boats, slips a depth, and a booking names its boat; the book refuses a
// boat in a slip it does not fit unless the booking says why (see BoatSchema).
bool toBoats(Database& db, QString* error) {
    return BoatSchema::upgrade(db, error);
}

struct Step {
    int version;
    const char* description;
    bool (*run)(Database&, QString*);
};
const Step kSteps[] = {
    {1, "the slip links carry their booking's stay dates", toLinkDates},
    {2, "an index of arrivals for the statistics", toArrivalsIndex},
    {3, "the index of the links' stays", toStayIndex},
    {4, "the links name their booking and slip; a slip is held by one booking at a time", toLinkRules},
    {5, "dates and amounts checked by the book; customer names sorted by key columns any tool can read", toPlainBook},
    {6, "the marina's settings live in the book", toMarinaSettings},
    {7, "bookings carry a state; holds expire; confirmation numbers are unique", toHolds},
    {8, "the links' stay copies are kept by the book alone; a server book's functions restore from pg_dump",
     toKeptCopies},
    {9, "boats of customers, slip depths, and a boat that must fit its slip", toBoats},
};

bool linkBreaches(Database& db, QStringList* breaches, QString* error);

// Reports beyond this many are summed up in one line: the operator needs to know where to start,
// not a list of thousands.
const int kReportLimit = 20;

// The server's version row. The unique index over a constant keeps the table at one row.
const char* const kServerVersionTable = "CREATE TABLE IF NOT EXISTS formatversion (Version INTEGER NOT NULL)";
const char* const kServerVersionOneRow =
    "CREATE UNIQUE INDEX IF NOT EXISTS formatversion_one_row ON formatversion ((1))";
} // namespace

namespace SchemaUpgrade {
int currentVersion() {
    return std::end(kSteps)[-1].version;
}

bool readVersion(Database& db, int* version, QString* error) {
    QVariant value;
    if (!db.isServer()) {
        if (!db.scalar(QStringLiteral("PRAGMA user_version"), {}, &value, error))
            return false;
        *version = value.toInt();
        return true;
    }
    if (!db.scalar(QStringLiteral("SELECT count(*) FROM information_schema.tables"
                                  " WHERE table_schema = current_schema() AND table_name = 'formatversion'"),
                   {}, &value, error))
        return false;
    // Server books made before they kept a version are in the first server format.
    if (value.toLongLong() == 0) {
        *version = kFirstServerVersion;
        return true;
    }
    if (!db.scalar(QStringLiteral("SELECT Version FROM formatversion"), {}, &value, error))
        return false;
    if (!value.isValid()) {
        if (error)
            *error = QCoreApplication::translate("SchemaUpgrade", "The table formatversion holds no version.");
        return false;
    }
    *version = value.toInt();
    return true;
}

bool writeVersion(Database& db, int version, QString* error) {
    if (!db.isServer()) {
        // A pragma takes no bound value; the number is the program's own.
        return db.exec(QStringLiteral("PRAGMA user_version = %1").arg(version), {}, error);
    }
    return db.exec(QString::fromLatin1(kServerVersionTable), {}, error) &&
           db.exec(QString::fromLatin1(kServerVersionOneRow), {}, error) &&
           db.exec(QStringLiteral("DELETE FROM formatversion"), {}, error) &&
           db.exec(QStringLiteral("INSERT INTO formatversion (Version) VALUES (?)"), {version}, error);
}

bool bringUpToDate(Database& db, QString* error, QStringList* done) {
    int version = 0;
    if (!readVersion(db, &version, error))
        return false;
    const int target = currentVersion();
    if (version >= target)
        return true;
    const auto failed = [&](const QString& detail) {
        if (error)
            *error = QCoreApplication::translate("SchemaUpgrade", "The book could not be brought up to date: %1")
                         .arg(detail);
        return false;
    };
    if (!db.isServer()) {
        // The file as it was, in case the operator needs the older program back.
        const QString copy =
            QDir(Backups::folderFor(db.path()))
                .filePath(QStringLiteral("before-upgrade-%1-%2.mdb")
                              .arg(version)
                              .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"))));
        QString detail;
        if (!Backups::copyFile(db.path(), copy, nullptr, &detail))
            return failed(QCoreApplication::translate("SchemaUpgrade", "no copy of the file could be kept first: %1")
                              .arg(detail));
        if (done)
            *done << QStringLiteral("Kept a copy of the file as it was: %1").arg(QDir::toNativeSeparators(copy));
    }
    QString detail;
    Transaction tx(db);
    if (!tx.ok())
        return failed(tx.error());
    QStringList lines;
    for (const Step& step : kSteps) {
        if (version >= step.version)
            continue;
        if (!step.run(db, &detail))
            return failed(detail);
        lines << QStringLiteral("%1: %2").arg(step.version).arg(QString::fromUtf8(step.description));
    }
    if (!writeVersion(db, target, &detail) || !tx.commit(&detail))
        return failed(detail.isEmpty() ? tx.error() : detail);
    if (done)
        *done += lines;
    return true;
}

QString olderServerMessage(const QString& address, int version) {
    return QCoreApplication::translate("SchemaUpgrade",
                                       "The book at %1 is in format version %2; this program needs version %3. An "
                                       "administrator brings it up to date with: berthwise-admin upgrade %1")
        .arg(address)
        .arg(version)
        .arg(currentVersion());
}

QString newerBookMessage(int version) {
    return QCoreApplication::translate("SchemaUpgrade",
                                       "The book is in format version %1, newer than this program (version %2): it "
                                       "can be looked at, but nothing can be saved until the program is updated.")
        .arg(version)
        .arg(currentVersion());
}

bool ruleBreaches(Database& db, QStringList* breaches, QString* error) {
    QStringList found;
    if (!ValueRules::breaches(db, kReportLimit, &found, error))
        return false;
    // The server has refused broken links and overlaps from its first day (keys and an exclusion
    // constraint); reading every link at each desk's start would tell nothing.
    if (!db.isServer() && !linkBreaches(db, &found, error))
        return false;
    // Confirmation numbers that several bookings share (books written before they were unique).
    if (found.size() <= kReportLimit && !BookingHolds::repeatedNumbers(db, kReportLimit + 1, &found, error))
        return false;
    if (found.size() > kReportLimit) {
        found = found.mid(0, kReportLimit);
        found << QCoreApplication::translate("SchemaUpgrade", "More records break these rules than are listed here.");
    }
    *breaches += found;
    return true;
}
} // namespace SchemaUpgrade

namespace {
bool linkBreaches(Database& db, QStringList* breaches, QString* error) {
    QStringList& found = *breaches;
    // Links naming a booking or slip that is not there.
    {
        Query q = db.query(
            QStringLiteral("SELECT l.id, l.BookingID, l.SlipID, b.id IS NULL, s.id IS NULL FROM bookingslip AS l"
                           " LEFT JOIN booking AS b ON b.id = l.BookingID LEFT JOIN slip AS s ON s.id = l.SlipID"
                           " WHERE b.id IS NULL OR s.id IS NULL ORDER BY l.id LIMIT ?"),
            {kReportLimit + 1});
        while (q.next()) {
            const QString link = q.value(0).toString();
            if (q.value(3).toBool())
                found << QCoreApplication::translate("SchemaUpgrade",
                                                     "Slip link %1 names booking %2, which does not exist.")
                             .arg(link, q.value(1).toString());
            else
                found << QCoreApplication::translate("SchemaUpgrade",
                                                     "Booking %1 is linked to slip %2, which does not exist.")
                             .arg(q.value(1).toString(), q.value(2).toString());
        }
        if (!q.ok()) {
            if (error)
                *error = q.error();
            return false;
        }
    }
    // Slips held by two bookings at once. One pass over the links in slip and arrival order finds
    // the stays that begin before an earlier stay of the same slip has ended; each is then matched
    // with the bookings it meets under the booking rule.
    QList<QList<QVariant>> suspects;
    {
        // Stepped over the link dates index without Qt's per-row values: a large marina's links
        // are read at every start.
        bool first = true;
        qint64 slip = 0;
        QByteArray latestEnd;
        const bool ok = db.forEachRow(
            QStringLiteral(
                "SELECT SlipID, BookingID, StayFrom, StayTo FROM bookingslip"
                " WHERE StayFrom IS NOT NULL AND StayTo IS NOT NULL ORDER BY SlipID, StayFrom, StayTo, BookingID"),
            {},
            [&](const RowView& row) {
                const QByteArrayView from = row.text(2);
                const QByteArrayView to = row.text(3);
                if (first || row.int64(0) != slip) {
                    first = false;
                    slip = row.int64(0);
                    latestEnd = to.toByteArray();
                    return;
                }
                if (from <= QByteArrayView(latestEnd) && suspects.size() <= kReportLimit * 4)
                    suspects.append({slip, row.int64(1), QString::fromUtf8(from), QString::fromUtf8(to)});
                if (to > QByteArrayView(latestEnd))
                    latestEnd = to.toByteArray();
            },
            error);
        if (!ok)
            return false;
    }
    QSet<QString> reported;
    for (const QList<QVariant>& s : std::as_const(suspects)) {
        if (found.size() > kReportLimit)
            break;
        const QString from = s[2].toString();
        const QString to = s[3].toString();
        Query q =
            db.query(QStringLiteral("SELECT DISTINCT l.BookingID, coalesce(slip.name, l.SlipID) FROM bookingslip AS l"
                                    " LEFT JOIN slip ON slip.id = l.SlipID WHERE l.SlipID = ? AND l.BookingID <> ? AND"
                                    " ((? >= l.StayFrom AND ? <= l.StayTo) OR (? >= l.StayFrom AND ? <= l.StayTo) OR"
                                    " (l.StayFrom >= ? AND l.StayTo <= ?)) ORDER BY l.BookingID"),
                     {s[0], s[1], from, from, to, to, from, to});
        while (q.next()) {
            const qint64 a = std::min(q.value(0).toLongLong(), s[1].toLongLong());
            const qint64 b = std::max(q.value(0).toLongLong(), s[1].toLongLong());
            const QString pair =
                s[0].toString() + QLatin1Char(':') + QString::number(a) + QLatin1Char(':') + QString::number(b);
            if (reported.contains(pair))
                continue;
            reported.insert(pair);
            found << QCoreApplication::translate("SchemaUpgrade",
                                                 "Slip %1 is booked twice: bookings %2 and %3 overlap.")
                         .arg(q.value(1).toString())
                         .arg(a)
                         .arg(b);
        }
        if (!q.ok()) {
            if (error)
                *error = q.error();
            return false;
        }
    }
    return true;
}
} // namespace
