#pragma once

#include <QHash>
#include <QString>

#include <memory>

// Prepared statements kept by their text. A statement still being read (inUse) is never lent to
// a second reader: that caller prepares one of its own, which is not kept. When the cache is
// full it starts afresh; a statement still lent out stays alive with its reader.
template <typename Statement> class StatementCache {
public:
    static constexpr int kLimit = 64;

    // The kept statement for this text when it is free, else null.
    std::shared_ptr<Statement> take(const QString& sql) const {
        const auto found = m_kept.find(sql);
        return found != m_kept.end() && !(*found)->inUse ? *found : nullptr;
    }
    bool contains(const QString& sql) const { return m_kept.contains(sql); }
    void keep(const QString& sql, std::shared_ptr<Statement> statement) {
        if (m_kept.size() >= kLimit)
            m_kept.clear();
        m_kept.insert(sql, std::move(statement));
    }
    void clear() { m_kept.clear(); }

private:
    QHash<QString, std::shared_ptr<Statement>> m_kept;
};
