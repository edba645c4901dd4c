#pragma once

#include "shell/ui/ViewPanel.h"

class AppContext;
class frmMain;

// The advanced calendar view (picCalendar): slips by day.
class AdvancedCalendarPanel : public ViewPanel {
    Q_OBJECT
public:
    AdvancedCalendarPanel(AppContext& context, frmMain& main, QWidget* parent);

    // Hands the connection to the calendar control and shows today's first rows.
    void Setup();
    void Refresh();

private:
    AppContext& m_ctx;
    frmMain& m_main;
};
