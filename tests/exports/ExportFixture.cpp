/*
 * Builds the small marina that every export test reads and holds the exact bytes each export
 * should write from it, with two file helpers. A test calls fill on a fresh TestEnv first:
 * customersFile, reservationsFile and todaysReservationsFile only match a database holding exactly
 * these slips, customers and bookings. The expected texts are compared byte for byte, so any
 * change to fill's values must be carried into each text by hand, down to quoting, line ends and
 * the spacing of each header. Non-ASCII names appear there as their UTF-8 bytes.
 */
#include "ExportFixture.h"

#include "platform/Clock.h"

#include <QFile>

namespace ExportFixture {
void fill(TestEnv& env) {
    env.allowRuleBreaches(); // stays that share a slip, as in older files
    // Fixes the clock at 10:30 on kToday before anything is added, so every run sees the same day
    // whatever the real date; the today's texts list the stays that touch kToday.
    Clock::setNow(QDateTime(kToday, QTime(10, 30)));
    const qint64 a1 = env.addSlip("A1");
    const qint64 a2 = env.addSlip("A2");
    const qint64 b7 = env.addSlip("B7");
    // Ann's address and phone are never set, so they stay null and come out as "" in each export.
    // Her SubmittedDate at midnight is written as the date alone, "3/1/26", while Bob's 14:05:09
    // gives "3/2/26 2:05:09 PM".
    const qint64 ann = env.addCustomer(
        "Ann", "O'Brien", {{"City", "Cairns"}, {"Email", "ann@example.com"}, {"SubmittedDate", "2026-03-01 00:00:00"}});
    // The quote and comma in Bob's first name test quoting: the expected cell is "Bob ""Skip"",
    // Jr". His boat name, also with a comma, shows only in the today's text.
    const qint64 bob = env.addCustomer(QString::fromUtf8("Bob \"Skip\", Jr"), "Smith",
                                       {{"Email", "bob@example.com"},
                                        {"BoatName", "Sea, Breeze"},
                                        {"Phone", "555 0101"},
                                        {"IsYachtClubMember", 1},
                                        {"SubmittedDate", "2026-03-02 14:05:09"}});
    // Zoë's e-mail is an empty string rather than null; both come out as "", and the tool's
    // mailing list leaves her out.
    const qint64 zoe = env.addCustomer(QString::fromUtf8("Zoë"), QString::fromUtf8("Ångström"),
                                       {{"Email", ""}, {"BusinessName", "Fjord AB"}, {"Country", "Sverige"}});
    // One booking on two slips gives one line in reservationsFile but two in
    // todaysReservationsFile, one each for A1 and A2. Amounts are in cents: 3550 is written
    // "35.5", 355 "3.55", 7455 "74.55". The card number is cut to "1234", and the note's CR LF
    // stays inside its quotes.
    env.addBooking(ann, dt("2026-06-14 09:00:00"), dt("2026-06-16 11:00:00"), {a1, a2},
                   {{"BookedBy", "Sam"},
                    {"Notes", "Late arrival\r\nCall ahead"},
                    {"NoAdults", 2},
                    {"NoKids", 1},
                    {"PaymentMethod", "Visa"},
                    {"CostPerNight", 3550},
                    {"SalesTax", 355},
                    {"TotalPayable", 7455},
                    {"CreditCardNo", "4111 1111 1111 1234"},
                    {"CreditCardExpiry", "03/28"},
                    {"CreditCardType", "Visa"}});
    // Bob's stay last year does not touch kToday, so it appears only in reservationsFile.
    env.addBooking(bob, dt("2025-01-10 00:00:00"), dt("2025-01-12 00:00:00"), {b7});
    // Customer 999 is never added, so this stay appears in neither expected reservations text.
    env.addBooking(999, dt("2026-06-15 08:00:00"), dt("2026-06-17 10:00:00"), {b7});
    // A negative amount paid, -1205 cents, is written "-12.05".
    env.addBooking(zoe, dt("2026-06-15 14:00:00"), dt("2026-06-20 10:00:00"), {b7}, {{"AmountPayed", -1205}});
    env.addBooking(bob, dt("2026-06-10 12:00:00"), dt("2026-06-15 10:00:00"), {a1});
}

QByteArray customersFile() {
    return "\"FirstName\", \"LastName\", \"Address1\", \"Address2\", \"City\", \"State\", \"PostCode\", "
           "\"Country\", \"Phone\", \"Email\", \"BusinessName\", \"SubmittedDate\"\r\n"
           "\"Ann\",\"O'Brien\",\"\",\"\",\"Cairns\",\"\",\"\",\"\",\"\",\"ann@example.com\",\"\",\"3/1/26\"\r\n"
           "\"Bob \"\"Skip\"\", Jr\",\"Smith\",\"\",\"\",\"\",\"\",\"\",\"\",\"555 0101\",\"bob@example.com\",\"\","
           "\"3/2/26 2:05:09 PM\"\r\n"
           "\"Zo\xc3\xab\",\"\xc3\x85ngstr\xc3\xb6m\",\"\",\"\",\"\",\"\",\"\",\"Sverige\",\"\",\"\",\"Fjord AB\","
           "\"\"\r\n";
}

QByteArray reservationsFile() {
    return "FromDate, ToDate, BookedBy, Notes, NoAdults, NoKids, PaymentMethod, OtherCharges, SalesTax, "
           "TotalPayable, AmountPayed, CreditCardNo, CreditCardExpiry, CreditCardType, CostPerNight,FirstName, "
           "LastName, Address1, Address2, City, State, PostCode, Country, Phone, Email, SubmittedDate, "
           "BusinessName\r\n"
           "\"6/14/26 9:00:00 AM\",\"6/16/26 11:00:00 AM\",\"Sam\",\"Late arrival\r\nCall ahead\",\"2\",\"1\","
           "\"Visa\",\"0\",\"3.55\",\"74.55\",\"0\",\"1234\",\"03/28\",\"Visa\",\"35.5\",\"Ann\",\"O'Brien\",\"\","
           "\"\",\"Cairns\",\"\",\"\",\"\",\"\",\"ann@example.com\",\"3/1/26\",\"\"\r\n"
           "\"1/10/25\",\"1/12/25\",\"\",\"\",\"0\",\"0\",\"\",\"0\",\"0\",\"0\",\"0\",\"\",\"\",\"\",\"0\","
           "\"Bob \"\"Skip\"\", Jr\",\"Smith\",\"\",\"\",\"\",\"\",\"\",\"\",\"555 0101\",\"bob@example.com\","
           "\"3/2/26 2:05:09 PM\",\"\"\r\n"
           "\"6/15/26 2:00:00 PM\",\"6/20/26 10:00:00 AM\",\"\",\"\",\"0\",\"0\",\"\",\"0\",\"0\",\"0\","
           "\"-12.05\",\"\",\"\",\"\",\"0\",\"Zo\xc3\xab\",\"\xc3\x85ngstr\xc3\xb6m\",\"\",\"\",\"\",\"\",\"\","
           "\"Sverige\",\"\",\"\",\"\",\"Fjord AB\"\r\n"
           "\"6/10/26 12:00:00 PM\",\"6/15/26 10:00:00 AM\",\"\",\"\",\"0\",\"0\",\"\",\"0\",\"0\",\"0\",\"0\","
           "\"\",\"\",\"\",\"0\",\"Bob \"\"Skip\"\", Jr\",\"Smith\",\"\",\"\",\"\",\"\",\"\",\"\",\"555 0101\","
           "\"bob@example.com\",\"3/2/26 2:05:09 PM\",\"\"\r\n";
}

QByteArray todaysReservationsFile() {
    return "\"First Name\", Last Name, Boat Name, Phone, Business Name, Yacht Club Member, Slip, From Date, "
           "To Date\r\n"
           "\"Bob \"\"Skip\"\", Jr\",\"Smith\",\"Sea, Breeze\",\"555 0101\",\"\",\"Yes\",\"A1\","
           "\"6/10/26 12:00:00 PM\",\"6/15/26 10:00:00 AM\"\r\n"
           "\"Ann\",\"O'Brien\",\"\",\"\",\"\",\"No\",\"A1\",\"6/14/26 9:00:00 AM\",\"6/16/26 11:00:00 AM\"\r\n"
           "\"Ann\",\"O'Brien\",\"\",\"\",\"\",\"No\",\"A2\",\"6/14/26 9:00:00 AM\",\"6/16/26 11:00:00 AM\"\r\n"
           "\"Zo\xc3\xab\",\"\xc3\x85ngstr\xc3\xb6m\",\"\",\"\",\"Fjord AB\",\"No\",\"B7\",\"6/15/26 2:00:00 PM\","
           "\"6/20/26 10:00:00 AM\"\r\n";
}

// Returns "<missing>" when the file cannot be opened, so a comparison against expected bytes fails
// showing that word instead of an empty array.
QByteArray readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("<missing>");
    return f.readAll();
}

// If the file cannot be opened nothing is written and nothing is reported.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}
} // namespace ExportFixture
