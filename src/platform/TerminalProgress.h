#pragma once

#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>

class Progress;

// Shows a command-line tool's long work on the terminal it runs in: one line on standard error,
// redrawn in place a few times a second ("Exporting reservations... 45%"), from a thread of its
// own so that the work needs no event loop and calls nothing. When standard error is no terminal
// (a script, a pipe, a log, a test) nothing at all is written, so the tool's output stays its own.
class TerminalProgress {
public:
    // Starts drawing `progress` when `fd` is a terminal; stops when destroyed, leaving the last
    // figure on its line.
    explicit TerminalProgress(const Progress& progress, int fd = 2);
    ~TerminalProgress();
    TerminalProgress(const TerminalProgress&) = delete;
    TerminalProgress& operator=(const TerminalProgress&) = delete;

    bool drawing() const { return m_thread.joinable(); }

    // The line as drawn: the stage, and how far the work is where its amount is known.
    static QString line(const Progress& progress);

private:
    void run();
    void draw();

    const Progress& m_progress;
    const int m_fd;
    QString m_shown;
    int m_shownWidth = 0;
    std::mutex m_lock;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::thread m_thread;
};
