#pragma once

#include "shell/ui/ViewPanel.h"

class AppContext;
class frmMain;

// The customer view (picCustomers): the customer list.
class CustomerPanel : public ViewPanel {
    Q_OBJECT
public:
    CustomerPanel(AppContext& context, frmMain& main, QWidget* parent);

    void RefreshCustomerScreen(int SelectRow, qint64 SelectCustomerID);
    void focusList();

private:
    AppContext& m_ctx;
    frmMain& m_main;
};
