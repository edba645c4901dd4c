#pragma once

#include "customers/CustomerRow.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariantList>

class Database;

// A statement of the customer grids with its bound values; empty when there is nothing to run.
struct CustomerStatement {
    QString sql;
    QVariantList values;
    bool isEmpty() const { return sql.isEmpty(); }
};

// The statements behind the customer grids (the customer list, Find Customer and the booking
// wizard's picker) and the reading of their rows. Typed search text only ever reaches a statement
// as a bound value, so a name like O'Neil is searched like any other and no text can change the
// statement.
//
// A grid is filled in two steps: the statements below give the ids of the customers in the
// grid's order (answered from the name index for the whole list), and readLines gives the
// texts of the lines the operator actually sees. A customer file of 50,000 names lists at once
// that way, where reading every column of every customer took a fifth of a second.
namespace CustomerSearch {
// The most characters a text field of the customer form holds; longer search text is cut to it.
constexpr int kSearchLength = 255;

struct Criterion {
    QString column; // a column of customer
    QString text;   // as typed; empty text is no criterion
};

// Every customer, by last name and first name.
CustomerStatement listStatement();
// The customers in whose column any criterion's text occurs (criteria joined by OR); empty when
// no criterion holds text. A lone space is a criterion like any other text.
CustomerStatement findStatement(const Database& db, const QList<Criterion>& criteria);
// The booking wizard's picker: either name contains its text; every customer when both are empty.
CustomerStatement pickerStatement(const Database& db, const QString& firstName, const QString& lastName);

// Runs one of the statements above: the customer ids in the grid's order. False with the
// engine's message when the statement failed.
bool readIds(Database& db, const CustomerStatement& statement, QList<qint64>* ids, QString* error = nullptr);
// The grid lines of these customers, by id. A customer that is gone has no line.
bool readLines(Database& db, const QList<qint64>& ids, QHash<qint64, CustomerRow>* lines, QString* error = nullptr);
} // namespace CustomerSearch
