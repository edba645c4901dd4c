#include "web/BookingPageGenerator.h"

#include "web/BookingPageWriter.h"
#include "web/WebBookingSettingsStore.h"

namespace BookingPageGenerator {

Result Generate(Database& db, const QString& path, int firstYear, QString* error) {
    WebBookingSettings settings;
    switch (WebBookingSettingsStore::read(db, &settings, error)) {
    case WebBookingSettingsStore::ReadResult::NoRow:
        return Result::NoSettingsRow;
    case WebBookingSettingsStore::ReadResult::Failed:
        return Result::ReadFailed;
    case WebBookingSettingsStore::ReadResult::Read:
        break;
    }
    return BookingPageWriter::save(path, settings, firstYear, error) ? Result::Written : Result::WriteFailed;
}

} // namespace BookingPageGenerator
