#pragma once

#include "support/TestEnv.h"

#include <QByteArray>
#include <QDate>
#include <QString>

// The small marina every export test reads (today is kToday):
// - Ann O'Brien: no phone or address (nulls), recorded at midnight; one booking on two slips
//   through today with a note of two lines and a card number;
// - Bob "Skip", Jr (a quote and a comma in the name), yacht club member, boat "Sea, Breeze";
//   a booking last year and one that leaves this morning;
// - Zoë Ångström: an empty e-mail address; a booking that arrives this afternoon;
// - a booking whose customer is gone (id 999), through today.
namespace ExportFixture {
const QDate kToday(2026, 6, 15);

void fill(TestEnv& env);

QByteArray customersFile();
QByteArray reservationsFile();
QByteArray todaysReservationsFile();

QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);
} // namespace ExportFixture
