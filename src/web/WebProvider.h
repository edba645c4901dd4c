#pragma once

#include <QLatin1StringView>

// The form-to-email services the booking page can post to.
namespace WebProvider {
// The default service's form handler. A plain web address: the service takes the form as posted.
inline constexpr QLatin1StringView DefaultFormAddress{"http://www.response-o-matic.com/cgi-bin/rom.pl"};
// The provider list of the settings wizard, in provider index order.
inline constexpr QLatin1StringView DefaultProviderName{"Response-o-Matic (default)"};
inline constexpr QLatin1StringView CustomProviderName{"Custom..."};
} // namespace WebProvider
