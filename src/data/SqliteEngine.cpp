#include "data/SqliteEngine.h"

#include "data/Schema.h"
#include "data/UnicodeText.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include <sqlite3.h>

namespace {
// SQLITE_BUSY and SQLITE_LOCKED: another copy of the program kept the file for longer than the busy
// timeout.
bool isBusy(int code) {
    return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
}

QString describeFailure(const QSqlError& e) {
    return isBusy(e.nativeErrorCode().toInt()) ? DatabaseEngine::busyMessage() : DatabaseEngine::engineText(e);
}

QString busyOption() {
    return QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(Database::kBusyTimeoutMs);
}

class SqliteRow : public RowView {
public:
    explicit SqliteRow(sqlite3_stmt* stmt) : m_stmt(stmt) {}
    qint64 int64(int column) const override { return sqlite3_column_int64(m_stmt, column); }
    QByteArrayView text(int column) const override {
        const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
        return data ? QByteArrayView(data, sqlite3_column_bytes(m_stmt, column)) : QByteArrayView();
    }
    Kind kind(int column) const override {
        switch (sqlite3_column_type(m_stmt, column)) {
        case SQLITE_NULL:
            return Kind::Null;
        case SQLITE_INTEGER:
            return Kind::Integer;
        case SQLITE_FLOAT:
            return Kind::Real;
        case SQLITE_TEXT:
            return Kind::Text;
        default:
            return Kind::Other;
        }
    }
    double real(int column) const override { return sqlite3_column_double(m_stmt, column); }

private:
    sqlite3_stmt* m_stmt;
};

int bindAll(sqlite3_stmt* stmt, const QVariantList& values) {
    int rc = SQLITE_OK;
    for (int i = 0; rc == SQLITE_OK && i < values.size(); ++i) {
        const QVariant& v = values.at(i);
        if (v.isNull()) {
            rc = sqlite3_bind_null(stmt, i + 1);
        } else if (v.metaType().id() == QMetaType::Double) {
            rc = sqlite3_bind_double(stmt, i + 1, v.toDouble());
        } else if (v.metaType().id() == QMetaType::QString) {
            const QByteArray utf8 = v.toString().toUtf8();
            rc = sqlite3_bind_text(stmt, i + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        } else {
            rc = sqlite3_bind_int64(stmt, i + 1, v.toLongLong());
        }
    }
    return rc;
}
} // namespace

struct SqliteEngine::RawStatement {
    sqlite3_stmt* stmt = nullptr;
    bool inUse = false;
    ~RawStatement() { sqlite3_finalize(stmt); }
};

SqliteEngine::SqliteEngine(QString connectionName) : DatabaseEngine(std::move(connectionName)) {}

SqliteEngine::~SqliteEngine() = default;

bool SqliteEngine::connect(const QString& path, bool create, QString* error) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(path);
    // Without the create flag SQLite refuses a missing file instead of making an empty one.
    db.setConnectOptions(create ? busyOption() : QStringLiteral("QSQLITE_OPEN_URI;") + busyOption());
    if (!create) {
        QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
        url.setQuery(QStringLiteral("mode=rw"));
        db.setDatabaseName(url.toString(QUrl::FullyEncoded));
    }
    if (!db.open()) {
        if (error)
            *error = describeFailure(db.lastError());
        return false;
    }
    if (sqlite3* h = handle())
        return UnicodeText::install(h, error);
    return true;
}

void SqliteEngine::release() {
    m_raw.clear(); // every raw statement finalized before the connection closes
}

Query::Describe SqliteEngine::describer() const {
    return describeFailure;
}

sqlite3* SqliteEngine::handle() const {
    const QVariant handle = connection().driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

QString SqliteEngine::tableCatalogue() const {
    return QStringLiteral("SELECT lower(name) FROM sqlite_master WHERE type = 'table'");
}

QString SqliteEngine::beginStatement() const {
    // The write lock is taken at the start, waiting up to the busy timeout for another copy of the
    // program. A deferred BEGIN would take it only at the first write, and SQLite cannot wait
    // there (the two readers would wait for each other), so the command failed at once.
    return QStringLiteral("BEGIN IMMEDIATE");
}

bool SqliteEngine::transactionLost() const {
    // A full disk or an I/O error can make SQLite roll the whole transaction back by itself; a
    // later statement of the command would then be saved on its own, half a command.
    sqlite3* h = handle();
    return h && sqlite3_get_autocommit(h);
}

bool SqliteEngine::openedReadOnly() const {
    // SQLite opens a write-protected file for reading only.
    sqlite3* h = handle();
    return h && sqlite3_db_readonly(h, "main") == 1;
}

void SqliteEngine::tune() {
    sqlite3* h = handle();
    if (!h)
        return;
    // A committed booking must survive a power cut, not only a crash of the program.
    sqlite3_exec(h, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    // A large marina's day and range reads touch many pages; keep them in memory (32 MB).
    sqlite3_exec(h, "PRAGMA cache_size = -32768", nullptr, nullptr, nullptr);
    // The links' keys to their booking and slip hold on every connection (SQLite leaves them off
    // unless asked, one connection at a time).
    sqlite3_exec(h, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr);
}

void SqliteEngine::setBusyTimeout(int milliseconds) {
    if (sqlite3* h = handle())
        sqlite3_busy_timeout(h, milliseconds);
}

bool SqliteEngine::forEachRow(const QString& sql, const QVariantList& values,
                              const std::function<void(const RowView&)>& row, QString* error) const {
    sqlite3* db = handle();
    if (!db)
        return DatabaseEngine::forEachRow(sql, values, row, error);

    // A statement of its own for a caller reading the same statement inside another's rows.
    std::shared_ptr<RawStatement> statement = m_raw.take(sql);
    if (!statement) {
        statement = std::make_shared<RawStatement>();
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &statement->stmt, nullptr) != SQLITE_OK) {
            if (error)
                *error = QString::fromUtf8(sqlite3_errmsg(db));
            return false;
        }
        if (!m_raw.contains(sql))
            m_raw.keep(sql, statement);
    }
    statement->inUse = true;
    sqlite3_stmt* stmt = statement->stmt;
    int rc = bindAll(stmt, values);
    const SqliteRow current(stmt);
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            row(current);
            if (current.stopped())
                break;
        }
    }
    const bool ok = rc == SQLITE_DONE || current.stopped();
    if (!ok && error)
        *error = isBusy(rc) ? busyMessage() : QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    statement->inUse = false;
    return ok;
}

QString SqliteEngine::containsText(const QString& column) const {
    // The connection's LIKE folds letter case by Unicode (see UnicodeText).
    return column + QStringLiteral(" LIKE '%' || ? || '%'");
}

QString SqliteEngine::daysBetween(const QString& fromColumn, const QString& toColumn) const {
    return QStringLiteral("(julianday(%2) - julianday(%1))").arg(fromColumn, toColumn);
}

bool SqliteEngine::fileHoldsTheTables(const QString& file, QString* why) {
    if (!QFileInfo(file).isFile()) {
        *why = QStringLiteral("not found");
        return false;
    }
    // Opened read-only through the same driver the program uses, so a missing driver shows here too.
    static QAtomicInt looks;
    const QString name = QStringLiteral("berthwise-look-%1").arg(looks.fetchAndAddRelaxed(1));
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.isValid()) {
            *why = QStringLiteral("the SQLite driver of Qt is missing");
        } else if (!db.open()) {
            *why = db.lastError().text();
        } else {
            QStringList missing;
            for (const QString& table : Schema::tableNames()) {
                QSqlQuery q(db);
                q.prepare(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?"));
                q.addBindValue(table);
                if (!q.exec() || !q.next() || q.value(0).toInt() != 1)
                    missing << table;
            }
            ok = missing.isEmpty();
            if (!ok)
                *why = QStringLiteral("no table ") + missing.join(QStringLiteral(", "));
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}
