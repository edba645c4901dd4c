/*
 * Fills a new database file with a made-up marina described by a MarinaPlan: slips, customers,
 * their boats, and bookings that never overlap on a slip, each with its slip links. GenerateMarina
 * calls fill, which checks the plan, creates the file, drops the schema's indexes and triggers,
 * then inserts slips, customers, boats and bookings in that order inside one transaction before
 * making the indexes again, running the stay index fill and committing. Every random choice comes
 * from two Dice seeded from plan.seed: one for slips, customers and stays, one for depths, boats
 * and the boat a booking names. The id and size vectors each step fills are what the later steps
 * read. When a run fails, the file is removed if it did not exist before.
 */
#include "MarinaGenerator.h"

#include "boats/FitRule.h"
#include "data/Database.h"
#include "data/Schema.h"
#include "data/SqlDateTime.h"
#include "data/StayIndex.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <random>
#include <vector>

namespace {

// Deterministic for a seed on every platform: the standard distributions are not, the engine is.
class Dice {
public:
    // Only the raw engine output is used, never a standard distribution, so the draws follow the
    // engine's fixed sequence for the seed.
    explicit Dice(quint32 seed) : m_engine(seed) {}
    // Takes the engine output modulo n, giving 0 to n-1 (below(10) gives 0..9); n of 1 or less
    // gives 0 without drawing.
    int below(int n) { return n <= 1 ? 0 : int(m_engine() % quint32(n)); }
    // Both ends are included: between(16, 60) has 45 outcomes, 16 through 60.
    int between(int low, int high) { return low + below(high - low + 1); }
    // chance(8) is true when below(100) lands on 0..7, which is 8 outcomes of 100.
    bool chance(int percent) { return below(100) < percent; }
    // The index uses the array's size N, so adding items to a table changes which item each draw
    // picks but not how many draws are taken.
    template <typename T, size_t N> const T& pick(const std::array<T, N>& items) {
        return items[size_t(below(int(N)))];
    }

private:
    std::mt19937 m_engine;
};

// Some names hold letters beyond ASCII, which mailPart drops from e-mail addresses: "Zoë" becomes
// "zo".
const std::array<const char*, 64> kFirstNames = {
    "James",  "Mary",    "John",    "Patricia", "Robert",  "Jennifer", "Michael", "Linda",   "William", "Elizabeth",
    "David",  "Barbara", "Richard", "Susan",    "Joseph",  "Jessica",  "Thomas",  "Sarah",   "Charles", "Karen",
    "Daniel", "Nancy",   "Matthew", "Lisa",     "Anthony", "Margaret", "Mark",    "Sandra",  "Donald",  "Ashley",
    "Paul",   "Emily",   "Steven",  "Donna",    "Andrew",  "Michelle", "Kenneth", "Carol",   "Joshua",  "Amanda",
    "Kevin",  "Melissa", "Brian",   "Deborah",  "George",  "Rebecca",  "Timothy", "Sharon",  "Ronald",  "Laura",
    "Edward", "Cynthia", "Jason",   "Kathleen", "Jeffrey", "Amy",      "Ryan",    "Shirley", "Jacob",   "Angela",
    "Zoë",    "Seán",    "Renée",   "Björn"};

// Apostrophes, spaces and dots in these names are dropped by mailPart: "O'Neil" gives "oneil" and
// "Van der Berg" gives "vanderberg".
const std::array<const char*, 80> kLastNames = {
    "Smith",     "Johnson",    "Williams",     "Brown",   "Jones",     "Garcia",   "Miller",     "Davis",
    "Rodriguez", "Martinez",   "Hernandez",    "Lopez",   "Gonzalez",  "Wilson",   "Anderson",   "Thomas",
    "Taylor",    "Moore",      "Jackson",      "Martin",  "Lee",       "Perez",    "Thompson",   "White",
    "Harris",    "Sanchez",    "Clark",        "Ramirez", "Lewis",     "Robinson", "Walker",     "Young",
    "Allen",     "King",       "Wright",       "Scott",   "Torres",    "Nguyen",   "Hill",       "Flores",
    "Green",     "Adams",      "Nelson",       "Baker",   "Hall",      "Rivera",   "Campbell",   "Mitchell",
    "Carter",    "Roberts",    "O'Neil",       "O'Brien", "O'Connor",  "D'Arcy",   "O'Sullivan", "McAllister",
    "MacDonald", "Fitzgerald", "Van der Berg", "De Luca", "St. James", "Nakamura", "Kowalski",   "Murphy",
    "Kelly",     "Sullivan",   "Walsh",        "Byrne",   "Ryan",      "Doyle",    "Quinn",      "Brennan",
    "Lynch",     "Gallagher",  "Dunne",        "Hughes",  "Price",     "Bennett",  "Gray"};

// Used both for a customer's BoatName and for the Name of a generated boat.
const std::array<const char*, 48> kBoatNames = {
    "Sea Breeze",   "Wind Dancer",    "Knot Working",  "Reel Therapy",  "Nauti Buoy",      "Jo's Dream",
    "Second Wind",  "Aquaholic",      "Seas the Day",  "Blue Horizon",  "Serenity",        "Freedom",
    "Liquid Asset", "Miss Behavin'",  "Pier Pressure", "Unsinkable II", "Salty Dog",       "Black Pearl",
    "Windsong",     "Dreamchaser",    "Island Time",   "Sail La Vie",   "Southern Cross",  "Moonshadow",
    "Albatross",    "Kingfisher",     "Tide Runner",   "Wave Walker",   "Saltwater Gypsy", "Cloud Nine",
    "Gone Fishin'", "Ocean's Eleven", "Dad's Toy",     "Happy Hours",   "Sea Spirit",      "Wanderer",
    "Nomad",        "Marlin",         "Halcyon",       "Osprey",        "Pelican",         "Tranquility",
    "Summer Wine",  "Whisper",        "Destiny",       "Odyssey",       "Calypso",         "Neptune's Pride"};

const std::array<const char*, 16> kBusinesses = {
    "Blue Water Charters", "Smith & Sons Marine", "Captain's Choice Pty Ltd", "Harbour Tours Inc.",
    "Seaside Fishing Co.", "Bay Yacht Services",  "O'Neil Boat Hire",         "Coastal Adventures",
    "Deep Blue Diving",    "Marine Surveys Ltd",  "Sunset Cruises",           "The Sailing School",
    "North Shore Rentals", "Anchor Logistics",    "Reef & Wreck Dive Tours",  "Pacific Yacht Delivery"};

const std::array<const char*, 32> kStreets = {
    "Harbour", "Beach",   "Ocean",     "Marina",     "Jetty",     "Esplanade", "Bay",     "Cliff",
    "Main",    "High",    "King",      "Queen",      "George",    "Victoria",  "Church",  "Park",
    "Mill",    "Station", "Anchor",    "Lighthouse", "Pier",      "Wharf",     "Coral",   "Shell",
    "Seagull", "Pelican", "Mariner's", "Sailor's",   "Captain's", "Ferry",     "Dolphin", "Tide"};

const std::array<const char*, 6> kStreetKinds = {"Street", "Road", "Avenue", "Parade", "Drive", "Lane"};

// A city with its own state, post code and country, picked as one, so that the address fields of a
// customer agree.
struct Place {
    const char* city;
    const char* state;
    const char* postCode;
    const char* country;
};
// Some states are empty text and some post codes begin with 0; the post codes are bound as text,
// so the leading zero is kept.
const std::array<Place, 20> kPlaces = {{{"Sydney", "NSW", "2000", "Australia"},
                                        {"Newcastle", "NSW", "2300", "Australia"},
                                        {"Port Stephens", "NSW", "2317", "Australia"},
                                        {"Brisbane", "QLD", "4000", "Australia"},
                                        {"Cairns", "QLD", "4870", "Australia"},
                                        {"Hobart", "TAS", "7000", "Australia"},
                                        {"Melbourne", "VIC", "3000", "Australia"},
                                        {"Auckland", "", "1010", "New Zealand"},
                                        {"Bay of Islands", "", "0202", "New Zealand"},
                                        {"Annapolis", "MD", "21401", "USA"},
                                        {"Newport", "RI", "02840", "USA"},
                                        {"San Diego", "CA", "92101", "USA"},
                                        {"Fort Lauderdale", "FL", "33301", "USA"},
                                        {"Seattle", "WA", "98101", "USA"},
                                        {"Coeur d'Alene", "ID", "83814", "USA"},
                                        {"Halifax", "NS", "B3H 1A1", "Canada"},
                                        {"Vancouver", "BC", "V6B 1A1", "Canada"},
                                        {"Southampton", "Hampshire", "SO14 2AA", "United Kingdom"},
                                        {"Cowes", "Isle of Wight", "PO31 7AA", "United Kingdom"},
                                        {"Plymouth", "Devon", "PL1 2AA", "United Kingdom"}}};

// Empty text as the program's windows store it (a null QString would be stored as NULL).
const QString kEmpty = QStringLiteral("");

const std::array<const char*, 4> kMailHosts = {"example.com", "example.net", "example.org", "mail.example.com"};

const std::array<const char*, 10> kSlipNotes = {"Owner's berth",
                                                "Shallow at low tide",
                                                "Next to the fuel dock",
                                                "Pen faces the prevailing wind",
                                                "Finger pontoon on the port side",
                                                "Water tap broken, use the next pen's",
                                                "Reserved for the club's visitors",
                                                "Deep water, suits keel boats",
                                                "Close to the showers",
                                                "Catamarans only"};

// About a quarter of the bookings take one of these notes; the rest get empty text.
const std::array<const char*, 12> kBookingNotes = {"Arriving late, will call on VHF 16",
                                                   "Needs a pump-out on arrival",
                                                   "Owner's dog aboard",
                                                   "Repeat guest, give the usual berth",
                                                   "Paid deposit by phone",
                                                   "Engine trouble, may stay longer",
                                                   "Wants fuel on arrival",
                                                   "Party of four from the club's regatta",
                                                   "Crew change halfway through",
                                                   "Asked for a quiet pen",
                                                   "Skipper's birthday",
                                                   "Mail held at the office"};

// Arrival and departure times the office sees most.
const std::array<QTime, 8> kArrivalTimes = {QTime(9, 0),   QTime(9, 0),  QTime(9, 0),  QTime(10, 0),
                                            QTime(11, 30), QTime(13, 0), QTime(15, 0), QTime(17, 45)};
// Repeated entries weight the pick: 9:00 is three of the eight arrival times and 14:00 three of
// the seven departure times, so each comes up about three times in eight or seven.
const std::array<QTime, 7> kDepartureTimes = {QTime(14, 0), QTime(14, 0), QTime(14, 0), QTime(10, 0),
                                              QTime(11, 0), QTime(12, 0), QTime(8, 30)};

// Dock 27 takes 'B' from 27 % 26, then n = 27 / 26 - 1 = 0 adds 'A', giving "AB"; the - 1 is what
// makes dock 26 come out as "AA".
QString dockName(int dock) {
    // A..Z, then AA..AZ, BA.. for marinas with more than 26 docks.
    QString name;
    int n = dock;
    do {
        name.prepend(QChar('A' + n % 26));
        n = n / 26 - 1;
    } while (n >= 0);
    return name;
}

// Lower-cases the text and keeps only ASCII letters and digits, so "Seán" gives "sen".
QString mailPart(const QString& text) {
    QString out;
    for (const QChar c : text.toLower())
        if (c.isLetterOrNumber() && c.unicode() < 128)
            out += c;
    return out;
}

// The stays that hold each slip, by arrival minute, so that a new stay can be tested against its
// neighbours. Two stays on one slip clash when either touches the other, ends included: a stay
// ending at 14:00 blocks one arriving at 14:00 on the same day.
class SlipDiary {
public:
    // One map per slip position, keyed by arrival minute, holding the departure minute.
    explicit SlipDiary(int slips) : m_stays(size_t(slips)) {}

    // Stays on one slip never overlap, so only the last stay arriving at or before `to` can reach
    // into the new one. With a stay 600..900 booked, a new 900..1200 finds it and fails because
    // 900 < 900 is false, while a new 100..500 finds no stay arriving by minute 500 and is free.
    bool isFree(int slip, qint64 from, qint64 to) const {
        const auto& stays = m_stays[size_t(slip)];
        auto after = stays.upper_bound(to); // first stay arriving after the new departure
        if (after == stays.begin())
            return true;
        --after; // the last stay arriving no later than the new departure
        return after->second < from;
    }
    // Only called once isFree has passed for every slip of the stay, so no arrival minute is
    // repeated on a slip.
    void book(int slip, qint64 from, qint64 to) { m_stays[size_t(slip)].emplace(from, to); }

private:
    std::vector<std::map<qint64, qint64>> m_stays;
};

// A booking as planned before it is written. bookedAt only orders the stays, and it is negative
// when a stay near the first day was booked before that day.
struct Stay {
    QDateTime from;
    QDateTime to;
    std::vector<int> slips; // positions in the slip list
    qint64 bookedAt = 0;    // when the office took it, in minutes from the first day
};

// Puts the step name and the query's last error into *error when one is given, and always returns
// false, so each generator can end with `return fail(...)`.
bool fail(QString* error, const QString& what, const QSqlQuery& q) {
    if (error)
        *error = what + QStringLiteral(": ") + q.lastError().text();
    return false;
}

// The schema's indexes and triggers: dropped for the load, made again once the rows are in. The
// load writes what the triggers would (the links' stay dates) itself.
QStringList deferredStatements() {
    // Chosen by prefix alone: a statement that does not start with exactly "CREATE INDEX " or
    // "CREATE TRIGGER " is left in place and kept up during the load.
    QStringList result;
    for (const QString& statement : Schema::statements())
        if (statement.startsWith(QLatin1String("CREATE INDEX ")) ||
            statement.startsWith(QLatin1String("CREATE TRIGGER ")))
            result << statement;
    return result;
}

// The bulk load prepares each insert once and binds it row by row on the raw connection: the data
// layer's insert() prepares per call, which for 200,000 bookings is most of the generator's time.
// Boats and depths come from dice of their own (`boats`), so the slips, customers and stays of a
// seed stay what they were before marinas had boats.
bool generateSlips(Database& db, Dice& dice, Dice& boats, int count, std::vector<qint64>& ids,
                   std::vector<SlipSize>& sizes, QString* error) {
    QSqlQuery q(db.connection());
    if (!q.prepare(QStringLiteral("INSERT INTO slip (name, israilslip, length, width, haspower, notes, Depth)"
                                  " VALUES (?, ?, ?, ?, ?, ?, ?)")))
        return fail(error, QStringLiteral("slips"), q);
    // Marinas of 60 slips or fewer get 20 slips per dock, larger ones 50. In a 40-slip marina,
    // slip 23 is on dock 23 / 20 = 1 ("B") and gets number 23 % 20 + 1 = 4, so "B4".
    const int perDock = count <= 60 ? 20 : 50;
    for (int i = 0; i < count; ++i) {
        const bool rail = dice.chance(8);
        const double length = dice.between(16, 60) / 2.0; // 8 to 30 metres by halves
        // Width is 35% of the length rounded down to a half metre, never below 2.5: length 20
        // gives 7.0, length 8 gives 5.6, rounded down to 5.0 and then raised to 2.5.
        const double width = std::max(2.5, int(length * 0.35 * 2) / 2.0);
        q.bindValue(0, dockName(i / perDock) + QString::number(i % perDock + 1));
        q.bindValue(1, rail ? 1 : 0);
        q.bindValue(2, length);
        q.bindValue(3, width);
        q.bindValue(4, dice.chance(70) ? 1 : 0);
        // below(10) splits the notes: 0 to 4 store NULL, 5 and 6 empty text, 7 to 9 one of
        // kSlipNotes.
        const int notes = dice.below(10);
        q.bindValue(5, notes < 5 ? QVariant(QMetaType(QMetaType::QString))
                                 : QVariant(notes < 7 ? kEmpty : QString::fromUtf8(dice.pick(kSlipNotes))));
        // Deeper berths for the longer boats; a few were never sounded.
        const std::optional<double> depth =
            boats.chance(6) ? std::nullopt
                            : std::optional<double>(std::max(4, int(length / 3) + boats.between(0, 8)) / 2.0);
        // The depth drawn above is half of max(4, length / 3 + 0..8): a 30 m slip gets 5.0 to 9.0
        // m, an 8 m slip 2.0 to 5.0 m. Only the 94% of slips that get a depth use the `boats` dice
        // for its size.
        q.bindValue(6, depth ? QVariant(*depth) : QVariant(QMetaType(QMetaType::Double)));
        if (!q.exec())
            return fail(error, QStringLiteral("slips"), q);
        // ids and sizes are indexed by slip position, the same positions that Stay::slips and
        // SlipDiary use.
        ids.push_back(q.lastInsertId().toLongLong());
        sizes.push_back({length, width, depth});
    }
    return true;
}

bool generateCustomers(Database& db, Dice& dice, const MarinaPlan& plan, std::vector<qint64>& ids, QString* error) {
    QSqlQuery q(db.connection());
    if (!q.prepare(QStringLiteral("INSERT INTO customer (FirstName, LastName, BusinessName, BoatName, Address1, "
                                  "Address2, City, State, PostCode, Country, Phone, Email, IsYachtClubMember, "
                                  "SubmittedDate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")))
        return fail(error, QStringLiteral("customers"), q);
    const QDate firstDay = plan.firstDay;
    for (int i = 0; i < plan.customers; ++i) {
        // A few customers are businesses known only by name: the calendar shows "No name entered".
        const bool noName = dice.chance(1);
        // Older rows hold NULL where newer ones hold empty text; the windows must read both.
        const QString none = dice.chance(50) ? kEmpty : QString();
        QString first = noName ? none : QString::fromUtf8(dice.pick(kFirstNames));
        QString last = noName ? none : QString::fromUtf8(dice.pick(kLastNames));
        if (!noName && dice.chance(1))
            first.clear(); // known by surname only
        const bool business = noName || dice.chance(12);
        const Place& place = dice.pick(kPlaces);
        QString email = kEmpty;
        // 85% of customers get an address built as first.last or just last: "Seán O'Brien" gives
        // "sen.obrien" at one of kMailHosts; the rest keep empty text.
        if (dice.chance(85)) {
            const QString local =
                noName ? QStringLiteral("office")
                       : (first.isEmpty() ? kEmpty : mailPart(first) + QLatin1Char('.')) + mailPart(last);
            email = local + QLatin1Char('@') + QString::fromUtf8(dice.pick(kMailHosts));
        }
        q.bindValue(0, first);
        q.bindValue(1, last);
        q.bindValue(2, business ? QString::fromUtf8(dice.pick(kBusinesses)) : kEmpty);
        q.bindValue(3, dice.chance(90) ? QString::fromUtf8(dice.pick(kBoatNames)) : kEmpty);
        // Gives addresses such as "12 Harbour Street".
        q.bindValue(4, QStringLiteral("%1 %2 %3")
                           .arg(dice.between(1, 250))
                           .arg(QString::fromUtf8(dice.pick(kStreets)), QString::fromUtf8(dice.pick(kStreetKinds))));
        q.bindValue(5, dice.chance(15) ? QStringLiteral("Unit %1").arg(dice.between(1, 40)) : kEmpty);
        q.bindValue(6, QString::fromUtf8(place.city));
        q.bindValue(7, QString::fromUtf8(place.state));
        q.bindValue(8, QString::fromUtf8(place.postCode));
        q.bindValue(9, dice.chance(5) ? kEmpty : QString::fromUtf8(place.country));
        // The number is a 0, one digit from 2 to 9, and two groups of four digits; 8% of customers
        // get empty text instead.
        q.bindValue(10, dice.chance(8) ? kEmpty
                                       : QStringLiteral("0%1 %2 %3")
                                             .arg(dice.between(2, 9))
                                             .arg(dice.between(1000, 9999))
                                             .arg(dice.between(1000, 9999)));
        q.bindValue(11, email);
        q.bindValue(12, dice.chance(20) ? 1 : 0);
        // 30% of SubmittedDate values are NULL; the rest fall 1 to 700 days before the first day,
        // between 8:00 and 17:59.
        q.bindValue(13, dice.chance(30) ? QVariant(QMetaType(QMetaType::QString))
                                        : QVariant(SqlDateTime::toSql(firstDay.addDays(-dice.between(1, 700)),
                                                                      QTime(dice.between(8, 17), dice.below(60)))));
        if (!q.exec())
            return fail(error, QStringLiteral("customers"), q);
        ids.push_back(q.lastInsertId().toLongLong());
    }
    return true;
}

// A customer's boats, with their measures, for the bookings to choose from.
struct GeneratedBoat {
    qint64 id;
    BoatSize size;
};

const std::array<const char*, 6> kInsurers = {
    "Harbour Mutual", "Sea Shield", "Anchor Cover", "Coastal Marine Insurance", "Bluewater Underwriters", ""};

// Most customers have one boat, some two, a few none (a booking of theirs names no boat).
bool generateBoats(Database& db, Dice& dice, const MarinaPlan& plan, const std::vector<qint64>& customerIds,
                   std::vector<std::vector<GeneratedBoat>>& boats, QString* error) {
    QSqlQuery q(db.connection());
    if (!q.prepare(QStringLiteral("INSERT INTO boat (CustomerID, Name, Type, LOA, Beam, Draft, Registration,"
                                  " InsuranceCompany, InsuranceExpiry, Notes) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")))
        return fail(error, QStringLiteral("boats"), q);
    const std::array<const char*, 3> types = {"sail", "motor", "other"};
    // A missing measure is bound as a NULL of type Double, so the column gets NULL rather than a
    // zero.
    const auto size = [](const std::optional<double>& value) {
        return value ? QVariant(*value) : QVariant(QMetaType(QMetaType::Double));
    };
    // One list per customer index, empty ones included, so generateBookings can index boats by the
    // same position as customerIds.
    boats.assign(customerIds.size(), {});
    for (size_t c = 0; c < customerIds.size(); ++c) {
        // 10% of customers get no boat; of the rest, 15% get two.
        const int count = dice.chance(10) ? 0 : dice.chance(15) ? 2 : 1;
        for (int b = 0; b < count; ++b) {
            const double loa = dice.between(12, 58) / 2.0;
            // LOA runs from 6 to 29 m by halves. Beam is 32% of LOA rounded to the nearest half,
            // at least 2.0; draft is int(LOA + 5) / 10, so a 12 m boat gets 1.7 m.
            BoatSize measures{loa, std::max(2.0, int(loa * 0.32 * 2 + 0.5) / 2.0), int(loa * 1 + 5) / 10.0};
            if (dice.chance(5))
                measures.draft.reset();
            if (dice.chance(3))
                measures.beam.reset();
            // The empty last entry in kInsurers gives a boat no insurer, and then its expiry is
            // NULL.
            const QString insurer = QString::fromUtf8(dice.pick(kInsurers));
            q.bindValue(0, customerIds[c]);
            q.bindValue(1, QString::fromUtf8(dice.pick(kBoatNames)));
            q.bindValue(2, QString::fromUtf8(dice.pick(types)));
            q.bindValue(3, size(measures.loa));
            q.bindValue(4, size(measures.beam));
            q.bindValue(5, size(measures.draft));
            q.bindValue(6, QStringLiteral("%1 %2").arg(QChar(u'A' + dice.below(26))).arg(dice.between(100, 99999)));
            q.bindValue(7, insurer);
            // An expiry falls on a day from the first day up to 365 × years days after it.
            q.bindValue(8, insurer.isEmpty() ? QVariant(QMetaType(QMetaType::QString))
                                             : QVariant(SqlDateTime::dayStart(
                                                   plan.firstDay.addDays(dice.between(0, 365 * plan.years)))));
            q.bindValue(9, kEmpty);
            if (!q.exec())
                return fail(error, QStringLiteral("boats"), q);
            boats[c].push_back({q.lastInsertId().toLongLong(), measures});
        }
    }
    return true;
}

// Places the stays: each at a random moment on random slips, tried again elsewhere when a slip is
// taken. Several slips of one booking lie side by side on a dock, as a raft of boats would.
bool planStays(Dice& dice, const MarinaPlan& plan, std::vector<Stay>& stays, QString* error) {
    // The days in plan.years calendar years from the first day, counting at least one year: two
    // years from a 1 January that starts a leap year give 731.
    const int days = std::max(1, int(plan.firstDay.daysTo(plan.firstDay.addYears(std::max(1, plan.years)))));
    const QDateTime origin(plan.firstDay, QTime(0, 0));
    SlipDiary diary(plan.slips);
    stays.reserve(size_t(plan.bookings));
    // After this many clashing tries for one booking, the whole plan is refused.
    const int attemptsPerStay = 400;
    // The first yearStays bookings last a year, and one more spans longStayYears when that is
    // above 0; the count is capped at the number of bookings.
    const int longStays = std::min(plan.bookings, std::max(0, plan.yearStays) + (plan.longStayYears > 0 ? 1 : 0));
    const QDate middle = plan.firstDay.addDays(days / 2);
    for (int b = 0; b < plan.bookings; ++b) {
        bool placed = false;
        for (int attempt = 0; attempt < attemptsPerStay && !placed; ++attempt) {
            int nights = dice.chance(55) ? dice.between(1, 4) : dice.between(5, 14);
            QDate arrivalDay = plan.firstDay.addDays(dice.below(days));
            // Booking number yearStays is the multi-year stay, centred on the middle day:
            // longStayYears 3 arrives one year before the middle and leaves two years after it.
            if (b < longStays && b == std::max(0, plan.yearStays)) {
                nights = int(middle.addYears(-plan.longStayYears / 2)
                                 .daysTo(middle.addYears(plan.longStayYears / 2 + plan.longStayYears % 2)));
                arrivalDay = middle.addYears(-plan.longStayYears / 2);
            } else if (b < longStays) {
                nights = 365;
                arrivalDay = middle.addDays(-dice.between(1, 364));
            }
            Stay stay;
            stay.from = QDateTime(arrivalDay, dice.pick(kArrivalTimes));
            stay.to = QDateTime(arrivalDay.addDays(nights), dice.pick(kDepartureTimes));
            // With three or more slips, 6% of bookings take a raft of slips, and a fifth of those
            // take three.
            const int width = plan.slips >= 3 && dice.chance(6) ? (dice.chance(20) ? 3 : 2) : 1;
            // The first slip leaves room for the whole raft: 10 slips and width 3 give a first
            // slip from 0 to 7.
            const int first = dice.below(plan.slips - width + 1);
            // Minutes from midnight of the first day, the same unit that SlipDiary and bookedAt
            // use.
            const qint64 from = origin.secsTo(stay.from) / 60;
            const qint64 to = origin.secsTo(stay.to) / 60;
            bool free = true;
            for (int s = first; s < first + width && free; ++s)
                free = diary.isFree(s, from, to);
            if (!free)
                continue;
            for (int s = first; s < first + width; ++s) {
                diary.book(s, from, to);
                stay.slips.push_back(s);
            }
            // Boats book from the same day up to four months ahead.
            stay.bookedAt = from - qint64(dice.chance(30) ? dice.below(8) : dice.below(120)) * 24 * 60;
            stays.push_back(std::move(stay));
            placed = true;
        }
        if (!placed) {
            if (error)
                *error = QStringLiteral("%1 slips cannot take %2 bookings over %3 years without overlaps")
                             .arg(plan.slips)
                             .arg(plan.bookings)
                             .arg(plan.years);
            return false;
        }
    }
    // Booking numbers follow the order in which the office took the bookings.
    std::stable_sort(stays.begin(), stays.end(), [](const Stay& a, const Stay& b) { return a.bookedAt < b.bookedAt; });
    return true;
}

bool generateBookings(Database& db, Dice& dice, Dice& boatDice, const MarinaPlan& plan,
                      const std::vector<qint64>& slipIds, const std::vector<SlipSize>& slipSizes,
                      const std::vector<qint64>& customerIds, const std::vector<std::vector<GeneratedBoat>>& boats,
                      QString* error) {
    std::vector<Stay> stays;
    if (!planStays(dice, plan, stays, error))
        return false;

    QSqlQuery booking(db.connection());
    if (!booking.prepare(QStringLiteral(
            "INSERT INTO booking (customerid, FromDate, ToDate, BookedBy, Notes, NoAdults, NoKids, "
            "SlipConfirmationNumber, GuestConfirmationNumber, PowerRequirements, PaymentMethod, CostPerNight, "
            "OtherCharges, SalesTax, TotalPayable, AmountPayed, CreditCardNo, CreditCardExpiry, CreditCardType, "
            "BoatID) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")))
        return fail(error, QStringLiteral("bookings"), booking);
    QSqlQuery link(db.connection());
    if (!link.prepare(
            QStringLiteral("INSERT INTO bookingslip (BookingID, SlipID, StayFrom, StayTo) VALUES (?, ?, ?, ?)")))
        return fail(error, QStringLiteral("booking slips"), link);

    const std::array<const char*, 5> operators = {"Sam", "Jo", "Alex", "Chris", ""};
    const std::array<const char*, 5> power = {"", "", "15 amp", "30 amp", "50 amp"};
    const std::array<const char*, 5> payment = {"", "Cash", "Credit Card", "Cheque", "EFTPOS"};
    const std::array<const char*, 4> cards = {"Visa", "MasterCard", "Amex", "Diners"};
    // Regular customers come back: a quarter of the customers take half the bookings.
    const int regulars = std::max(1, int(customerIds.size()) / 4);
    for (size_t i = 0; i < stays.size(); ++i) {
        const Stay& stay = stays[i];
        // With no customers, every booking gets customer id 0 and names no boat.
        const size_t customerIndex = customerIds.empty() ? 0
                                     : dice.chance(50)   ? size_t(dice.below(regulars))
                                                         : size_t(dice.below(int(customerIds.size())));
        const qint64 customer = customerIds.empty() ? 0 : customerIds[customerIndex];
        // One of the customer's boats that fits every slip of the stay (under the marina's default
        // allowances, as the book checks them), else none.
        QVariant boat(QMetaType(QMetaType::LongLong));
        if (!customerIds.empty() && !boats[customerIndex].empty()) {
            const std::vector<GeneratedBoat>& own = boats[customerIndex];
            // The search starts at a random boat and wraps around: with two boats and a start of
            // 1, boat 1 is tried before boat 0. boatDice only draws when the customer has a boat.
            const size_t first = size_t(boatDice.below(int(own.size())));
            for (size_t k = 0; k < own.size() && boat.isNull(); ++k) {
                const GeneratedBoat& candidate = own[(first + k) % own.size()];
                if (std::all_of(stay.slips.begin(), stay.slips.end(), [&](int slip) {
                        return FitRule::fits(candidate.size, slipSizes[size_t(slip)], FitLimits());
                    }))
                    boat = candidate.id;
            }
        }
        // Nights count calendar dates, not hours, so a stay from 17:45 to 8:30 the next day is one
        // night.
        const int nights = int(stay.from.date().daysTo(stay.to.date()));
        const qint64 rate = dice.pick(std::array<qint64, 6>{3500, 4500, 5500, 6500, 8000, 12000});
        const qint64 other = dice.chance(20) ? dice.between(1, 20) * 500 : 0;
        // Rate per night times nights times slips, plus other charges: 4500 × 3 nights × 2 slips +
        // 1000 gives 28000, then tax 2800 and a total of 30800.
        const qint64 net = rate * nights * qint64(stay.slips.size()) + other;
        // One tenth, rounded down by the integer division.
        const qint64 tax = net / 10;
        const bool card = dice.chance(30);
        const QString from = SqlDateTime::toSql(stay.from);
        const QString to = SqlDateTime::toSql(stay.to);
        booking.bindValue(0, customer);
        booking.bindValue(1, from);
        booking.bindValue(2, to);
        booking.bindValue(3, QString::fromUtf8(dice.pick(operators)));
        booking.bindValue(4, dice.chance(25) ? QString::fromUtf8(dice.pick(kBookingNotes)) : kEmpty);
        booking.bindValue(5, dice.between(1, 6));
        booking.bindValue(6, dice.chance(60) ? 0 : dice.between(1, 4));
        // The position after sorting by bookedAt, so the numbers "0", "1", ... follow the order
        // the office took the bookings.
        booking.bindValue(7, QString::number(i));
        booking.bindValue(8, dice.chance(30) ? QStringLiteral("WB-%1").arg(dice.between(1000, 99999)) : kEmpty);
        booking.bindValue(9, QString::fromUtf8(dice.pick(power)));
        booking.bindValue(10, card ? QStringLiteral("Credit Card") : QString::fromUtf8(dice.pick(payment)));
        booking.bindValue(11, rate);
        booking.bindValue(12, other);
        booking.bindValue(13, tax);
        booking.bindValue(14, net + tax);
        // 60% of bookings are paid in full, the rest show nothing paid.
        booking.bindValue(15, dice.chance(60) ? net + tax : 0);
        booking.bindValue(16, card ? QStringLiteral("4000 0000 0000 %1").arg(dice.between(1000, 9999)) : kEmpty);
        booking.bindValue(
            17,
            card ? QStringLiteral("%1/%2").arg(dice.between(1, 12), 2, 10, QLatin1Char('0')).arg(dice.between(25, 30))
                 : kEmpty);
        booking.bindValue(18, card ? QString::fromUtf8(dice.pick(cards)) : kEmpty);
        booking.bindValue(19, boat);
        if (!booking.exec())
            return fail(error, QStringLiteral("bookings"), booking);
        const qint64 bookingId = booking.lastInsertId().toLongLong();
        // One link row per slip of the stay, each carrying the booking's own from and to text.
        for (int slip : stay.slips) {
            link.bindValue(0, bookingId);
            link.bindValue(1, slipIds[size_t(slip)]);
            link.bindValue(2, from);
            link.bindValue(3, to);
            if (!link.exec())
                return fail(error, QStringLiteral("booking slips"), link);
        }
    }
    return true;
}

bool fill(const QString& dbPath, const MarinaPlan& plan, QString* error) {
    // Zero counts are accepted: zero slips with zero bookings gives a marina with no bookings.
    if (plan.slips < 0 || plan.customers < 0 || plan.bookings < 0 || !plan.firstDay.isValid()) {
        if (error)
            *error = QStringLiteral("counts must not be negative and the first day must be a date");
        return false;
    }
    if (plan.bookings > 0 && plan.slips == 0) {
        if (error)
            *error = QStringLiteral("bookings need at least one slip");
        return false;
    }
    std::unique_ptr<Database> db = Database::create(dbPath, error);
    if (!db)
        return false;
    // A fresh file that nobody else uses: a power cut during the load only loses the load.
    db->exec(QStringLiteral("PRAGMA synchronous = OFF"));
    db->exec(QStringLiteral("PRAGMA journal_mode = MEMORY"));

    // Rows go in without index upkeep or triggers; the schema's indexes and triggers are made once at
    // the end.
    const QStringList indexes = deferredStatements();
    for (const QString& statement : indexes) {
        // "CREATE INDEX [IF NOT EXISTS] name ..." gives "DROP INDEX name".
        const QString head = QString(statement).remove(QStringLiteral("IF NOT EXISTS "));
        // "CREATE INDEX IF NOT EXISTS ix ON t(c)" loses the clause and sections 1 to 2 give "INDEX
        // ix", so "DROP INDEX ix"; triggers take the same path to "DROP TRIGGER name".
        if (!db->exec(QStringLiteral("DROP ") + head.section(QLatin1Char(' '), 1, 2), {}, error))
            return false;
    }

    Dice dice(plan.seed);
    // A second stream from the same seed, so boats and depths draw apart from slips, customers and
    // stays.
    Dice boatDice(plan.seed ^ 0x5eab0a75u);
    std::vector<qint64> slipIds;
    std::vector<SlipSize> slipSizes;
    std::vector<qint64> customerIds;
    std::vector<std::vector<GeneratedBoat>> boats;
    {
        // Every insert and the index rebuild run in this one transaction; any failing step returns
        // before commit.
        Transaction tx(*db);
        if (!tx.ok()) {
            if (error)
                *error = tx.error();
            return false;
        }
        // The order is fixed: bookings read the slip ids and sizes, the customer ids and their
        // boats, and the order in which dice draws sets what a seed produces.
        if (!generateSlips(*db, dice, boatDice, plan.slips, slipIds, slipSizes, error) ||
            !generateCustomers(*db, dice, plan, customerIds, error) ||
            !generateBoats(*db, boatDice, plan, customerIds, boats, error) ||
            !generateBookings(*db, dice, boatDice, plan, slipIds, slipSizes, customerIds, boats, error))
            return false;
        // The dropped indexes and triggers are made again only after every row is in.
        for (const QString& statement : indexes)
            if (!db->exec(statement, {}, error))
                return false;
        if (!db->exec(StayIndex::fillStatement(), {}, error))
            return false;
        if (!tx.commit(error))
            return false;
    }
    // Runs after the commit, once the rows and indexes are all in place.
    db->analyze();
    return true;
}

} // namespace

bool GenerateMarina(const QString& dbPath, const MarinaPlan& plan, QString* error) {
    // Checked before fill, which creates the file, so a failure removes only a file this call
    // made.
    const bool existed = QFileInfo::exists(dbPath);
    if (fill(dbPath, plan, error))
        return true;
    // Half a marina is worse than none: the next run would refuse the existing file.
    if (!existed)
        QFile::remove(dbPath);
    return false;
}
