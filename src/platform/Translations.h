#pragma once

#include <QLocale>
#include <QString>

// The program in the operator's language. English is the program's own text; for another language
// that the program ships, its translation and Qt's own (the standard buttons and dialogs) are
// installed together, so one window never mixes two languages.
namespace Translations {
// The folder of the program's translations inside a share folder.
QString Folder(const QString& shareFolder);
// Installs the translations for the first of the locale's languages that the program ships, or
// none when English comes first. Replaces what an earlier call installed. Returns the language
// installed ("de"), or an empty text for English.
QString Install(const QString& shareFolder, const QLocale& locale = QLocale());
// Removes what Install installed: the program speaks English again.
void Remove();
// The language installed, or an empty text for English.
QString Language();
// The help pages in the installed language when they are shipped (help/de beside help), else the
// English pages.
QString HelpFolder(const QString& englishHelpFolder);
// A shipped text file in the installed language when it is shipped (TipOfTheDay.de.txt beside
// TipOfTheDay.txt), else the English file.
QString LocalFile(const QString& englishFile);
} // namespace Translations
