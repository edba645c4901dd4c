#pragma once

#include <QDialog>

class AppContext;
class CustomerGrid;
class QLineEdit;
class QPushButton;

// Customer Search: the booking wizard's picker. Searches by first and last name and answers with
// the chosen customer's id (-1 when closed without a choice).
class frmResCustSearch : public QDialog {
    Q_OBJECT
public:
    explicit frmResCustSearch(AppContext& context, QWidget* parent = nullptr);

    qint64 pickedCustomerId() const { return m_picked; }

    void setNames(const QString& firstName, const QString& lastName);
    // Runs the search on the names in the fields; with both empty every customer is listed.
    void RefreshCustomerScreen(int selectRow, qint64 selectCustomerId);

private:
    void buildControls();
    void updateSelect();
    void takeCurrentLine();

    AppContext& m_ctx;
    qint64 m_picked = -1;
    QLineEdit* txtFirstname;
    QLineEdit* txtLastname;
    QPushButton* cmdOk;
    CustomerGrid* gcust;
    QPushButton* cmdSelect;
    QPushButton* cmdCancel;
};
