#pragma once

#include <QCoreApplication>
#include <QLatin1StringView>

// The form-to-email services the booking page can post to.
namespace WebProvider {
// The default service's form handler. A plain web address: the service takes the form as posted.
inline constexpr QLatin1StringView DefaultFormAddress{"http://www.response-o-matic.com/cgi-bin/rom.pl"};
// The provider list of the settings wizard, in provider index order.
// Translated where they are shown (context "WebProvider").
inline constexpr const char* DefaultProviderName = QT_TRANSLATE_NOOP("WebProvider", "Response-o-Matic (default)");
inline constexpr const char* CustomProviderName = QT_TRANSLATE_NOOP("WebProvider", "Custom...");
} // namespace WebProvider
