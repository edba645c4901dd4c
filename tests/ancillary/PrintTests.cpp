#include "ancillary/ui/PrintCommands.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Printing.h"
#include "shell/ui/frmMain.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

namespace {
const QStringList Printers{"Office Laser", "Dock Inkjet"};

// What a PDF file holds, read from its objects: the pages' sizes (points) and the images' sizes (pixels).
struct PdfFacts {
    QList<QSizeF> pages;
    QList<QSize> images;
    // Where the first page's drawing starts (the printable area's top-left corner, in points from
    // the top-left of the paper) and the size the first image was drawn at, in points.
    QPointF origin;
    QSizeF drawn;
};
PdfFacts readPdf(const QString& path) {
    PdfFacts facts;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return facts;
    const QString text = QString::fromLatin1(f.readAll());
    if (!text.startsWith("%PDF-"))
        return facts;
    static const QRegularExpression page(R"(/Type\s*/Page\b(?!s)[^>]*?/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+))");
    for (auto m = page.globalMatch(text); m.hasNext();) {
        const auto hit = m.next();
        facts.pages.append(QSizeF(hit.captured(1).toDouble(), hit.captured(2).toDouble()));
    }
    static const QRegularExpression image(R"(/Subtype\s*/Image\b[^>]*?/Width\s+(\d+)[^>]*?/Height\s+(\d+))");
    for (auto m = image.globalMatch(text); m.hasNext();) {
        const auto hit = m.next();
        facts.images.append(QSize(hit.captured(1).toInt(), hit.captured(2).toInt()));
    }
    // The page's content stream: the device-to-points matrix with the printable area's origin, then
    // the image's own scale and its unit square.
    QString content;
    static const QRegularExpression flate(R"(/Filter /FlateDecode\s*>>\s*stream\r?\n)");
    for (auto m = flate.globalMatch(text); m.hasNext();) {
        const auto hit = m.next();
        const qsizetype end = text.indexOf("endstream", hit.capturedEnd());
        QByteArray packed = text.mid(hit.capturedEnd(), end - hit.capturedEnd()).toLatin1();
        // qUncompress wants the unpacked size first; a generous guess is enough.
        packed.prepend(QByteArray::fromHex("00400000"));
        const QString inflated = QString::fromLatin1(qUncompress(packed));
        if (inflated.contains("/Im"))
            content = inflated;
    }
    static const QRegularExpression device(R"(([\d.]+) 0 0 -([\d.]+) ([\d.]+) ([\d.]+) cm)");
    static const QRegularExpression placed(R"(([\d.]+) 0 0 ([\d.]+) 0 0 cm\s+(\d+) 0 0 -(\d+) 0 \d+ cm\s*/Im)");
    const auto d = device.match(content);
    const auto im = placed.match(content);
    if (d.hasMatch() && im.hasMatch() && facts.pages.size() == 1) {
        const double unit = d.captured(1).toDouble();
        facts.origin = QPointF(d.captured(3).toDouble(), facts.pages.first().height() - d.captured(4).toDouble());
        facts.drawn = QSizeF(im.captured(3).toDouble() * im.captured(1).toDouble() * unit,
                             im.captured(4).toDouble() * im.captured(2).toDouble() * unit);
    }
    return facts;
}

// Plays the operator in Page Setup: picks the printer, size, source and orientation, then OK or Cancel.
Modal::Handler pageSetup(const QString& printer, const QString& size, const QString& source, bool landscape, bool ok,
                         QString* openedOn = nullptr) {
    return [=](QDialog& d) {
        QCOMPARE(d.windowTitle(), QString("Page Setup"));
        auto* printers = d.findChild<QComboBox*>("cboPrinter");
        if (openedOn)
            *openedOn = printers->currentText();
        printers->setCurrentIndex(printers->findText(printer));
        auto* sizes = d.findChild<QComboBox*>("cboPaperSize");
        QVERIFY2(sizes->findText(size) >= 0, qPrintable(size));
        sizes->setCurrentIndex(sizes->findText(size));
        auto* sources = d.findChild<QComboBox*>("cboPaperSource");
        QVERIFY2(sources->findText(source) >= 0, qPrintable(source));
        sources->setCurrentIndex(sources->findText(source));
        QTest::mouseClick(d.findChild<QRadioButton*>(landscape ? "optLandscape" : "optPortrait"), Qt::LeftButton);
        QTest::mouseClick(d.findChild<QPushButton*>(ok ? "cmdOK" : "cmdCancel"), Qt::LeftButton);
    };
}

// Plays the operator in the print dialog.
Modal::Handler printDialog(bool ok) {
    return [ok](QDialog& d) {
        QVERIFY(qobject_cast<QPrintDialog*>(&d));
        if (ok)
            d.accept();
        else
            d.reject();
    };
}
} // namespace

class PrintTests : public QObject {
    Q_OBJECT
private slots:
    void init() {
        Printing::setTestPrinters(Printers, "Office Laser");
        Printing::resetCurrent();
    }

    void pageSetupCancelChangesNothing() {
        TestEnv env;
        const PageChoice before = Printing::current();
        Modal::enqueue(pageSetup("Dock Inkjet", "A5", "Lower Tray", true, false));
        PrintCommands::DoPageSetup(nullptr);
        QCOMPARE(Modal::pending(), 0);
        const PageChoice after = Printing::current();
        QCOMPARE(after.printerName, before.printerName);
        QVERIFY(after.pageSize.isEquivalentTo(before.pageSize));
        QCOMPARE(after.paperSource, before.paperSource);
        QCOMPARE(after.orientation, before.orientation);
    }

    // What Page Setup confirms is the printer of later jobs, down to the paper on the printed page;
    // the next Page Setup opens on the system's default printer again.
    void pageSetupChoiceLastsAndReachesThePage() {
        TestEnv env;
        QString openedOn;
        Modal::enqueue(pageSetup("Dock Inkjet", "Legal", "Lower Tray", true, true, &openedOn));
        PrintCommands::DoPageSetup(nullptr);
        QCOMPARE(openedOn, QString("Office Laser"));
        QCOMPARE(Printing::current().printerName, QString("Dock Inkjet"));
        QCOMPARE(Printing::current().pageSize.id(), QPageSize::Legal);
        QCOMPARE(Printing::current().paperSource, QPrinter::Lower);
        QCOMPARE(Printing::current().orientation, QPageLayout::Landscape);

        frmMain& main = env.startMain();
        const QString pdf = env.folder() + "/page.pdf";
        Printing::setTestOutputFile(pdf);
        Modal::enqueue(printDialog(true));
        main.DoPrint();
        const PdfFacts facts = readPdf(pdf);
        QCOMPARE(facts.pages.size(), 1);
        QCOMPARE(facts.pages.first().toSize(), QSize(1008, 612)); // Legal, landscape

        Modal::enqueue(pageSetup("Office Laser", "A4", "Automatically Select", false, false, &openedOn));
        main.DoPageSetup();
        QCOMPARE(openedOn, QString("Office Laser"));
        QCOMPARE(Printing::current().printerName, QString("Dock Inkjet")); // cancelled: still the chosen one
    }

    // A printer name that matches no installed printer keeps the current printer, but the paper applies.
    void pageSetupWithoutAKnownPrinterKeepsTheCurrentOne() {
        TestEnv env;
        Printing::setTestPrinters(Printers, "Printer Long Gone");
        PageChoice chosen;
        chosen.printerName = "Dock Inkjet";
        Printing::setCurrent(chosen);
        QString openedOn = "<not opened>";
        Modal::enqueue(pageSetup("", "A5", "Manual Feed", true, true, &openedOn));
        PrintCommands::DoPageSetup(nullptr);
        QCOMPARE(openedOn, QString());
        QCOMPARE(Printing::current().printerName, QString("Dock Inkjet"));
        QCOMPARE(Printing::current().pageSize.id(), QPageSize::A5);
        QCOMPARE(Printing::current().paperSource, QPrinter::Manual);
        QCOMPARE(Printing::current().orientation, QPageLayout::Landscape);
    }

    // Ctrl+P's job: one page holding the picture of the view in front, at its own pixel size.
    void printPutsTheVisibleViewOnOnePage_data() {
        QTest::addColumn<QString>("view");
        QTest::newRow("simple calendar") << "picArrivals";
        QTest::newRow("customers") << "picCustomers";
    }
    void printPutsTheVisibleViewOnOnePage() {
        QFETCH(QString, view);
        TestEnv env;
        env.addCustomer("Ada", "Harbour");
        frmMain& main = env.startMain();
        main.resize(900, 600);
        if (view == "picCustomers")
            main.ViewCustomers();
        QCOMPARE(main.currentView()->objectName(), view);
        const QSize viewSize = main.currentView()->size();
        const QString pdf = env.folder() + "/view.pdf";
        Printing::setTestOutputFile(pdf);
        Modal::enqueue(printDialog(true));
        main.findChild<QAction*>("mnuFilePrint")->trigger();
        QCOMPARE(Modal::pending(), 0);
        const PdfFacts facts = readPdf(pdf);
        QCOMPARE(facts.pages.size(), 1);
        QCOMPARE(facts.pages.first().toSize(), QSize(612, 792)); // the default printer's Letter, portrait (en_US)
        QCOMPARE(facts.images, QList<QSize>{viewSize});
        // Scaled to fit the printable area (margins alike on both sides): as wide or as tall as it
        // is, and no larger either way.
        QVERIFY(!facts.drawn.isEmpty());
        const QSizeF printable = facts.pages.first() - QSizeF(2 * facts.origin.x(), 2 * facts.origin.y());
        QVERIFY(facts.origin.x() > 0 && facts.origin.y() > 0);
        QVERIFY(facts.drawn.width() <= printable.width() + 0.5 && facts.drawn.height() <= printable.height() + 0.5);
        QVERIFY2(qAbs(facts.drawn.width() - printable.width()) < 0.5 ||
                     qAbs(facts.drawn.height() - printable.height()) < 0.5,
                 qPrintable(QString("%1 x %2 in %3 x %4")
                                .arg(facts.drawn.width())
                                .arg(facts.drawn.height())
                                .arg(printable.width())
                                .arg(printable.height())));
        QVERIFY(MessageBox::log().isEmpty());
    }

    void cancelledPrintDialogPrintsNothing() {
        TestEnv env;
        frmMain& main = env.startMain();
        const QString pdf = env.folder() + "/nothing.pdf";
        Printing::setTestOutputFile(pdf);
        Modal::enqueue(printDialog(false));
        main.DoPrint();
        QCOMPARE(Modal::pending(), 0);
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(MessageBox::log().isEmpty());
    }
};
BW_TEST(PrintTests)
#include "PrintTests.moc"
