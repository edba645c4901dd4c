#include "web/BookingPageGenerator.h"

#include "web/BookingPageWriter.h"
#include "web/FormAddress.h"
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
    // The wizard refuses such an address; one written into the book some other way is refused here.
    // An empty one (the wizard asks before it keeps it) posts the form back to the page itself.
    if (settings.providerIndex == WebBookingSettings::CustomProvider && !settings.customAddress.isEmpty() &&
        !FormAddress::acceptable(settings.customAddress, error))
        return Result::AddressRefused;
    return BookingPageWriter::save(path, settings, firstYear, error) ? Result::Written : Result::WriteFailed;
}

} // namespace BookingPageGenerator
