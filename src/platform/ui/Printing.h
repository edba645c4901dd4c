#pragma once

#include <QCoreApplication>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QStringList>

#include <memory>

class QWidget;

// What the program prints with: a printer and its paper. An empty printer name means the
// desktop's default printer.
struct PageChoice {
    QString printerName;
    QPageSize pageSize{QPageSize::A4};
    QPrinter::PaperSource paperSource = QPrinter::Auto;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

// The desktop's printers, the program's current printer and the print dialog. In test mode the
// printers are those the test names and every print job goes to the PDF file the test names.
class Printing {
    Q_DECLARE_TR_FUNCTIONS(Printing)

public:
    // The installed printers in the system's order.
    static QStringList printerNames();
    // The system's default printer with its own paper size, portrait, source chosen by the printer.
    static PageChoice defaultChoice();
    // The printer print jobs go to. It starts as the system's default and lasts until the
    // program ends; nothing of it is saved.
    static const PageChoice& current();
    static void setCurrent(const PageChoice& choice);

    // What the printer offers; common sizes and sources when it reports none.
    static QList<QPageSize> pageSizes(const QString& printerName);
    static QList<QPrinter::PaperSource> paperSources(const QString& printerName);
    static QString paperSourceName(QPrinter::PaperSource source);

    // The print dialog on a printer set up from the current choice. The printer to draw on, or
    // null when the operator cancelled.
    static std::unique_ptr<QPrinter> ChoosePrinter(QWidget* parent);

    // Test hooks. setTestMode also puts the current printer back to the default.
    static void setTestMode(bool on);
    static void setTestPrinters(const QStringList& names, const QString& defaultName);
    static void setTestOutputFile(const QString& path);
    static void resetCurrent();
};
