#pragma once

#include <QString>

// One line of a customer grid, as shown: the texts of the four columns and the customer's id,
// which the grid keeps beside the line as its row value.
struct CustomerRow {
    qint64 id = 0;
    QString name;     // first name, a space, last name
    QString address;  // address line 1, then ", " and line 2 when line 2 holds text
    QString postcode; // empty when null
    QString phone;    // empty when null
};
