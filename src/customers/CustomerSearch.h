#pragma once

#include "customers/CustomerRow.h"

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
namespace CustomerSearch {
struct Criterion {
    QString column; // a column of customer
    QString text;   // as typed; empty text is no criterion
};

// Every customer, by last name and first name.
CustomerStatement listStatement();
// The customers in whose column any criterion's text occurs (criteria joined by OR); empty when
// no criterion holds text. A lone space is a criterion like any other text.
CustomerStatement findStatement(const QList<Criterion>& criteria);
// The booking wizard's picker: either name contains its text; every customer when both are empty.
CustomerStatement pickerStatement(const QString& firstName, const QString& lastName);

// Runs one of the statements above and builds the grid lines. False with the engine's message
// when the statement failed.
bool read(Database& db, const CustomerStatement& statement, QList<CustomerRow>* rows, QString* error = nullptr);
} // namespace CustomerSearch
