#pragma once

#include "platform/ui/Printing.h"

#include <QDialog>

class QComboBox;
class QPushButton;
class QRadioButton;

// Page Setup: the printer the program prints with, its paper size and source, and the orientation.
// The dialog only answers; its opener applies the choice.
class frmPageSetup : public QDialog {
    Q_OBJECT
public:
    // Opens on `start` (the system's default printer and its paper).
    explicit frmPageSetup(const PageChoice& start, QWidget* parent = nullptr);

    // What the operator chose; meaningful after the dialog was accepted.
    PageChoice choice() const;

    QComboBox* cboPrinter = nullptr;
    QComboBox* cboPaperSize = nullptr;
    QComboBox* cboPaperSource = nullptr;
    QRadioButton* optPortrait = nullptr;
    QRadioButton* optLandscape = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    // Fills size and source with what the printer offers, keeping the current picks where it can.
    void fillPaper(const QString& printerName, const QPageSize& size, QPrinter::PaperSource source);
};
