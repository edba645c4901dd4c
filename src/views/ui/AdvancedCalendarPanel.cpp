#include "views/ui/AdvancedCalendarPanel.h"

#include "shell/AppContext.h"
#include "shell/ui/frmMain.h"

AdvancedCalendarPanel::AdvancedCalendarPanel(AppContext& context, frmMain& main, QWidget* parent)
    : ViewPanel(QStringLiteral("picCalendar"), QStringLiteral("Advanced Calendar"), QStringLiteral("Label1_16"),
                parent),
      m_ctx(context), m_main(main) {}

void AdvancedCalendarPanel::Setup() {}

void AdvancedCalendarPanel::Refresh() {}
