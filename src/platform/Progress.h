#pragma once

#include <QMutex>
#include <QString>

#include <atomic>

// What long work (a backup, a check, an export, a report) tells while it runs on a thread of its
// own, and how it learns that the operator cancelled it. Every member may be called from any
// thread: the work writes, the window's thread reads it on a timer to draw the progress.
class Progress {
public:
    // What is being done now, in the operator's words ("Checking the copy...").
    void setStage(const QString& text);
    QString stage() const;

    // The amount of work in any unit (rows, pages); 0 while it is not known.
    void setTotal(qint64 total) { m_total.store(total, std::memory_order_relaxed); }
    void setDone(qint64 done) { m_done.store(done, std::memory_order_relaxed); }
    void add(qint64 amount = 1) { m_done.fetch_add(amount, std::memory_order_relaxed); }
    qint64 total() const { return m_total.load(std::memory_order_relaxed); }
    qint64 done() const { return m_done.load(std::memory_order_relaxed); }
    // Done out of total in thousandths, -1 while the total is unknown.
    int permille() const;

    // Asked for by the operator (or by the program as it closes); the work looks at it between
    // steps and stops where stopping loses nothing.
    void cancel() { m_cancelled.store(true, std::memory_order_relaxed); }
    bool cancelled() const { return m_cancelled.load(std::memory_order_relaxed); }
    // For work that takes an optional Progress: whether it should stop now.
    static bool stopping(const Progress* progress) { return progress && progress->cancelled(); }
    // The error text of work that stopped because it was cancelled.
    static QString cancelledMessage();

private:
    std::atomic<qint64> m_total{0};
    std::atomic<qint64> m_done{0};
    std::atomic<bool> m_cancelled{false};
    mutable QMutex m_lock;
    QString m_stage;
};
