/*
 * Wraps one named Qt SQL connection to either an SQLite file or a PostgreSQL server, picked by the
 * address prefix, with an engine object doing the work that differs between them. Opening runs its
 * steps in a fixed order: tables, format version, columns, then (on a file) keys, then expired
 * holds and rule breaches, with most failures ending the open. Transactions nest through a depth
 * counter, and a failed statement at any depth marks the outermost one for rollback. A server
 * connection found gone is dropped together with the kept statements and made again, outside a
 * transaction, after a doubling wait, with a listener told of the loss and of each return.
 */
#include "data/Database.h"

#include "data/BookingHolds.h"
#include "data/DatabaseEngine.h"
#include "data/NameKeys.h"
#include "data/Schema.h"
#include "data/SchemaUpgrade.h"
#include "data/ServerEngine.h"
#include "data/SqliteEngine.h"
#include "platform/Progress.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QSqlDriver>
#include <QSqlError>
#include <QUrl>
#include <QUrlQuery>

#include <sqlite3.h>

namespace {
// QSqlDatabase keys connections by name, so each object gets its own; the atomic counter keeps
// names apart when objects are made on several threads.
QString nextConnectionName() {
    static QAtomicInt counter;
    return QStringLiteral("berthwise-%1").arg(counter.fetchAndAddRelaxed(1));
}

QMutex& openFilesLock() {
    static QMutex lock;
    return lock;
}

// How many Database objects hold each canonical path, guarded by openFilesLock; the constructor
// counts up and the destructor counts down.
QHash<QString, int>& openFiles() {
    static QHash<QString, int> files;
    return files;
}

// canonicalFilePath is empty for a path that does not exist yet, as before create makes the file,
// so the absolute path stands in then.
QString canonical(const QString& path) {
    const QString real = QFileInfo(path).canonicalFilePath();
    return real.isEmpty() ? QFileInfo(path).absoluteFilePath() : real;
}
} // namespace

bool Database::isOpenDatabaseFile(const QString& path) {
    const QMutexLocker locker(&openFilesLock());
    return openFiles().value(canonical(path)) > 0;
}

bool Database::fileHoldsTheTables(const QString& file, QString* why) {
    return SqliteEngine::fileHoldsTheTables(file, why);
}

QString Database::doubleBookingMessage() {
    return QStringLiteral("The slip is already booked for another reservation during this stay.");
}

bool Database::isServerAddress(const QString& location) {
    return location.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive) ||
           location.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
}

// For a server address the password is dropped, and any query option whose name or value holds a
// password keeps its name with the value "***"; an address that does not parse shows only the text
// after its last '@' (all of it when there is none).
QString Database::displayName(const QString& location) {
    if (!isServerAddress(location))
        return location;
    QUrl url(location);
    if (!url.isValid())
        return location.section(QLatin1Char('@'), -1); // whatever stood before the host is left out
    url.setPassword(QString());
    // An option that holds a password in its name or its value (however encoded) is shown
    // without its value.
    QUrlQuery query(url);
    QList<QPair<QString, QString>> items = query.queryItems(QUrl::FullyEncoded);
    for (auto& [key, value] : items)
        if (ServerEngine::holdsPassword(key) || ServerEngine::holdsPassword(value))
            value = QStringLiteral("***");
    query.setQueryItems(items);
    url.setQuery(query);
    if (ServerEngine::holdsPassword(url.userName(QUrl::FullyEncoded)))
        url.setUserName(QStringLiteral("***"));
    if (ServerEngine::holdsPassword(url.path(QUrl::FullyEncoded)))
        url.setPath(QStringLiteral("/***"));
    return url.toString();
}

bool Database::setServerAddress(QSqlDatabase& db, const QString& address, QString* error) {
    return ServerEngine::setAddress(db, address, error);
}

// The path is counted even when the connect that follows fails, as connect then destroys this
// object and the destructor counts it down again.
Database::Database(QString path, bool server) : m_name(nextConnectionName()), m_path(std::move(path)) {
    if (server)
        m_engine = std::make_unique<ServerEngine>(m_name);
    else
        m_engine = std::make_unique<SqliteEngine>(m_name);
    const QMutexLocker locker(&openFilesLock());
    ++openFiles()[canonical(m_path)];
}

// The kept statements and the engine's hold on the connection go before the connection is closed
// and removed, and the QSqlDatabase copy lives only in its block, since removeDatabase expects no
// copy or query of the connection to remain.
Database::~Database() {
    {
        const QMutexLocker locker(&openFilesLock());
        const QString file = canonical(m_path);
        if (--openFiles()[file] <= 0)
            openFiles().remove(file);
    }
    m_kept.clear();
    m_engine->release();
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

Database::Engine Database::engine() const {
    return m_engine->kind();
}

bool Database::isServer() const {
    return engine() == Engine::PostgreSQL;
}

bool Database::hasOwnBackups() const {
    return isServer();
}

bool Database::hasChangeNotices() const {
    return isServer();
}

// The engine is chosen by the address alone; on a failed connect the object is destroyed and
// nullptr returned, with *error passed to the engine's connect.
std::unique_ptr<Database> Database::connect(const QString& path, bool create, QString* error) {
    std::unique_ptr<Database> db(new Database(path, isServerAddress(path)));
    if (!db->m_engine->connect(path, create, error))
        return nullptr;
    return db;
}

QString Database::readOnlyMessage() {
    return QCoreApplication::translate("Database", "The database is read-only");
}

void Database::stopWriting(const QString& reason) {
    m_readOnly = true;
    m_readOnlyReason = reason;
}

QString Database::damagedMessage(const QString& found) {
    return QCoreApplication::translate("Database", "The file is damaged: %1").arg(found);
}

namespace {
// SQLite calls this every 10000 virtual-machine instructions while the check runs; a nonzero
// return interrupts the statement, so a cancelled Progress stops a long check.
int interruptWhenCancelled(void* progress) {
    return static_cast<const Progress*>(progress)->cancelled() ? 1 : 0;
}

// A damaged page shows as wrong data long before it shows as an error. (quick_check reads every
// page but leaves out the slow comparison of each index with its table.)
bool damagedPages(Database& db, QString* damage, QString* error, const Progress* progress) {
    // Returns true when the file cannot be passed: with *damage set for bad pages, or with *error
    // set when cancelled or when another writer kept the file busy; false only when quick_check
    // answers the single row "ok". At most five problems are listed. The raw handle is taken only
    // when the driver hands out an sqlite3 pointer; otherwise no progress handler is set and the
    // code counts as SQLITE_OK.
    sqlite3* handle = nullptr;
    const QVariant driverHandle = db.connection().driver()->handle();
    if (driverHandle.isValid() && qstrcmp(driverHandle.typeName(), "sqlite3*") == 0)
        handle = *static_cast<sqlite3* const*>(driverHandle.constData());
    if (handle && progress)
        sqlite3_progress_handler(handle, 10000, interruptWhenCancelled, const_cast<Progress*>(progress));
    QStringList problems;
    bool checked = false;
    QString failure;
    {
        Query check = db.query(QStringLiteral("PRAGMA quick_check(5)"));
        while (check.next())
            problems << check.value(0).toString();
        checked = check.ok();
        failure = check.error();
    }
    const int code = handle ? sqlite3_errcode(handle) : SQLITE_OK;
    if (handle && progress)
        sqlite3_progress_handler(handle, 0, nullptr, nullptr);
    // A cancelled check returns true with *damage left empty, so checkFile returns false without
    // calling the file damaged.
    if (Progress::stopping(progress)) {
        if (error)
            *error = Progress::cancelledMessage();
        return true;
    }
    // Another copy of the program writing for longer than a read waits says nothing of the pages.
    if (!checked && (code == SQLITE_BUSY || code == SQLITE_LOCKED)) {
        if (error)
            *error = failure;
        return true;
    }
    // Anything other than the single row "ok" is damage; when the check itself failed for a reason
    // other than a busy file, its error text becomes the damage text.
    if (checked && problems == QStringList{QStringLiteral("ok")})
        return false;
    *damage = Database::damagedMessage(checked ? problems.join(QStringLiteral("; ")) : failure);
    return true;
}
} // namespace

// Returns false on damage, cancellation, a busy file or a failed rule check; rule breaches that
// are found are appended to *breaches and still return true.
bool Database::checkFile(Database& db, QStringList* breaches, QString* damage, QString* error,
                         const Progress* progress) {
    if (damagedPages(db, damage, error, progress))
        return false;
    QString detail;
    if (!SchemaUpgrade::ruleBreaches(db, breaches, &detail)) {
        if (error)
            *error = detail;
        return false;
    }
    return true;
}

void Database::setBusyTimeout(int milliseconds) {
    m_engine->setBusyTimeout(milliseconds);
}

// Returns true when no write may run, giving the first reason that applies: a read-only book, then
// a lost connection inside a transaction, then a transaction the engine reports lost. A refusal
// inside a transaction marks it failed, so the outermost commit rolls back.
bool Database::refuseWrite(QString* error) {
    QString reason;
    if (m_readOnly) {
        reason = m_readOnlyReason.isEmpty() ? readOnlyMessage() : m_readOnlyReason;
    } else if (m_depth > 0 && m_lost) {
        reason = connectionLostMessage();
    } else if (m_depth > 0 && m_engine->transactionLost()) {
        // Whatever the command writes next would be saved on its own, half a command.
        reason = QCoreApplication::translate("Database",
                                             "The command was stopped by an earlier failure; nothing was saved.");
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
    // Reading the catalogue is the first real read: a file that is not an SQLite database fails here.
    Query tables = query(m_engine->tableCatalogue());
    QStringList found;
    while (tables.next())
        found << tables.value(0).toString();
    if (!tables.ok()) {
        if (error)
            *error = tables.error();
        return false;
    }
    for (const QString& table : Schema::tableNames()) {
        // Checked with the columns once the book has been brought up to date.
        if (!found.contains(table) && !Schema::tablesAddedByUpgrades().contains(table)) {
            if (error)
                *error = QCoreApplication::translate("Database", "The table %1 is missing.").arg(table);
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
    // A newer book keeps both the flag and its reason, and the reason goes to the notes; open
    // later skips its own read-only note because the reason is not empty.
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

// Only connects and checks that the tables are there: no version check, tuning, key setup or
// tidying runs, so a book of any format version opens.
std::unique_ptr<Database> Database::openForUpgrade(const QString& path, QString* error) {
    if (isServerAddress(path)) {
        std::unique_ptr<Database> db = connect(path, false, error);
        if (!db || !db->checkTables(error))
            return nullptr;
        return db;
    }
    if (!QFileInfo(path).isFile()) {
        if (error)
            *error = QCoreApplication::translate("Database", "The file does not exist.");
        return nullptr;
    }
    std::unique_ptr<Database> db = connect(path, false, error);
    if (!db || !db->checkTables(error))
        return nullptr;
    return db;
}

// Runs none of open's checks; the book is read-only when asked or when the engine could only open
// it for reading.
std::unique_ptr<Database> Database::openAnother(const QString& path, bool readOnly, QString* error) {
    std::unique_ptr<Database> db = connect(path, false, error);
    if (!db)
        return nullptr;
    db->m_engine->tune();
    db->m_readOnly = readOnly || db->m_engine->openedReadOnly();
    return db;
}

// A failure of tables, version, columns, keys or the rule check returns nullptr with *error, while
// a read-only book and holds that could not be removed only add to *warnings. On a file the damage
// and rule checks run only with Checks::AtOpen.
std::unique_ptr<Database> Database::open(const QString& path, QString* error, QStringList* warnings, Checks checks) {
    if (isServerAddress(path)) {
        // The server keeps its own pages whole and enforces the booking rules by itself: there is
        // no file check to run, and only its administrator upgrades it.
        std::unique_ptr<Database> db = connect(path, false, error);
        QStringList notes;
        if (!db || !db->checkTables(error) || !db->admitVersion(&notes, error))
            return nullptr;
        const QString missing = Schema::missingColumn(*db);
        if (!missing.isEmpty()) {
            if (error)
                *error = missing;
            return nullptr;
        }
        QVariant readOnly;
        // A failed privilege query leaves the book writable; only a clear answer that INSERT on
        // booking is refused makes it read-only.
        if (db->scalar(QStringLiteral("SELECT NOT has_table_privilege('booking', 'INSERT')"), {}, &readOnly) &&
            readOnly.toBool()) {
            db->m_readOnly = true;
            notes << QCoreApplication::translate("Database", "%1: it can be looked at, but nothing can be saved in %2.")
                         .arg(readOnlyMessage(), displayName(path));
        }
        // Holds a desk left behind are gone after their expiry; a book this program may not write
        // keeps them (every read treats them as free anyway).
        QString tidy;
        if (!db->isReadOnly() && !BookingHolds::tidyAtOpen(*db, &tidy))
            notes << QCoreApplication::translate("Database", "The expired holds could not be removed: %1").arg(tidy);
        if (!SchemaUpgrade::ruleBreaches(*db, &notes, error))
            return nullptr;
        if (warnings)
            *warnings = notes;
        return db;
    }
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile()) {
        if (error)
            *error = QCoreApplication::translate("Database", "The file does not exist.");
        return nullptr;
    }
    std::unique_ptr<Database> db = connect(path, false, error);
    if (!db || !db->checkTables(error))
        return nullptr;
    // A damaged file is refused at the door, unless the caller checks it later.
    if (checks == Checks::AtOpen) {
        QString damage, failure;
        // When the file was busy, damage stays empty and the failure text is given instead.
        if (damagedPages(*db, &damage, &failure, nullptr)) {
            if (error)
                *error = damage.isEmpty() ? failure : damage;
            return nullptr;
        }
    }
    // SQLite opens a write-protected file for reading only; a folder that cannot be written
    // holds no rollback journal, so nothing could be saved there either.
    db->m_readOnly = db->m_engine->openedReadOnly() || !QFileInfo(info.absolutePath()).isWritable();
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
    db->m_engine->tune();
    if (!NameKeys::keep(*db, error))
        return nullptr;
    // Skipped when a reason is already set, as admitVersion has then put its own note in already.
    if (db->m_readOnly && db->m_readOnlyReason.isEmpty())
        notes << QCoreApplication::translate("Database", "%1: it can be looked at, but nothing can be saved in %2.")
                     .arg(readOnlyMessage(), QDir::toNativeSeparators(info.absoluteFilePath()));
    QString detail;
    // Holds that a desk left behind when it stopped in the middle of a booking go at open.
    if (!BookingHolds::tidyAtOpen(*db, &detail))
        notes << QCoreApplication::translate("Database", "The expired holds could not be removed: %1").arg(detail);
    // Cleared so that a text left by tidyAtOpen is not taken as the rule check's error.
    detail.clear();
    if (checks == Checks::AtOpen && !SchemaUpgrade::ruleBreaches(*db, &notes, &detail)) {
        if (error)
            *error = detail;
        return nullptr;
    }
    if (warnings)
        *warnings = notes;
    return db;
}

// Checks that a file could serve as a restored book: it must exist, hold the tables and be no
// newer than the program; its columns are checked only at the current version, as an older file
// gains them at open.
bool Database::checkBookFile(const QString& path, QString* error) {
    if (!QFileInfo(path).isFile()) {
        if (error)
            *error = QCoreApplication::translate("Database", "The file does not exist.");
        return false;
    }
    std::unique_ptr<Database> db = connect(path, false, error);
    if (!db || !db->checkTables(error))
        return false;
    int version = 0;
    if (!SchemaUpgrade::readVersion(*db, &version, error))
        return false;
    if (version > SchemaUpgrade::currentVersion()) {
        // It would open for reading only: as a restored book it could take no booking.
        if (error)
            *error = SchemaUpgrade::newerBookMessage(version);
        return false;
    }
    // An older book gains its missing columns from the upgrade at open.
    if (version == SchemaUpgrade::currentVersion()) {
        const QString missing = Schema::missingColumn(*db);
        if (!missing.isEmpty()) {
            if (error)
                *error = missing;
            return false;
        }
    }
    return true;
}

std::unique_ptr<Database> Database::create(const QString& path, QString* error) {
    if (isServerAddress(path)) {
        std::unique_ptr<Database> db = connect(path, true, error);
        if (!db)
            return nullptr;
        // Refused when any of the five tables, in any letter case, already exists in the current
        // schema, so that create never writes into an existing book.
        QVariant present;
        if (!db->scalar(QStringLiteral("SELECT count(*) FROM information_schema.tables WHERE table_schema ="
                                       " current_schema() AND lower(table_name) IN ('booking', 'bookingslip',"
                                       " 'customer', 'slip', 'settings')"),
                        {}, &present, error))
            return nullptr;
        if (present.toLongLong() > 0) {
            if (error)
                *error = QCoreApplication::translate("Database", "The database already holds the program's tables.");
            return nullptr;
        }
        // The tables and the version row go in one transaction; a failed statement returns before
        // the commit.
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
            *error = QCoreApplication::translate("Database", "The file already exists.");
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
    // Tuning and the keys come after the commit, outside the transaction, in the same order as in
    // open.
    db->m_engine->tune();
    if (!NameKeys::keep(*db, error))
        return nullptr;
    return db;
}

bool Database::listen(const QString& channel) {
    return m_engine->listen(channel);
}

void Database::unlisten(const QString& channel) {
    m_engine->unlisten(channel);
}

QSqlDatabase Database::connection() const {
    return m_engine->connection();
}

// A failed statement on a gone connection is run once more after a reconnect, but only outside a
// transaction: inside one the server has already undone the work, so a rerun would leave half a
// command. Otherwise the returned Query carries the failure and the listener is told.
Query Database::query(const QString& sql, const QVariantList& values) const {
    QString lost;
    if (!usable(&lost))
        return Query(QSqlQuery(connection()), false, lost, m_engine->describer());
    {
        Query first = runQuery(sql, values);
        if (first.ok() || !lostConnection(&lost))
            return first;
    }
    if (m_depth == 0 && tryReconnect(&lost)) {
        Query again = runQuery(sql, values);
        if (again.ok() || !lostConnection(&lost))
            return again;
    }
    tellLost();
    return Query(QSqlQuery(connection()), false, lost, m_engine->describer());
}

// Statements are kept by their SQL text and reused with new bound values; a statement from take is
// marked in use here. When the text is kept but take gives nothing back, the statement runs as a
// one-off query and the kept one stays in place. A statement that fails to prepare or bind is
// never kept.
Query Database::runQuery(const QString& sql, const QVariantList& values) const {
    const Query::Describe describe = m_engine->describer();
    if (std::shared_ptr<Query::KeptStatement> kept = m_kept.take(sql)) {
        for (int i = 0; i < values.size(); ++i)
            kept->query.bindValue(i, values.at(i));
        const bool ok = kept->query.exec();
        kept->inUse = true;
        const QString error = ok ? QString() : describe(kept->query.lastError());
        return Query(std::move(kept), ok, error, describe);
    }
    QSqlQuery q(connection());
    const bool ok = DatabaseEngine::prepareAndBind(q, sql, values);
    if (!ok || m_kept.contains(sql)) {
        const QString error = ok ? QString() : describe(q.lastError());
        return Query(std::move(q), ok, error, describe);
    }
    auto kept = std::make_shared<Query::KeptStatement>();
    kept->query = std::move(q);
    kept->inUse = true;
    m_kept.keep(sql, kept);
    return Query(std::move(kept), true, QString(), describe);
}

QString Database::connectionLostMessage() {
    return QCoreApplication::translate("Database",
                                       "The connection to the server was lost. The program connects again by itself "
                                       "as soon as the server answers; what you typed stays as it is.");
}

// Only the first detection of a loss resets the wait to none (an expired deadline, so the next
// usable call tries at once), clears the kept statements and drops the engine's connection; later
// detections only report it.
bool Database::lostConnection(QString* error) const {
    if (!m_engine->connectionGone())
        return false;
    if (error)
        *error = connectionLostMessage();
    if (m_depth > 0)
        m_failed = true; // the server has undone the transaction's work
    if (!m_lost) {
        m_lost = true;
        m_reconnectWaitMs = 0;
        m_nextTry = QDeadlineTimer(0);
        // The kept statements were prepared on the gone connection.
        m_kept.clear();
        m_engine->dropConnection();
    }
    return true;
}

// While lost, a reconnect is tried only outside a transaction and once the wait has run out;
// inside a transaction the work is marked failed.
bool Database::usable(QString* error) const {
    if (!m_lost)
        return true;
    if (m_depth == 0 && m_nextTry.hasExpired() && tryReconnect(error))
        return true;
    if (error)
        *error = connectionLostMessage();
    if (m_depth > 0)
        m_failed = true;
    tellLost();
    return false;
}

bool Database::tryReconnect(QString* error) const {
    m_kept.clear();
    if (m_engine->reconnect(nullptr)) {
        m_lost = false;
        m_reconnectWaitMs = 0;
        m_lostTold = false;
        // Told even when the loss was not: notices may have been missed meanwhile.
        if (m_connectionListener)
            m_connectionListener(false);
        return true;
    }
    // The wait doubles from one second on each failed try: 1000, 2000, 4000 ms and so on, up to
    // kLongestReconnectWaitMs.
    m_reconnectWaitMs = m_reconnectWaitMs == 0 ? 1000 : std::min(2 * m_reconnectWaitMs, kLongestReconnectWaitMs);
    m_nextTry = QDeadlineTimer(m_reconnectWaitMs);
    if (error)
        *error = connectionLostMessage();
    return false;
}

// m_lostTold makes the listener hear of each loss once; tryReconnect resets it.
void Database::tellLost() const {
    if (m_lost && !std::exchange(m_lostTold, true) && m_connectionListener)
        m_connectionListener(true);
}

bool Database::reconnect(QString* error) {
    if (!m_lost)
        return true;
    if (m_depth > 0) {
        if (error)
            *error = connectionLostMessage();
        return false;
    }
    return tryReconnect(error);
}

// 0 while connected; while lost, the milliseconds until usable may try again, never below 0.
int Database::reconnectDueInMs() const {
    return m_lost ? int(std::max<qint64>(0, m_nextTry.remainingTime())) : 0;
}

void Database::setConnectionListener(std::function<void(bool lost)> listener) {
    m_connectionListener = std::move(listener);
}

// Unlike query, a failed write is not run again after a reconnect; the failure marks an open
// transaction failed, and a gone connection is recorded and reported.
bool Database::exec(const QString& sql, const QVariantList& values, QString* error) {
    if (refuseWrite(error) || !usable(error))
        return false;
    if (m_engine->exec(sql, values, error))
        return true;
    if (m_depth > 0)
        m_failed = true;
    if (lostConnection(error))
        tellLost();
    return false;
}

// Only the first column of the first row; *value is null when there is no row or the query failed.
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

// The error text is dropped: a failure and an empty result both give a null value.
QVariant Database::scalar(const QString& sql, const QVariantList& values) const {
    QVariant value;
    scalar(sql, values, &value);
    return value;
}

// Fails over like query: at depth 0 a lost connection is made again and the whole read runs again.
bool Database::forEachRow(const QString& sql, const QVariantList& values,
                          const std::function<void(const RowView&)>& row, QString* error) const {
    if (!usable(error))
        return false;
    if (m_engine->forEachRow(sql, values, row, error))
        return true;
    if (m_depth > 0 && m_engine->readFailureEndsTransaction())
        m_failed = true; // the engine has ended the transaction's work
    if (!lostConnection(error))
        return false;
    // The server hands the rows over only once it has sent them all: none has reached `row` yet.
    if (m_depth == 0 && tryReconnect(error)) {
        if (m_engine->forEachRow(sql, values, row, error))
            return true;
        if (!lostConnection(error))
            return false;
    }
    tellLost();
    return false;
}

// The list is emptied on failure, so a caller never sees part of a result.
bool Database::readIds(const QString& sql, const QVariantList& values, QList<qint64>* ids, QString* error) const {
    ids->clear();
    const bool ok = forEachRow(
        sql, values, [ids](const RowView& r) { ids->append(r.int64(0)); }, error);
    if (!ok)
        ids->clear();
    return ok;
}

// Table and column names go into the statement text; only the values are bound. With no columns
// the row takes every default. A refusal comes before the statement is built.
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
    if (!usable(error))
        return false;
    if (m_engine->insert(sql, values, newId, error))
        return true;
    if (m_depth > 0)
        m_failed = true;
    if (lostConnection(error))
        tellLost();
    return false;
}

// A nested begin only counts up; m_failed is reset only when an outermost begin runs, so a failure
// at any depth reaches the outermost commit.
bool Database::begin(QString* error) {
    if (m_depth > 0) {
        ++m_depth;
        return true;
    }
    m_failed = false;
    if (m_readOnly) {
        if (error)
            *error = m_readOnlyReason.isEmpty() ? readOnlyMessage() : m_readOnlyReason;
        return false;
    }
    if (!usable(error))
        return false;
    QString message;
    bool started = startTransaction(&message);
    // Nothing of the transaction has run yet: a connection found gone at its start is made again
    // and the transaction begins there.
    if (!started && lostConnection(&message)) {
        started = tryReconnect(&message) && startTransaction(&message);
        if (!started) {
            lostConnection(&message);
            tellLost();
        }
    }
    if (!started) {
        if (error)
            *error = message;
        return false;
    }
    m_depth = 1;
    return true;
}

// Runs the engine's own begin statement on a fresh QSqlQuery, not through the kept statements;
// *error must not be null.
bool Database::startTransaction(QString* error) {
    QSqlQuery q(connection());
    if (q.exec(m_engine->beginStatement()))
        return true;
    *error = m_engine->describe(q.lastError());
    return false;
}

// Trace: begin, begin, a failed exec, then commit (depth 2 to 1, returns true), then commit (depth
// 1 to 0), which rolls back and returns false with "A statement of the transaction failed." unless
// *error already held text. A commit without a begin returns false and sets no error.
bool Database::commit(QString* error) {
    if (m_depth == 0)
        return false;
    if (--m_depth > 0)
        return true;
    QSqlDatabase db = connection();
    if (m_failed) {
        // A statement of this transaction failed: none of it may stay. (A server that lost the
        // connection has undone it already.)
        if (!m_lost)
            db.rollback();
        if (error && error->isEmpty())
            *error = QCoreApplication::translate("Database", "A statement of the transaction failed.");
        return false;
    }
    if (!db.commit()) {
        QString message = m_engine->describe(db.lastError());
        // On a gone connection no rollback is sent; the loss is reported to the listener instead.
        if (lostConnection(&message)) {
            tellLost();
        } else {
            // SQLite may already have rolled the whole transaction back by itself; a failing
            // rollback then only means there is nothing left to undo.
            db.rollback();
        }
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
    if (!m_lost)
        connection().rollback();
}

// Goes through exec, so a read-only book refuses it, and its result is not looked at.
void Database::analyze() {
    exec(QStringLiteral("ANALYZE"));
}

QString Database::containsText(const QString& column) const {
    return m_engine->containsText(column);
}

// Example: {("a > 0", 0), ("b", 3)} gives "(coalesce(CAST((a > 0) AS INTEGER), 0) * 1 +
// coalesce(CAST((b) AS INTEGER), 0) * 8)": each condition adds its bit when true, and a NULL
// condition counts as 0.
QString Database::flags(const QList<QPair<QString, int>>& bits) {
    QStringList terms;
    for (const auto& [condition, bit] : bits)
        terms << QStringLiteral("coalesce(CAST((%1) AS INTEGER), 0) * %2").arg(condition).arg(qint64(1) << bit);
    return QLatin1Char('(') + terms.join(QStringLiteral(" + ")) + QLatin1Char(')');
}

QString Database::daysBetween(const QString& fromColumn, const QString& toColumn) const {
    return m_engine->daysBetween(fromColumn, toColumn);
}
