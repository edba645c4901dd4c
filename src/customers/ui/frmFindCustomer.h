#pragma once

#include "context/BookView.h"
#include "customers/CustomerSearch.h"

#include <QDialog>

class AppContext;
class CustomerGrid;
class QLabel;
class QLineEdit;
class QPushButton;

// Find Customer: searches the customer file by parts of the name, business name, address, post
// code, phone or e-mail (any filled field may match) and adds, views, edits and deletes customers
// from the result the way the customer list does. It opens short, showing only the search fields;
// the first search lengthens it to show the result grid.
class frmFindCustomer : public QDialog, public BookView {
    Q_OBJECT
public:
    explicit frmFindCustomer(AppContext& context, QWidget* parent = nullptr);

    // Runs the search with the criteria as they stand in the fields and fills the grid, selecting
    // as the customer list does.
    void RefreshCustomerScreen(int selectRow, qint64 selectCustomerId);

    // Runs the last search again, keeping the selected line.
    void reload() override { rereadResults(); }
    void releaseDatabase() override;

    // Whether a customer's boat was measured anew while the window was open: bookings of it may no
    // longer fit their slips.
    bool boatMeasuresChanged() const { return m_boatMeasured; }

protected:
    // A customer listed changed or went, or a changed customer now matches the search.
    bool refreshFor(const BookChanges& changes) override;

private:
    void buildControls();
    void showResults();
    void cmdOk_Click();
    void cmdCreateCustomer_Click();
    void cmdEditCustomer_Click();
    void cmdDeleteCustomer_Click();
    // The search shown runs again, the same line selected.
    void rereadResults();

    AppContext& m_ctx;
    // The search whose lines are shown.
    CustomerStatement m_searched;
    QLineEdit* txtFirstname;
    QLineEdit* txtLastname;
    QLineEdit* txtBusinessName;
    QLineEdit* txtAddress1;
    QLineEdit* txtAddress2;
    QLineEdit* txtCity;
    QLineEdit* txtState;
    QLineEdit* txtCountry;
    QLineEdit* txtPostcode;
    QLineEdit* txtPhone;
    QLineEdit* txtEmail;
    QWidget* m_results;
    CustomerGrid* gcust;
    QLabel* lblTotalCustomers;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
    QPushButton* cmdCreateCustomer;
    QPushButton* cmdEditCustomer;
    QPushButton* cmdDeleteCustomer;
    bool m_boatMeasured = false;
};
