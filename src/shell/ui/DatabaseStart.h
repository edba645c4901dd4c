#pragma once

#include <QString>

class AppContext;
class QWidget;

namespace DatabaseStart {
// The folder whose db.mdb this start opens (DatabaseLocation's rule). A first start in the user's
// data folder copies the empty template there; `notice` then says where the file is, for the
// start to tell once the window is up. Empty when the template could not be copied; the operator
// has been told why.
QString PrepareFolder(AppContext& ctx, QWidget* parent, QString* notice);
} // namespace DatabaseStart
