#pragma once

#include "ancillary/TipBook.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class SettingsStore;

// Tip of the Day: one hint from the tip file, the next one each time the window opens.
class frmTip : public QDialog {
    Q_OBJECT
public:
    // tipFile: the full path of the tip file to read.
    frmTip(SettingsStore& settings, const QString& tipFile, QWidget* parent = nullptr);

    // Shows the tip with the current number; nothing happens when there are no tips.
    void DisplayCurrentTip();
    void StepToNextTip();

    QLabel* lblTipText = nullptr;
    QCheckBox* chkLoadTipsAtStartup = nullptr;
    QPushButton* cmdNextTip = nullptr;
    QPushButton* cmdOK = nullptr;

private:
    SettingsStore& m_settings;
    TipBook m_tips;
};
