#include "customers/ui/CustomerCommands.h"

#include "shell/AppContext.h"
#include "shell/ui/frmMain.h"

namespace CustomerCommands {
void FindCustomer(frmMain&) {}

qint64 PickCustomer(frmMain& main, const QString&, const QString&) {
    main.context().PickedCustomerId = -1;
    return -1;
}
} // namespace CustomerCommands
