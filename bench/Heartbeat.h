#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

// The window thread's pulse during long work: a timer that should fire every few milliseconds;
// the longest gap between two beats is the longest time the window could not paint or answer.
// Start it on the window's thread, run the work (spinning the event loop as the program does),
// then read longestGapMs().
class Heartbeat {
public:
    explicit Heartbeat(int intervalMs = 5) {
        m_timer.setInterval(intervalMs);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { beat(); });
    }
    void start() {
        m_longest = 0;
        m_beats = 0;
        m_clock.start();
        m_last = 0;
        m_timer.start();
    }
    // Stops, counting the time since the last beat as a gap too.
    void stop() {
        beat();
        m_timer.stop();
    }
    qint64 longestGapMs() const { return m_longest; }
    qint64 beats() const { return m_beats; }

private:
    void beat() {
        const qint64 now = m_clock.elapsed();
        m_longest = std::max(m_longest, now - m_last);
        m_last = now;
        ++m_beats;
    }
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
    qint64 m_beats = 0;
};
