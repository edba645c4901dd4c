#pragma once

#include "boats/BoatRecord.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// One boat of a customer, for adding or changing. OK checks the form and closes it; the opener
// takes boat() and stores it. Sizes are typed in the marina's unit; an empty size is unknown.
class frmBoat : public QDialog {
    Q_OBJECT
public:
    // `unit` is the marina's unit of sizes ("ft" or "m"), shown beside each size.
    frmBoat(const BoatRecord& boat, const QString& unit, QWidget* parent = nullptr);

    // The boat as the form holds it (id and owner as given).
    BoatRecord boat() const { return m_boat; }

    // The unit as the windows show it, in the program's language.
    // The type as the windows show it ("sail" reads "Sail").
    static QString typeText(const QString& type);
    // A size in the user's regional form; empty when unknown.
    static QString sizeText(const std::optional<double>& size);

private:
    void buildControls(const QString& unit);
    void cmdOk_Click();
    // False when the text is neither empty nor a number.
    static bool readSize(const QString& text, std::optional<double>* size);

    BoatRecord m_boat;
    QLineEdit* txtName;
    QComboBox* cboType;
    QLineEdit* txtLOA;
    QLineEdit* txtBeam;
    QLineEdit* txtDraft;
    QLineEdit* txtRegistration;
    QLineEdit* txtInsuranceCompany;
    QCheckBox* chkInsuranceExpiry;
    QDateEdit* dtpInsuranceExpiry;
    QPlainTextEdit* txtNotes;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
};
