/*
 * Shrinks a window to fit a screen's work area, never below its minimum size hint, then centres
 * its frame there. When the frame is still larger than the area, its top-left corner is pulled
 * back inside.
 */
#include "platform/ui/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ScreenFit {

void keepInside(QWidget* window, const QRect& area) {
    if (!window || !area.isValid())
        return;
    // The frame the desktop adds around the window, as far as it is known yet.
    const QSize frame = window->frameGeometry().size() - window->geometry().size();
    // The room is the area minus the frame. For example, a 1000x800 area with a 10x40 frame leaves
    // 990x760. A larger minimum size hint wins, so the window may still overflow.
    const QSize room = (area.size() - frame).expandedTo(window->minimumSizeHint());
    window->resize(window->size().boundedTo(room));
    QRect placed(QPoint(0, 0), window->size() + frame);
    placed.moveCenter(area.center());
    // Only the top and left edges are clamped, so a window too large for the area keeps its title
    // bar visible and overflows to the bottom and right.
    if (placed.top() < area.top())
        placed.moveTop(area.top());
    if (placed.left() < area.left())
        placed.moveLeft(area.left());
    window->move(placed.topLeft());
}

void keepOnScreen(QWidget* window) {
    if (!window)
        return;
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen)
        keepInside(window, screen->availableGeometry());
}

} // namespace ScreenFit
