#pragma once

#include "platform/Progress.h"

#include <QString>

#include <functional>
#include <memory>

class QObject;
class QWidget;

// Long work (backups, checks, exports, restores, reports on large books) runs on a thread of its
// own so that the window's thread goes on painting. The work gets a Progress to report on and to
// look at for a cancel; it must use its own connection to the book (Database::openAnother),
// opened on its thread.
namespace LongWork {

enum class Outcome { Done, Failed, Cancelled };
using Work = std::function<bool(Progress& progress, QString* error)>;

struct Options {
    QString title; // the progress window's title
    QString label; // shown above the bar until the work names its stage
    bool cancellable = true;
    // Work that ends sooner shows no window at all; until then the operator's input waits.
    int showAfterMs = 1000;
};

// Runs the work while the window stays drawn: input is held back for the first moment, then a
// modal progress window shows the stage and how far the work is (and Cancel where allowed).
// Returns when the work has ended; Cancelled when it stopped after the operator cancelled it.
Outcome run(QWidget* parent, const Options& options, const Work& work, QString* error = nullptr);

// Work that goes on while the operator works on (the daily backup, the checks at open). `done`
// runs on the window's thread when the work ends, unless `owner` is gone by then. The returned
// Progress may be shown (a status bar) and cancelled.
using Done = std::function<void(Outcome outcome, const QString& error)>;
std::shared_ptr<Progress> start(QObject* owner, const Work& work, const Done& done);

// Whether any work started with start() is still running.
bool busy();
// Cancels the work started with start() and waits until it has ended (the program closing, or
// before a restore replaces the book under it). Its `done` calls are dropped.
void finishAll();

} // namespace LongWork
