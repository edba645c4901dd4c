/*
 * Builds the size-unit combo and the three allowance boxes into a form, and keeps m_unit as the
 * unit the boxes' numbers are written in. show loads a RegionalValues with the combo's signals
 * blocked, so loading never converts anything. A choice made by the operator reaches unitChosen,
 * which rewrites each allowance from m_unit into the new unit before m_unit moves on and the unit
 * labels follow. fill and unit report m_unit rather than reading the combo, and the owning dialog
 * calls check and confirmConversion before it stores anything.
 */
#include "config/ui/SizeUnitFields.h"

#include "config/ui/SelectComboItem.h"
#include "context/MarinaSettings.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

SizeUnitFields::SizeUnitFields(QWidget* parent, QFormLayout* form) : QObject(parent) {
    cboSizeUnit = new QComboBox(parent);
    cboSizeUnit->setObjectName(QStringLiteral("cboSizeUnit"));
    // Stored as "ft" or "m"; the operator reads the unit's name.
    cboSizeUnit->addItem(RegionalSettings::unitName(QStringLiteral("ft")), QStringLiteral("ft"));
    cboSizeUnit->addItem(RegionalSettings::unitName(QStringLiteral("m")), QStringLiteral("m"));
    // Matches the first item, so m_unit and the combo agree until show is called.
    m_unit = QStringLiteral("ft");
    // Letters of their own, so that OK and Cancel keep theirs beside three more captions.
    form->addRow(tr("&Unit of sizes:"), cboSizeUnit);
    // Captures by reference, m_unit included, so each unit label starts with the abbreviation of
    // the unit current at construction. The label's name comes from the box's: "txtFitOverhang"
    // loses its first three letters and becomes "lblFitOverhangUnit".
    auto allowance = [&](const char* name, const QString& caption, const QString& tip) {
        auto* box = new QLineEdit(parent);
        box->setObjectName(QString::fromLatin1(name));
        box->setToolTip(tip);
        auto* unitLabel = new QLabel(MarinaSettings::unitAbbreviation(m_unit), parent);
        unitLabel->setObjectName(QStringLiteral("lbl") + QString::fromLatin1(name).mid(3) + QStringLiteral("Unit"));
        // Collected so that show and unitChosen can relabel all three at once.
        m_unitLabels << unitLabel;
        auto* row = new QHBoxLayout;
        row->addWidget(box);
        row->addWidget(unitLabel);
        auto* label = new QLabel(caption, parent);
        label->setBuddy(box);
        form->addRow(label, row);
        return box;
    };
    txtFitOverhang = allowance("txtFitOverhang", tr("Over&hang allowed:"),
                               tr("How far a boat may stick out past the slip's length."));
    txtFitSideClearance = allowance("txtFitSideClearance", tr("Si&de clearance:"),
                                    tr("The room a boat must leave in the slip's width, both sides together."));
    txtFitKeelClearance = allowance("txtFitKeelClearance", tr("Kee&l clearance:"),
                                    tr("The water a boat must keep under its keel at low water."));
    // Connected last, so adding the two items above never runs unitChosen.
    connect(cboSizeUnit, &QComboBox::currentIndexChanged, this, &SizeUnitFields::unitChosen);
}

void SizeUnitFields::show(const RegionalValues& values) {
    m_unit = values.sizeUnit;
    {
        // Without the blocker, selecting the stored unit would run unitChosen and convert the
        // allowances just loaded, starting from the old m_unit.
        const QSignalBlocker quiet(cboSizeUnit);
        SelectComboItem(cboSizeUnit, values.sizeUnit);
    }
    txtFitOverhang->setText(values.fitOverhang);
    txtFitSideClearance->setText(values.fitSideClearance);
    txtFitKeelClearance->setText(values.fitKeelClearance);
    for (QLabel* label : std::as_const(m_unitLabels))
        label->setText(MarinaSettings::unitAbbreviation(m_unit));
}

void SizeUnitFields::fill(RegionalValues* values) const {
    values->sizeUnit = m_unit;
    values->fitOverhang = txtFitOverhang->text();
    values->fitSideClearance = txtFitSideClearance->text();
    values->fitKeelClearance = txtFitKeelClearance->text();
}

bool SizeUnitFields::check(QWidget* parent) const {
    // Stops at the first refused box, so only that box gets the message and the focus; the boxes
    // after it are not checked.
    for (QLineEdit* box : {txtFitOverhang, txtFitSideClearance, txtFitKeelClearance}) {
        QString plain;
        if (!RegionalSettings::readAllowance(box->text(), &plain)) {
            MessageBox::critical(parent, RegionalSettings::allowanceRefused());
            box->setFocus();
            box->selectAll();
            return false;
        }
    }
    return true;
}

bool SizeUnitFields::confirmConversion(QWidget* parent, const QString& from) const {
    return MessageBox::question(parent,
                                tr("All sizes are converted from %1 to %2: the length, width and depth of every slip, "
                                   "the measures of every boat and the allowances. Change the unit of sizes?")
                                    .arg(RegionalSettings::unitName(from), RegionalSettings::unitName(m_unit)),
                                MessageBox::Yes | MessageBox::No) == MessageBox::Yes;
}

void SizeUnitFields::unitChosen() {
    // An index of -1 gives an empty string, and choosing the current unit again changes nothing;
    // in both cases the boxes are left alone.
    const QString chosen = cboSizeUnit->currentData().toString();
    if (chosen.isEmpty() || chosen == m_unit)
        return;
    // Converted while m_unit still holds the old unit, because convertedAllowance needs both ends;
    // updating m_unit first would convert from the new unit to itself.
    for (QLineEdit* box : {txtFitOverhang, txtFitSideClearance, txtFitKeelClearance})
        box->setText(RegionalSettings::convertedAllowance(box->text(), m_unit, chosen));
    m_unit = chosen;
    for (QLabel* label : std::as_const(m_unitLabels))
        label->setText(MarinaSettings::unitAbbreviation(m_unit));
}
