#pragma once

#include <QRect>

class QWidget;

// Keeps a window on the screen: a window that would come out larger than the screen's work area
// (larger fonts, a small screen) is made smaller, down to what its contents need, and moved inside.
namespace ScreenFit {
// Fits the window into the given area (the work area of a screen) and centres it there.
void keepInside(QWidget* window, const QRect& area);
// The same for the work area of the window's screen, or of the primary screen.
void keepOnScreen(QWidget* window);
} // namespace ScreenFit
