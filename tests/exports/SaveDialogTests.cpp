/*
 * Checks the save-dialog helpers and ShowSaveDialog, which ties them together. SaveDialogFilter
 * turns a bar-separated filter string into a NUL-separated list, picks its n-th description and
 * pattern pair, and builds the dialog's filter labels. SaveDialogPosition maps a position code, a
 * screen size and a dialog size to a top-left point. With FileDialog in test mode, ShowSaveDialog
 * records its request and returns a prearranged answer through its out-arguments. One test turns
 * test mode off, shows a real QFileDialog and closes it again from a timer.
 */
#include "exports/SaveDialogFilter.h"
#include "exports/SaveDialogPosition.h"
#include "exports/ui/SaveDialog.h"
#include "platform/ui/FileDialog.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"

#include <QApplication>
#include <QFileDialog>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {
// Turns every '|' into NUL, so expected NUL-separated strings can be written readably.
QString nul(const char* text) {
    return QString::fromUtf8(text).replace(QLatin1Char('|'), QChar(u'\0'));
}
} // namespace

class SaveDialogTests : public QObject {
    Q_OBJECT
private slots:
    void filterPair_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("pair"); // "|" stands for NUL here
        QTest::newRow("one pair") << "CSV(*.CSV)|*.CSV" << 1 << nul("CSV(*.CSV)|*.CSV");
        QTest::newRow("first of two") << "CSV (*.csv)|*.csv|Text documents (*.txt)|*.txt" << 1
                                      << nul("CSV (*.csv)|*.csv");
        QTest::newRow("second of two") << "CSV (*.csv)|*.csv|Text documents (*.txt)|*.txt" << 2
                                       << nul("Text documents (*.txt)|*.txt");
        // Asking for a pair past the end, or for any pair of an empty list, gives a null QString.
        QTest::newRow("fewer pairs") << "CSV(*.CSV)|*.CSV" << 2 << QString();
        QTest::newRow("empty list") << "" << 1 << QString();
        // A colon splits a description like a bar does.
        QTest::newRow("colon") << "Data: CSV|*.csv" << 1 << nul("Data| CSV");
    }
    void filterPair() {
        QFETCH(QString, filter);
        QFETCH(int, n);
        QFETCH(QString, pair);
        QCOMPARE(SaveDialogFilter::GetFilterPair(SaveDialogFilter::FilterList(filter), n), pair);
    }

    void filterListEndsInTwoNuls() {
        // The single bar becomes a NUL, and two more NULs end the list.
        QCOMPARE(SaveDialogFilter::FilterList("CSV(*.CSV)|*.CSV"), nul("CSV(*.CSV)|*.CSV||"));
        // The description "CSV(*.CSV)" is kept as given, while "Text documents" gains its pattern
        // in parentheses.
        QCOMPARE(SaveDialogFilter::DialogFilters(SaveDialogFilter::FilterList("CSV(*.CSV)|*.CSV|Text documents|*.txt")),
                 QStringList({"CSV(*.CSV)", "Text documents (*.txt)"}));
    }

    void position_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("dialog");
        QTest::addColumn<QPoint>("topLeft");
        // The spare room is 1920-601 = 1319 across and 1080-401 = 679 down. Codes 1 to 9 fill a
        // 3×3 grid: columns at 0, 1319/2 = 659 and 1319, rows at 0, 339 and 679. Codes 0, 10 and
        // -1 give the origin.
        const QSize screen(1920, 1080), dialog(601, 401);
        QTest::newRow("0 (Export Reservations)") << 0 << screen << dialog << QPoint(0, 0);
        QTest::newRow("1") << 1 << screen << dialog << QPoint(0, 0);
        QTest::newRow("2") << 2 << screen << dialog << QPoint(659, 0);
        QTest::newRow("3") << 3 << screen << dialog << QPoint(1319, 0);
        QTest::newRow("4") << 4 << screen << dialog << QPoint(0, 339);
        QTest::newRow("5") << 5 << screen << dialog << QPoint(659, 339);
        QTest::newRow("6") << 6 << screen << dialog << QPoint(1319, 339);
        QTest::newRow("7") << 7 << screen << dialog << QPoint(0, 679);
        QTest::newRow("8") << 8 << screen << dialog << QPoint(659, 679);
        QTest::newRow("9") << 9 << screen << dialog << QPoint(1319, 679);
        QTest::newRow("10") << 10 << screen << dialog << QPoint(0, 0);
        QTest::newRow("-1") << -1 << screen << dialog << QPoint(0, 0);
        // Larger than the screen: negative edges, the halves truncated toward zero.
        QTest::newRow("5, dialog too large") << 5 << QSize(800, 600) << QSize(1001, 701) << QPoint(-100, -50);
        QTest::newRow("9, dialog too large") << 9 << QSize(800, 600) << QSize(1001, 701) << QPoint(-201, -101);
    }
    void position() {
        QFETCH(int, code);
        QFETCH(QSize, screen);
        QFETCH(QSize, dialog);
        QFETCH(QPoint, topLeft);
        QCOMPARE(SaveDialogPosition::topLeft(code, screen, dialog), topLeft);
    }

    // The toolkit's own dialog, shown for real, opens where the code puts it.
    void realDialogOpensAtItsPosition_data() {
        QTest::addColumn<int>("code");
        QTest::newRow("0") << 0;
        QTest::newRow("5") << 5;
        QTest::newRow("9") << 9;
    }
    void realDialogOpensAtItsPosition() {
        QFETCH(int, code);
        QPoint opened(-1, -1);
        QSize size;
        // Looked at once the dialog has settled in its event loop.
        QTimer::singleShot(0, [&] {
            QTimer::singleShot(0, [&] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                // If the active modal widget is not a QFileDialog, opened stays (-1, -1) and the
                // comparison below fails.
                if (!dialog)
                    return;
                opened = dialog->frameGeometry().topLeft();
                size = dialog->frameGeometry().size();
                dialog->reject();
            });
        });
        // Test mode is switched back on before any check can return early, so later tests still
        // get the recording double.
        FileDialog::setTestMode(false);
        QString fileName, fileTitle, filter = "CSV(*.CSV)|*.CSV";
        int filterIndex = 1, flags = 0;
        const bool chosen =
            ShowSaveDialog(fileName, fileTitle, filter, filterIndex, {}, {}, ".csv", nullptr, flags, code);
        FileDialog::setTestMode(true);
        QVERIFY(!chosen);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The expected point uses the dialog's measured frame size, offset by the primary screen's
        // origin.
        QCOMPARE(opened, screen.topLeft() + SaveDialogPosition::topLeft(code, screen.size(), size));
    }

    void chosenFileFillsTheOutArguments() {
        TestEnv env;
        QString fileName = "start", fileTitle, filter = "CSV(*.CSV)|*.CSV|Text|*.txt";
        // A flags value of -1 shows that the call overwrites it.
        int filterIndex = 2, flags = -1;
        FileDialog::setNextFileName(env.folder() + "/march");
        QVERIFY(ShowSaveDialog(fileName, fileTitle, filter, filterIndex, "/srv", "Save it", ".csv", nullptr, flags, 5));
        // The ".csv" default suffix is added to the bare name "march".
        QCOMPARE(fileName, env.folder() + "/march.csv");
        QCOMPARE(fileTitle, QString("march.csv"));
        QCOMPARE(filterIndex, 2);
        // The filter out-argument becomes just the chosen second pair, NUL-separated.
        QCOMPARE(filter, nul("Text|*.txt"));
        QCOMPARE(flags, kSaveDialogFlags);
        const FileDialog::SaveRequest request = FileDialog::lastSaveRequest();
        QCOMPARE(request.fileName, QString("start"));
        QCOMPARE(request.directory, QString("/srv"));
        QCOMPARE(request.caption, QString("Save it"));
        // The request carries the suffix without its leading dot.
        QCOMPARE(request.defaultSuffix, QString("csv"));
        // The one-based filterIndex 2 reaches the dialog as the zero-based index 1.
        QCOMPARE(request.selectedFilter, 1);
        QCOMPARE(request.confirmOverwrite, false);
        // Code 5 centres the dialog: (1920-600)/2 = 660 and (1080-400)/2 = 340.
        QCOMPARE(request.placement(QSize(600, 400), QSize(1920, 1080)), QPoint(660, 340));
    }

    void cancelClearsTheOutArguments() {
        TestEnv env;
        QString fileName = "start", fileTitle = "title", filter = "CSV(*.CSV)|*.CSV";
        int filterIndex = 1, flags = 7;
        FileDialog::setNextCancel();
        // On cancel the call returns false and every out-argument is emptied or zeroed, whatever
        // it held before.
        QVERIFY(!ShowSaveDialog(fileName, fileTitle, filter, filterIndex, {}, {}, ".csv", nullptr, flags, 0));
        QCOMPARE(fileName, QString());
        QCOMPARE(fileTitle, QString());
        QCOMPARE(filter, QString());
        QCOMPARE(filterIndex, 0);
        QCOMPARE(flags, 0);
    }
};

BW_TEST(SaveDialogTests)
#include "SaveDialogTests.moc"
