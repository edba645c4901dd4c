#pragma once

#include <QString>

class AppContext;
class QWidget;

namespace DatabaseStart {
// The folder whose db.mdb this start opens (DatabaseLocation's rule). A first start in the user's
// data folder copies the empty template there and tells the operator where the file is. Empty
// when the template could not be copied; the operator has been told why.
QString PrepareFolder(AppContext& ctx, QWidget* parent);
} // namespace DatabaseStart
