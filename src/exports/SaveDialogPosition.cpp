/*
 * Places a dialog by a grid code: code minus one gives the column (remainder by 3) and the row
 * (quotient), each at the screen's start, centre or far end; code 6 is column 2, row 1.
 */
#include "exports/SaveDialogPosition.h"

QPoint SaveDialogPosition::topLeft(int code, const QSize& screen, const QSize& dialog) {
    if (code < 1 || code > 9)
        return {0, 0};
    const int column = (code - 1) % 3;
    const int row = (code - 1) / 3;
    const auto edge = [](int place, int screenSize, int dialogSize) {
        switch (place) {
        case 1:
            return (screenSize - dialogSize) / 2; // C++ division truncates toward zero
        case 2:
            return screenSize - dialogSize;
        default:
            return 0;
        }
    };
    return {edge(column, screen.width(), dialog.width()), edge(row, screen.height(), dialog.height())};
}
