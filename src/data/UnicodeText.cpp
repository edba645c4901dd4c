#include "data/UnicodeText.h"

#include <QList>
#include <QVarLengthArray>

#include <sqlite3.h>

namespace {
bool isAscii(QByteArrayView text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// For ASCII both keys below are the lower-case text, so comparing it byte by byte gives the same
// order as the full path.
int compareAscii(QByteArrayView a, QByteArrayView b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char x = lowerAscii(a[i]);
        const char y = lowerAscii(b[i]);
        if (x != y)
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y) ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

QString folded(const QString& text) {
    return text.normalized(QString::NormalizationForm_C).toCaseFolded();
}

QString withoutAccents(const QString& text) {
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString base;
    base.reserve(decomposed.size());
    for (QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            base.append(c);
    return base.toCaseFolded();
}

int sign(int value) {
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

int collate(void*, int aSize, const void* a, int bSize, const void* b) {
    return UnicodeText::compare(QByteArrayView(static_cast<const char*>(a), aSize),
                                QByteArrayView(static_cast<const char*>(b), bSize));
}

QString argText(sqlite3_value* value) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return text ? QString::fromUtf8(text, sqlite3_value_bytes(value)) : QString();
}

// One element of a LIKE pattern.
struct Token {
    enum Kind { Literal, One, Any } kind;
    char32_t c;
};

// Pattern p against text t, both already folded; esc 0 for none. Greedy matching that returns to
// the last % on a mismatch: linear in the text for each %, with no recursion however long the
// pattern.
template <typename Seq> bool matchFolded(const Seq& p, const Seq& t, char32_t esc) {
    QVarLengthArray<Token, 64> tokens;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const char32_t c = char32_t(p[i]);
        if (esc != 0 && c == esc && i + 1 < p.size())
            tokens.append({Token::Literal, char32_t(p[++i])});
        else if (c == U'%')
            tokens.append({Token::Any, c});
        else if (c == U'_')
            tokens.append({Token::One, c});
        else
            tokens.append({Token::Literal, c});
    }
    qsizetype ti = 0, pi = 0, star = -1, resume = 0;
    while (ti < t.size()) {
        if (pi < tokens.size() && tokens[pi].kind != Token::Any &&
            (tokens[pi].kind == Token::One || tokens[pi].c == char32_t(t[ti]))) {
            ++pi;
            ++ti;
        } else if (pi < tokens.size() && tokens[pi].kind == Token::Any) {
            star = pi++;
            resume = ti;
        } else if (star >= 0) {
            pi = star + 1;
            ti = ++resume;
        } else {
            return false;
        }
    }
    while (pi < tokens.size() && tokens[pi].kind == Token::Any)
        ++pi;
    return pi == tokens.size();
}

// The common case of names typed in plain ASCII, without building any text.
QByteArray lowerAsciiCopy(QByteArrayView text) {
    QByteArray lower(text.data(), text.size());
    for (char& c : lower)
        c = lowerAscii(c);
    return lower;
}

void likeFunction(sqlite3_context* context, int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i) {
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) {
            sqlite3_result_null(context);
            return;
        }
    }
    QChar escape;
    if (argc == 3) {
        const QString e = argText(argv[2]);
        if (e.size() != 1) {
            sqlite3_result_error(context, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = e.at(0);
    }
    const auto bytes = [](sqlite3_value* v) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
        return QByteArrayView(text, text ? sqlite3_value_bytes(v) : 0);
    };
    const QByteArrayView pattern = bytes(argv[0]);
    const QByteArrayView text = bytes(argv[1]);
    bool match;
    if (isAscii(pattern) && isAscii(text) && escape.unicode() < 0x80)
        match =
            matchFolded(lowerAsciiCopy(pattern), lowerAsciiCopy(text), char32_t(lowerAscii(char(escape.unicode()))));
    else
        match = UnicodeText::like(QString::fromUtf8(pattern), QString::fromUtf8(text), escape);
    sqlite3_result_int(context, match ? 1 : 0);
}
void nameKeyFunction(sqlite3_context* context, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const QByteArray key = UnicodeText::nameKey(argText(argv[0])).toUtf8();
    sqlite3_result_text(context, key.constData(), int(key.size()), SQLITE_TRANSIENT);
}
} // namespace

namespace UnicodeText {
int compare(QByteArrayView a, QByteArrayView b) {
    if (isAscii(a) && isAscii(b))
        return compareAscii(a, b);
    const QString x = QString::fromUtf8(a);
    const QString y = QString::fromUtf8(b);
    const int primary = withoutAccents(x).compare(withoutAccents(y));
    if (primary != 0)
        return sign(primary);
    return sign(folded(x).compare(folded(y)));
}

bool like(const QString& pattern, const QString& text, QChar escape) {
    // Code points, not UTF-16 units, so "_" stands for one letter outside the basic plane too.
    const char32_t esc = escape.isNull() ? 0 : folded(QString(escape)).toUcs4().value(0);
    return matchFolded(folded(pattern).toUcs4(), folded(text).toUcs4(), esc);
}

QString nameKey(const QString& name) {
    if (name.isEmpty())
        return name;
    return withoutAccents(name) + QChar(1) + folded(name);
}

bool install(sqlite3* db, QString* error) {
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    int rc = sqlite3_create_collation(db, kCollation, SQLITE_UTF8, nullptr, collate);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(db, "bw_name_key", 1, flags, nullptr, nameKeyFunction, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(db, "like", 2, flags, nullptr, likeFunction, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(db, "like", 3, flags, nullptr, likeFunction, nullptr, nullptr);
    if (rc != SQLITE_OK && error)
        *error = QString::fromUtf8(sqlite3_errmsg(db));
    return rc == SQLITE_OK;
}
} // namespace UnicodeText
