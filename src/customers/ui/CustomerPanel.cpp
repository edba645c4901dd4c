#include "customers/ui/CustomerPanel.h"

#include "shell/AppContext.h"
#include "shell/ui/frmMain.h"

CustomerPanel::CustomerPanel(AppContext& context, frmMain& main, QWidget* parent)
    : ViewPanel(QStringLiteral("picCustomers"), QStringLiteral("Customers"), QStringLiteral("Label1_17"), parent),
      m_ctx(context), m_main(main) {}

void CustomerPanel::RefreshCustomerScreen(int, qint64) {}

void CustomerPanel::focusList() { setFocus(); }
