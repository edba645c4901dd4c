#include "views/ui/SimpleCalendarPanel.h"

#include "shell/AppContext.h"
#include "shell/ui/frmMain.h"

SimpleCalendarPanel::SimpleCalendarPanel(AppContext& context, frmMain& main, QWidget* parent)
    : ViewPanel(QStringLiteral("picArrivals"), QStringLiteral("Simple Calendar"), QStringLiteral("Label1_8"), parent),
      m_ctx(context), m_main(main) {}

void SimpleCalendarPanel::RefreshSimpleCalendar() {}

void SimpleCalendarPanel::setDate(const QDate& date) { m_date = date; }

void SimpleCalendarPanel::focusCalendar() { setFocus(); }
