#include "data/Schema.h"

#include "data/StayIndex.h"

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
} // namespace

QStringList Schema::tableNames() {
    return {"booking", "bookingslip", "customer", "slip", "settings"};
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
        " CreditCardType TEXT)",

        "CREATE TABLE bookingslip ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT,"
        " BookingID INTEGER,"
        " SlipID INTEGER,"
        " StayFrom TEXT,"
        " StayTo TEXT)",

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
        " SubmittedDate TEXT)",

        "CREATE TABLE slip ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT,"
        " name TEXT COLLATE NOCASE,"
        " israilslip INTEGER DEFAULT 0,"
        " length REAL DEFAULT 0,"
        " width REAL DEFAULT 0,"
        " haspower INTEGER DEFAULT 0,"
        " notes TEXT)",

        "CREATE TABLE settings ("
        " webbookingemail TEXT,"
        " webbookingproviderindex INTEGER DEFAULT 0,"
        " webbookingprovidercustom TEXT)",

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
        "CREATE INDEX bookingslip_booking ON bookingslip (BookingID, SlipID)",
        "CREATE INDEX bookingslip_slip ON bookingslip (SlipID, BookingID)",
        "CREATE INDEX customer_name ON customer (LastName, FirstName)",
        "CREATE INDEX customer_first ON customer (FirstName, LastName)",
        "CREATE INDEX slip_name ON slip (name)",
        kLinkDatesIndex,
        kLinkDatesOnLink,
        kLinkDatesOnBooking,

        "INSERT INTO settings (webbookingemail, webbookingproviderindex, webbookingprovidercustom)"
        " VALUES ('', 0, '')",
    };
    result += StayIndex::statements();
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
