#pragma once

#include <QString>

struct sqlite3;

// Letter case for every alphabet, not only A to Z: the collation the customer names are ordered
// and indexed by, and the LIKE every search uses, installed on each connection.
//
// The collation orders by the name folded to lower case with its accents set aside, then by the
// folded name with its accents, so "Émile" sorts among the E's and "RENÉE" equals "Renée". It is
// a pure function of the two texts (no locale), as an index built with it must stay in order on
// every machine. Names of plain ASCII take a short path with the same order.
namespace UnicodeText {
constexpr const char* kCollation = "unicode_nocase";

// Registers the collation, bw_name_key(X) and bw_name_contains(KEY, TEXT) (see
// CustomerSearch), and replaces like(X, Y) and like(X, Y, E) on this
// connection. The collation is only for files written before the name keys (format version 4).
bool install(sqlite3* db, QString* error = nullptr);

// A name's sort key: compared byte by byte (as UTF-8) the keys are in the collation's order. The
// name folded without its accents, a separator that sorts before every letter, then the name
// folded with them. Empty for an empty name; the SQL function gives NULL for NULL.
QString nameKey(const QString& name);

// The half of a name's key that is the name folded (empty for an empty key).
QByteArrayView foldedPart(QByteArrayView key);

// The collation's order: negative, zero or positive.
int compare(QByteArrayView a, QByteArrayView b);
// LIKE with % and _ (and an optional escape character), letter case folded by Unicode.
bool like(const QString& pattern, const QString& text, QChar escape = QChar());
} // namespace UnicodeText
