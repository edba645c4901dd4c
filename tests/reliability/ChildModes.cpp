// The child processes of the reliability tests. This test program starts itself with
// BW_RELIABILITY_CHILD set; the child does its work before main() and ends there.
#include "Reliability.h"

#include "booking/BookingStepStore.h"
#include "booking/SlipAvailability.h"
#include "customers/CustomerDeletion.h"
#include "data/BookingDeletion.h"
#include "data/BookingHolds.h"
#include "data/SqlDateTime.h"
#include "support/TestRegistry.h"
#include "views/SimpleCalendarDay.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {
QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}

void say(const QString& line) {
    out() << line << Qt::endl; // flushed at once: the parent reads as the child goes
}

qint64 randomBooking(Database& db, QRandomGenerator& random) {
    return db
        .scalar("SELECT id FROM booking ORDER BY id LIMIT 1 OFFSET ?",
                {random.bounded(qMax<qint64>(1, db.scalar("SELECT count(*) FROM booking").toLongLong()))})
        .toLongLong();
}

// Random multi-row commands until killed. Each keeps a rule the parent checks after the kill:
// a booking with NoAdults 1 holds three slips with consecutive ids, one with NoAdults 0 none; every
// customer has a booking.
int crash(const QString& path, quint32 seed) {
    QString error;
    auto db = Database::open(path, &error);
    if (!db) {
        say("open failed: " + error);
        return 1;
    }
    QRandomGenerator random(seed);
    say("ready");
    for (;;) {
        const int what = random.bounded(10);
        if (what < 3) {
            qint64 id = 0;
            if (!BookingStepStore::createBooking(*db, QDate(2030, 1, 1), QTime(9, 0), QTime(14, 0), &id))
                continue;
            const QDateTime from(QDate(2030, 1, 1).addDays(random.bounded(3650)), QTime(9, 0));
            BookingStepStore::saveDates(*db, id, {QString(), from, from.addDays(2), QString()});
        } else if (what < 6) {
            const qint64 id = randomBooking(*db, random);
            const qint64 first = 1 + random.bounded(28);
            Transaction tx(*db);
            if (BookingStepStore::saveSlips(*db, id, {first, first + 1, first + 2}) &&
                db->exec("UPDATE booking SET NoAdults = 1 WHERE id = ?", {id}))
                tx.commit();
        } else if (what < 8) {
            const qint64 id = randomBooking(*db, random);
            CustomerStep step;
            step.customer.firstName = QStringLiteral("Child");
            step.customer.lastName = QString::number(id);
            // Keeps NoAdults: the step writes the adults as typed, so read them first.
            step.adults = db->scalar("SELECT NoAdults FROM booking WHERE id = ?", {id}).toString();
            if (db->scalar("SELECT customerid FROM booking WHERE id = ?", {id}).toLongLong() == 0)
                BookingStepStore::saveCustomerStep(*db, id, step);
        } else if (what < 9) {
            BookingDeletion::removeBooking(*db, randomBooking(*db, random));
        } else {
            const qint64 customer =
                db->scalar("SELECT customerid FROM booking WHERE customerid <> 0 ORDER BY random() LIMIT 1")
                    .toLongLong();
            if (customer != 0)
                CustomerDeletion::deleteCustomer(*db, customer);
        }
    }
}

// Opens the book, says "ready" and waits for the line on stdin that starts both copies together;
// null (having said why) when the book cannot be opened.
std::unique_ptr<Database> openAndStartTogether(const QString& path) {
    QString error;
    auto db = Database::open(path, &error);
    if (!db) {
        say("open failed: " + error);
        return nullptr;
    }
    say("ready");
    QTextStream in(stdin);
    in.readLine();
    return db;
}

// One copy of the program in the race: for each round a new booking for that round's stay; the
// wizard lists the free slips (slip 1 among them) and the operator takes slip 1. Prints
// "won <round>" or "lost <round> <reason>".
int race(const QString& path, int rounds, int shiftHours) {
    QString error;
    auto db = openAndStartTogether(path);
    if (!db)
        return 1;
    for (int round = 0; round < rounds; ++round) {
        qint64 id = 0;
        if (!BookingStepStore::createBooking(*db, QDate(2030, 1, 1), QTime(9, 0), QTime(14, 0), &id, &error)) {
            say(QStringLiteral("lost %1 %2").arg(round).arg(error));
            continue;
        }
        // Rounds three days apart; started with a shift of a day, a copy's stay begins at the very
        // moment the other's ends: equal end points overlap.
        const QDateTime from =
            QDateTime(QDate(2030, 1, 1).addDays(3 * round), QTime(9, 0)).addSecs(qint64(shiftHours) * 3600);
        if (!BookingStepStore::saveDates(*db, id, {QString(), from, from.addDays(1), QString()}, &error)) {
            say(QStringLiteral("lost %1 %2").arg(round).arg(error));
            continue;
        }
        QList<FreeSlip> free;
        SlipAvailability::listFreeSlips(*db, id, &free);
        if (BookingStepStore::saveSlips(*db, id, {1}, &error))
            say(QStringLiteral("won %1").arg(round));
        else
            say(QStringLiteral("lost %1 %2").arg(round).arg(error.simplified()));
    }
    return 0;
}

// One desk booking through the wizard, round after round, on its own slip and the round's day: the
// hold is made, its customer typed, then the day's list read (the other desk's holds are there to
// be seen, or not); then the hold is cancelled, left standing (a desk that went away) or confirmed,
// by turns. Prints "saw <id>" for every booking the list shows, "dropped <id>" and "left <id>" for
// the holds never confirmed, "number <n>" for each confirmation.
int confirm(const QString& path, int rounds, qint64 slip) {
    QString error;
    auto db = openAndStartTogether(path);
    if (!db)
        return 1;
    for (int round = 0; round < rounds; ++round) {
        const QDate day = QDate(2030, 1, 1).addDays(round);
        qint64 id = 0;
        CustomerStep step;
        step.customer.firstName = QStringLiteral("Desk");
        step.customer.lastName = QString::number(slip);
        if (!BookingStepStore::createBooking(*db, day, QTime(9, 0), QTime(14, 0), &id, &error) ||
            !BookingStepStore::saveDates(
                *db, id, {QString(), QDateTime(day, QTime(9, 0)), QDateTime(day, QTime(17, 0)), QString()}, &error) ||
            !BookingStepStore::saveSlips(*db, id, {slip}, &error) ||
            !BookingStepStore::loadCustomerStep(*db, id, &step, &error) ||
            !BookingStepStore::saveCustomerStep(*db, id, step, &error)) {
            say(QStringLiteral("failed %1 %2").arg(round).arg(error.simplified()));
            continue;
        }
        QList<SimpleCalendarLine> lines;
        if (!SimpleCalendarDay::load(*db, day, SimpleCalendarDay::Sort::None, &lines, &error))
            say("failed list " + error.simplified());
        for (const SimpleCalendarLine& line : std::as_const(lines))
            if (line.bookingId > 0)
                say(QStringLiteral("saw %1").arg(line.bookingId));
        if (round % 3 == 0) {
            if (BookingDeletion::removeBooking(*db, id, &error))
                say(QStringLiteral("dropped %1").arg(id));
            else
                say("failed cancel " + error.simplified());
        } else if (round % 3 == 1) {
            say(QStringLiteral("left %1").arg(id));
        } else {
            QString number;
            if (BookingStepStore::confirmBooking(*db, id, &number, &error))
                say("number " + number);
            else
                say("failed confirm " + error.simplified());
        }
    }
    return 0;
}

// A desk that holds a slip in the wizard and is then killed: prints "held <id>" and waits.
int holdAndWait(const QString& path, qint64 slip, const QString& from, const QString& to) {
    QString error;
    auto db = Database::open(path, &error);
    qint64 id = 0;
    if (!db || !BookingStepStore::createBooking(*db, QDate(2030, 1, 1), QTime(9, 0), QTime(14, 0), &id, &error) ||
        !BookingStepStore::saveDates(
            *db, id, {QString(), SqlDateTime::fromSql(from), SqlDateTime::fromSql(to), QString()}, &error) ||
        !BookingStepStore::saveSlips(*db, id, {slip}, &error)) {
        say("failed " + error);
        return 1;
    }
    say(QStringLiteral("held %1").arg(id));
    QTextStream(stdin).readLine(); // killed while waiting here
    return 0;
}

// Opens a write-protected file (as an ordinary user when started as root, who may write
// anything) and tries the writes: one line each.
int readOnly(const QString& path) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
        say("cannot drop privileges");
        return 1;
    }
    QString error;
    QStringList warnings;
    auto db = Database::open(path, &error, &warnings);
    if (!db) {
        say("open failed: " + error);
        return 1;
    }
    say(QStringLiteral("readonly %1").arg(db->isReadOnly() ? "yes" : "no"));
    say("warning " + warnings.join(" | "));
    qint64 id = 0;
    BookingStepStore::createBooking(*db, QDate(2030, 1, 1), QTime(9, 0), QTime(14, 0), &id, &error);
    say("create " + error);
    error.clear();
    BookingStepStore::saveNotes(*db, 1, "x", &error);
    say("notes " + error);
    error.clear();
    BookingDeletion::removeBooking(*db, 1, &error);
    say("remove " + error);
    say("customers " + db->scalar("SELECT count(*) FROM customer").toString());
    return 0;
}

int runChild(const QByteArray& mode) {
    const QStringList args = QString::fromLocal8Bit(qgetenv("BW_RELIABILITY_ARGS")).split('\n');
    if (mode == "crash" && args.size() == 2)
        return crash(args[0], args[1].toUInt());
    if (mode == "race" && args.size() == 3)
        return race(args[0], args[1].toInt(), args[2].toInt());
    if (mode == "confirm" && args.size() == 3)
        return confirm(args[0], args[1].toInt(), args[2].toLongLong());
    if (mode == "hold" && args.size() == 4)
        return holdAndWait(args[0], args[1].toLongLong(), args[2], args[3]);
    if (mode == "readonly" && args.size() == 1)
        return readOnly(args[0]);
    say("unknown child mode");
    return 2;
}

} // namespace

// Started with BW_RELIABILITY_CHILD set, this test program runs only this class (by -class), whose
// start does the child's work and ends the process. (Not before main(): the program's constant
// texts of other files may not be made yet then.) In an ordinary run it does nothing.
class ReliabilityChild : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        const QByteArray mode = qgetenv("BW_RELIABILITY_CHILD");
        if (mode.isEmpty())
            return;
        const int code = runChild(mode);
        out().flush();
        std::fflush(stdout);
        std::_Exit(code);
    }
};
BW_TEST(ReliabilityChild)

namespace Reliability {
void startChild(QProcess& process, const QStringList& args) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("BW_RELIABILITY_CHILD", args.first());
    env.insert("BW_RELIABILITY_ARGS", args.mid(1).join('\n'));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(QCoreApplication::applicationFilePath(), {"-class", "ReliabilityChild", "-o", "/dev/null,txt"});
}

QString snapshot(Database& db) {
    QString all;
    for (const char* table : {"booking", "bookingslip", "customer", "slip", "settings", "sqlite_sequence"}) {
        Query q = db.query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(table)));
        all += QLatin1String(table) + QLatin1Char('\n');
        while (q.next()) {
            for (int c = 0; c < 25; ++c) {
                const QVariant v = q.value(c);
                if (!v.isValid())
                    break;
                all += v.isNull() ? QStringLiteral("NULL") : v.toString();
                all += QLatin1Char('|');
            }
            all += QLatin1Char('\n');
        }
    }
    return all;
}

QString integrity(Database& db) {
    QStringList lines;
    Query q = db.query(QStringLiteral("PRAGMA integrity_check"));
    while (q.next())
        lines << q.value(0).toString();
    return q.ok() ? lines.join(QStringLiteral("; ")) : q.error();
}
} // namespace Reliability

#include "ChildModes.moc"
