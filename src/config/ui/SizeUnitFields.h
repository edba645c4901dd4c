#pragma once

#include "config/RegionalSettings.h"

#include <QObject>
#include <QString>

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QWidget;

// The marina's unit of sizes and the three fit allowances, as both the regional settings dialog
// and the configuration wizard's regional page show them. Choosing the other unit shows the
// allowances typed so far in it, as the book will convert them.
class SizeUnitFields : public QObject {
    Q_OBJECT
public:
    // Adds the rows to `form`; the controls belong to `parent`.
    SizeUnitFields(QWidget* parent, QFormLayout* form);

    // Shows the unit and allowances of `values` as they are.
    void show(const RegionalValues& values);
    // Copies the unit and the allowances as typed into `values`.
    void fill(RegionalValues* values) const;
    // The unit chosen, "ft" or "m".
    QString unit() const { return m_unit; }
    // False, after saying so and putting the focus in the box, when an allowance is not a number
    // of 0 or more.
    bool check(QWidget* parent) const;
    // Asks whether every size may be converted from `from` to the unit chosen; true when the
    // operator agrees.
    bool confirmConversion(QWidget* parent, const QString& from) const;

    QComboBox* cboSizeUnit;
    QLineEdit* txtFitOverhang;
    QLineEdit* txtFitSideClearance;
    QLineEdit* txtFitKeelClearance;

private:
    void unitChosen();

    QString m_unit;
    QList<QLabel*> m_unitLabels;
};
