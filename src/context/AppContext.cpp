#include "context/AppContext.h"

#include <utility>

AppContext::AppContext(SettingsStore& settings, QString programDir, QObject* parent)
    : QObject(parent), m_settings(settings), m_programDir(std::move(programDir)) {
    m_changeGather.setSingleShot(true);
    m_changeGather.setInterval(kChangeGatherMs);
    connect(&m_changeGather, &QTimer::timeout, this, [this] {
        const BookChanges changes = std::exchange(m_gathered, {});
        if (!changes.isEmpty())
            emit databaseChanged(changes);
    });
}

void AppContext::setDatabase(std::unique_ptr<Database> database) {
    if (m_database)
        emit databaseClosing();
    m_changes.reset();
    m_changeGather.stop();
    m_gathered = {};
    m_database = std::move(database);
    if (!m_database || !m_database->hasChangeNotices())
        return;
    m_changes = std::make_unique<ChangeFeed>(*m_database);
    // A booking saved elsewhere sends several notices (the booking, its slips) and a busy office
    // many more: the views read once after the burst rather than once per notice.
    connect(m_changes.get(), &ChangeFeed::changed, this, [this](const BookChanges& changes) {
        m_gathered.add(changes);
        if (!m_changeGather.isActive())
            m_changeGather.start();
    });
}

void AppContext::setWording(const QString& currencySymbol, const QString& salesTaxName, const QString& postCode) {
    m_currencySymbol = currencySymbol;
    m_salesTaxName = salesTaxName;
    m_postCode = postCode;
    emit wordingChanged();
}
