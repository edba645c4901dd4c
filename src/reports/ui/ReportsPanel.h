#pragma once

#include "context/ui/ViewPanel.h"

class AppContext;

// The reports view (picReports): statistics and graphs.
class ReportsPanel : public ViewPanel {
    Q_OBJECT
public:
    ReportsPanel(AppContext& context, QWidget* parent);
    void ShowReports();

private:
    AppContext& m_ctx;
};
