#pragma once

#include <QString>

class QWidget;

// The save dialog of Export Reservations: the caller names a default extension and where on the
// screen the dialog opens, and gets back the filter entry chosen as well as the file. The dialog
// does not ask before an existing file is chosen.
//   fileName      in: the name shown at first;      out: the full path chosen, empty on Cancel
//   fileTitle     out: the chosen name without its folder, empty on Cancel
//   filter        in: "Description|pattern|..." pairs; out: the chosen pair as GetFilterPair gives
//                 it (description, NUL, pattern), empty on Cancel
//   filterIndex   in: the entry preselected, from 1; out: the entry chosen, 0 on Cancel
//   initialFolder folder the dialog opens in; empty for the toolkit's choice
//   title         caption; empty for the toolkit's own
//   defaultExtension added to a typed name that has none (".csv")
//   owner         the window the dialog belongs to, or none
//   flags         out: kSaveDialogFlags after a choice, 0 on Cancel
//   positionCode  where the dialog opens (SaveDialogPosition)
// Returns true when a file was chosen.
bool ShowSaveDialog(QString& fileName, QString& fileTitle, QString& filter, int& filterIndex,
                    const QString& initialFolder, const QString& title, const QString& defaultExtension, QWidget* owner,
                    int& flags, int positionCode);

// The flags a chosen file reports: explorer style, multiple selection allowed, positioned.
constexpr int kSaveDialogFlags = 0x80000 | 0x200 | 0x20;
