#pragma once

#include <QString>

// The forms in which the windows show dates and times, in the user's regional formats and the
// program's language. Every window takes them from here, so one screen never mixes two forms.
namespace ShownForms {
// The locale's short date with a four-digit year (4/11/2003, 11/04/2003).
QString shortDate();
// A time of day: "h:mm AP" ("2:00 PM") in English, the form the program's language uses elsewhere
// (24 hours, "14:00", in German and French).
QString timeOfDay();
} // namespace ShownForms
