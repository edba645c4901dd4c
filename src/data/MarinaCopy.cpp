#include "data/MarinaCopy.h"

#include "data/BookingHolds.h"
#include "data/Database.h"
#include "data/Schema.h"
#include "data/SchemaUpgrade.h"
#include "data/Transaction.h"
#include "platform/Progress.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>

namespace {
enum class Kind { Integer, Real, Text };

// The order the rows must arrive in: a boat names its customer, a booking its boat, and a link
// names a booking and a slip that are there already; the marina's settings come first, as the
// links are checked against the fit allowances in them.
const QStringList kCopyOrder{QStringLiteral("settings"),   QStringLiteral("marinasetting"), QStringLiteral("slip"),
                             QStringLiteral("customer"),   QStringLiteral("boat"),          QStringLiteral("booking"),
                             QStringLiteral("bookingslip")};

bool fail(QString* error, const QString& reason) {
    if (error)
        *error = reason;
    return false;
}

// What the server's column takes, by its declared type.
bool readKinds(Database& to, const QString& table, QHash<QString, Kind>* kinds, QString* error) {
    Query q = to.query(QStringLiteral("SELECT lower(column_name), data_type FROM information_schema.columns"
                                      " WHERE table_schema = current_schema() AND table_name = ?"),
                       {table});
    while (q.next()) {
        const QString type = q.value(1).toString();
        kinds->insert(q.value(0).toString(), type == QLatin1String("bigint") || type == QLatin1String("integer") ||
                                                     type == QLatin1String("smallint")
                                                 ? Kind::Integer
                                             : type == QLatin1String("double precision") ||
                                                     type == QLatin1String("real") || type == QLatin1String("numeric")
                                                 ? Kind::Real
                                                 : Kind::Text);
    }
    if (!q.ok())
        return fail(error, q.error());
    return true;
}

// The value as the server's column takes it; false (with *problem) for one it would refuse or
// change. SQLite keeps a text it cannot read as a number in a number column, so old files may hold
// them; nothing is guessed for them.
bool convert(const QVariant& value, Kind kind, QVariant* out, QString* problem) {
    if (value.isNull()) {
        *out = QVariant();
        return true;
    }
    const int type = value.metaType().id();
    if (type == QMetaType::QByteArray) {
        *problem = QStringLiteral("holds binary data");
        return false;
    }
    switch (kind) {
    case Kind::Integer:
        if (type == QMetaType::LongLong || type == QMetaType::Int) {
            *out = value.toLongLong();
            return true;
        }
        if (type == QMetaType::Double && value.toDouble() == double(qint64(value.toDouble()))) {
            *out = qint64(value.toDouble());
            return true;
        }
        *problem = type == QMetaType::Double
                       ? QStringLiteral("holds %1, which is no whole number").arg(value.toDouble())
                       : QStringLiteral("holds the text \"%1\" where a whole number belongs").arg(value.toString());
        return false;
    case Kind::Real:
        if (type == QMetaType::LongLong || type == QMetaType::Int || type == QMetaType::Double) {
            *out = value.toDouble();
            return true;
        }
        *problem = QStringLiteral("holds the text \"%1\" where a number belongs").arg(value.toString());
        return false;
    case Kind::Text: {
        const QString text = value.toString();
        if (text.contains(QChar(0))) {
            *problem = QStringLiteral("holds a text with a NUL character");
            return false;
        }
        *out = text;
        return true;
    }
    }
    return false;
}

// One statement for a whole batch: each column's values travel as one bound array, so the
// statement stays short whatever the batch (a VALUES row per copied row would be parsed anew for
// every batch, and costs more than the rows themselves).
QString insertStatement(const QString& table, const QStringList& columns, const QList<Kind>& kinds) {
    QStringList arrays;
    for (const Kind kind : kinds)
        arrays << (kind == Kind::Integer ? QStringLiteral("CAST(? AS bigint[])")
                   : kind == Kind::Real  ? QStringLiteral("CAST(? AS double precision[])")
                                         : QStringLiteral("CAST(? AS text[])"));
    return QStringLiteral("INSERT INTO %1 (%2) SELECT * FROM unnest(%3)")
        .arg(table, columns.join(QStringLiteral(", ")), arrays.join(QStringLiteral(", ")));
}

// A value as an element of the server's array notation: quoted, with its quotes and backslashes
// escaped, so any text arrives as it was.
void appendElement(QString* array, const QVariant& value) {
    if (array->size() > 1)
        *array += QLatin1Char(',');
    if (value.isNull()) {
        *array += QLatin1String("NULL");
        return;
    }
    const QString text = value.metaType().id() == QMetaType::Double
                             ? QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest)
                             : value.toString();
    array->reserve(array->size() + text.size() + 2);
    *array += QLatin1Char('"');
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            *array += QLatin1Char('\\');
        *array += c;
    }
    *array += QLatin1Char('"');
}

QString plural(qint64 n, const QString& one, const QString& many) {
    return QStringLiteral("%1 %2").arg(n).arg(n == 1 ? one : many);
}

// What a target that should be empty already holds; empty when it holds nothing.
bool heldRows(Database& to, QStringList* held, QString* error) {
    const QList<std::tuple<QString, QString, QString>> tables{
        {QStringLiteral("booking"), QStringLiteral("booking"), QStringLiteral("bookings")},
        {QStringLiteral("customer"), QStringLiteral("customer"), QStringLiteral("customers")},
        {QStringLiteral("slip"), QStringLiteral("slip"), QStringLiteral("slips")},
        {QStringLiteral("boat"), QStringLiteral("boat"), QStringLiteral("boats")},
        {QStringLiteral("bookingslip"), QStringLiteral("slip link"), QStringLiteral("slip links")},
    };
    for (const auto& [table, one, many] : tables) {
        QVariant count;
        if (!to.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table), {}, &count, error))
            return false;
        if (count.toLongLong() > 0)
            *held << plural(count.toLongLong(), one, many);
    }
    return true;
}

// Copies one table's rows, MarinaCopy::kBatchRows to a statement.
bool copyTable(Database& from, Database& to, const QString& table, qint64* copied, qint64* highestId, QString* error,
               Progress* progress) {
    const QStringList columns = Schema::columns().value(table);
    const bool hasId = columns.contains(QLatin1String("id"));
    QHash<QString, Kind> kinds;
    if (!readKinds(to, table, &kinds, error))
        return false;
    QList<Kind> columnKinds;
    for (const QString& column : columns)
        columnKinds << kinds.value(column, Kind::Text);

    Query rows = from.query(
        QStringLiteral("SELECT %1 FROM %2%3")
            .arg(columns.join(QStringLiteral(", ")), table, hasId ? QStringLiteral(" ORDER BY id") : QString()));
    if (!rows.ok())
        return fail(error, QStringLiteral("The table %1 of the file could not be read: %2").arg(table, rows.error()));

    const QString statement = insertStatement(table, columns, columnKinds);
    QStringList arrays(columns.size(), QStringLiteral("{"));
    qint64 inBatch = 0, firstId = 0, lastId = 0, rowNumber = 0;
    const auto flush = [&]() {
        if (inBatch == 0)
            return true;
        QVariantList values;
        for (QString& array : arrays) {
            array += QLatin1Char('}');
            values << array;
            array = QStringLiteral("{");
        }
        QString reason;
        if (!to.exec(statement, values, &reason)) {
            const QString which = hasId ? QStringLiteral("the rows with ids %1 to %2").arg(firstId).arg(lastId)
                                        : QStringLiteral("its rows");
            return fail(error, QStringLiteral("The server refused %1 of the table %2: %3").arg(which, table, reason));
        }
        *copied += inBatch;
        if (progress)
            progress->add(inBatch);
        inBatch = 0;
        if (Progress::stopping(progress))
            return fail(error, Progress::cancelledMessage());
        return true;
    };
    while (rows.next()) {
        ++rowNumber;
        const qint64 id = hasId ? rows.value(columns.indexOf(QLatin1String("id"))).toLongLong() : rowNumber;
        for (int c = 0; c < columns.size(); ++c) {
            QVariant value;
            QString problem;
            if (!convert(rows.value(c), columnKinds.at(c), &value, &problem))
                return fail(error, QStringLiteral("The table %1, row %2%3, column %4 %5; the server's column does not "
                                                  "take it. Correct the value in the file first.")
                                       .arg(table, hasId ? QStringLiteral("with id ") : QString())
                                       .arg(id)
                                       .arg(columns.at(c), problem));
            appendElement(&arrays[c], value);
        }
        if (inBatch == 0)
            firstId = id;
        lastId = id;
        *highestId = std::max(*highestId, id);
        if (++inBatch == MarinaCopy::kBatchRows && !flush())
            return false;
    }
    if (!rows.ok())
        return fail(error,
                    QStringLiteral("The table %1 of the file could not be read whole: %2").arg(table, rows.error()));
    return flush();
}
} // namespace

namespace MarinaCopy {
bool checkSource(Database& from, QString* error) {
    // Settled before anything is written: the server would refuse these rows, and the operator
    // must decide which booking keeps the slip, not the copy.
    QStringList breaches;
    QString detail;
    if (!SchemaUpgrade::ruleBreaches(from, &breaches, &detail))
        return fail(error, QStringLiteral("The file could not be checked: %1").arg(detail));
    if (!breaches.isEmpty())
        return fail(error, QStringLiteral("The file breaks the book's rules; settle these records in it first, then "
                                          "copy again. %1")
                               .arg(breaches.join(QLatin1Char(' '))));
    return true;
}

bool copy(Database& from, Database& to, Report* report, QString* error, Progress* progress) {
    if (!to.isServer())
        return fail(error, QStringLiteral("The copy goes into a server database (postgresql://...)."));

    if (progress)
        progress->setStage(QCoreApplication::translate("MarinaCopy", "Checking the file..."));
    if (!checkSource(from, error))
        return false;
    if (progress) {
        qint64 total = 0;
        for (const QString& table : kCopyOrder)
            total += from.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toLongLong();
        progress->setTotal(total);
    }

    Transaction tx(to);
    if (!tx.ok())
        return fail(error, tx.error());
    // No other desk writes while the marina moves in, so "empty" stays true until the commit.
    if (!to.exec(
            QStringLiteral(
                "LOCK TABLE booking, customer, slip, bookingslip, settings, marinasetting, boat IN EXCLUSIVE MODE"),
            {}, error))
        return false;
    QStringList held;
    if (!heldRows(to, &held, error))
        return false;
    if (!held.isEmpty())
        return fail(error, QStringLiteral("The database %1 is not empty: it holds %2. The copy goes only into an "
                                          "empty database.")
                               .arg(Database::displayName(to.path()), held.join(QStringLiteral(", "))));
    // The schema's settings row gives way to the file's, and so do the marina settings a desk
    // took over from its own file when it opened the empty database.
    if (!to.exec(QStringLiteral("DELETE FROM settings"), {}, error) ||
        !to.exec(QStringLiteral("DELETE FROM marinasetting"), {}, error))
        return false;

    QHash<QString, qint64> copied;
    for (const QString& table : kCopyOrder) {
        qint64 count = 0, highestId = 0;
        if (progress)
            progress->setStage(QCoreApplication::translate("MarinaCopy", "Copying the %1 table...").arg(table));
        if (!copyTable(from, to, table, &count, &highestId, error, progress))
            return false;
        copied.insert(table, count);
        if (!Schema::columns().value(table).contains(QLatin1String("id")))
            continue;
        // SQLite never gives an id out twice, even one whose row was deleted; neither does the server.
        // (A file whose tables never held a row has no sqlite_sequence yet.)
        if (!from.isServer() &&
            from.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'sqlite_sequence'")).toInt() >
                0) {
            QVariant given;
            if (!from.scalar(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"), {table}, &given, error))
                return false;
            highestId = std::max(highestId, given.toLongLong());
        }
        if (highestId > 0 && !to.exec(QStringLiteral("SELECT setval(pg_get_serial_sequence('%1', 'id'), ?)").arg(table),
                                      {highestId}, error))
            return false;
    }
    if (progress)
        progress->setStage(QCoreApplication::translate("MarinaCopy", "Saving the copy..."));
    if (!BookingHolds::moveSequencePastNumbers(to, error) || !tx.commit(error))
        return false;
    to.analyze(); // the planner's figures for the new rows
    if (report) {
        report->rows.clear();
        for (const QString& table : Schema::tableNames())
            report->rows << qMakePair(table, copied.value(table));
    }
    return true;
}
} // namespace MarinaCopy
