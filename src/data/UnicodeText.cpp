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
using Tokens = QVarLengthArray<Token, 64>;

// A pattern of `size` letters already folded, `at(i)` giving the i-th; esc 0 for none.
template <typename At> Tokens tokenize(qsizetype size, At at, char32_t esc) {
    Tokens tokens;
    for (qsizetype i = 0; i < size; ++i) {
        const char32_t c = at(i);
        if (esc != 0 && c == esc && i + 1 < size)
            tokens.append({Token::Literal, at(++i)});
        else if (c == U'%')
            tokens.append({Token::Any, c});
        else if (c == U'_')
            tokens.append({Token::One, c});
        else
            tokens.append({Token::Literal, c});
    }
    return tokens;
}

// The tokens against a folded text of `size` letters, `at(i)` giving the i-th. Greedy matching
// that returns to the last % on a mismatch: linear in the text for each %, with no recursion
// however long the pattern.
template <typename At> bool matchTokens(const Tokens& tokens, qsizetype size, At at) {
    qsizetype ti = 0, pi = 0, star = -1, resume = 0;
    while (ti < size) {
        if (pi < tokens.size() && tokens[pi].kind != Token::Any &&
            (tokens[pi].kind == Token::One || tokens[pi].c == at(ti))) {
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

Tokens tokenize(const QList<uint>& letters, char32_t esc) {
    return tokenize(
        letters.size(), [&letters](qsizetype i) { return char32_t(letters[i]); }, esc);
}

QByteArrayView bytesOf(sqlite3_value* v) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return QByteArrayView(text, text ? sqlite3_value_bytes(v) : 0);
}

// A folded text against the tokens: byte by byte when it is plain ASCII (the common case of
// names, and no text is built), else by code point.
bool matchesFolded(const Tokens& tokens, QByteArrayView text) {
    if (isAscii(text))
        return matchTokens(tokens, text.size(), [text](qsizetype i) { return char32_t(text[i]); });
    const QList<uint> letters = QString::fromUtf8(text).toUcs4();
    return matchTokens(tokens, letters.size(), [&letters](qsizetype i) { return char32_t(letters[i]); });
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
    const QByteArrayView pattern = bytesOf(argv[0]);
    const QByteArrayView text = bytesOf(argv[1]);
    bool match;
    if (isAscii(pattern) && isAscii(text) && escape.unicode() < 0x80) {
        // Plain ASCII on both sides: letter case folded on the fly, no copy of either.
        const auto lower = [](char c) { return char32_t(static_cast<unsigned char>(lowerAscii(c))); };
        const Tokens tokens = tokenize(
            pattern.size(), [pattern, lower](qsizetype i) { return lower(pattern[i]); }, lower(char(escape.unicode())));
        match = matchTokens(tokens, text.size(), [text, lower](qsizetype i) { return lower(text[i]); });
    } else {
        match = UnicodeText::like(QString::fromUtf8(pattern), QString::fromUtf8(text), escape);
    }
    sqlite3_result_int(context, match ? 1 : 0);
}

// bw_name_contains(key, text): whether a name holds the text as LIKE '%' || text || '%' finds it,
// read from the name's key alone (its half after the middle separator is the name folded as LIKE
// folds it), so a search of the names is answered from the name index. The pattern is folded
// once per statement.
void nameContainsFunction(sqlite3_context* context, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const QByteArrayView name = UnicodeText::foldedPart(bytesOf(argv[0]));
    if (const auto* kept = static_cast<const Tokens*>(sqlite3_get_auxdata(context, 1))) {
        sqlite3_result_int(context, matchesFolded(*kept, name) ? 1 : 0);
        return;
    }
    const Tokens tokens = tokenize(folded(QLatin1Char('%') + argText(argv[1]) + QLatin1Char('%')).toUcs4(), 0);
    sqlite3_result_int(context, matchesFolded(tokens, name) ? 1 : 0);
    sqlite3_set_auxdata(context, 1, new Tokens(tokens), [](void* kept) { delete static_cast<Tokens*>(kept); });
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
    const QList<uint> letters = folded(text).toUcs4();
    return matchTokens(tokenize(folded(pattern).toUcs4(), esc), letters.size(),
                       [&letters](qsizetype i) { return char32_t(letters[i]); });
}

QByteArrayView foldedPart(QByteArrayView key) {
    // A name holding the separator itself has it in both halves: the middle one divides them.
    const qsizetype separators = key.count('\x01');
    qsizetype seen = 0;
    for (qsizetype i = 0; i < key.size(); ++i)
        if (key[i] == '\x01' && ++seen == separators / 2 + 1)
            return key.sliced(i + 1);
    return {};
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
        rc = sqlite3_create_function(db, "bw_name_contains", 2, flags, nullptr, nameContainsFunction, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(db, "like", 2, flags, nullptr, likeFunction, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(db, "like", 3, flags, nullptr, likeFunction, nullptr, nullptr);
    if (rc != SQLITE_OK && error)
        *error = QString::fromUtf8(sqlite3_errmsg(db));
    return rc == SQLITE_OK;
}
} // namespace UnicodeText
