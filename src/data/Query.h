#pragma once

#include <QByteArrayView>
#include <QList>
#include <QPair>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <memory>

// A read cursor over the rows of one statement. Columns are read by name without regard to
// case, or by position; a missing or NULL value reads as an invalid/null QVariant.
//
// ok() and error() are the one state of the read: a statement that could not run, and rows that
// stopped on a failure (a damaged page, a lock) rather than at their end. So after the last
// next(), !ok() tells a read that broke off part-way from the whole answer.
class Query {
public:
    // Puts a failure of the engine into the operator's words (as Database does for every
    // statement).
    using Describe = QString (*)(const QSqlError&);

    // A kept statement of the connection, lent to one query at a time: it is reset and handed
    // back when the query goes.
    struct KeptStatement {
        QSqlQuery query;
        bool inUse = false;
    };

    Query(QSqlQuery query, bool ok, QString error, Describe describe = nullptr);
    Query(std::shared_ptr<KeptStatement> kept, bool ok, QString error, Describe describe = nullptr);
    ~Query();
    Query(Query&& other) noexcept = default;
    Query& operator=(Query&& other) noexcept = default;
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    bool ok() const { return m_ok; }
    QString error() const { return m_error; }
    // The next row; false at the end and on a failure, which then shows in ok() and error().
    bool next();
    QVariant value(int column) const { return q().value(column); }
    int columnCount() const;
    QVariant value(const QString& column) const;
    QString text(const QString& column) const; // NULL reads as empty text
    qint64 id(const QString& column) const;    // NULL reads as 0

private:
    QSqlQuery& q() { return m_kept ? m_kept->query : m_query; }
    const QSqlQuery& q() const { return m_kept ? m_kept->query : m_query; }

    QSqlQuery m_query;
    std::shared_ptr<KeptStatement> m_kept;
    bool m_ok;
    QString m_error;
    Describe m_describe = nullptr;
    mutable QSqlRecord m_record; // column names, read once
    mutable bool m_haveRecord = false;
};

using ColumnValues = QList<QPair<QString, QVariant>>;

// The current row of a raw read: values by position, valid only inside the callback.
class RowView {
public:
    virtual ~RowView() = default;
    virtual qint64 int64(int column) const = 0;
    virtual QByteArrayView text(int column) const = 0; // UTF-8; empty for NULL
    // What the column holds, so that a caller tells NULL from empty text and a stored number from
    // its text without asking the statement to compute it for every row.
    enum class Kind { Null, Integer, Real, Text, Other };
    virtual Kind kind(int column) const = 0;
    virtual double real(int column) const = 0;
    // Ends the walk after this row (long work that was cancelled); the read still counts as done.
    void stop() const { m_stopped = true; }
    bool stopped() const { return m_stopped; }

private:
    mutable bool m_stopped = false;
};
