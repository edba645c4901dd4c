/*
 * Provides the shared Qt-based behaviour that each engine inherits. Each write or read prepares
 * its statement on the engine's named connection, binds the values by position and runs it. Any
 * failure is passed through the engine's describer into *error. Reads wrap each current row in a
 * QueryRow, hand it to the caller's callback, and stop early when that row reports stopped.
 * reconnect always fails unless an engine overrides it.
 */
#include "data/DatabaseEngine.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

namespace {
// A row of a Qt query seen through the raw reads' interface.
class QueryRow : public RowView {
public:
    // Only a reference to the query is kept, so a QueryRow is valid only while the query stays on
    // its row; forEachRow makes a new one for each row.
    explicit QueryRow(const QSqlQuery& query) : m_query(query) {}
    qint64 int64(int column) const override { return m_query.value(column).toLongLong(); }
    QByteArrayView text(int column) const override {
        // The UTF-8 bytes are kept per column so the returned view outlives the temporary; reading
        // the same column again replaces them, so an earlier view of that column must not be kept.
        m_texts[column] = m_query.value(column).toString().toUtf8();
        return m_texts[column];
    }
    Kind kind(int column) const override {
        const QVariant value = m_query.value(column);
        if (value.isNull())
            return Kind::Null;
        // Any other type, such as a byte array or a date, reads as Kind::Other.
        switch (value.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            return Kind::Integer;
        case QMetaType::Double:
        case QMetaType::Float:
            return Kind::Real;
        case QMetaType::QString:
            return Kind::Text;
        default:
            return Kind::Other;
        }
    }
    double real(int column) const override { return m_query.value(column).toDouble(); }

private:
    const QSqlQuery& m_query;
    mutable QHash<int, QByteArray> m_texts;
};
} // namespace

QString DatabaseEngine::busyMessage() {
    // Said in the operator's words; the command changed nothing.
    return QCoreApplication::translate("DatabaseEngine",
                                       "The database is busy: another copy of the program is saving to it. Nothing "
                                       "was changed; please try again.");
}

bool DatabaseEngine::reconnect(QString* error) {
    if (error)
        *error = QCoreApplication::translate("DatabaseEngine", "The connection cannot be made again.");
    // An engine without a way to connect again leaves this message and reports failure.
    return false;
}

QString DatabaseEngine::engineText(const QSqlError& e) {
    // The server's own text is preferred when present; otherwise the combined text is used.
    return (e.databaseText().isEmpty() ? e.text() : e.databaseText()).trimmed();
}

QString DatabaseEngine::describe(const QSqlError& e) const {
    return describer()(e);
}

bool DatabaseEngine::prepareAndBind(QSqlQuery& q, const QString& sql, const QVariantList& values) {
    // Qt reads a forward-only server query row by row, and a second query of the connection would
    // then lose the first one's remaining rows; the program reads inside other reads, so a server's
    // rows are taken whole.
    q.setForwardOnly(q.driver()->dbmsType() != QSqlDriver::PostgreSQL);
    if (!q.prepare(sql))
        return false;
    // Values bind by position, so the first value fills the first placeholder, and so on.
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values.at(i));
    return q.exec();
}

bool DatabaseEngine::exec(const QString& sql, const QVariantList& values, QString* error) {
    QSqlQuery q(connection());
    if (prepareAndBind(q, sql, values))
        return true;
    if (error)
        *error = describe(q.lastError());
    return false;
}

bool DatabaseEngine::insert(const QString& sql, const QVariantList& values, qint64* newId, QString* error) {
    QSqlQuery q(connection());
    if (!prepareAndBind(q, sql, values)) {
        if (error)
            *error = describe(q.lastError());
        return false;
    }
    if (newId)
        *newId = q.lastInsertId().toLongLong();
    return true;
}

bool DatabaseEngine::forEachRow(const QString& sql, const QVariantList& values,
                                const std::function<void(const RowView&)>& row, QString* error) const {
    QSqlQuery q(connection());
    if (!prepareAndBind(q, sql, values)) {
        if (error)
            *error = describe(q.lastError());
        return false;
    }
    while (q.next()) {
        const QueryRow current(q);
        row(current);
        // The callback may ask to stop, which is checked only after it has seen the row.
        if (current.stopped())
            break;
    }
    // next() returns false both at the end and on a failure, so the error decides which happened.
    if (q.lastError().isValid()) {
        if (error)
            *error = describe(q.lastError());
        return false;
    }
    return true;
}
