#include "ancillary/ui/PrintCommands.h"

#include "ancillary/ui/frmPageSetup.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Printing.h"

#include <QPainter>
#include <QPixmap>
#include <QPrinter>

namespace PrintCommands {

void DoPageSetup(QWidget* parent) {
    frmPageSetup dialog(Printing::defaultChoice(), parent);
    if (Modal::exec(dialog) != QDialog::Accepted)
        return;
    PageChoice chosen = dialog.choice();
    // A printer that is not (or no longer) installed keeps the current one; its paper still applies.
    if (!Printing::printerNames().contains(chosen.printerName))
        chosen.printerName = Printing::current().printerName;
    Printing::setCurrent(chosen);
}

void DoPrint(QWidget* parent, QWidget* view) {
    std::unique_ptr<QPrinter> printer = Printing::ChoosePrinter(parent);
    if (!printer || !view)
        return;
    PrintView(*printer, *view);
}

bool PrintView(QPrinter& printer, QWidget& view) {
    const QPixmap picture = view.grab();
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // The painter's origin is the top-left corner of the printable area.
    const QRect area = painter.viewport();
    const QSize fitted = picture.size().scaled(area.size(), Qt::KeepAspectRatio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(QPoint(0, 0), fitted), picture);
    return painter.end();
}

} // namespace PrintCommands
