#pragma once

#include <QColor>
#include <QPalette>

// The colours the program paints with itself, taken from the desktop's palette so that a dark
// theme gives dark cells, charts and panels. The booked cells keep their yellow: pure yellow on a
// light palette, a deeper gold that does not glare on a dark one, always with dark text.
namespace PaletteColours {
// The palette in use: the application's (the one a desktop theme or a test sets).
QPalette current();
// Whether the palette's windows are dark (their lightness below the middle).
bool isDark(const QPalette& palette = current());
// The background of a free cell or an ordinary row: the palette's base.
QColor free(const QPalette& palette = current());
// The ordinary text on it.
QColor text(const QPalette& palette = current());
// The yellow of a booked cell.
QColor booked(const QPalette& palette = current());
} // namespace PaletteColours
