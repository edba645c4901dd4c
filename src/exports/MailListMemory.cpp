/*
 * Returns the one memory a context holds as a direct child under a fixed name, making it on first
 * request.
 */
#include "exports/MailListMemory.h"

MailListMemory& MailListMemory::of(QObject& context) {
    static const QString kName = QStringLiteral("MailListMemory");
    auto* memory = context.findChild<MailListMemory*>(kName, Qt::FindDirectChildrenOnly);
    if (!memory) {
        memory = new MailListMemory(&context); // owned by the context
        memory->setObjectName(kName);
    }
    return *memory;
}
