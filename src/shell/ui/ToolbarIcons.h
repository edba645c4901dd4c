#pragma once

#include <QIcon>
#include <QString>

// Toolbar pictures: the desktop theme's icon where it has one, else a picture drawn here.
namespace ToolbarIcons {
QIcon forKey(const QString& key);
}
