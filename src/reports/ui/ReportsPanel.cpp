#include "reports/ui/ReportsPanel.h"

#include "context/AppContext.h"

#include <QVBoxLayout>

ReportsPanel::ReportsPanel(AppContext& context, QWidget* parent)
    : ViewPanel(QStringLiteral("picReports"), QStringLiteral("Reports"), QStringLiteral("Label1_15"), parent),
      m_ctx(context) {
    contentLayout()->addStretch(1);
}

void ReportsPanel::ShowReports() {}
