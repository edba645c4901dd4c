#include "boats/BoatStore.h"
#include "boats/FitRule.h"
#include "boats/SizeUnitChange.h"
#include "booking/SlipAvailability.h"
#include "context/MarinaSettings.h"
#include "customers/CustomerDeletion.h"
#include "data/BoatSchema.h"
#include "data/Database.h"
#include "data/SchemaUpgrade.h"
#include "support/OldBooks.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"

#include <QTest>

namespace {
using Measures = QList<QVariant>; // three sizes; an invalid QVariant is unknown (NULL)

// A size as a script writes it into a statement.
QString literal(const QVariant& value) {
    return value.isValid() ? QString::number(value.toDouble(), 'g', 10) : QStringLiteral("NULL");
}

std::optional<double> optional(const QVariant& value) {
    return value.isValid() ? std::optional<double>(value.toDouble()) : std::nullopt;
}

// A fresh book, or one turned back into format version 8 and brought up to date again.
void prepare(TestEnv& env, bool upgraded) {
    if (!upgraded)
        return;
    QString error;
    QVERIFY2(OldBooks::makeVersionEight(env.db(), &error), qPrintable(error));
    QVERIFY2(SchemaUpgrade::bringUpToDate(env.db(), &error), qPrintable(error));
}

// Writes raw SQL as a script would; the first id of the table's rows that match.
qint64 scriptInsert(Database& db, const QString& sql, const QString& table) {
    QString error;
    if (!db.exec(sql, {}, &error))
        QTest::qFail(qPrintable(sql + ": " + error), __FILE__, __LINE__);
    return db.scalar(QStringLiteral("SELECT max(id) FROM ") + table).toLongLong();
}

qint64 scriptBoat(Database& db, qint64 customer, const Measures& m, const QString& name = "Kestrel") {
    return scriptInsert(db,
                        QString("INSERT INTO boat (CustomerID, Name, Type, LOA, Beam, Draft) VALUES (%1, '%2', 'sail',"
                                " %3, %4, %5)")
                            .arg(customer)
                            .arg(name, literal(m[0]), literal(m[1]), literal(m[2])),
                        "boat");
}

qint64 scriptSlip(Database& db, const Measures& m, const QString& name = "A1") {
    return scriptInsert(db,
                        QString("INSERT INTO slip (name, length, width, Depth) VALUES ('%1', %2, %3, %4)")
                            .arg(name, literal(m[0]), literal(m[1]), literal(m[2])),
                        "slip");
}

qint64 scriptBooking(Database& db, qint64 customer, const QString& boat, const QString& from = "2030-07-01 12:00:00",
                     const QString& to = "2030-07-05 10:00:00") {
    return scriptInsert(
        db,
        QString("INSERT INTO booking (customerid, FromDate, ToDate, BoatID) VALUES (%1, '%2', '%3', %4)")
            .arg(customer)
            .arg(from, to, boat),
        "booking");
}

bool link(Database& db, qint64 booking, qint64 slip, QString* error) {
    return db.exec(QString("INSERT INTO bookingslip (BookingID, SlipID) VALUES (%1, %2)").arg(booking).arg(slip), {},
                   error);
}
} // namespace

class BoatFitTests : public QObject {
    Q_OBJECT
private slots:
    // One table of fits, each case checked four ways that must agree: a script linking a booking of
    // the boat to the slip, a script giving the boat to a booking that holds the slip (both in a
    // fresh and in an upgraded book), the C++ rule under the settings the book holds, and the
    // free-slip list with the fit filter.
    void fitCases_data() {
        QTest::addColumn<QString>("settings"); // Name=Value;... written into the book as a script would
        QTest::addColumn<Measures>("boat");    // LOA, Beam, Draft
        QTest::addColumn<Measures>("slip");    // length, width, Depth
        QTest::addColumn<bool>("fits");
        const QVariant unknown;
        // In feet by default: 40 ft long, 14 ft wide (13.5 less the side clearance), 8 ft deep (7
        // under the keel).
        const Measures ftSlip{40.0, 14.0, 8.0};
        QTest::newRow("ft: length below") << QString() << Measures{39.9, 13.0, 6.0} << ftSlip << true;
        QTest::newRow("ft: length at the limit") << QString() << Measures{40.0, 13.0, 6.0} << ftSlip << true;
        QTest::newRow("ft: length above") << QString() << Measures{40.1, 13.0, 6.0} << ftSlip << false;
        QTest::newRow("ft: beam below") << QString() << Measures{30.0, 13.4, 6.0} << ftSlip << true;
        QTest::newRow("ft: beam at the limit") << QString() << Measures{30.0, 13.5, 6.0} << ftSlip << true;
        QTest::newRow("ft: beam above") << QString() << Measures{30.0, 13.6, 6.0} << ftSlip << false;
        QTest::newRow("ft: draft below") << QString() << Measures{30.0, 10.0, 6.9} << ftSlip << true;
        QTest::newRow("ft: draft at the limit") << QString() << Measures{30.0, 10.0, 7.0} << ftSlip << true;
        QTest::newRow("ft: draft above") << QString() << Measures{30.0, 10.0, 7.1} << ftSlip << false;
        QTest::newRow("ft: overhang allowed") << "FitOverhang=2" << Measures{42.0, 10.0, 6.0} << ftSlip << true;
        QTest::newRow("ft: past the overhang") << "FitOverhang=2" << Measures{42.5, 10.0, 6.0} << ftSlip << false;
        QTest::newRow("ft: wider side clearance")
            << "FitSideClearance=1" << Measures{30.0, 13.5, 6.0} << ftSlip << false;
        QTest::newRow("ft: no keel clearance") << "FitKeelClearance=0" << Measures{30.0, 10.0, 8.0} << ftSlip << true;
        // Unknown values never block their line, and only their line.
        QTest::newRow("boat length unknown") << QString() << Measures{unknown, 13.0, 6.0} << ftSlip << true;
        QTest::newRow("boat all unknown") << QString() << Measures{unknown, unknown, unknown} << ftSlip << true;
        QTest::newRow("slip length unknown")
            << QString() << Measures{90.0, 13.0, 6.0} << Measures{unknown, 14.0, 8.0} << true;
        QTest::newRow("slip length never measured (0)")
            << QString() << Measures{90.0, 13.0, 6.0} << Measures{0.0, 14.0, 8.0} << true;
        QTest::newRow("slip depth unknown, beam too wide")
            << QString() << Measures{30.0, 20.0, 20.0} << Measures{40.0, 14.0, unknown} << false;
        QTest::newRow("slip depth unknown")
            << QString() << Measures{30.0, 10.0, 20.0} << Measures{40.0, 14.0, unknown} << true;
        QTest::newRow("slip all unknown")
            << QString() << Measures{90.0, 30.0, 20.0} << Measures{unknown, unknown, unknown} << true;
        // In metres the defaults are 0.15 m at the sides and 0.3 m under the keel: 12 m long, 4.05 m
        // and 2.2 m.
        const Measures mSlip{12.0, 4.2, 2.5};
        QTest::newRow("m: length at the limit") << "SizeUnit=m" << Measures{12.0, 4.0, 2.0} << mSlip << true;
        QTest::newRow("m: length above") << "SizeUnit=m" << Measures{12.05, 4.0, 2.0} << mSlip << false;
        QTest::newRow("m: beam at the limit") << "SizeUnit=m" << Measures{10.0, 4.05, 2.0} << mSlip << true;
        QTest::newRow("m: beam above") << "SizeUnit=m" << Measures{10.0, 4.06, 2.0} << mSlip << false;
        QTest::newRow("m: draft below") << "SizeUnit=m" << Measures{10.0, 4.0, 2.1} << mSlip << true;
        QTest::newRow("m: draft at the limit") << "SizeUnit=m" << Measures{10.0, 4.0, 2.2} << mSlip << true;
        QTest::newRow("m: draft above") << "SizeUnit=m" << Measures{10.0, 4.0, 2.21} << mSlip << false;
        QTest::newRow("m: the feet defaults would refuse")
            << "SizeUnit=m" << Measures{10.0, 3.9, 2.0} << Measures{12.0, 4.2, 2.5} << true;
    }
    void fitCases() {
        QFETCH(QString, settings);
        QFETCH(Measures, boat);
        QFETCH(Measures, slip);
        QFETCH(bool, fits);
        for (const bool upgraded : {false, true}) {
            TestEnv env;
            prepare(env, upgraded);
            Database& db = env.db();
            // A book that holds no fit allowances (one just upgraded, say) takes its unit's defaults.
            QVERIFY(db.exec("DELETE FROM marinasetting WHERE Name IN ('FitOverhang', 'FitSideClearance',"
                            " 'FitKeelClearance')"));
            for (const QString& setting : settings.split(';', Qt::SkipEmptyParts))
                env.setMarinaSetting(setting.section('=', 0, 0), setting.section('=', 1));
            const qint64 customer = env.addCustomer("Ann", "Lee");
            const qint64 boatId = scriptBoat(db, customer, boat);
            const qint64 slipId = scriptSlip(db, slip);

            // A link written for a booking of the boat.
            const qint64 booking = scriptBooking(db, customer, QString::number(boatId));
            QString error;
            QCOMPARE(link(db, booking, slipId, &error), fits);
            if (!fits)
                QVERIFY2(error.contains(BoatSchema::kMisfitRefusal), qPrintable(error));
            // The boat given to a booking that holds the slip already, at other dates.
            const qint64 other = scriptBooking(db, customer, "NULL", "2030-08-01 12:00:00", "2030-08-05 10:00:00");
            QVERIFY2(link(db, other, slipId, &error), qPrintable(error));
            QCOMPARE(
                db.exec(QString("UPDATE booking SET BoatID = %1 WHERE id = %2").arg(boatId).arg(other), {}, &error),
                fits);
            if (!fits)
                QVERIFY2(error.contains(BoatSchema::kMisfitRefusal), qPrintable(error));

            // The C++ rule under the settings as the book holds them.
            MarinaSettings marina;
            QVERIFY2(marina.load(db, &error), qPrintable(error));
            const BoatSize size{optional(boat[0]), optional(boat[1]), optional(boat[2])};
            QCOMPARE(
                FitRule::fits(size, {optional(slip[0]), optional(slip[1]), optional(slip[2])}, FitLimits::of(marina)),
                fits);
            // The wizard's list for a third booking, at dates of its own.
            const qint64 third = scriptBooking(db, customer, "NULL", "2030-09-01 12:00:00", "2030-09-05 10:00:00");
            QList<FreeSlip> free;
            QVERIFY2(SlipAvailability::listFreeSlipsThatFit(db, third, size, FitLimits::of(marina), &free, &error),
                     qPrintable(error));
            QCOMPARE(free.size(), fits ? 1 : 0);
            if (upgraded)
                QCOMPARE(db.scalar("SELECT count(*) FROM boat").toInt(), 1);
        }
    }

    // A reason lets a booking keep a boat in a slip it does not fit; without one (or with blanks
    // only) every way in is refused: a new link, a link moved, the reason taken away.
    void overrideReason() {
        TestEnv env;
        Database& db = env.db();
        const qint64 customer = env.addCustomer("Ann", "Lee");
        const qint64 boat = scriptBoat(db, customer, {45.0, 13.0, 6.0});
        const qint64 small = scriptSlip(db, {40.0, 14.0, 8.0}, "A1");
        const qint64 large = scriptSlip(db, {50.0, 14.0, 8.0}, "A2");
        const qint64 booking = scriptBooking(db, customer, QString::number(boat));
        QString error;
        QVERIFY(!link(db, booking, small, &error));
        QVERIFY(db.exec(QString("UPDATE booking SET FitOverride = '   ' WHERE id = %1").arg(booking)));
        QVERIFY(!link(db, booking, small, &error));
        QVERIFY2(link(db, booking, large, &error), qPrintable(error));
        QVERIFY(!db.exec("UPDATE bookingslip SET SlipID = " + QString::number(small), {}, &error));
        QVERIFY2(error.contains(BoatSchema::kMisfitRefusal), qPrintable(error));

        QVERIFY(
            db.exec(QString("UPDATE booking SET FitOverride = 'Owner lifts the outboard' WHERE id = %1").arg(booking)));
        QVERIFY2(link(db, booking, small, &error), qPrintable(error));
        QVERIFY(!db.exec(QString("UPDATE booking SET FitOverride = '' WHERE id = %1").arg(booking), {}, &error));
        QVERIFY2(error.contains(BoatSchema::kMisfitRefusal), qPrintable(error));
        QCOMPARE(db.scalar("SELECT FitOverride FROM booking WHERE id = " + QString::number(booking)).toString(),
                 QString("Owner lifts the outboard"));
        // A booking must name a boat that is there.
        QVERIFY(!db.exec(QString("UPDATE booking SET BoatID = 999 WHERE id = %1").arg(booking), {}, &error));
    }

    // The unit changes together with every size, whole or not at all; a plain settings write
    // cannot change it.
    void unitConversion() {
        TestEnv env;
        Database& db = env.db();
        const qint64 customer = env.addCustomer("Ann", "Lee");
        const qint64 boat = scriptBoat(db, customer, {40.0, 13.5, 7.0});
        const qint64 a1 = scriptSlip(db, {40.0, 14.0, 8.0});
        scriptSlip(db, {30.0, 10.0, QVariant()}, "A2");
        env.setMarinaSetting("FitOverhang", "1");
        QString error;
        QVERIFY(!MarinaSettings::write(db, {{"SizeUnit", "m"}}, &error));
        QCOMPARE(env.marinaSetting("SizeUnit"), QString("ft"));

        env.failWrites("UPDATE", "boat", "disk full");
        QVERIFY(!SizeUnitChange::change(db, "m", &error));
        QVERIFY2(error.contains("disk full"), qPrintable(error));
        env.stopFailing("boat");
        QCOMPARE(env.column("SELECT length FROM slip ORDER BY id"), QStringList({"40", "30"}));
        QCOMPARE(env.marinaSetting("SizeUnit"), QString("ft"));

        QVERIFY2(SizeUnitChange::change(db, "m", &error), qPrintable(error));
        QCOMPARE(env.marinaSetting("SizeUnit"), QString("m"));
        QCOMPARE(db.scalar("SELECT length FROM slip WHERE name = 'A1'").toDouble(), 12.192);
        QCOMPARE(db.scalar("SELECT Depth FROM slip WHERE name = 'A1'").toDouble(), 2.4384);
        QVERIFY(db.scalar("SELECT Depth FROM slip WHERE name = 'A2'").isNull());
        QCOMPARE(db.scalar("SELECT Beam FROM boat").toDouble(), 4.1148);
        QCOMPARE(env.marinaSetting("FitOverhang"), QString("0.3048"));
        QCOMPARE(env.marinaSetting("FitSideClearance"), QString("0.1524"));
        QCOMPARE(env.marinaSetting("FitKeelClearance"), QString("0.3048"));
        // The boat at every limit still fits, in the book and in the list.
        const qint64 booking = scriptBooking(db, customer, QString::number(boat));
        QVERIFY2(link(db, booking, a1, &error), qPrintable(error));
        QVERIFY2(SizeUnitChange::change(db, "ft", &error), qPrintable(error));
        QCOMPARE(env.column("SELECT length FROM slip ORDER BY id"), QStringList({"40", "30"}));
        QCOMPARE(env.marinaSetting("FitSideClearance"), QString("0.5"));
        QVERIFY(!SizeUnitChange::change(db, "yd", &error));
    }

    // Measures may change under bookings; those left not fitting are listed, if they have not
    // ended, carry no reason and are bookings.
    void bookingsNoLongerFitting() {
        TestEnv env;
        Database& db = env.db();
        const qint64 customer = env.addCustomer("Ann", "Lee");
        const qint64 boat = scriptBoat(db, customer, {38.0, 12.0, 6.0});
        const qint64 slip = scriptSlip(db, {40.0, 14.0, 8.0}, "A1");
        const qint64 wide = scriptSlip(db, {60.0, 20.0, 8.0}, "B1");
        const auto booking = [&](const QString& from, const QString& to, const QList<qint64>& slips) {
            const qint64 id = scriptBooking(db, customer, QString::number(boat), from, to);
            QString error;
            for (qint64 s : slips)
                if (!link(db, id, s, &error))
                    QTest::qFail(qPrintable(error), __FILE__, __LINE__);
            return id;
        };
        booking("2030-05-01 12:00:00", "2030-05-03 10:00:00", {slip}); // ended
        const qint64 current = booking("2030-06-01 12:00:00", "2030-06-10 10:00:00", {slip, wide});
        const qint64 future = booking("2030-07-01 12:00:00", "2030-07-03 10:00:00", {slip});
        const qint64 excused = booking("2030-08-01 12:00:00", "2030-08-03 10:00:00", {slip});
        const qint64 cancelled = booking("2030-09-01 12:00:00", "2030-09-03 10:00:00", {slip});
        QVERIFY(
            db.exec(QString("UPDATE booking SET FitOverride = 'harbour master agreed' WHERE id = %1").arg(excused)));
        QVERIFY(db.exec(QString("UPDATE booking SET State = 'cancelled' WHERE id = %1").arg(cancelled)));
        const QDateTime now = dt("2030-06-05 09:00:00");
        QList<BoatStore::MisfitBooking> found;
        QString error;
        QVERIFY2(BoatStore::bookingsNoLongerFitting(db, now, &found, &error), qPrintable(error));
        QVERIFY(found.isEmpty());

        // The boat grows past the slip: taken, and listed.
        QVERIFY2(db.exec(QString("UPDATE boat SET LOA = 41 WHERE id = %1").arg(boat), {}, &error), qPrintable(error));
        QVERIFY2(BoatStore::bookingsNoLongerFitting(db, now, &found, &error), qPrintable(error));
        QList<qint64> listed;
        for (const auto& f : found) {
            listed << f.bookingId;
            QCOMPARE(f.slipId, slip);
            QCOMPARE(f.slipName, QString("A1"));
            QCOMPARE(f.boatName, QString("Kestrel"));
        }
        QCOMPARE(listed, QList<qint64>({current, future}));
        // A slip made shallower lists the same way; the wide slip is still deep enough.
        QVERIFY(db.exec(QString("UPDATE boat SET LOA = 38 WHERE id = %1").arg(boat)));
        QVERIFY(db.exec(QString("UPDATE slip SET Depth = 6.5 WHERE id = %1").arg(slip)));
        QVERIFY2(BoatStore::bookingsNoLongerFitting(db, now, &found, &error), qPrintable(error));
        QCOMPARE(found.size(), 2);
        // So does a stricter marina.
        QVERIFY(db.exec(QString("UPDATE slip SET Depth = 8 WHERE id = %1").arg(slip)));
        env.setMarinaSetting("FitSideClearance", "2.5");
        QVERIFY2(BoatStore::bookingsNoLongerFitting(db, now, &found, &error), qPrintable(error));
        QCOMPARE(found.size(), 2);
    }

    // The closest fit first, unknowns after, and the booking's own slip kept; the plain list is
    // every free slip.
    void freeSlipsClosestFirst() {
        TestEnv env;
        Database& db = env.db();
        const qint64 customer = env.addCustomer("Ann", "Lee");
        scriptSlip(db, {50.0, 14.0, 8.0}, "long");
        scriptSlip(db, {40.0, 16.0, 8.0}, "wide");
        scriptSlip(db, {40.0, 14.0, 9.0}, "deep");
        scriptSlip(db, {40.0, 14.0, QVariant()}, "depth unknown");
        scriptSlip(db, {QVariant(), 14.0, 8.0}, "length unknown");
        scriptSlip(db, {30.0, 14.0, 8.0}, "short");
        const qint64 held = scriptSlip(db, {20.0, 14.0, 8.0}, "held");
        const qint64 busy = scriptSlip(db, {40.0, 14.0, 8.0}, "busy");
        const qint64 booking = scriptBooking(db, customer, "NULL");
        const qint64 other = scriptBooking(db, customer, "NULL");
        QString error;
        QVERIFY2(link(db, booking, held, &error), qPrintable(error));
        QVERIFY2(link(db, other, busy, &error), qPrintable(error));
        MarinaSettings marina;
        QVERIFY(marina.load(db));
        QList<FreeSlip> slips;
        QVERIFY2(SlipAvailability::listFreeSlipsThatFit(db, booking, {38.0, 12.0, 6.0}, FitLimits::of(marina), &slips,
                                                        &error),
                 qPrintable(error));
        QStringList names, flags;
        for (const FreeSlip& s : slips) {
            names << s.name;
            flags << QString("%1%2").arg(s.fits ? "fits" : "no").arg(s.selected ? "+held" : "");
        }
        QCOMPARE(names, QStringList({"deep", "depth unknown", "wide", "long", "length unknown", "held"}));
        QCOMPARE(flags.last(), QString("no+held"));
        QCOMPARE(slips.first().depth, QString("9"));
        QVERIFY2(SlipAvailability::listFreeSlips(db, booking, &slips, &error), qPrintable(error));
        QCOMPARE(slips.size(), 7);
    }

    // The boats of a customer through the store: what is written reads back, a booked boat stays,
    // and a customer leaves with its boats.
    void store() {
        TestEnv env;
        Database& db = env.db();
        const qint64 customer = env.addCustomer("Ann", "Lee");
        const qint64 neighbour = env.addCustomer("Bo", "Ng");
        BoatRecord kestrel{0,         customer,         "Kestrel",          "sail",     11.5, 3.6, std::nullopt,
                           "AUS 123", "Harbour Mutual", QDate(2030, 6, 30), "blue hull"};
        BoatRecord ace{0, customer, "Ace", "motor", std::nullopt, std::nullopt, 1.2, "", "", QDate(), ""};
        BoatRecord other{0, neighbour, "Zephyr", "other", 8.0, 3.0, 1.0, "", "", QDate(2030, 7, 10), ""};
        QString error;
        for (BoatRecord* b : {&kestrel, &ace, &other})
            QVERIFY2(BoatStore::save(db, b, &error), qPrintable(error));
        BoatRecord bad = ace;
        bad.type = "yacht";
        QVERIFY(!BoatStore::save(db, &bad, &error));
        QCOMPARE(db.scalar("SELECT InsuranceExpiry FROM boat WHERE id = " + QString::number(kestrel.id)).toString(),
                 QString("2030-06-30 00:00:00"));
        // A script cannot store a type or an expiry the program would not.
        QVERIFY(!db.exec(QString("UPDATE boat SET Type = 'yacht' WHERE id = %1").arg(ace.id)));
        QVERIFY(!db.exec(QString("UPDATE boat SET InsuranceExpiry = '2030-02-30 00:00:00' WHERE id = %1").arg(ace.id)));

        QList<BoatRecord> boats;
        QVERIFY2(BoatStore::boatsOfCustomer(db, customer, &boats, &error), qPrintable(error));
        QCOMPARE(boats, QList<BoatRecord>({ace, kestrel}));
        kestrel.loa.reset();
        kestrel.notes = "sold the dinghy";
        QVERIFY2(BoatStore::save(db, &kestrel, &error), qPrintable(error));
        BoatRecord loaded;
        QVERIFY2(BoatStore::load(db, kestrel.id, &loaded, &error), qPrintable(error));
        QCOMPARE(loaded, kestrel);
        QVERIFY(!BoatStore::load(db, 999, &loaded, &error));
        QVERIFY(error.isEmpty());

        // Insurance: the window includes both of its days; a booking's departure after the expiry.
        QList<BoatStore::InsuranceDue> due;
        QVERIFY2(BoatStore::insuranceExpiring(db, QDate(2030, 6, 30), 10, &due, &error), qPrintable(error));
        QCOMPARE(due.size(), 2);
        QCOMPARE(due[0].boat.name, QString("Kestrel"));
        QCOMPARE(due[1].lastName, QString("Ng"));
        QVERIFY2(BoatStore::insuranceExpiring(db, QDate(2030, 7, 1), 8, &due, &error), qPrintable(error));
        QCOMPARE(due.size(), 0);
        bool expires = true;
        QDate expiry;
        QVERIFY(BoatStore::policyExpiresBefore(db, kestrel.id, dt("2030-06-30 10:00:00"), &expires, &expiry));
        QVERIFY(!expires);
        QVERIFY(BoatStore::policyExpiresBefore(db, kestrel.id, dt("2030-07-01 10:00:00"), &expires, &expiry));
        QVERIFY(expires);
        QCOMPARE(expiry, QDate(2030, 6, 30));
        QVERIFY(BoatStore::policyExpiresBefore(db, ace.id, dt("2040-01-01 10:00:00"), &expires, &expiry));
        QVERIFY(!expires);

        // A booked boat is not removed, by the store or by a script.
        scriptBooking(db, customer, QString::number(kestrel.id));
        QVERIFY(!BoatStore::remove(db, kestrel.id, &error));
        QVERIFY2(error.contains("1 booking"), qPrintable(error));
        QVERIFY(!db.exec(QString("DELETE FROM boat WHERE id = %1").arg(kestrel.id), {}, &error));
        QVERIFY2(BoatStore::remove(db, ace.id, &error), qPrintable(error));
        QVERIFY2(CustomerDeletion::deleteCustomer(db, customer, &error), qPrintable(error));
        QCOMPARE(env.column("SELECT Name FROM boat"), QStringList{"Zephyr"});
    }
};
BW_TEST(BoatFitTests)
#include "BoatFitTests.moc"
