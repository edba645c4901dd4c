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
#include <QUrlQuery>

#include <libpq-fe.h>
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

const QString kDoubleBooking = QStringLiteral("The slip is already booked for another reservation during this stay.");

// The server's error classes the operator is told in words (SQLSTATE codes).
QString serverMessage(const QString& state) {
    if (state == QLatin1String("23P01"))
        return kDoubleBooking;
    if (state == QLatin1String("23503"))
        return QStringLiteral("FOREIGN KEY constraint failed"); // as SQLite says it
    // A lock not granted within the wait, a deadlock, or a transaction the server had to cancel
    // because another desk's changed the same rows.
    if (state == QLatin1String("55P03") || state == QLatin1String("40P01") || state == QLatin1String("40001"))
        return kBusy;
    return {};
}

QString busyOption() {
    return QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(Database::kBusyTimeoutMs);
}

bool prepareAndBind(QSqlQuery& q, const QString& sql, const QVariantList& values) {
    // Qt reads a forward-only server query row by row, and a second query of the connection would
    // then lose the first one's remaining rows; the program reads inside other reads, so a server's
    // rows are taken whole.
    q.setForwardOnly(q.driver()->dbmsType() != QSqlDriver::PostgreSQL);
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

namespace {
QString engineText(const QSqlError& e) {
    return (e.databaseText().isEmpty() ? e.text() : e.databaseText()).trimmed();
}

QString describeFileFailure(const QSqlError& e) {
    return isBusy(e.nativeErrorCode().toInt()) ? kBusy : engineText(e);
}

QString describeServerFailure(const QSqlError& e) {
    const QString said = serverMessage(e.nativeErrorCode());
    return said.isEmpty() ? engineText(e) : said;
}
} // namespace

QString Database::describe(const QSqlError& e) const {
    return m_engine == Engine::PostgreSQL ? describeServerFailure(e) : describeFileFailure(e);
}

bool Database::fileHoldsTheTables(const QString& file, QString* why) {
    if (!QFileInfo(file).isFile()) {
        *why = QStringLiteral("not found");
        return false;
    }
    // Opened read-only through the same driver the program uses, so a missing driver shows here too.
    const QString name = nextConnectionName();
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

QString Database::doubleBookingMessage() {
    return kDoubleBooking;
}

bool Database::isServerAddress(const QString& location) {
    return location.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive) ||
           location.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
}

QString Database::displayName(const QString& location) {
    if (!isServerAddress(location))
        return location;
    QUrl url(location);
    if (!url.isValid())
        return location.section(QLatin1Char('@'), -1); // whatever stood before the host is left out
    url.setPassword(QString());
    QUrlQuery query(url);
    query.removeAllQueryItems(QStringLiteral("password"));
    url.setQuery(query);
    return url.toString();
}

Database::Database(QString connectionName, QString path, Engine engine)
    : m_name(std::move(connectionName)), m_path(std::move(path)), m_engine(engine) {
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
    std::unique_ptr<Database> result(new Database(name, path, Engine::SQLite));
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
            *error = result->describe(db.lastError());
        return nullptr;
    }
    if (sqlite3* handle = result->handle()) {
        if (!UnicodeText::install(handle, error))
            return nullptr;
    }
    return result;
}

bool Database::setServerAddress(QSqlDatabase& db, const QString& address, QString* error) {
    // The client library reads the password from ~/.pgpass or PGPASSWORD; the settings file never
    // holds one, so an address that carries one is refused rather than kept in the clear.
    const QUrl url(address);
    if (!url.isValid() || (url.host().isEmpty() && !QUrlQuery(url).hasQueryItem(QStringLiteral("host")))) {
        if (error)
            *error = QStringLiteral("The address is not of the form postgresql://user@host/database.");
        return false;
    }
    if (!url.password().isEmpty() || QUrlQuery(url).hasQueryItem(QStringLiteral("password"))) {
        if (error)
            *error = QStringLiteral("The address holds a password. Remove it from the settings and keep it in the "
                                    "file ~/.pgpass (or PGPASSWORD) instead.");
        return false;
    }
    db.setHostName(url.host());
    if (url.port() > 0)
        db.setPort(url.port());
    db.setUserName(url.userName());
    db.setDatabaseName(url.path().mid(1));
    QStringList options;
    for (const auto& [key, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded))
        options << key + QLatin1Char('=') + value;
    db.setConnectOptions(options.join(QLatin1Char(';')));
    return true;
}

std::unique_ptr<Database> Database::openServer(const QString& address, bool create, QString* error) {
    const QString name = nextConnectionName();
    std::unique_ptr<Database> result(new Database(name, address, Engine::PostgreSQL));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    if (!db.isValid()) {
        if (error)
            *error = QStringLiteral("The PostgreSQL driver of Qt is not installed.");
        return nullptr;
    }
    if (!setServerAddress(db, address, error))
        return nullptr;
    if (!db.open()) {
        if (error)
            *error = db.lastError().text().trimmed();
        return nullptr;
    }
    // Set for this program's connection: dates compare as the stored texts, and a write waits for
    // another desk as long as a file's write waits for another copy of the program.
    QSqlQuery settings(db);
    if (!settings.exec(QStringLiteral("SET lock_timeout = %1").arg(kBusyTimeoutMs))) {
        if (error)
            *error = result->describe(settings.lastError());
        return nullptr;
    }
    if (!create && !result->checkTables(error))
        return nullptr;
    return result;
}

pg_conn* Database::serverHandle() const {
    const QVariant handle = connection().driver()->handle();
    if (!handle.isValid() || (qstrcmp(handle.typeName(), "PGconn*") != 0 && qstrcmp(handle.typeName(), "pg_conn*") != 0))
        return nullptr;
    return *static_cast<pg_conn* const*>(handle.constData());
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
        reason = m_readOnlyReason.isEmpty() ? readOnlyMessage() : m_readOnlyReason;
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

bool Database::checkTables(QString* error) {
    const QString catalogue =
        m_engine == Engine::PostgreSQL
            ? QStringLiteral("SELECT lower(table_name) FROM information_schema.tables WHERE table_schema = current_schema()")
            : QStringLiteral("SELECT lower(name) FROM sqlite_master WHERE type = 'table'");
    // Reading the catalogue is the first real read: a file that is not an SQLite database fails here.
    Query tables = query(catalogue);
    if (!tables.ok()) {
        if (error)
            *error = tables.error();
        return false;
    }
    QStringList found;
    while (tables.next())
        found << tables.value(0).toString();
    if (!tables.ok()) {
        if (error)
            *error = tables.error();
        return false;
    }
    for (const QString& table : Schema::tableNames()) {
        if (!found.contains(table)) {
            if (error)
                *error = QStringLiteral("The table %1 is missing.").arg(table);
            return false;
        }
    }
    return true;
}

// A book of another format version than the program's. A file is brought up to date here. An
// older server book is refused: every desk shares it, so its administrator upgrades it once for
// all of them. A newer book of either engine opens for reading only, as this program does not
// know the rules it keeps.
bool Database::admitVersion(QStringList* notes, QString* error) {
    int version = 0;
    if (!SchemaUpgrade::readVersion(*this, &version, error))
        return false;
    if (version > SchemaUpgrade::currentVersion()) {
        m_readOnly = true;
        m_readOnlyReason = SchemaUpgrade::newerBookMessage(version);
        *notes << m_readOnlyReason;
        return true;
    }
    if (version == SchemaUpgrade::currentVersion())
        return true;
    if (isServer()) {
        if (error)
            *error = SchemaUpgrade::olderServerMessage(displayName(m_path), version);
        return false;
    }
    return SchemaUpgrade::bringUpToDate(*this, error);
}

std::unique_ptr<Database> Database::openForUpgrade(const QString& path, QString* error) {
    if (isServerAddress(path))
        return openServer(path, false, error);
    if (!QFileInfo(path).isFile()) {
        if (error)
            *error = QStringLiteral("The file does not exist.");
        return nullptr;
    }
    std::unique_ptr<Database> db = connect(path, false, error);
    if (!db || !db->checkTables(error))
        return nullptr;
    return db;
}

std::unique_ptr<Database> Database::open(const QString& path, QString* error, QStringList* warnings) {
    if (isServerAddress(path)) {
        // The server keeps its own pages whole and enforces the booking rules by itself: there is
        // no file check to run, and only its administrator upgrades it.
        std::unique_ptr<Database> db = openServer(path, false, error);
        QStringList notes;
        if (!db || !db->admitVersion(&notes, error))
            return nullptr;
        const QString missing = Schema::missingColumn(*db);
        if (!missing.isEmpty()) {
            if (error)
                *error = missing;
            return nullptr;
        }
        QVariant readOnly;
        if (db->scalar(QStringLiteral("SELECT NOT has_table_privilege('booking', 'INSERT')"), {}, &readOnly) &&
            readOnly.toBool()) {
            db->m_readOnly = true;
            notes << QStringLiteral("%1: it can be looked at, but nothing can be saved in %2.")
                         .arg(readOnlyMessage(), displayName(path));
        }
        if (!SchemaUpgrade::ruleBreaches(*db, &notes, error))
            return nullptr;
        if (warnings)
            *warnings = notes;
        return db;
    }
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile()) {
        if (error)
            *error = QStringLiteral("The file does not exist.");
        return nullptr;
    }
    std::unique_ptr<Database> db = connect(path, false, error);
    if (!db || !db->checkTables(error))
        return nullptr;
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
    QStringList notes;
    if (!db->admitVersion(&notes, error))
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
    if (db->m_readOnly && db->m_readOnlyReason.isEmpty())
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
    if (isServerAddress(path)) {
        std::unique_ptr<Database> db = openServer(path, true, error);
        if (!db)
            return nullptr;
        QVariant present;
        if (!db->scalar(QStringLiteral("SELECT count(*) FROM information_schema.tables WHERE table_schema ="
                                       " current_schema() AND lower(table_name) IN ('booking', 'bookingslip',"
                                       " 'customer', 'slip', 'settings')"),
                        {}, &present, error))
            return nullptr;
        if (present.toLongLong() > 0) {
            if (error)
                *error = QStringLiteral("The database already holds the program's tables.");
            return nullptr;
        }
        Transaction tx(*db);
        for (const QString& statement : Schema::serverStatements())
            if (!db->exec(statement, {}, error))
                return nullptr;
        if (!SchemaUpgrade::writeVersion(*db, SchemaUpgrade::currentVersion(), error) || !tx.commit(error))
            return nullptr;
        return db;
    }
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
    if (!SchemaUpgrade::writeVersion(*db, SchemaUpgrade::currentVersion(), error) || !tx.commit(error))
        return nullptr;
    db->tune();
    return db;
}

bool Database::listen(const QString& channel) {
    if (!isServer())
        return false;
    QSqlDriver* driver = connection().driver();
    m_listening =
        driver && (driver->subscribedToNotifications().contains(channel) || driver->subscribeToNotification(channel));
    return m_listening;
}

void Database::unlisten(const QString& channel) {
    if (!m_listening)
        return;
    m_listening = false;
    if (QSqlDriver* driver = connection().driver(); driver && driver->isOpen())
        driver->unsubscribeFromNotification(channel);
}

QSqlDatabase Database::connection() const {
    return QSqlDatabase::database(m_name, false);
}

Query Database::query(const QString& sql, const QVariantList& values) const {
    const Query::Describe describer = m_engine == Engine::PostgreSQL ? describeServerFailure : describeFileFailure;
    if (std::shared_ptr<Query::KeptStatement> kept = m_kept.take(sql)) {
        for (int i = 0; i < values.size(); ++i)
            kept->query.bindValue(i, values.at(i));
        const bool ok = kept->query.exec();
        kept->inUse = true;
        const QString error = ok ? QString() : describe(kept->query.lastError());
        return Query(std::move(kept), ok, error, describer);
    }
    QSqlQuery q(connection());
    const bool ok = prepareAndBind(q, sql, values);
    if (!ok || m_kept.contains(sql)) {
        const QString error = ok ? QString() : describe(q.lastError());
        return Query(std::move(q), ok, error, describer);
    }
    auto kept = std::make_shared<Query::KeptStatement>();
    kept->query = std::move(q);
    kept->inUse = true;
    m_kept.keep(sql, kept);
    return Query(std::move(kept), true, QString(), describer);
}

bool Database::exec(const QString& sql, const QVariantList& values, QString* error) {
    if (refuseWrite(error))
        return false;
    if (m_engine == Engine::PostgreSQL && serverHandle())
        return serverWrite(sql, values, nullptr, error);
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
    if (m_engine == Engine::PostgreSQL && serverHandle())
        return forEachServerRow(sql, values, row, error);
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
        if (!q.ok() && error)
            *error = q.error();
        return q.ok();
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

namespace {
class ServerRow : public RowView {
public:
    explicit ServerRow(const PGresult* result) : m_result(result) {}
    void setRow(int row) { m_row = row; }
    qint64 int64(int column) const override {
        const char* text = PQgetvalue(m_result, m_row, column);
        if (text[0] == 't' && text[1] == '\0') // a truth value reads as 1, as SQLite gives it
            return 1;
        return std::strtoll(text, nullptr, 10);
    }
    QByteArrayView text(int column) const override {
        if (PQgetisnull(m_result, m_row, column))
            return {};
        return QByteArrayView(PQgetvalue(m_result, m_row, column), PQgetlength(m_result, m_row, column));
    }

private:
    const PGresult* m_result;
    int m_row = 0;
};

// "?" marks outside quoted text become the server's numbered "$n".
QByteArray numberedMarks(const QString& sql) {
    QByteArray result;
    const QByteArray text = sql.toUtf8();
    result.reserve(text.size() + 16);
    int number = 0;
    char quote = 0;
    for (char c : text) {
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '?') {
            result += '$' + QByteArray::number(++number);
            continue;
        }
        result += c;
    }
    return result;
}

QByteArray serverText(const QVariant& v) {
    switch (v.metaType().id()) {
    case QMetaType::Bool:
        return v.toBool() ? "1" : "0";
    case QMetaType::Double:
    case QMetaType::Float:
        return QByteArray::number(v.toDouble(), 'g', 17);
    default:
        return v.toString().toUtf8();
    }
}

// The values of a statement as the server's text parameters (NULL stays a null pointer).
struct ServerValues {
    explicit ServerValues(const QVariantList& values) {
        texts.reserve(values.size());
        for (const QVariant& v : values) {
            texts << (v.isNull() ? QByteArray() : serverText(v));
            pointers << (v.isNull() ? nullptr : texts.constLast().constData());
        }
    }
    QList<QByteArray> texts;
    QList<const char*> pointers;
};

// Why a server statement failed, in the operator's words where the program has them.
QString serverFailure(PGconn* conn, const PGresult* result) {
    const QString said = serverMessage(QString::fromLatin1(PQresultErrorField(result, PG_DIAG_SQLSTATE)));
    if (!said.isEmpty())
        return said;
    const QString text = QString::fromUtf8(PQresultErrorMessage(result)).trimmed();
    return text.isEmpty() ? QString::fromUtf8(PQerrorMessage(conn)).trimmed() : text;
}

// Kept server statements are named; beyond this many a statement runs unnamed (its text is one
// of the id lists whose length varies).
constexpr int kServerStatementLimit = 64;
} // namespace

bool Database::forEachServerRow(const QString& sql, const QVariantList& values,
                                const std::function<void(const RowView&)>& row, QString* error) const {
    PGconn* conn = serverHandle();
    QByteArray name = m_serverStatements.value(sql);
    const auto fail = [&](const PGresult* result) {
        if (error)
            *error = serverFailure(conn, result);
        return false;
    };
    if (name.isEmpty() && m_serverStatements.size() < kServerStatementLimit) {
        const QByteArray candidate = "bw_read_" + QByteArray::number(m_serverStatements.size() + 1);
        PGresult* prepared = PQprepare(conn, candidate.constData(), numberedMarks(sql).constData(), 0, nullptr);
        const bool ok = PQresultStatus(prepared) == PGRES_COMMAND_OK;
        if (!ok) {
            fail(prepared);
            PQclear(prepared);
            return false;
        }
        PQclear(prepared);
        m_serverStatements.insert(sql, candidate);
        name = candidate;
    }
    const ServerValues parameters(values);
    const char* const* pointers = parameters.pointers.constData();
    PGresult* result = name.isEmpty()
                           ? PQexecParams(conn, numberedMarks(sql).constData(), int(values.size()), nullptr, pointers,
                                          nullptr, nullptr, 0)
                           : PQexecPrepared(conn, name.constData(), int(values.size()), pointers, nullptr, nullptr, 0);
    if (PQresultStatus(result) != PGRES_TUPLES_OK) {
        fail(result);
        PQclear(result);
        if (m_depth > 0)
            const_cast<Database*>(this)->m_failed = true; // the server has ended the transaction's work
        return false;
    }
    lookForNotices();
    ServerRow current(result);
    const int rows = PQntuples(result);
    for (int i = 0; i < rows; ++i) {
        current.setRow(i);
        row(current);
    }
    PQclear(result);
    return true;
}

bool Database::serverWrite(const QString& sql, const QVariantList& values, qint64* returnedId, QString* error) {
    // Run unnamed, so that nothing of the statement stays behind on the server, even when it fails
    // and leaves the transaction unable to run another command until it is rolled back.
    PGconn* conn = serverHandle();
    const ServerValues parameters(values);
    // Statements without values (the schema's) go as written: a "?" in them is no mark.
    const QByteArray text = values.isEmpty() ? sql.toUtf8() : numberedMarks(sql);
    PGresult* result =
        PQexecParams(conn, text.constData(), int(values.size()), nullptr, parameters.pointers.constData(), nullptr,
                     nullptr, 0);
    const ExecStatusType status = PQresultStatus(result);
    const bool ok = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
    if (ok && returnedId)
        *returnedId = PQntuples(result) > 0 ? std::strtoll(PQgetvalue(result, 0, 0), nullptr, 10) : 0;
    if (!ok) {
        if (error)
            *error = serverFailure(conn, result);
        if (m_depth > 0)
            m_failed = true;
    }
    PQclear(result);
    lookForNotices();
    return ok;
}

void Database::lookForNotices() const {
    // A call through the client library reads whatever the server sent with its answer, other
    // desks' notices included, past the driver, whose socket notifier will not fire for them: the
    // driver is asked to look.
    if (m_listening)
        QMetaObject::invokeMethod(connection().driver(), "_q_handleNotification", Qt::QueuedConnection);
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
    // The server gives the id of the new row only when asked for it.
    if (m_engine == Engine::PostgreSQL && serverHandle())
        return serverWrite(sql + QStringLiteral(" RETURNING id"), values, newId, error);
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
            *error = m_readOnlyReason.isEmpty() ? readOnlyMessage() : m_readOnlyReason;
        return false;
    }
    // The write lock is taken at the start, waiting up to the busy timeout for another copy of the
    // program. A deferred BEGIN would take it only at the first write, and SQLite cannot wait
    // there (the two readers would wait for each other), so the command failed at once.
    QSqlQuery q(connection());
    // On a server the rows another desk writes at the same moment are kept apart by row locks and
    // the database's own rules; its transactions need no lock taken up front.
    if (!q.exec(m_engine == Engine::PostgreSQL ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"))) {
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

QString Database::containsText(const QString& column) const {
    if (m_engine == Engine::PostgreSQL) {
        // Folded by the Unicode rules of the ICU root locale; no character of the typed text is an
        // escape, as with SQLite's LIKE.
        // The pattern is a sub-select so that it is folded once per statement, not once per row.
        return QStringLiteral("lower(%1 COLLATE \"und-x-icu\") LIKE (SELECT '%' || lower(CAST(? AS TEXT) COLLATE"
                              " \"und-x-icu\") || '%') ESCAPE ''")
            .arg(column);
    }
    // The connection's LIKE folds letter case by Unicode (see UnicodeText).
    return column + QStringLiteral(" LIKE '%' || ? || '%'");
}

QString Database::flags(const QList<QPair<QString, int>>& bits) {
    QStringList terms;
    for (const auto& [condition, bit] : bits)
        terms << QStringLiteral("coalesce(CAST((%1) AS INTEGER), 0) * %2").arg(condition).arg(qint64(1) << bit);
    return QLatin1Char('(') + terms.join(QStringLiteral(" + ")) + QLatin1Char(')');
}

QString Database::daysBetween(const QString& fromColumn, const QString& toColumn) const {
    if (m_engine == Engine::PostgreSQL)
        return QStringLiteral("(bw_days(%2) - bw_days(%1))").arg(fromColumn, toColumn);
    return QStringLiteral("(julianday(%2) - julianday(%1))").arg(fromColumn, toColumn);
}

