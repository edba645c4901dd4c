#pragma once

#include <QIcon>
#include <QString>

// The program's pictures, drawn as SVG so they stay sharp at every scale factor: the program's
// own icon (windows, the desktop's menu) and the toolbar's.
namespace ProgramIcons {
QIcon application();
// The toolbar button with this caption: the desktop theme's icon of the same meaning where the
// theme has one, else ours. Null for a caption without a picture.
QIcon toolbar(const QString& caption);
// Ours alone, without the theme's (the toolbar's fallback; tests).
QIcon ownToolbar(const QString& caption);
} // namespace ProgramIcons
