#pragma once

#include "web/WebBookingSettings.h"

#include <QString>

class Database;

// Reads and writes the web booking settings in the settings row.
namespace WebBookingSettingsStore {
enum class ReadResult { Read, NoRow, Failed };

// Reads the first settings row. Null texts read as empty; a provider index that is null or not a
// whole number reads as WebBookingSettings::NoProvider, any other number as stored.
ReadResult read(Database& db, WebBookingSettings* settings, QString* error = nullptr);
// Writes the three settings into the row (there is only one) in one transaction.
bool store(Database& db, const WebBookingSettings& settings, QString* error = nullptr);
} // namespace WebBookingSettingsStore
