/*
 * Turns notice payloads into per-table sets of changed ids, writes those payloads, and merges
 * change sets. A table in m_whole counts as changed as a whole, and that always wins over ids: it
 * clears them and ignores later ones.
 */
#include "data/BookChanges.h"

// With no colon, left(-1) keeps the whole payload. For example "booking:3,4" gives ids {3,4},
// "booking" the whole table, and "booking:3,x" or "booking:" the whole table. ":3" gives nothing.
BookChanges BookChanges::fromNotice(const QString& payload) {
    BookChanges changes;
    const qsizetype colon = payload.indexOf(QLatin1Char(':'));
    const QString table = payload.left(colon).trimmed();
    if (table.isEmpty())
        return changes;
    if (colon < 0) {
        changes.addTable(table);
        return changes;
    }
    QSet<qint64> ids;
    const QStringView list = QStringView(payload).mid(colon + 1);
    for (QStringView part : list.split(QLatin1Char(','))) {
        bool ok = false;
        const qint64 id = part.trimmed().toLongLong(&ok);
        // Something this desk cannot read must still refresh what the table shows.
        if (!ok) {
            changes.addTable(table);
            return changes;
        }
        ids.insert(id);
    }
    changes.addIds(table, ids);
    return changes;
}

QString BookChanges::noticeFor(const QString& table, const QList<qint64>& ids) {
    if (ids.isEmpty())
        return table;
    QStringList texts;
    texts.reserve(ids.size());
    for (qint64 id : ids)
        texts << QString::number(id);
    return table + QLatin1Char(':') + texts.join(QLatin1Char(','));
}

// The ids are dropped, because a whole-table change already covers them.
void BookChanges::addTable(const QString& table) {
    m_tables[table].clear();
    m_whole.insert(table);
}

void BookChanges::addIds(const QString& table, const QSet<qint64>& ids) {
    if (m_whole.contains(table))
        return;
    m_tables[table].unite(ids);
}

// A table the other set holds as whole stays whole here too.
void BookChanges::add(const BookChanges& other) {
    for (auto it = other.m_tables.cbegin(); it != other.m_tables.cend(); ++it) {
        if (other.m_whole.contains(it.key()))
            addTable(it.key());
        else
            addIds(it.key(), it.value());
    }
}

QStringList BookChanges::tables() const {
    QStringList names = m_tables.keys();
    names.sort();
    return names;
}

bool BookChanges::wholeTable(const QString& table) const {
    return m_whole.contains(table);
}

QSet<qint64> BookChanges::ids(const QString& table) const {
    return m_tables.value(table);
}

bool BookChanges::touchesAny(const QString& table, const QSet<qint64>& shown) const {
    if (!m_tables.contains(table))
        return false;
    // A table not touched at all is false even for a whole-table check.
    return m_whole.contains(table) || m_tables.value(table).intersects(shown);
}

QSet<qint64> BookChanges::bookingIds() const {
    return ids(QStringLiteral("booking")) | ids(QStringLiteral("bookingslip"));
}
