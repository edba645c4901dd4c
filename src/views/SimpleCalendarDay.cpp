#include "views/SimpleCalendarDay.h"

#include "context/ShownForms.h"
#include "data/Database.h"
#include "data/SqlDateTime.h"
#include "data/StayIndex.h"
#include "data/StayLengths.h"
#include "data/StayWindow.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The stored form "yyyy-MM-dd HH:mm:ss" read without a date-time parser: the list may hold a
// thousand lines and parsing every end of every stay would cost more than the query.
bool isStoredForm(const QString& text) {
    return text.size() == 19 && text.at(4) == QLatin1Char('-') && text.at(7) == QLatin1Char('-') &&
           text.at(10) == QLatin1Char(' ') && text.at(13) == QLatin1Char(':');
}

QString notApplicable() {
    return QCoreApplication::translate("SimpleCalendarDay", "n/a");
}

// The time text when the moment falls on the day, else "n/a".
QString timeOnDay(const QString& stored, const QString& dayText, const QDate& day) {
    if (isStoredForm(stored)) {
        if (!stored.startsWith(dayText))
            return notApplicable();
        return SimpleCalendarDay::timeText(QStringView(stored).mid(11, 2).toInt(),
                                           QStringView(stored).mid(14, 2).toInt());
    }
    const QDateTime moment = SqlDateTime::fromSql(stored);
    if (!moment.isValid() || moment.date() != day)
        return notApplicable();
    return SimpleCalendarDay::timeText(moment.time().hour(), moment.time().minute());
}

QString orderClause(SimpleCalendarDay::Sort sort) {
    // Each order ends with the booking and the slip so that the rows of one booking stay
    // together where the chosen columns tie (two stays with the same times, two customers of
    // the same name): the list joins consecutive rows of a booking into one line.
    switch (sort) {
    case SimpleCalendarDay::Sort::Time:
        return QStringLiteral(" ORDER BY b.FromDate, b.ToDate, b.id, slip.name");
    case SimpleCalendarDay::Sort::Name:
        return QStringLiteral(" ORDER BY c.FirstNameKey, c.LastNameKey, b.FromDate, b.id, slip.name");
    case SimpleCalendarDay::Sort::Slip:
        return QStringLiteral(" ORDER BY slip.name, b.FromDate, b.id");
    case SimpleCalendarDay::Sort::None:
        break;
    }
    return QStringLiteral(" ORDER BY b.id, slip.name");
}

// The rows of the day read through the stay index: the statement neither groups nor orders,
// because both would cost a temporary sort each; the rows are put in the chosen order here, with
// the comparisons the statement would use (NULL first, NOCASE on the names, BINARY on the dates).
// Short texts (slip and customer names) fit std::string's own buffer: no allocation per row.
struct DayRow {
    qint64 id = 0;
    std::string slip, first, last, from, to;
    int nulls = 0; // 1: slip name, 2: first name, 4: last name
};
constexpr int kSlipNull = 1, kFirstNull = 2, kLastNull = 4;

int asciiLower(char c) {
    const int u = c & 0xff;
    return u >= 'A' && u <= 'Z' ? u + ('a' - 'A') : u;
}

// SQLite's NOCASE: ASCII letters folded, then the shorter text first.
int compareNoCase(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const int x = asciiLower(a[i]), y = asciiLower(b[i]);
        if (x != y)
            return x - y;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

int compareText(std::string_view a, std::string_view b, bool aNull, bool bNull, bool noCase) {
    if (aNull || bNull)
        return int(bNull) - int(aNull);
    return noCase ? compareNoCase(a, b) : a.compare(b);
}

int slipOrder(const DayRow& a, const DayRow& b) {
    return compareText(a.slip, b.slip, a.nulls & kSlipNull, b.nulls & kSlipNull, true);
}

int idOrder(const DayRow& a, const DayRow& b) {
    return a.id < b.id ? -1 : a.id > b.id ? 1 : 0;
}

bool before(const DayRow& a, const DayRow& b, SimpleCalendarDay::Sort sort) {
    int c = 0;
    switch (sort) {
    case SimpleCalendarDay::Sort::Time:
        (c = a.from.compare(b.from)) || (c = a.to.compare(b.to)) || (c = idOrder(a, b)) || (c = slipOrder(a, b));
        break;
    case SimpleCalendarDay::Sort::Name:
        (c = compareText(a.first, b.first, a.nulls & kFirstNull, b.nulls & kFirstNull, true)) ||
            (c = compareText(a.last, b.last, a.nulls & kLastNull, b.nulls & kLastNull, true)) ||
            (c = a.from.compare(b.from)) || (c = idOrder(a, b)) || (c = slipOrder(a, b));
        break;
    case SimpleCalendarDay::Sort::Slip:
        (c = slipOrder(a, b)) || (c = a.from.compare(b.from)) || (c = idOrder(a, b));
        break;
    case SimpleCalendarDay::Sort::None:
        (c = idOrder(a, b)) || (c = slipOrder(a, b));
        break;
    }
    return c < 0;
}

QString fromUtf8(std::string_view bytes) {
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

// The form of the times on screen, the locale's AM and PM texts and the text for a moment on
// another day, read once for a whole list.
struct ClockTexts {
    QString form, am, pm, otherDay;
    bool twelveHours, twentyFourHours;
    ClockTexts()
        : form(ShownForms::timeOfDay()), am(QLocale().amText()), pm(QLocale().pmText()), otherDay(notApplicable()),
          twelveHours(form == QLatin1String("h:mm AP")), twentyFourHours(form == QLatin1String("HH:mm")) {}
};

QString clockText(int hour, int minute, const ClockTexts& clock) {
    if (clock.twentyFourHours) {
        const char text[] = {char('0' + hour / 10 % 10), char('0' + hour % 10), ':', char('0' + minute / 10 % 10),
                             char('0' + minute % 10)};
        return QString::fromLatin1(text, 5);
    }
    if (!clock.twelveHours)
        return QLocale().toString(QTime(hour, minute), clock.form);
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    const QString& half = hour < 12 ? clock.am : clock.pm;
    QString text;
    text.reserve(6 + half.size());
    if (hour12 >= 10)
        text += QLatin1Char('1');
    text += QLatin1Char(char('0' + hour12 % 10));
    text += QLatin1Char(':');
    text += QLatin1Char(char('0' + minute / 10 % 10));
    text += QLatin1Char(char('0' + minute % 10));
    text += QLatin1Char(' ');
    text += half;
    return text;
}

// timeOnDay on the stored bytes: only the moments on the day become texts.
QString timeOnDay(std::string_view stored, const QByteArray& dayText, const QDate& day, const ClockTexts& clock) {
    if (stored.size() == 19 && stored[4] == '-' && stored[7] == '-' && stored[10] == ' ' && stored[13] == ':') {
        if (stored.substr(0, size_t(dayText.size())) != std::string_view(dayText.constData(), size_t(dayText.size())))
            return clock.otherDay;
        // Two digits, or 0 as a number that cannot be read counts.
        auto digits = [&stored](size_t at) {
            const bool ok = std::isdigit(static_cast<unsigned char>(stored[at])) &&
                            std::isdigit(static_cast<unsigned char>(stored[at + 1]));
            return ok ? (stored[at] - '0') * 10 + (stored[at + 1] - '0') : 0;
        };
        return clockText(digits(11), digits(14), clock);
    }
    return timeOnDay(QString::fromUtf8(stored.data(), qsizetype(stored.size())), QString::fromLatin1(dayText), day);
}

// Stays no longer than this are read in arrival order from the (FromDate, ToDate) index, from the
// day's start less the longest stay: a short range whose rows come in the list's own time order.
// Longer ones would widen that range to months or years; the stay index finds the day's links
// whatever the longest stay.
constexpr double kShortStayDays = 31;

// The day's statement: the booking's dates tested on the links' own copy (the server then keeps
// to its interval index instead of scanning a date index of the bookings), holds left out on the
// booking's row. `inTimeOrder` when its rows come in the list's time order, each booking's rows
// together (their slips still to be put in order).
struct DayStatement {
    QString sql;
    QVariantList values;
    bool inTimeOrder = false;
};

bool dayStatement(Database& db, const QDate& day, DayStatement* out, QString* error) {
    const QString dayStart = SqlDateTime::dayStart(day);
    const QString dayEnd = SqlDateTime::dayEnd(day);
    QString& sql = out->sql;
    QVariantList& values = out->values;
    sql = QStringLiteral("SELECT b.id, slip.name, c.FirstName, c.LastName, b.FromDate, b.ToDate FROM ");
    bool ranged = false;
    if (!db.isServer()) {
        QString failure;
        const StayLengths lengths = StayLengths::read(db, &failure);
        if (!failure.isEmpty()) {
            if (error)
                *error = failure;
            return false;
        }
        ranged = lengths.trusted && lengths.longestDays <= kShortStayDays;
        if (ranged) {
            // CROSS JOIN keeps the date index in the lead whatever the planner's statistics say, and
            // the order (the index's own, so no sort) makes it that index rather than the arrivals'.
            sql += QStringLiteral("booking AS b CROSS JOIN bookingslip AS bs CROSS JOIN slip "
                                  "CROSS JOIN customer AS c WHERE b.FromDate >= ? AND b.FromDate <= ? AND "
                                  "b.ToDate >= ? AND bs.BookingID = b.id AND ");
            values << lengths.earliestArrivalReaching(QDateTime(day, QTime(0, 0))) << dayEnd << dayStart;
        }
    }
    if (!ranged) {
        const StayIndex::Touching links = StayIndex::touching(db, QStringLiteral("bs"), dayStart, dayEnd);
        sql += links.from + QStringLiteral(" CROSS JOIN booking AS b CROSS JOIN slip CROSS JOIN customer AS c WHERE ") +
               links.where + QStringLiteral(" AND bs.StayFrom <= ? AND bs.StayTo >= ? AND b.id = bs.BookingID AND ");
        values = links.values;
        values << dayEnd << dayStart;
    }
    sql += StayWindow::bookingRow(QStringLiteral("b")) +
           QStringLiteral(" AND bs.SlipID = slip.id AND b.customerid = c.ID");
    if (ranged)
        sql += QStringLiteral(" ORDER BY b.FromDate, b.ToDate, b.id");
    out->inTimeOrder = ranged;
    return true;
}

// The rows of the day's statement, ending in `order`, sorted, pointing into `rows`. Rows of one
// booking with one slip name lie side by side in every order (DayLines shows the name once).
bool loadRows(Database& db, const DayStatement& statement, SimpleCalendarDay::Sort sort, std::vector<DayRow>* rows,
              std::vector<const DayRow*>* order, QString* error) {
    auto bytes = [](QByteArrayView v) { return std::string(v.data(), size_t(v.size())); };
    auto nulls = [](const RowView& row) {
        return (row.kind(1) == RowView::Kind::Null ? kSlipNull : 0) |
               (row.kind(2) == RowView::Kind::Null ? kFirstNull : 0) |
               (row.kind(3) == RowView::Kind::Null ? kLastNull : 0);
    };
    rows->reserve(512);
    const bool ok = db.forEachRow(
        statement.sql, statement.values,
        [&](const RowView& row) {
            rows->push_back({row.int64(0), bytes(row.text(1)), bytes(row.text(2)), bytes(row.text(3)),
                             bytes(row.text(4)), bytes(row.text(5)), nulls(row)});
        },
        error);
    if (!ok)
        return false;
    // Sorted by reference: moving the rows' texts about would cost more than comparing them. A
    // booking's links come together: their slips are put in order first, and a read that came in
    // the list's order (the date index's, for the time order) needs nothing more.
    order->reserve(rows->size());
    for (const DayRow& row : *rows)
        order->push_back(&row);
    auto inOrder = [sort](const DayRow* a, const DayRow* b) { return before(*a, *b, sort); };
    for (auto run = order->begin(); run != order->end();) {
        auto end = std::find_if(run, order->end(), [id = (*run)->id](const DayRow* r) { return r->id != id; });
        if (end - run > 1)
            std::stable_sort(run, end, [](const DayRow* a, const DayRow* b) { return slipOrder(*a, *b) < 0; });
        run = end;
    }
    if (!std::is_sorted(order->begin(), order->end(), inOrder))
        std::stable_sort(order->begin(), order->end(), inOrder);
    return true;
}

// "First Last" joined in bytes and made a QString once, or the text for a customer without a name.
QString nameOf(std::string_view first, std::string_view last, std::string* joined) {
    joined->assign(first).append(1, ' ').append(last);
    return *joined == " " ? SimpleCalendarDay::nameText(QString(), QString()) : fromUtf8(*joined);
}

// The lines of rows in the list's order: consecutive rows of a booking make one line, made when
// they end, its slips put in order (NOCASE, NULL first) and each name shown once.
class DayLines {
public:
    DayLines(QList<SimpleCalendarLine>* lines, const QByteArray& dayText, const QDate& day, const ClockTexts& clock)
        : m_lines(lines), m_dayText(dayText), m_day(day), m_clock(clock) {
        m_lines->reserve(512);
    }

    // One row: a booking's slip, with the booking's customer and dates.
    void add(qint64 id, std::string_view slip, bool slipNull, std::string_view first, std::string_view last,
             std::string_view from, std::string_view to) {
        if (id != m_line.bookingId) {
            finish();
            m_line.bookingId = id;
            m_line.name = nameOf(first, last, &m_joined);
            m_line.arrival = timeOnDay(from, m_dayText, m_day, m_clock);
            m_line.departure = timeOnDay(to, m_dayText, m_day, m_clock);
        }
        if (m_slips.size() == m_count)
            m_slips.emplace_back();
        Slip& added = m_slips[m_count++];
        added.name.assign(slip);
        added.null = slipNull;
    }

    void add(const RowView& row) {
        add(row.int64(0), view(row.text(1)), row.kind(1) == RowView::Kind::Null, view(row.text(2)), view(row.text(3)),
            view(row.text(4)), view(row.text(5)));
    }

    // Ends the last line.
    void finish() {
        if (m_count == 0)
            return;
        auto order = [](const Slip& a, const Slip& b) { return compareText(a.name, b.name, a.null, b.null, true); };
        const auto end = m_slips.begin() + std::ptrdiff_t(m_count);
        if (m_count > 1)
            std::stable_sort(m_slips.begin(), end, [&order](const Slip& a, const Slip& b) { return order(a, b) < 0; });
        m_joined.assign(m_slips.front().name);
        for (auto slip = m_slips.begin() + 1; slip != end; ++slip)
            if (order(*(slip - 1), *slip) != 0)
                m_joined.append(", ").append(slip->name);
        m_line.slips = fromUtf8(m_joined);
        m_lines->append(std::move(m_line));
        m_line = SimpleCalendarLine();
        m_count = 0;
    }

private:
    struct Slip {
        std::string name;
        bool null = false;
    };
    static std::string_view view(QByteArrayView text) { return {text.data(), size_t(text.size())}; }

    QList<SimpleCalendarLine>* m_lines;
    const QByteArray& m_dayText;
    QDate m_day;
    const ClockTexts& m_clock;
    SimpleCalendarLine m_line;
    std::vector<Slip> m_slips; // the booking's slips so far: the first m_count
    size_t m_count = 0;
    std::string m_joined;
};

} // namespace

SimpleCalendarDay::Sort SimpleCalendarDay::sortFromText(const QString& text) {
    if (text == QLatin1String("Time"))
        return Sort::Time;
    if (text == QLatin1String("Name"))
        return Sort::Name;
    if (text == QLatin1String("Slip"))
        return Sort::Slip;
    return Sort::None;
}

QString SimpleCalendarDay::nameText(const QString& first, const QString& last) {
    const QString text = first + QLatin1Char(' ') + last;
    return text == QLatin1String(" ") ? QCoreApplication::translate("SimpleCalendarDay", "No name entered") : text;
}

QString SimpleCalendarDay::placeholderText() {
    return QCoreApplication::translate("SimpleCalendarDay", "No reservations exist for this date");
}

QString SimpleCalendarDay::timeText(int hour, int minute) {
    return clockText(hour, minute, ClockTexts());
}

QString SimpleCalendarDay::statement(Sort sort) {
    // A booking touches the day when it arrives by the day's last second and departs no earlier
    // than its first. No stay is longer than the longest one, so a booking that departs on or
    // after the day arrived at most that long before it: this lower bound on the arrival keeps
    // the scan of the (FromDate, ToDate) index to a few weeks instead of all earlier bookings.
    // CROSS JOIN keeps that index in the lead whatever the planner's statistics say.
    return QStringLiteral("SELECT b.id AS bID, slip.name, c.FirstName, c.LastName, b.FromDate, b.ToDate "
                          "FROM booking AS b CROSS JOIN bookingslip AS bs CROSS JOIN slip CROSS JOIN customer AS c "
                          "WHERE b.FromDate >= ? AND b.FromDate <= ? AND b.ToDate >= ? "
                          "AND bs.BookingID = b.id AND bs.SlipID = slip.id AND b.customerid = c.ID AND ") +
           StayWindow::bookingsOnly(QStringLiteral("b.id")) +
           QStringLiteral(" GROUP BY b.id, slip.name, c.FirstName, c.LastName, b.FromDate, b.ToDate") +
           orderClause(sort);
}

bool SimpleCalendarDay::load(Database& db, const QDate& day, Sort sort, QList<SimpleCalendarLine>* lines,
                             QString* error) {
    lines->clear();
    const QString dayText = day.toString(QStringLiteral("yyyy-MM-dd"));
    if (StayIndex::present(db)) {
        const QByteArray dayBytes = dayText.toLatin1();
        const ClockTexts clock;
        DayStatement statement;
        if (!dayStatement(db, day, &statement, error))
            return false;
        if (sort == Sort::Time && statement.inTimeOrder) {
            // The rows come in the list's order: each line is made as its booking's rows end.
            DayLines made(lines, dayBytes, day, clock);
            if (!db.forEachRow(
                    statement.sql, statement.values, [&made](const RowView& row) { made.add(row); }, error)) {
                lines->clear();
                return false;
            }
            made.finish();
        } else {
            std::vector<DayRow> all;
            std::vector<const DayRow*> rows;
            if (!loadRows(db, statement, sort, &all, &rows, error))
                return false;
            DayLines made(lines, dayBytes, day, clock);
            for (const DayRow* row : rows)
                made.add(row->id, row->slip, row->nulls & kSlipNull, row->first, row->last, row->from, row->to);
            made.finish();
        }
    } else if (!loadPlain(db, day, sort, lines, error)) {
        return false;
    }
    if (lines->isEmpty()) {
        SimpleCalendarLine placeholder;
        placeholder.name = placeholderText();
        lines->append(placeholder);
    }
    return true;
}

bool SimpleCalendarDay::loadPlain(Database& db, const QDate& day, Sort sort, QList<SimpleCalendarLine>* lines,
                                  QString* error) {
    QString failure;
    const StayLengths lengths = StayLengths::read(db, &failure);
    if (!failure.isEmpty()) {
        if (error)
            *error = failure;
        return false;
    }
    const QString lowest = lengths.earliestArrivalReaching(QDateTime(day, QTime(0, 0, 0)));
    Query q = db.query(statement(sort), {lowest, SqlDateTime::dayEnd(day), SqlDateTime::dayStart(day)});
    if (!q.ok()) {
        if (error)
            *error = q.error();
        return false;
    }

    const QString dayText = day.toString(QStringLiteral("yyyy-MM-dd"));
    bool more = q.next();
    while (more) {
        SimpleCalendarLine line;
        line.bookingId = q.value(0).toLongLong();
        line.name = nameText(q.value(2).toString(), q.value(3).toString());
        line.arrival = timeOnDay(q.value(4).toString(), dayText, day);
        line.departure = timeOnDay(q.value(5).toString(), dayText, day);
        // The consecutive rows of this booking make one line with their slips joined.
        line.slips = q.value(1).toString();
        while ((more = q.next()) && q.value(0).toLongLong() == line.bookingId)
            line.slips += QStringLiteral(", ") + q.value(1).toString();
        lines->append(std::move(line));
    }
    if (!q.ok()) {
        if (error)
            *error = q.error();
        lines->clear();
        return false;
    }
    return true;
}
