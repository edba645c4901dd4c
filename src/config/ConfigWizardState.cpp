#include "config/ConfigWizardState.h"

#include "config/RegionalSettings.h"
#include "context/AppContext.h"
#include "context/SettingKeys.h"
#include "data/Database.h"

namespace {
// The Finish of the wizard falls back to its own default rate when the key is missing.
const QString kWizardCostDefault = QStringLiteral("10.00");
} // namespace

bool ConfigWizardState::start(AppContext& ctx, QString* error) {
    cancelled = false;
    currentPage = ctx.ShowWizardWelcome ? Welcome : Regional;
    postCode = ctx.postCodeWording();
    currencySymbol = ctx.currencySymbol();
    salesTaxName = ctx.salesTaxName();
    costPerNight = ctx.CostPerNight;
    salesTaxPercentage = ctx.SalesTaxPercentage;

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
                *error = QStringLiteral("The slips could not be saved.\n\n") + tx.error();
            return false;
        }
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
        QString detail;
        if (!tx.commit(&detail)) {
            if (error)
                *error = QStringLiteral("The slips could not be saved.\n\n") + detail;
            return false;
        }
    }

    SettingsStore& s = ctx.settings();
    s.setConfig(SettingKeys::PostCode, postCode);
    s.setConfig(SettingKeys::CurrencySymbol, currencySymbol);
    s.setConfig(SettingKeys::SalesTaxName, salesTaxName);
    s.setConfig(SettingKeys::SalesTaxPercentage, RegionalSettings::plainNumber(salesTaxPercentage));
    s.setConfig(SettingKeys::CostPerNight, RegionalSettings::plainAmount(costPerNight));
    RegionalSettings::reload(ctx, currencySymbol, kWizardCostDefault);
    return true;
}
