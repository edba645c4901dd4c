/*
 * Tests the long-work helper from the test's own thread: LongWork::run for work the caller waits
 * on, and LongWork::start for work whose end is reported later through a callback. Timers started
 * before a run fire while the work goes on, so they act as the operator: they find the progress
 * dialog with progressWindow, read its label and value, and click its button. untilStopped builds
 * work that loops until a shared atomic flag is set or the work is cancelled. The start tests
 * check which thread the callback runs on, that no callback comes once the owner is destroyed, and
 * that finishAll cancels and waits.
 */
#include "platform/ui/LongWork.h"
#include "support/TestRegistry.h"

#include <QApplication>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>

namespace {
// Returns the first visible QProgressDialog among the top-level windows, or null; a hidden dialog
// counts as gone, which the tests use to check that the window has closed.
QProgressDialog* progressWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QProgressDialog*>(w); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

// Work that goes on until it is cancelled (or told to end), as a long copy would.
LongWork::Work untilStopped(std::atomic<bool>& end) {
    // The flag is captured by reference, so the caller's atomic must outlive the work;
    // backgroundWork therefore keeps `end` outside the block whose owner is destroyed.
    return [&end](Progress& progress, QString* error) {
        progress.setTotal(100);
        progress.setStage(QStringLiteral("Copying..."));
        while (!end) {
            if (progress.cancelled()) {
                *error = Progress::cancelledMessage();
                return false;
            }
            // This reports 40 done of the total of 100; the test below waits for the dialog to
            // show 400 for it.
            progress.setDone(40);
            QThread::msleep(1);
        }
        return true;
    };
}
} // namespace

class LongWorkTests : public QObject {
    Q_OBJECT
private slots:
    void outcomesOfQuickWork_data() {
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("error");
        // The outcome is kept as an int so that the column needs no registered metatype for the
        // enum.
        QTest::newRow("done") << true << int(LongWork::Outcome::Done) << "";
        QTest::newRow("failed, with the work's reason") << false << int(LongWork::Outcome::Failed) << "disk full";
    }
    void outcomesOfQuickWork() {
        QFETCH(bool, succeeds);
        QFETCH(int, outcome);
        QFETCH(QString, error);
        bool ranElsewhere = false;
        QThread* window = QThread::currentThread();
        bool windowShown = false;
        // The zero timer fires at the first turn of the event loop, which can happen inside run;
        // if a progress dialog is visible at that moment, windowShown becomes true.
        QTimer::singleShot(0, [&] { windowShown = windowShown || progressWindow(); });
        QString told;
        const LongWork::Outcome result = LongWork::run(
            nullptr, {QStringLiteral("Export"), QStringLiteral("Exporting..."), true, 60000},
            [&](Progress&, QString* e) {
                // Records whether the work ran on a thread other than the test's.
                ranElsewhere = QThread::currentThread() != window;
                if (!succeeds)
                    *e = QStringLiteral("disk full");
                return succeeds;
            },
            &told);
        QCOMPARE(int(result), outcome);
        QCOMPARE(told, error);
        QVERIFY(ranElsewhere);
        QVERIFY(!windowShown); // work that ends within the moment shows no window
    }

    // The window's thread keeps turning while the work runs; the progress window shows the work's
    // stage and how far it is, and Cancel stops the work.
    void longWorkShowsProgressAndCancels() {
        std::atomic<bool> end{false};
        int ticks = 0;
        QTimer pulse;
        connect(&pulse, &QTimer::timeout, this, [&] { ++ticks; });
        pulse.start(1);
        QString label;
        int value = -1;
        // The operator, looking at the window while the work runs.
        QTimer look;
        connect(&look, &QTimer::timeout, this, [&] {
            QProgressDialog* shown = progressWindow();
            // Acts once only: it waits for the value 400 and for more than 5 pulse ticks, which
            // shows the test's thread kept turning during the work; after that, value >= 0 stops
            // it from acting again.
            if (!shown || shown->value() != 400 || ticks <= 5 || value >= 0)
                return;
            label = shown->labelText();
            value = shown->value();
            // The dialog's push button is Cancel; clicking it makes progress.cancelled() true in
            // the work.
            shown->findChild<QPushButton*>()->click();
        });
        look.start(5);
        QString error;
        const LongWork::Outcome result = LongWork::run(
            nullptr, {QStringLiteral("Backup"), QStringLiteral("Starting..."), true, 0}, untilStopped(end), &error);
        QCOMPARE(int(result), int(LongWork::Outcome::Cancelled));
        QCOMPARE(error, Progress::cancelledMessage());
        QCOMPARE(label, QStringLiteral("Copying..."));
        QCOMPARE(value, 400);
        QVERIFY(!progressWindow());
    }

    void workThatMayNotBeCancelledHasNoCancelButton() {
        std::atomic<bool> end{false};
        bool hadButton = true;
        QTimer look;
        connect(&look, &QTimer::timeout, this, [&] {
            // The check on !end records only the first sighting; setting end lets the work return
            // true, so run reports Done.
            if (QProgressDialog* shown = progressWindow(); shown && !end) {
                const QPushButton* button = shown->findChild<QPushButton*>();
                hadButton = button && button->isVisible();
                end = true;
            }
        });
        look.start(5);
        LongWork::Options options{QStringLiteral("Restore"), QStringLiteral("Restoring..."), false, 0};
        QCOMPARE(int(LongWork::run(nullptr, options, untilStopped(end))), int(LongWork::Outcome::Done));
        QVERIFY(!hadButton);
    }

    // Background work tells its end on the window's thread, unless its owner is gone; finishAll
    // cancels what still runs and waits for it.
    void backgroundWork() {
        QObject owner;
        QThread* doneOn = nullptr;
        LongWork::Outcome outcome = LongWork::Outcome::Failed;
        LongWork::start(
            &owner, [](Progress&, QString*) { return true; },
            [&](LongWork::Outcome o, const QString&) {
                doneOn = QThread::currentThread();
                outcome = o;
            });
        QTRY_VERIFY(doneOn);
        QCOMPARE(doneOn, QThread::currentThread());
        QCOMPARE(int(outcome), int(LongWork::Outcome::Done));
        QTRY_VERIFY(!LongWork::busy());

        bool told = false;
        std::atomic<bool> end{false}; // read by the work until it ends, after its owner went
        {
            // gone is destroyed at the end of this block while the work may still run; end lets
            // the work finish, and told must stay false.
            QObject gone;
            LongWork::start(&gone, untilStopped(end), [&](LongWork::Outcome, const QString&) { told = true; });
            end = true;
        }
        QTRY_VERIFY(!LongWork::busy());
        QVERIFY(!told);

        std::atomic<bool> never{false};
        std::shared_ptr<Progress> running =
            LongWork::start(&owner, untilStopped(never), [&](LongWork::Outcome, const QString&) { told = true; });
        QVERIFY(LongWork::busy());
        // finishAll returns only after cancelling, so right after it the work must show as
        // cancelled and not busy, with no callback made.
        LongWork::finishAll();
        QVERIFY(running->cancelled());
        QVERIFY(!LongWork::busy());
        QVERIFY(!told);
    }
};

BW_TEST(LongWorkTests)
#include "LongWorkTests.moc"
