#include "data/Database.h"

#include "data/Schema.h"
#include "data/SchemaUpgrade.h"
#include "data/UnicodeText.h"

#include <QAtomicInt>
#include <QDir>
#include <QMutex>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QUrl>

#include <sqlite3.h>

namespace {
QString nextConnectionName() {
    static QAtomicInt counter;
    return QStringLiteral("berthwise-%1").arg(counter.fetchAndAddRelaxed(1));
}

// SQLITE_BUSY and SQLITE_LOCKED: another copy of the program kept the file for longer than the busy
// timeout. Said in the operator's words; the command changed nothing.
const QString kBusy = QStringLiteral("The database is busy: another copy of the program is saving to it. Nothing was "
                                     "changed; please try again.");

bool isBusy(int code) {
    return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
}

QString describe(const QSqlError& e) {
    if (isBusy(e.nativeErrorCode().toInt()))
        return kBusy;
    QString text = e.databaseText().isEmpty() ? e.text() : e.databaseText();
    return text.trimmed();
}

QString busyOption() {
    return QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(Database::kBusyTimeoutMs);
}

bool prepareAndBind(QSqlQuery& q, const QString& sql, const QVariantList& values) {
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        return false;
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values.at(i));
    return q.exec();
}

QMutex& openFilesLock() {
    static QMutex lock;
    return lock;
}

QHash<QString, int>& openFiles() {
    static QHash<QString, int> files;
    return files;
}

QString canonical(const QString& path) {
    const QString real = QFileInfo(path).canonicalFilePath();
    return real.isEmpty() ? QFileInfo(path).absoluteFilePath() : real;
}
} // namespace

bool Database::isOpenDatabaseFile(const QString& path) {
    const QMutexLocker locker(&openFilesLock());
    return openFiles().value(canonical(path)) > 0;
}

Database::Database(QString connectionName, QString path) : m_name(std::move(connectionName)), m_path(std::move(path)) {
    const QMutexLocker locker(&openFilesLock());
    ++openFiles()[canonical(m_path)];
}

Database::~Database() {
    {
        const QMutexLocker locker(&openFilesLock());
        const QString file = canonical(m_path);
        if (--openFiles()[file] <= 0)
            openFiles().remove(file);
    }
    m_kept.clear();
    m_raw.clear(); // every raw statement finalized before the connection closes
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

std::unique_ptr<Database> Database::connect(const QString& path, bool create, QString* error) {
    const QString name = nextConnectionName();
    std::unique_ptr<Database> result(new Database(name, path));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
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
            *error = describe(db.lastError());
        return nullptr;
    }
    if (sqlite3* handle = result->handle()) {
        if (!UnicodeText::install(handle, error))
            return nullptr;
    }
    return result;
}

sqlite3* Database::handle() const {
    const QVariant handle = connection().driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

QString Database::readOnlyMessage() {
    return QStringLiteral("The database is read-only");
}

void Database::setBusyTimeout(int milliseconds) {
    if (sqlite3* h = handle())
        sqlite3_busy_timeout(h, milliseconds);
}

bool Database::refuseWrite(QString* error) {
    QString reason;
    if (m_readOnly) {
        reason = readOnlyMessage();
    } else if (m_depth > 0 && handle() && sqlite3_get_autocommit(handle())) {
        // A full disk or an I/O error can make SQLite roll the whole transaction back by itself;
        // a later statement of the command would then be saved on its own, half a command.
        reason = QStringLiteral("The command was stopped by an earlier failure; nothing was saved.");
    } else {
        return false;
    }
    if (error)
        *error = reason;
    if (m_depth > 0)
        m_failed = true;
    return true;
}

std::unique_ptr<Database> Database::open(const QString& path, QString* error, QStringList* warnings) {
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile()) {
        if (error)
            *error = QStringLiteral("The file does not exist.");
        return nullptr;
    }
    std::unique_ptr<Database> db = connect(path, false, error);
    if (!db)
        return nullptr;
    // Reading the catalogue is the first real read: a file that is not an SQLite database fails here.
    Query tables = db->query(QStringLiteral("SELECT lower(name) FROM sqlite_master WHERE type = 'table'"));
    if (!tables.ok()) {
        if (error)
            *error = tables.error();
        return nullptr;
    }
    QStringList found;
    while (tables.next())
        found << tables.value(0).toString();
    for (const QString& table : Schema::tableNames()) {
        if (!found.contains(table)) {
            if (error)
                *error = QStringLiteral("The table %1 is missing.").arg(table);
            return nullptr;
        }
    }
    // A damaged page shows as wrong data long before it shows as an error; refuse it at the door.
    // (quick_check reads every page but leaves out the slow comparison of each index with its table.)
    {
        Query check = db->query(QStringLiteral("PRAGMA quick_check(5)"));
        QStringList problems;
        while (check.next())
            problems << check.value(0).toString();
        if (!check.ok() || problems != QStringList{QStringLiteral("ok")}) {
            if (error)
                *error = QStringLiteral("The file is damaged: %1")
                             .arg(check.ok() ? problems.join(QStringLiteral("; ")) : check.error());
            return nullptr;
        }
    }
    // SQLite opens a write-protected file for reading only; a folder that cannot be written
    // holds no rollback journal, so nothing could be saved there either.
    if (sqlite3* h = db->handle())
        db->m_readOnly = sqlite3_db_readonly(h, "main") == 1;
    if (!QFileInfo(info.absolutePath()).isWritable())
        db->m_readOnly = true;
    if (!SchemaUpgrade::bringUpToDate(*db, error))
        return nullptr;
    const QString missing = Schema::missingColumn(*db);
    if (!missing.isEmpty()) {
        if (error)
            *error = missing;
        return nullptr;
    }
    // Links that name a booking or slip that is not there are refused from now on; the upgrade
    // that added the keys ran without them, so that an older file keeps every row it had.
    db->tune();
    QStringList notes;
    if (db->m_readOnly)
        notes << QStringLiteral("%1: it can be looked at, but nothing can be saved in %2.")
                     .arg(readOnlyMessage(), QDir::toNativeSeparators(info.absoluteFilePath()));
    QString detail;
    if (!SchemaUpgrade::ruleBreaches(*db, &notes, &detail)) {
        if (error)
            *error = detail;
        return nullptr;
    }
    if (warnings)
        *warnings = notes;
    return db;
}

void Database::tune() {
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

std::unique_ptr<Database> Database::create(const QString& path, QString* error) {
    if (QFileInfo::exists(path)) {
        if (error)
            *error = QStringLiteral("The file already exists.");
        return nullptr;
    }
    std::unique_ptr<Database> db = connect(path, true, error);
    if (!db)
        return nullptr;
    Transaction tx(*db);
    for (const QString& statement : Schema::statements()) {
        if (!db->exec(statement, {}, error))
            return nullptr;
    }
    if (!SchemaUpgrade::writeVersion(*db, SchemaUpgrade::kCurrentVersion, error) || !tx.commit(error))
        return nullptr;
    db->tune();
    return db;
}

QSqlDatabase Database::connection() const {
    return QSqlDatabase::database(m_name, false);
}

Query Database::query(const QString& sql, const QVariantList& values) const {
    if (std::shared_ptr<Query::KeptStatement> kept = m_kept.take(sql)) {
        for (int i = 0; i < values.size(); ++i)
            kept->query.bindValue(i, values.at(i));
        const bool ok = kept->query.exec();
        kept->inUse = true;
        const QString error = ok ? QString() : describe(kept->query.lastError());
        return Query(std::move(kept), ok, error);
    }
    QSqlQuery q(connection());
    const bool ok = prepareAndBind(q, sql, values);
    if (!ok || m_kept.contains(sql)) {
        const QString error = ok ? QString() : describe(q.lastError());
        return Query(std::move(q), ok, error);
    }
    auto kept = std::make_shared<Query::KeptStatement>();
    kept->query = std::move(q);
    kept->inUse = true;
    m_kept.keep(sql, kept);
    return Query(std::move(kept), true, QString());
}

bool Database::exec(const QString& sql, const QVariantList& values, QString* error) {
    if (refuseWrite(error))
        return false;
    QSqlQuery q(connection());
    if (prepareAndBind(q, sql, values))
        return true;
    if (error)
        *error = describe(q.lastError());
    if (m_depth > 0)
        m_failed = true;
    return false;
}

bool Database::scalar(const QString& sql, const QVariantList& values, QVariant* value, QString* error) const {
    *value = QVariant();
    Query q = query(sql, values);
    if (q.next())
        *value = q.value(0);
    if (!q.ok()) {
        if (error)
            *error = q.error();
        return false;
    }
    return true;
}

QVariant Database::scalar(const QString& sql, const QVariantList& values) const {
    QVariant value;
    scalar(sql, values, &value);
    return value;
}

struct Database::RawStatement {
    sqlite3_stmt* stmt = nullptr;
    bool inUse = false;
    ~RawStatement() { sqlite3_finalize(stmt); }
};

namespace {
class SqliteRow : public RowView {
public:
    explicit SqliteRow(sqlite3_stmt* stmt) : m_stmt(stmt) {}
    qint64 int64(int column) const override { return sqlite3_column_int64(m_stmt, column); }
    QByteArrayView text(int column) const override {
        const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
        return data ? QByteArrayView(data, sqlite3_column_bytes(m_stmt, column)) : QByteArrayView();
    }

private:
    sqlite3_stmt* m_stmt;
};

class QueryRow : public RowView {
public:
    explicit QueryRow(const Query& query) : m_query(query) {}
    qint64 int64(int column) const override { return m_query.value(column).toLongLong(); }
    QByteArrayView text(int column) const override {
        m_texts[column] = m_query.value(column).toString().toUtf8();
        return m_texts[column];
    }

private:
    const Query& m_query;
    mutable QHash<int, QByteArray> m_texts;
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

bool Database::forEachRow(const QString& sql, const QVariantList& values,
                          const std::function<void(const RowView&)>& row, QString* error) const {
    const QVariant handle = connection().driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) {
        Query q = query(sql, values);
        if (!q.ok()) {
            if (error)
                *error = q.error();
            return false;
        }
        while (q.next()) {
            QueryRow current(q);
            row(current);
        }
        return true;
    }
    sqlite3* db = *static_cast<sqlite3* const*>(handle.constData());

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
        if (rc == SQLITE_ROW)
            row(current);
    }
    const bool ok = rc == SQLITE_DONE;
    if (!ok && error)
        *error = isBusy(rc) ? kBusy : QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    statement->inUse = false;
    return ok;
}

bool Database::readIds(const QString& sql, const QVariantList& values, QList<qint64>* ids, QString* error) const {
    ids->clear();
    const bool ok = forEachRow(
        sql, values, [ids](const RowView& r) { ids->append(r.int64(0)); }, error);
    if (!ok)
        ids->clear();
    return ok;
}

bool Database::insert(const QString& table, const ColumnValues& columns, qint64* newId, QString* error) {
    if (refuseWrite(error))
        return false;
    QStringList names, marks;
    QVariantList values;
    for (const auto& [column, value] : columns) {
        names << column;
        marks << QStringLiteral("?");
        values << value;
    }
    const QString sql = names.isEmpty()
                            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
                            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(table, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    QSqlQuery q(connection());
    if (!prepareAndBind(q, sql, values)) {
        if (error)
            *error = describe(q.lastError());
        if (m_depth > 0)
            m_failed = true;
        return false;
    }
    if (newId)
        *newId = q.lastInsertId().toLongLong();
    return true;
}

bool Database::begin(QString* error) {
    if (m_depth++ > 0)
        return true;
    m_failed = false;
    if (m_readOnly) {
        m_depth = 0;
        if (error)
            *error = readOnlyMessage();
        return false;
    }
    // The write lock is taken at the start, waiting up to the busy timeout for another copy of the
    // program. A deferred BEGIN would take it only at the first write, and SQLite cannot wait
    // there (the two readers would wait for each other), so the command failed at once.
    QSqlQuery q(connection());
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        m_depth = 0;
        if (error)
            *error = describe(q.lastError());
        return false;
    }
    return true;
}

bool Database::commit(QString* error) {
    if (m_depth == 0)
        return false;
    if (--m_depth > 0)
        return true;
    QSqlDatabase db = connection();
    if (m_failed) {
        // A statement of this transaction failed: none of it may stay.
        db.rollback();
        if (error && error->isEmpty())
            *error = QStringLiteral("A statement of the transaction failed.");
        return false;
    }
    if (!db.commit()) {
        const QString message = describe(db.lastError());
        // SQLite may already have rolled the whole transaction back by itself; a failing
        // rollback then only means there is nothing left to undo.
        db.rollback();
        if (error)
            *error = message;
        return false;
    }
    return true;
}

void Database::rollback() {
    if (m_depth == 0)
        return;
    if (--m_depth > 0) {
        m_failed = true; // the outer transaction must not commit half of the work
        return;
    }
    connection().rollback();
}

void Database::analyze() {
    exec(QStringLiteral("ANALYZE"));
}

