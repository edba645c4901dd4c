#pragma once

#include "context/ui/ViewPanel.h"

class AppContext;
class CustomerGrid;
class QPushButton;

// The customer view (picCustomers): every customer of the marina, by last and first name, with
// Add, View/Edit and Delete under the list.
class CustomerPanel : public ViewPanel {
    Q_OBJECT
public:
    CustomerPanel(AppContext& context, QWidget* parent);

    // Rebuilds the list and makes row SelectRow current (1 is the first customer), or the row of
    // SelectCustomerID when that customer is listed.
    void RefreshCustomerScreen(int SelectRow, qint64 SelectCustomerID);
    // Rebuilds the list keeping the selected customer, or the same row number when it is gone.
    void refreshKeepingSelection();
    void focusList();

    CustomerGrid* grid() const { return gcust; }

private:
    void cmdCreateCustomer_Click();
    void cmdEditCustomer_Click();
    void cmdDeleteCustomer_Click();

    AppContext& m_ctx;
    CustomerGrid* gcust;
    QPushButton* cmdCreateCustomer;
    QPushButton* cmdEditCustomer;
    QPushButton* cmdDeleteCustomer;
};
