#pragma once

#include <QDialog>

class AppContext;
class CustomerBoats;
class QCheckBox;
class LinkLabel;
class QLineEdit;
class QPushButton;

// Customer Details: one customer for viewing and editing, or an empty form for a new one.
// OK stores the form; Cancel and the close box discard it. The customer's boats are listed below
// the fields (see CustomerBoats).
class frmCustomer : public QDialog {
    Q_OBJECT
public:
    // customerId -1 opens an empty form for a new customer; a new customer is linked to
    // linkBookingId when that is not 0.
    frmCustomer(AppContext& context, qint64 customerId, qint64 linkBookingId, QWidget* parent = nullptr);

signals:
    // A boat's length, beam or draft changed: bookings of it may no longer fit their slips.
    void boatMeasuresChanged();

private:
    void buildControls();
    void loadCustomer();
    void cmdOk_Click();
    void lblEmail_Click();

    AppContext& m_ctx;
    const qint64 m_customerId;
    const qint64 m_linkBookingId;
    QLineEdit* txtFirstname;
    QLineEdit* txtLastname;
    QLineEdit* txtBusinessName;
    QLineEdit* txtBoatName;
    QLineEdit* txtAddress1;
    QLineEdit* txtAddress2;
    QLineEdit* txtCity;
    QLineEdit* txtState;
    QLineEdit* txtCountry;
    QLineEdit* txtPostcode;
    QLineEdit* txtPhone;
    QLineEdit* txtEmail;
    LinkLabel* lblEmail;
    QCheckBox* chkYachtClubMember;
    CustomerBoats* m_boats;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
};
