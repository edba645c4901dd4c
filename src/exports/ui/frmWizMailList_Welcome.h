#pragma once

#include "exports/ui/MailListPage.h"

class QCheckBox;

// Page 1 of the mailing list wizard.
class frmWizMailList_Welcome : public MailListPage {
    Q_OBJECT
public:
    explicit frmWizMailList_Welcome(QWidget* parent = nullptr);

    // Whether the operator left "Display this welcome screen at startup." ticked.
    bool displayNext() const;

    QCheckBox* chkDisplayNext = nullptr;
};
