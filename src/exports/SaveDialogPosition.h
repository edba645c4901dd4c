#pragma once

#include <QPoint>
#include <QSize>

// Where the save dialog's frame opens on the screen, by a position code laid out as a 3 by 3 grid
// read from the top left (1 top left, 2 top centre, ... 9 bottom right); any other code is the top
// left corner. Centred edges are halved with the fraction truncated toward zero, so a dialog larger
// than the screen gets negative edges.
class SaveDialogPosition {
public:
    static QPoint topLeft(int code, const QSize& screen, const QSize& dialog);
};
