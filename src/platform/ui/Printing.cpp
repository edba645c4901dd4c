/*
 * Keeps the program's current printer choice in one static state and turns it into a QPrinter
 * through the print dialog. current() fills the choice on first use from defaultChoice(), which
 * prefers the default printer's own page size over the locale's A4 or Letter. ChoosePrinter copies
 * printer, size, orientation and source onto a new high-resolution printer and runs QPrintDialog
 * through Modal::exec. It returns the printer only when the dialog is accepted. In test mode the
 * printers come from the test, no real printer name is set, and output goes to a PDF file.
 */
#include "platform/ui/Printing.h"

#include "platform/ui/Modal.h"

#include <QDialog>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinterInfo>

#include <optional>

namespace {
struct PrintingState {
    bool testMode = false;
    QStringList testPrinters;
    QString testDefault;
    // Test output is thrown away unless setTestOutputFile names a file.
    QString testOutputFile = QStringLiteral("/dev/null");
    // Empty until current() or setCurrent() fills it; setTestMode and resetCurrent empty it again,
    // so the next current() reads the default afresh.
    std::optional<PageChoice> current;
};
PrintingState& state() {
    static PrintingState s;
    return s;
}

QPageSize localPaper() {
    // The US customary measurement system gives Letter; every other locale gives A4.
    return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}
} // namespace

QStringList Printing::printerNames() {
    if (state().testMode)
        return state().testPrinters;
    return QPrinterInfo::availablePrinterNames();
}

PageChoice Printing::defaultChoice() {
    PageChoice choice;
    choice.pageSize = localPaper();
    if (state().testMode) {
        choice.printerName = state().testDefault;
        return choice;
    }
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    // With no default printer, the name stays empty and the paper stays local.
    if (printer.isNull())
        return choice;
    choice.printerName = printer.printerName();
    // A default size the printer reports as invalid leaves the local paper.
    if (printer.defaultPageSize().isValid())
        choice.pageSize = printer.defaultPageSize();
    return choice;
}

const PageChoice& Printing::current() {
    if (!state().current)
        state().current = defaultChoice();
    return *state().current;
}

void Printing::setCurrent(const PageChoice& choice) {
    state().current = choice;
}

QList<QPageSize> Printing::pageSizes(const QString& printerName) {
    // Only a named printer in real mode is asked; test mode, an empty name, or a printer reporting
    // no sizes get the fixed list of seven, A4 first.
    if (!state().testMode && !printerName.isEmpty()) {
        const QList<QPageSize> sizes = QPrinterInfo::printerInfo(printerName).supportedPageSizes();
        if (!sizes.isEmpty())
            return sizes;
    }
    QList<QPageSize> sizes;
    for (QPageSize::PageSizeId id : {QPageSize::A4, QPageSize::Letter, QPageSize::Legal, QPageSize::A3, QPageSize::A5,
                                     QPageSize::B5, QPageSize::Executive})
        sizes.append(QPageSize(id));
    return sizes;
}

QList<QPrinter::PaperSource> Printing::paperSources(const QString& printerName) {
    // Qt does not list a printer's trays; these are the sources every driver maps to one of its own.
    Q_UNUSED(printerName);
    return {QPrinter::Auto, QPrinter::Upper, QPrinter::Lower, QPrinter::Manual, QPrinter::Envelope};
}

QString Printing::paperSourceName(QPrinter::PaperSource source) {
    switch (source) {
    case QPrinter::Auto:
        return tr("Automatically Select");
    case QPrinter::Upper:
        return tr("Upper Tray");
    case QPrinter::Lower:
        return tr("Lower Tray");
    case QPrinter::Middle:
        return tr("Middle Tray");
    case QPrinter::Manual:
        return tr("Manual Feed");
    case QPrinter::Envelope:
        return tr("Envelope");
    case QPrinter::EnvelopeManual:
        return tr("Envelope, Manual Feed");
    case QPrinter::Tractor:
        return tr("Tractor Feed");
    case QPrinter::SmallFormat:
        return tr("Small Format");
    case QPrinter::LargeFormat:
        return tr("Large Format");
    case QPrinter::LargeCapacity:
        return tr("Large Capacity");
    case QPrinter::Cassette:
        return tr("Cassette");
    case QPrinter::FormSource:
        return tr("Form Source");
    default:
        // A source with no name here shows its number: a value of 20 reads "Tray 20".
        return tr("Tray %1").arg(int(source));
    }
}

std::unique_ptr<QPrinter> Printing::ChoosePrinter(QWidget* parent) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    const PageChoice& choice = current();
    // Applied both before and after the dialog, since the dialog may change the output format or
    // file.
    auto aimAtOutput = [&] {
        if (state().testMode) {
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(state().testOutputFile);
        }
    };
    aimAtOutput();
    // An empty name leaves the QPrinter on its own default printer.
    if (!state().testMode && !choice.printerName.isEmpty())
        printer->setPrinterName(choice.printerName);
    printer->setPageSize(choice.pageSize);
    printer->setPageOrientation(choice.orientation);
    printer->setPaperSource(choice.paperSource);

    QPrintDialog dialog(printer.get(), parent);
    // Modal::exec lets tests drive the dialog; any result but Accepted returns null, and the
    // printer is destroyed.
    if (Modal::exec(dialog) != QDialog::Accepted)
        return nullptr;
    // Whatever the dialog made of it, a test's job still goes to the test's file.
    aimAtOutput();
    return printer;
}

void Printing::setTestMode(bool on) {
    // Setting the mode also empties the current choice, so the test's default printer applies
    // next.
    state().testMode = on;
    state().current.reset();
}

void Printing::setTestPrinters(const QStringList& names, const QString& defaultName) {
    state().testPrinters = names;
    state().testDefault = defaultName;
}

void Printing::setTestOutputFile(const QString& path) {
    state().testOutputFile = path;
}

void Printing::resetCurrent() {
    state().current.reset();
}
