#include "platform/TerminalProgress.h"

#include "platform/Progress.h"

#include <QCoreApplication>

#include <chrono>
#include <unistd.h>

namespace {
// Often enough to look alive, rarely enough that a slow terminal costs the work nothing.
constexpr std::chrono::milliseconds kRedraw(200);
} // namespace

TerminalProgress::TerminalProgress(const Progress& progress, int fd) : m_progress(progress), m_fd(fd) {
    if (::isatty(fd))
        m_thread = std::thread([this] { run(); });
}

TerminalProgress::~TerminalProgress() {
    if (!m_thread.joinable())
        return;
    {
        const std::lock_guard<std::mutex> locker(m_lock);
        m_stop = true;
    }
    m_wake.notify_one();
    m_thread.join();
    draw();
    if (m_shownWidth > 0) {
        const ssize_t written = ::write(m_fd, "\n", 1);
        Q_UNUSED(written);
    }
}

QString TerminalProgress::line(const Progress& progress) {
    QString text = progress.stage();
    if (text.isEmpty())
        text = QCoreApplication::translate("TerminalProgress", "Working...");
    const int permille = progress.permille();
    if (permille >= 0)
        text += QStringLiteral(" %1%").arg(permille / 10);
    return text;
}

void TerminalProgress::run() {
    std::unique_lock<std::mutex> locker(m_lock);
    while (!m_stop) {
        locker.unlock();
        draw();
        locker.lock();
        m_wake.wait_for(locker, kRedraw, [this] { return m_stop; });
    }
}

void TerminalProgress::draw() {
    const QString text = line(m_progress);
    if (text == m_shown)
        return;
    // Back to the start of the line; a shorter line is padded to cover what the last one left.
    const int width = int(text.size());
    QByteArray bytes = '\r' + text.toLocal8Bit();
    if (width < m_shownWidth)
        bytes += QByteArray(m_shownWidth - width, ' ');
    const ssize_t written = ::write(m_fd, bytes.constData(), size_t(bytes.size()));
    Q_UNUSED(written);
    m_shown = text;
    m_shownWidth = width;
}
