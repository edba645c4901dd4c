#include "config/ConfigWizardState.h"

#include "boats/SizeUnitChange.h"
#include "context/AppContext.h"
#include "context/MarinaSettings.h"
#include "context/SettingKeys.h"
#include "data/Database.h"

#include <QCoreApplication>

bool ConfigWizardState::start(AppContext& ctx, QString* error) {
    cancelled = false;
    currentPage = ctx.ShowWizardWelcome ? Welcome : Regional;
    const MarinaSettings& marina = ctx.marina();
    postCode = marina.postCode;
    currencySymbol = marina.currencySymbol;
    salesTaxName = marina.salesTaxName;
    costPerNight = marina.costPerNight;
    salesTaxPercentage = marina.salesTaxPercentage;
    sizeUnit = marina.sizeUnit;
    fitOverhang = marina.text(SettingKeys::FitOverhang);
    fitSideClearance = marina.text(SettingKeys::FitSideClearance);
    fitKeelClearance = marina.text(SettingKeys::FitKeelClearance);
    m_started = marina;

    m_slips.clear();
    Query q = ctx.db().query(QStringLiteral("SELECT id, name FROM slip ORDER BY name"));
    if (!q.ok()) {
        if (error)
            *error = q.error();
        return false;
    }
    while (q.next()) {
        WizardSlipEntry entry;
        entry.id = q.value(0).toLongLong();
        entry.name = q.value(1).isNull() ? QString() : q.value(1).toString();
        m_slips.append(entry);
    }
    if (!q.ok()) {
        if (error)
            *error = q.error();
        m_slips.clear();
        return false;
    }
    return true;
}

int ConfigWizardState::addSlip(const WizardSlipEntry& entry) {
    WizardSlipEntry added = entry;
    added.id = -1;
    added.removed = false;
    m_slips.append(added);
    return int(m_slips.size());
}

bool ConfigWizardState::removeSlip(int position) {
    if (position < 1 || position > m_slips.size() || m_slips[position - 1].removed)
        return false;
    m_slips[position - 1].removed = true;
    return true;
}

const WizardSlipEntry* ConfigWizardState::slipAt(int position) const {
    if (position < 1 || position > m_slips.size())
        return nullptr;
    return &m_slips[position - 1];
}

QList<int> ConfigWizardState::listedPositions() const {
    QList<int> positions;
    for (int p = 1; p <= m_slips.size(); ++p)
        if (!m_slips[p - 1].removed)
            positions << p;
    return positions;
}

bool ConfigWizardState::finish(AppContext& ctx, QString* error) const {
    Database& db = ctx.db();
    {
        Transaction tx(db);
        if (!tx.ok()) {
            if (error)
                *error = QCoreApplication::translate("ConfigWizardState", "The slips could not be saved.\n\n%1")
                             .arg(tx.error());
            return false;
        }
        if (sizeUnit != m_started.sizeUnit && !SizeUnitChange::change(db, sizeUnit, error))
            return false;
        for (const WizardSlipEntry& entry : m_slips) {
            if (entry.removed) {
                // A slip added and removed in this run never reached the table.
                if (entry.id != -1 && !SlipConfiguration::removeSlipWithBookings(db, entry.id, nullptr, error))
                    return false;
            } else if (entry.id == -1) {
                if (!SlipConfiguration::addSlip(db, entry, nullptr, error))
                    return false;
            }
        }
        // The settings go with the slips: the run is applied whole or not at all.
        QString detail;
        if (!MarinaSettings::write(db, settingChanges(), &detail)) {
            if (error)
                *error = QCoreApplication::translate("ConfigWizardState", "The settings could not be saved.\n\n%1")
                             .arg(detail);
            return false;
        }
        if (!tx.commit(&detail)) {
            if (error)
                *error =
                    QCoreApplication::translate("ConfigWizardState", "The slips could not be saved.\n\n%1").arg(detail);
            return false;
        }
    }

    ctx.loadMarinaSettings();
    return true;
}

QMap<QString, QString> ConfigWizardState::settingChanges() const {
    // Only what the run changed is written: the values the wizard carried through unchanged may
    // have been changed at another desk meanwhile.
    MarinaSettings entered = m_started;
    entered.postCode = postCode;
    entered.currencySymbol = currencySymbol;
    entered.salesTaxName = salesTaxName;
    entered.costPerNight = costPerNight;
    entered.salesTaxPercentage = salesTaxPercentage;
    // The page checked the allowances; a text the book would refuse still reaches write(), which
    // refuses the whole run with the reason.
    QMap<QString, QString> changed;
    for (const QString& key : MarinaSettings::keys())
        if (entered.text(key) != m_started.text(key))
            changed.insert(key, entered.text(key));
    const bool newUnit = sizeUnit != m_started.sizeUnit;
    if (newUnit)
        changed.insert(SettingKeys::SizeUnit, sizeUnit);
    // With a new unit the book's allowances are converted, so the ones entered in it are written
    // whether or not they differ from the old numbers.
    const auto allowance = [&](const QString& key, const QString& text) {
        if (newUnit || text != m_started.text(key))
            changed.insert(key, text);
    };
    allowance(SettingKeys::FitOverhang, fitOverhang);
    allowance(SettingKeys::FitSideClearance, fitSideClearance);
    allowance(SettingKeys::FitKeelClearance, fitKeelClearance);
    return changed;
}
