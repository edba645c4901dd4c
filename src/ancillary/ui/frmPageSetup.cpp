/*
 * Builds the Page Setup dialog and keeps its paper lists in step with the chosen printer. The
 * constructor fills the printer list from Printing. fillPaper fills size and source for one
 * printer, and choice reads the widgets back into a PageChoice. A change of printer captures the
 * current choice before refilling, so a size or source that the new printer also offers stays
 * selected.
 */
#include "ancillary/ui/frmPageSetup.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

frmPageSetup::frmPageSetup(const PageChoice& start, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPageSetup"));
    setWindowTitle(tr("Page Setup"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    cboPrinter = new QComboBox(this);
    cboPrinter->setObjectName(QStringLiteral("cboPrinter"));
    cboPrinter->addItems(Printing::printerNames());
    // findText gives -1 when start's printer is not in the list, which leaves no printer selected
    // and an empty current text.
    cboPrinter->setCurrentIndex(cboPrinter->findText(start.printerName));
    // With no printer installed there is nothing to pick, but the paper can still be set.
    cboPrinter->setEnabled(cboPrinter->count() > 0);
    cboPaperSize = new QComboBox(this);
    cboPaperSize->setObjectName(QStringLiteral("cboPaperSize"));
    cboPaperSource = new QComboBox(this);
    cboPaperSource->setObjectName(QStringLiteral("cboPaperSource"));
    for (QComboBox* box : {cboPrinter, cboPaperSize, cboPaperSource})
        box->setMinimumWidth(240);

    auto* printerBox = new QGroupBox(tr("Printer"), this);
    auto* printerForm = new QFormLayout(printerBox);
    printerForm->addRow(tr("&Name:"), cboPrinter);
    auto* paperBox = new QGroupBox(tr("Paper"), this);
    auto* paperForm = new QFormLayout(paperBox);
    paperForm->addRow(tr("Si&ze:"), cboPaperSize);
    paperForm->addRow(tr("S&ource:"), cboPaperSource);
    auto* orientationBox = new QGroupBox(tr("Orientation"), this);
    optPortrait = new QRadioButton(tr("&Portrait"), orientationBox);
    optPortrait->setObjectName(QStringLiteral("optPortrait"));
    optLandscape = new QRadioButton(tr("L&andscape"), orientationBox);
    optLandscape->setObjectName(QStringLiteral("optLandscape"));
    (start.orientation == QPageLayout::Landscape ? optLandscape : optPortrait)->setChecked(true);
    auto* orientation = new QHBoxLayout(orientationBox);
    orientation->addWidget(optPortrait);
    orientation->addWidget(optLandscape);
    orientation->addStretch(1);

    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(tr("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(printerBox);
    layout->addWidget(paperBox);
    layout->addWidget(orientationBox);
    layout->addLayout(buttons);

    // The first fill uses start's printer and picks. The change handler is connected only
    // afterwards, so building the dialog never triggers a refill.
    fillPaper(start.printerName, start.pageSize, start.paperSource);
    connect(cboPrinter, &QComboBox::currentTextChanged, this, [this](const QString& name) {
        // Size and source are read before fillPaper clears the boxes, so they can be looked up
        // again in the new printer's lists.
        const PageChoice now = choice();
        fillPaper(name, now.pageSize, now.paperSource);
    });
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmPageSetup::fillPaper(const QString& printerName, const QPageSize& size, QPrinter::PaperSource source) {
    // The blockers last until the end of the scope, so clearing and refilling the two boxes emits
    // no change signals.
    const QSignalBlocker blockSize(cboPaperSize);
    const QSignalBlocker blockSource(cboPaperSource);
    cboPaperSize->clear();
    const QList<QPageSize> sizes = Printing::pageSizes(printerName);
    int sizeIndex = 0;
    for (const QPageSize& s : sizes) {
        // isEquivalentTo compares the page dimensions, not the name. If several entries match, the
        // last one wins; if none does, index 0, the printer's first size, stays. Example: for the
        // list A4, Letter with Letter wanted, the index is 1.
        if (s.isEquivalentTo(size))
            sizeIndex = cboPaperSize->count();
        cboPaperSize->addItem(s.name(), QVariant::fromValue(s));
    }
    // On an empty list index 0 does not exist and the box keeps no current item, which choice
    // checks for.
    cboPaperSize->setCurrentIndex(sizeIndex);
    cboPaperSource->clear();
    int sourceIndex = 0;
    for (QPrinter::PaperSource s : Printing::paperSources(printerName)) {
        if (s == source)
            sourceIndex = cboPaperSource->count();
        // The source is stored as its int value, and choice casts it back.
        cboPaperSource->addItem(Printing::paperSourceName(s), int(s));
    }
    cboPaperSource->setCurrentIndex(sourceIndex);
}

PageChoice frmPageSetup::choice() const {
    PageChoice c;
    c.printerName = cboPrinter->currentText();
    // A box with no current item leaves PageChoice's default for that field.
    if (cboPaperSize->currentIndex() >= 0)
        c.pageSize = cboPaperSize->currentData().value<QPageSize>();
    if (cboPaperSource->currentIndex() >= 0)
        c.paperSource = QPrinter::PaperSource(cboPaperSource->currentData().toInt());
    c.orientation = optLandscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait;
    return c;
}
