/*
 * Runs a Work function on a QThread of its own, in two ways. run() blocks its caller in a local
 * QEventLoop that user input cannot reach. If the work lasts longer than showAfterMs, it shows an
 * application-modal progress dialog that polls the Progress every 100 ms until the thread ends.
 * start() returns at once; a queued finished() handler then deletes the thread, removes it from
 * running() and calls done. finishAll() cancels and waits for all of these threads. The worker and
 * the window's thread meet only through a Shared record held by shared_ptr.
 */
#include "platform/ui/LongWork.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QList>
#include <QMutex>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>

namespace LongWork {

namespace {
// The worker sets ok and error before it stores finished, and the window's thread reads finished
// first, so the atomic orders them.
struct Shared {
    std::shared_ptr<Progress> progress = std::make_shared<Progress>();
    std::atomic<bool> finished{false};
    bool ok = false;
    QString error;
};

// A cancelled Progress gives Cancelled only when the work returned false; work that succeeds
// despite a cancel is Done.
Outcome outcomeOf(const Shared& shared) {
    if (shared.ok)
        return Outcome::Done;
    return shared.progress->cancelled() ? Outcome::Cancelled : Outcome::Failed;
}

// The threads of start(), kept until they end.
struct Background {
    QThread* thread;
    std::shared_ptr<Shared> shared;
    // Set by finishAll so that the queued handler skips done.
    bool dropped = false;
};
QList<std::shared_ptr<Background>>& running() {
    static QList<std::shared_ptr<Background>> list;
    return list;
}
} // namespace

Outcome run(QWidget* parent, const Options& options, const Work& work, QString* error) {
    auto shared = std::make_shared<Shared>();
    QEventLoop loop;
    // The lambda holds the loop by reference; run waits for the thread before the loop is
    // destroyed.
    QThread* thread = QThread::create([shared, work, &loop] {
        shared->ok = work(*shared->progress, &shared->error);
        shared->finished = true;
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    thread->setObjectName(QStringLiteral("LongWork"));
    thread->start();

    // First the window just goes on painting; work that ends within a moment shows nothing.
    QTimer::singleShot(options.showAfterMs, &loop, &QEventLoop::quit);
    // Clicks and keys wait in the queue while painting and timers go on.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!shared->finished) {
        // The 0..1000 range matches permille; with cancellable off, setCancelButton(nullptr)
        // leaves no button at all.
        QProgressDialog dialog(options.label,
                               options.cancellable ? QCoreApplication::translate("LongWork", "Cancel") : QString(), 0,
                               1000, parent);
        dialog.setObjectName(QStringLiteral("LongWorkProgress"));
        dialog.setWindowTitle(options.title);
        dialog.setWindowModality(Qt::ApplicationModal);
        // With auto close and reset off, reaching 1000 does not hide the dialog while the work is
        // still returning.
        dialog.setAutoClose(false);
        dialog.setAutoReset(false);
        dialog.setMinimumDuration(0);
        dialog.setMinimumWidth(360);
        if (!options.cancellable)
            dialog.setCancelButton(nullptr);
        const auto draw = [&] {
            const QString stage = shared->progress->stage();
            if (!shared->progress->cancelled())
                dialog.setLabelText(stage.isEmpty() ? options.label : stage);
            const int permille = shared->progress->permille();
            // A negative permille switches to a busy bar; 250 fills a quarter of the bar.
            if (permille < 0)
                dialog.setRange(0, 0); // moving to and fro: the amount is not known yet
            else {
                dialog.setRange(0, 1000);
                dialog.setValue(permille);
            }
        };
        // Cancel only asks: the dialog stays until the work sees cancelled() and returns. The
        // disabled button stops repeated requests, and draw no longer replaces the "Cancelling..."
        // text.
        QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&] {
            shared->progress->cancel();
            dialog.setLabelText(QCoreApplication::translate("LongWork", "Cancelling..."));
            if (QPushButton* button = dialog.findChild<QPushButton*>())
                button->setEnabled(false);
        });
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, &dialog, draw);
        tick.start(100);
        draw();
        dialog.show();
        // Each quit, from the worker or the earlier timer, ends one exec; the loop runs again
        // until finished is set.
        while (!shared->finished)
            loop.exec();
        tick.stop();
    }
    // The worker has set finished by here, so wait() only joins a thread that is already ending.
    thread->wait();
    delete thread;
    if (error)
        *error = shared->error;
    return outcomeOf(*shared);
}

std::shared_ptr<Progress> start(QObject* owner, const Work& work, const Done& done) {
    auto background = std::make_shared<Background>();
    background->shared = std::make_shared<Shared>();
    const std::shared_ptr<Shared> shared = background->shared;
    background->thread = QThread::create([shared, work] {
        shared->ok = work(*shared->progress, &shared->error);
        shared->finished = true;
    });
    background->thread->setObjectName(QStringLiteral("LongWork"));
    QPointer<QObject> receiver(owner);
    // Queued to the application object, so the handler runs on the window's thread; its copy of
    // background keeps Shared alive until then.
    QObject::connect(
        background->thread, &QThread::finished, QCoreApplication::instance(),
        [background, receiver, done] {
            background->thread->wait();
            delete background->thread;
            background->thread = nullptr;
            // removeOne compares the shared_ptr, so it removes exactly this entry.
            running().removeOne(background);
            // receiver is a QPointer, which becomes null once the owner is destroyed; done is then
            // skipped.
            if (!background->dropped && receiver && done)
                done(outcomeOf(*background->shared), background->shared->error);
        },
        Qt::QueuedConnection);
    // Hooked on the first start(): at quit, any threads still running are cancelled and joined.
    static const bool hooked = [] {
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] { finishAll(); });
        return true;
    }();
    Q_UNUSED(hooked);
    running() << background;
    background->thread->start(QThread::LowPriority);
    return shared->progress;
}

bool busy() {
    return !running().isEmpty();
}

void finishAll() {
    // Works on a copy, since the handlers flushed below remove entries from running().
    const QList<std::shared_ptr<Background>> all = running();
    for (const std::shared_ptr<Background>& background : all) {
        background->dropped = true;
        background->shared->progress->cancel();
    }
    // A null thread means its handler has already run.
    for (const std::shared_ptr<Background>& background : all)
        if (background->thread)
            background->thread->wait();
    // Their finished() calls are still queued: they tidy up and call nobody.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

} // namespace LongWork
