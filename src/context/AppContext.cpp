#include "context/AppContext.h"

AppContext::AppContext(SettingsStore& settings, QString programDir, QObject* parent)
    : QObject(parent), m_settings(settings), m_programDir(std::move(programDir)) {}

void AppContext::setWording(const QString& currencySymbol, const QString& salesTaxName, const QString& postCode) {
    m_currencySymbol = currencySymbol;
    m_salesTaxName = salesTaxName;
    m_postCode = postCode;
    emit wordingChanged();
}
