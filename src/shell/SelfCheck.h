#pragma once

#include <QIcon>
#include <QString>

class QTextStream;
class SettingsStore;

// "berthwise --self-check": whether a program in programDir finds what it ships (help pages,
// tips, the empty database template, its SVG icon) and which database it would open, written
// one line each to out. Reads only: nothing is made or copied. True when everything was found.
namespace SelfCheck {
bool Run(const QString& programDir, const SettingsStore& settings, const QIcon& programIcon, QTextStream& out);
}
