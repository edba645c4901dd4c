#pragma once

#include "exports/ui/MailListPage.h"

// Page 3 of the mailing list wizard: Finish writes the file.
class frmWizMailList_Complete : public MailListPage {
    Q_OBJECT
public:
    explicit frmWizMailList_Complete(QWidget* parent = nullptr);
};
