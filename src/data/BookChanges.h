#pragma once

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QSet>
#include <QString>
#include <QStringList>

// What other desks changed in the shared book: per table, the ids of the rows touched, or the
// whole table when the notice named no ids (too many for one notice, a table without numeric
// ids, or a server whose triggers predate the ids). The ids of a bookingslip notice are
// BookingIDs: the views think in bookings, not in links.
class BookChanges {
public:
    // One notice's payload: "table" (every row may have changed) or "table:id,id,...". A payload
    // whose ids do not all read as numbers counts as the whole table; an empty one as nothing.
    static BookChanges fromNotice(const QString& payload);
    // The payload of a notice for these rows, as the server's triggers write it.
    static QString noticeFor(const QString& table, const QList<qint64>& ids);

    void addTable(const QString& table);
    void addIds(const QString& table, const QSet<qint64>& ids);
    // Gathers another set of changes into this one.
    void add(const BookChanges& other);

    bool isEmpty() const { return m_tables.isEmpty(); }
    QStringList tables() const;
    bool touches(const QString& table) const { return m_tables.contains(table); }
    // True when any row of the table may have changed, so ids alone cannot tell.
    bool wholeTable(const QString& table) const;
    // The ids named for the table; empty when it is untouched or changed as a whole.
    QSet<qint64> ids(const QString& table) const;
    // Whether a change of the table touches one of these ids (a whole-table change always does).
    bool touchesAny(const QString& table, const QSet<qint64>& shown) const;
    // The bookings named by booking and bookingslip notices together.
    QSet<qint64> bookingIds() const;
    // A change to a booking or its slips whose ids are not known.
    bool allBookings() const {
        return wholeTable(QStringLiteral("booking")) || wholeTable(QStringLiteral("bookingslip"));
    }

    bool operator==(const BookChanges& other) const { return m_tables == other.m_tables && m_whole == other.m_whole; }

private:
    QHash<QString, QSet<qint64>> m_tables;
    QSet<QString> m_whole;
};

Q_DECLARE_METATYPE(BookChanges)
