#pragma once

#include "boats/BoatStore.h"

#include <QList>
#include <QString>

class QIODevice;

// The list of boats whose insurance runs out, as a CSV file in the form of the program's other
// exports: a header line of English names, each value between double quotes, dates in the short
// date form of the user's regional settings, typed text in the spreadsheet-safe form.
namespace InsuranceDueCsv {
bool write(QIODevice& out, const QList<BoatStore::InsuranceDue>& due, QString* error = nullptr);
} // namespace InsuranceDueCsv
