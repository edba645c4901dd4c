#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class SettingsStore;

// The tips of "TipOfTheDay.txt" and which one is shown. The tip number lives in the program's
// options ("Current Tip"), so each showing of the tip window moves on to the next tip.
class TipBook {
    Q_DECLARE_TR_FUNCTIONS(TipBook)

public:
    explicit TipBook(SettingsStore& settings);

    // The tip file's name, also the one the missing-file text names.
    static const QString FileName;
    // The file beside the program.
    static QString TipFile(const QString& programDir);
    // What stands in place of a tip when the file is not there.
    static QString MissingFileText();

    // Reads every line of the file as a tip (blank lines too) and steps to the next tip.
    // False when the path is empty or names no file; nothing changes then.
    bool LoadTips(const QString& file);
    // Moves on by one, wrapping to the first tip, and stores the number.
    void StepToNextTip();

    int currentNumber() const { return m_current; }
    int count() const { return int(m_tips.size()); }
    // The tip with the current number; empty when there is none.
    QString currentTip() const;

private:
    SettingsStore& m_settings;
    QStringList m_tips;
    int m_current = 1;
};
