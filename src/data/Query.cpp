/*
 * Reads rows from either its own statement or a kept statement lent to it. A failure met while
 * stepping becomes ok() false with a message. Named columns are found through a record that is
 * read only once.
 */
#include "data/Query.h"

Query::Query(QSqlQuery query, bool ok, QString error, Describe describe)
    : m_query(std::move(query)), m_ok(ok), m_error(std::move(error)), m_describe(describe) {}

Query::Query(std::shared_ptr<KeptStatement> kept, bool ok, QString error, Describe describe)
    : m_kept(std::move(kept)), m_ok(ok), m_error(std::move(error)), m_describe(describe) {}

Query::~Query() {
    // Finishing resets the lent statement for its next borrower, and clearing inUse lets it be
    // lent again.
    if (m_kept) {
        m_kept->query.finish();
        m_kept->inUse = false;
    }
}

bool Query::next() {
    if (!m_ok)
        return false;
    if (q().next())
        return true;
    // next() returns false both at the end and on a failure; only a valid lastError tells the two
    // apart.
    const QSqlError failure = q().lastError();
    if (failure.isValid()) {
        m_ok = false;
        m_error = m_describe ? m_describe(failure)
                             : (failure.databaseText().isEmpty() ? failure.text() : failure.databaseText()).trimmed();
    }
    return false;
}

QVariant Query::value(const QString& column) const {
    if (!m_haveRecord) {
        m_record = q().record();
        m_haveRecord = true;
    }
    const int index = m_record.indexOf(column);
    // An unknown name gives index -1, which reads as a null QVariant.
    return index < 0 ? QVariant() : q().value(index);
}

QString Query::text(const QString& column) const {
    const QVariant v = value(column);
    return v.isNull() ? QString() : v.toString();
}

qint64 Query::id(const QString& column) const {
    return value(column).toLongLong();
}

int Query::columnCount() const {
    return m_ok ? q().record().count() : 0;
}
