#pragma once

#include "exports/ui/MailListPage.h"

class QLineEdit;

// Page 2 of the mailing list wizard: the file the list goes to.
class frmWizMailList_File : public MailListPage {
    Q_OBJECT
public:
    // Opens showing the name accepted last.
    frmWizMailList_File(const QString& fileName, QWidget* parent = nullptr);

    // The name typed or browsed for.
    QString fileName() const;

    QLineEdit* txtName = nullptr;
    QPushButton* cmdBrowse = nullptr;

protected:
    bool acceptNext() override;

private:
    void browse();
};
