#include "data/ServerEngine.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUrlQuery>

#include <libpq-fe.h>

#include <algorithm>
#include <charconv>

#include <cstdlib>

namespace {
// The client library's connection options an address may carry after its "?": how to reach the
// server and how to talk to it, but never who logs in, to which database, or with what password.
const QSet<QString>& allowedOptions() {
    static const QSet<QString> names{"host",
                                     "hostaddr",
                                     "connect_timeout",
                                     "application_name",
                                     "keepalives",
                                     "keepalives_idle",
                                     "keepalives_interval",
                                     "keepalives_count",
                                     "tcp_user_timeout",
                                     "sslmode",
                                     "sslcompression",
                                     "sslcert",
                                     "sslkey",
                                     "sslrootcert",
                                     "sslcrl",
                                     "sslcrldir",
                                     "sslsni",
                                     "requirepeer",
                                     "ssl_min_protocol_version",
                                     "ssl_max_protocol_version",
                                     "gssencmode",
                                     "krbsrvname",
                                     "gsslib",
                                     "target_session_attrs",
                                     "channel_binding",
                                     "passfile",
                                     "options"};
    return names;
}

// The server's error classes the operator is told in words (SQLSTATE codes).
QString serverMessage(const QString& state) {
    if (state == QLatin1String("23P01"))
        return Database::doubleBookingMessage();
    if (state == QLatin1String("23503"))
        return QStringLiteral("FOREIGN KEY constraint failed"); // as SQLite says it
    // A lock not granted within the wait, a deadlock, or a transaction the server had to cancel
    // because another desk's changed the same rows.
    if (state == QLatin1String("55P03") || state == QLatin1String("40P01") || state == QLatin1String("40001"))
        return DatabaseEngine::busyMessage();
    return {};
}

QString describeFailure(const QSqlError& e) {
    const QString said = serverMessage(e.nativeErrorCode());
    return said.isEmpty() ? DatabaseEngine::engineText(e) : said;
}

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
    Kind kind(int column) const override {
        if (PQgetisnull(m_result, m_row, column))
            return Kind::Null;
        switch (PQftype(m_result, column)) {
        case 20: // int8, int2, int4
        case 21:
        case 23:
            return Kind::Integer;
        case 700: // float4, float8
        case 701:
            return Kind::Real;
        case 17: // bytea
            return Kind::Other;
        default:
            return Kind::Text;
        }
    }
    // The server writes doubles in their shortest exact form; read whatever the process's locale.
    double real(int column) const override {
        const char* text = PQgetvalue(m_result, m_row, column);
        double value = 0;
        std::from_chars(text, text + PQgetlength(m_result, m_row, column), value);
        return value;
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
    const QString state = QString::fromLatin1(PQresultErrorField(result, PG_DIAG_SQLSTATE));
    // Two desks that give one slip to two bookings at the same moment may each wait for the other
    // while the server checks the stays; it then ends one of them as a deadlock. That desk lost the
    // slip to the other, exactly as if it had come second.
    if (state == QLatin1String("40P01") &&
        QString::fromUtf8(PQresultErrorField(result, PG_DIAG_CONTEXT)).contains(QLatin1String("exclusion constraint")))
        return Database::doubleBookingMessage();
    const QString said = serverMessage(state);
    if (!said.isEmpty())
        return said;
    const QString text = QString::fromUtf8(PQresultErrorMessage(result)).trimmed();
    return text.isEmpty() ? QString::fromUtf8(PQerrorMessage(conn)).trimmed() : text;
}

// Kept server statements are named; beyond this many a statement runs unnamed (its text is one
// of the id lists whose length varies).
constexpr int kServerStatementLimit = 64;
} // namespace

ServerEngine::ServerEngine(QString connectionName) : DatabaseEngine(std::move(connectionName)) {}

Query::Describe ServerEngine::describer() const {
    return describeFailure;
}

bool ServerEngine::setAddress(QSqlDatabase& db, const QString& address, QString* error) {
    // The client library reads the password from ~/.pgpass or PGPASSWORD; the settings file never
    // holds one, so an address that carries one, however written, is refused rather than kept in
    // the clear.
    const auto refuse = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const QUrl url(address);
    const QList<QPair<QString, QString>> items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    if (!url.isValid() || (url.host().isEmpty() && !QUrlQuery(url).hasQueryItem(QStringLiteral("host"))))
        return refuse(QCoreApplication::translate("ServerEngine",
                                                  "The address is not of the form postgresql://user@host/database."));
    QStringList parts{url.userName(QUrl::FullyDecoded), url.host(QUrl::FullyDecoded), url.path(QUrl::FullyDecoded)};
    for (const auto& [key, value] : items)
        parts << key << value;
    if (!url.password().isEmpty() || std::any_of(parts.cbegin(), parts.cend(), holdsPassword))
        return refuse(passwordMessage());
    db.setHostName(url.host());
    if (url.port() > 0)
        db.setPort(url.port());
    db.setUserName(url.userName(QUrl::FullyDecoded));
    db.setDatabaseName(url.path(QUrl::FullyDecoded).mid(1));
    // Qt's driver takes the options as one text that it joins to the connection string as it is:
    // each value goes quoted by the client library's rules, so that no space or quote in it can
    // start another keyword, and only the options below are passed on at all (the user, database
    // and host come from their own places in the address).
    QStringList options;
    for (const auto& [key, value] : items) {
        const QString name = key.trimmed().toLower();
        if (!allowedOptions().contains(name) || (name == QLatin1String("host") && !url.host().isEmpty()))
            return refuse(QCoreApplication::translate("ServerEngine", "The address names the option \"%1\", which the "
                                                                      "program does not pass to the server.")
                              .arg(key));
        // The driver turns every ";" into a space and a NUL would end the text early.
        if (std::any_of(value.cbegin(), value.cend(),
                        [](QChar c) { return c == u';' || c.category() == QChar::Other_Control; }))
            return refuse(QCoreApplication::translate("ServerEngine",
                                                      "The value of the option \"%1\" holds a character "
                                                      "the program cannot pass to the server.")
                              .arg(key));
        QString quoted = value;
        quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("\\'"));
        options << name + QLatin1String("='") + quoted + QLatin1Char('\'');
    }
    db.setConnectOptions(options.join(QLatin1Char(';')));
    return true;
}

QString ServerEngine::passwordMessage() {
    return QCoreApplication::translate("ServerEngine",
                                       "The address holds a password. Remove it from the settings and keep it in the "
                                       "file ~/.pgpass (or PGPASSWORD) instead.");
}

bool ServerEngine::holdsPassword(const QString& text) {
    // Decoded as often as it was encoded: a password is refused in every spelling that a tool
    // between the settings and the server could turn back into one.
    QString decoded = text;
    for (int round = 0; round < 8; ++round) {
        const QString next = QUrl::fromPercentEncoding(decoded.toUtf8());
        if (next == decoded)
            break;
        decoded = next;
    }
    return decoded.contains(QLatin1String("password"), Qt::CaseInsensitive);
}

QString ServerEngine::masked(const QString& text) {
    // What follows a "password=" (as the client library or an address writes it) up to the next
    // space, "&" or ";", or within its quotes.
    static const QRegularExpression pattern(QStringLiteral("(password\\s*(?:=|%3d)\\s*)('[^']*'?|[^\\s'&;]*)"),
                                            QRegularExpression::CaseInsensitiveOption);
    QString result = text;
    return result.replace(pattern, QStringLiteral("\\1***"));
}

bool ServerEngine::connect(const QString& address, bool, QString* error) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_name);
    if (!db.isValid()) {
        if (error)
            *error = QCoreApplication::translate("ServerEngine", "The PostgreSQL driver of Qt is not installed.");
        return false;
    }
    if (!setAddress(db, address, error))
        return false;
    if (!db.open()) {
        if (error)
            *error = masked(db.lastError().text().trimmed());
        return false;
    }
    return startSession(error);
}

bool ServerEngine::startSession(QString* error) {
    // Set for this program's connection: a write waits for another desk as long as a file's write
    // waits for another copy of the program.
    QSqlQuery settings(connection());
    if (!settings.exec(QStringLiteral("SET lock_timeout = %1").arg(Database::kBusyTimeoutMs))) {
        if (error)
            *error = describe(settings.lastError());
        return false;
    }
    return true;
}

bool ServerEngine::connectionGone() const {
    if (!connection().isOpen())
        return true;
    PGconn* conn = handle();
    return conn && PQstatus(conn) == CONNECTION_BAD;
}

void ServerEngine::dropConnection() {
    // The statements prepared on the gone connection went with it; closing also stops the
    // driver watching a socket that is closed.
    m_statements.clear();
    QSqlDatabase db = connection();
    if (db.isOpen())
        db.close();
}

bool ServerEngine::reconnect(QString* error) {
    dropConnection();
    QSqlDatabase db = connection();
    if (!db.open()) {
        if (error)
            *error = db.lastError().text().trimmed();
        return false;
    }
    if (!startSession(error)) {
        db.close();
        return false;
    }
    // The server forgot what the old connection listened to; the driver's notice signal, which
    // the change feed follows, is the same object as before.
    for (const QString& channel : std::as_const(m_channels)) {
        if (!db.driver()->subscribeToNotification(channel)) {
            if (error)
                *error = db.driver()->lastError().text().trimmed();
            db.close();
            return false;
        }
    }
    return true;
}

pg_conn* ServerEngine::handle() const {
    const QVariant handle = connection().driver()->handle();
    if (!handle.isValid() ||
        (qstrcmp(handle.typeName(), "PGconn*") != 0 && qstrcmp(handle.typeName(), "pg_conn*") != 0))
        return nullptr;
    return *static_cast<pg_conn* const*>(handle.constData());
}

QString ServerEngine::tableCatalogue() const {
    return QStringLiteral(
        "SELECT lower(table_name) FROM information_schema.tables WHERE table_schema = current_schema()");
}

QString ServerEngine::beginStatement() const {
    // The rows another desk writes at the same moment are kept apart by row locks and the
    // database's own rules; the transactions need no lock taken up front.
    return QStringLiteral("BEGIN");
}

bool ServerEngine::listen(const QString& channel) {
    QSqlDriver* driver = connection().driver();
    if (!driver ||
        (!driver->subscribedToNotifications().contains(channel) && !driver->subscribeToNotification(channel)))
        return false;
    if (!m_channels.contains(channel))
        m_channels << channel;
    return true;
}

void ServerEngine::unlisten(const QString& channel) {
    if (!m_channels.removeOne(channel))
        return;
    if (QSqlDriver* driver = connection().driver(); driver && driver->isOpen())
        driver->unsubscribeFromNotification(channel);
}

bool ServerEngine::exec(const QString& sql, const QVariantList& values, QString* error) {
    if (!handle())
        return DatabaseEngine::exec(sql, values, error);
    return write(sql, values, nullptr, error);
}

bool ServerEngine::insert(const QString& sql, const QVariantList& values, qint64* newId, QString* error) {
    if (!handle())
        return DatabaseEngine::insert(sql, values, newId, error);
    // The server gives the id of the new row only when asked for it.
    return write(sql + QStringLiteral(" RETURNING id"), values, newId, error);
}

bool ServerEngine::forEachRow(const QString& sql, const QVariantList& values,
                              const std::function<void(const RowView&)>& row, QString* error) const {
    PGconn* conn = handle();
    if (!conn)
        return DatabaseEngine::forEachRow(sql, values, row, error);
    QByteArray name = m_statements.value(sql);
    const auto fail = [&](const PGresult* result) {
        if (error)
            *error = serverFailure(conn, result);
        return false;
    };
    if (name.isEmpty() && m_statements.size() < kServerStatementLimit) {
        const QByteArray candidate = "bw_read_" + QByteArray::number(m_statements.size() + 1);
        PGresult* prepared = PQprepare(conn, candidate.constData(), numberedMarks(sql).constData(), 0, nullptr);
        const bool ok = PQresultStatus(prepared) == PGRES_COMMAND_OK;
        if (!ok) {
            fail(prepared);
            PQclear(prepared);
            return false;
        }
        PQclear(prepared);
        m_statements.insert(sql, candidate);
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
        return false;
    }
    lookForNotices();
    ServerRow current(result);
    const int rows = PQntuples(result);
    for (int i = 0; i < rows; ++i) {
        current.setRow(i);
        row(current);
        if (current.stopped())
            break;
    }
    PQclear(result);
    return true;
}

bool ServerEngine::write(const QString& sql, const QVariantList& values, qint64* returnedId, QString* error) {
    // Run unnamed, so that nothing of the statement stays behind on the server, even when it fails
    // and leaves the transaction unable to run another command until it is rolled back.
    PGconn* conn = handle();
    const ServerValues parameters(values);
    // Statements without values (the schema's) go as written: a "?" in them is no mark.
    const QByteArray text = values.isEmpty() ? sql.toUtf8() : numberedMarks(sql);
    PGresult* result = PQexecParams(conn, text.constData(), int(values.size()), nullptr,
                                    parameters.pointers.constData(), nullptr, nullptr, 0);
    const ExecStatusType status = PQresultStatus(result);
    const bool ok = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
    if (ok && returnedId)
        *returnedId = PQntuples(result) > 0 ? std::strtoll(PQgetvalue(result, 0, 0), nullptr, 10) : 0;
    if (!ok && error)
        *error = serverFailure(conn, result);
    PQclear(result);
    lookForNotices();
    return ok;
}

void ServerEngine::lookForNotices() const {
    // A call through the client library reads whatever the server sent with its answer, other
    // desks' notices included, past the driver, whose socket notifier will not fire for them: the
    // driver is asked to look.
    if (!m_channels.isEmpty())
        QMetaObject::invokeMethod(connection().driver(), "_q_handleNotification", Qt::QueuedConnection);
}

QString ServerEngine::containsText(const QString& column) const {
    // Folded by the Unicode rules of the ICU root locale; no character of the typed text is an
    // escape, as with SQLite's LIKE.
    // The pattern is a sub-select so that it is folded once per statement, not once per row.
    return QStringLiteral("lower(%1 COLLATE \"und-x-icu\") LIKE (SELECT '%' || lower(CAST(? AS TEXT) COLLATE"
                          " \"und-x-icu\") || '%') ESCAPE ''")
        .arg(column);
}

QString ServerEngine::daysBetween(const QString& fromColumn, const QString& toColumn) const {
    return QStringLiteral("(bw_days(%2) - bw_days(%1))").arg(fromColumn, toColumn);
}
