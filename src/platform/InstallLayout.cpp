/*
 * Finds the shipped files by testing for help/index.html, first beside the program and then in the
 * share folder. The share folder is reached by a relative path from the program's folder, which a
 * build may set through BERTHWISE_SHARE_FROM_BIN.
 */
#include "platform/InstallLayout.h"

#include <QDir>
#include <QFileInfo>

#ifndef BERTHWISE_SHARE_FROM_BIN
#define BERTHWISE_SHARE_FROM_BIN "../share/berthwise"
#endif

namespace InstallLayout {
namespace {
bool holdsHelp(const QString& folder) {
    return QFileInfo(QDir(HelpFolder(folder)).filePath(QStringLiteral("index.html"))).isFile();
}
} // namespace

QString InstalledShareFolder(const QString& programDir) {
    // Relative to the program, so a package unpacked anywhere (or a prefix moved) still finds it.
    return QDir::cleanPath(QDir(programDir).filePath(QStringLiteral(BERTHWISE_SHARE_FROM_BIN)));
}

QString ShareFolder(const QString& programDir) {
    if (holdsHelp(programDir))
        return programDir;
    const QString installed = InstalledShareFolder(programDir);
    if (holdsHelp(installed))
        return installed;
    // When neither folder holds the help pages, the program's folder is returned anyway, never an
    // empty text.
    return programDir;
}

QString HelpFolder(const QString& shareFolder) {
    return QDir(shareFolder).filePath(QStringLiteral("help"));
}

QString TemplateDatabase(const QString& shareFolder) {
    return QDir(shareFolder).filePath(QStringLiteral("db.mdb"));
}
} // namespace InstallLayout
