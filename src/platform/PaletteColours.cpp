/*
 * Reads the program's colours from the application palette on each call, so a palette change shows
 * at the next paint.
 */
#include "platform/PaletteColours.h"

#include <QGuiApplication>

namespace PaletteColours {

QPalette current() {
    return QGuiApplication::palette();
}

bool isDark(const QPalette& palette) {
    // Lightness runs from 0 to 255, so 128 is the first value counted as light.
    return palette.color(QPalette::Window).lightness() < 128;
}

QColor free(const QPalette& palette) {
    return palette.color(QPalette::Active, QPalette::Base);
}

QColor text(const QPalette& palette) {
    return palette.color(QPalette::Active, QPalette::Text);
}

QColor booked(const QPalette& palette) {
    return isDark(palette) ? QColor(0xd4, 0xb0, 0x00) : QColor(0xff, 0xff, 0x00);
}

} // namespace PaletteColours
