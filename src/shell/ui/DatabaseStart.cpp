/*
 * Picks the database folder by DatabaseLocation's rule and has it prepared from the shipped
 * template. The outcome becomes the folder to open, a first-start notice, or an error box with an
 * empty result.
 */
#include "shell/ui/DatabaseStart.h"

#include "context/AppContext.h"
#include "context/SettingKeys.h"
#include "platform/InstallLayout.h"
#include "platform/ui/MessageBox.h"
#include "shell/DatabaseLocation.h"
#include "shell/Startup.h"

#include <QCoreApplication>

namespace DatabaseStart {

QString PrepareFolder(AppContext& ctx, QWidget* parent, QString* notice) {
    const DatabaseLocation::Choice choice = DatabaseLocation::Choose(ctx.settings(), ctx.programDir());
    const QString templateFile = InstallLayout::TemplateDatabase(InstallLayout::ShareFolder(ctx.programDir()));
    QString error;
    switch (DatabaseLocation::Prepare(choice, templateFile, &error)) {
    case DatabaseLocation::Preparation::Ready:
        break;
    // notice is written only here and is left untouched on Ready. It must point at a string, which
    // the caller should start empty.
    case DatabaseLocation::Preparation::Copied:
        *notice = DatabaseLocation::CopiedNotice(Startup::DatabaseFile(choice.folder),
                                                 ctx.settings().fileFor(SettingKeys::ConfigApp));
        break;
    case DatabaseLocation::Preparation::Failed:
        MessageBox::critical(parent,
                             QCoreApplication::translate("DatabaseStart", "Unable to make the database %1\n\n%2")
                                 .arg(Startup::DatabaseFile(choice.folder), error));
        // An empty folder tells the caller the start cannot go on; the operator has already seen
        // why.
        return {};
    }
    return choice.folder;
}

} // namespace DatabaseStart
