#pragma once

#include <QString>

// The program's name as the operator sees it in title bars and message boxes.
inline const QString ProgramTitle = QStringLiteral("Quaylo Berthwise");
