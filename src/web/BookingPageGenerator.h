#pragma once

#include <QString>

class Database;

// Makes the booking page from the web booking settings as stored at this moment.
namespace BookingPageGenerator {
enum class Result { Written, NoSettingsRow, ReadFailed, AddressRefused, WriteFailed };

// Reads the settings row and writes the page as the file at path, with year lists starting at
// firstYear. Without a settings row nothing is written and an existing file stays as it was; so
// too with a custom form address that FormAddress refuses (AddressRefused, *error says why).
Result Generate(Database& db, const QString& path, int firstYear, QString* error = nullptr);
} // namespace BookingPageGenerator
