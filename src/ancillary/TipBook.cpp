/*
 * Reads the tip file into a list and keeps a 1-based tip number. The number starts from the stored
 * option and is written back after every step. LoadTips always steps once, so each load shows the
 * tip after the one shown last time.
 */
#include "ancillary/TipBook.h"

#include "context/SettingKeys.h"
#include "context/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

const QString TipBook::FileName = QStringLiteral("TipOfTheDay.txt");

namespace {
// A stored number that is not a whole number, or is below 0, counts as missing.
int storedTipNumber(const SettingsStore& settings) {
    bool ok = false;
    // Spaces around the stored value are ignored; text such as "abc" or "-3" falls back to the
    // default.
    const int n = settings.option(SettingKeys::CurrentTip, SettingKeys::DefaultCurrentTip).trimmed().toInt(&ok);
    return ok && n >= 0 ? n : SettingKeys::DefaultCurrentTip.toInt();
}
} // namespace

TipBook::TipBook(SettingsStore& settings) : m_settings(settings), m_current(storedTipNumber(settings)) {}

QString TipBook::TipFile(const QString& programDir) {
    return QDir(programDir).filePath(FileName);
}

QString TipBook::MissingFileText() {
    return tr("That the %1 file was not found? \n\nCreate a text file named %1 using NotePad with 1 tip per line. "
              "Then place it in the same directory as the application. ")
        .arg(FileName);
}

bool TipBook::LoadTips(const QString& file) {
    // An empty path or a folder path fails here, before any open, and leaves the tips and the
    // number as they were.
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return false;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = in.readAll();
    m_tips.clear();
    // One tip per line, CR LF or LF; the ending of the last line does not start another tip.
    qsizetype start = 0;
    // "a\nb\n" gives two tips, because the loop stops once start reaches the end; "a\n\nb" gives
    // three, with a blank one in the middle.
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        QByteArray line = text.mid(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        // Each line is decoded with the system's local 8-bit encoding.
        m_tips.append(QString::fromLocal8Bit(line));
        start = end + 1;
    }
    StepToNextTip();
    return true;
}

void TipBook::StepToNextTip() {
    ++m_current;
    // With 3 tips the number runs 3, then 1. With no tips it becomes 1, and currentTip then
    // returns empty.
    if (m_current > m_tips.size())
        m_current = 1;
    m_settings.setOption(SettingKeys::CurrentTip, QString::number(m_current));
}

QString TipBook::currentTip() const {
    if (m_current < 1 || m_current > m_tips.size())
        return {};
    return m_tips.at(m_current - 1);
}
