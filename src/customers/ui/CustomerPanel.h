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

    // Rebuilds the list and makes row selectRow current (1 is the first customer), or the row of
    // selectCustomerId when that customer is listed.
    void RefreshCustomerScreen(int selectRow, qint64 selectCustomerId);
    // Rebuilds the list keeping the selected customer, or the same row number when it is gone.
    void refreshKeepingSelection();
    void focusList();

    CustomerGrid* grid() const { return gcust; }

    // The list, once it has been shown; until then it is read when the view opens.
    void reload() override;
    void releaseDatabase() override;

signals:
    // A customer's boat was measured anew: bookings of it may no longer fit their slips.
    void boatMeasuresChanged();

protected:
    // In front, any change of a customer: the list holds every customer, so a change is either
    // of a line or of who is listed. Bookings are not shown here.
    bool refreshFor(const BookChanges& changes) override;

private:
    void cmdCreateCustomer_Click();
    void cmdEditCustomer_Click();
    void cmdDeleteCustomer_Click();

    AppContext& m_ctx;
    bool m_listed = false;
    CustomerGrid* gcust;
    QPushButton* cmdCreateCustomer;
    QPushButton* cmdEditCustomer;
    QPushButton* cmdDeleteCustomer;
};
