#pragma once

#include "context/BookView.h"

#include <QWidget>

class QLabel;
class QVBoxLayout;

// One of the five views of the main window: a bold, centred heading as wide as the panel over
// the view's own contents. The main window reloads the panels, hands them the other desks'
// changes and has them let go of a closing database alike (BookView).
class ViewPanel : public QWidget, public BookView {
    Q_OBJECT
public:
    ViewPanel(const QString& objectName, const QString& heading, const QString& headingName, QWidget* parent);

    QLabel* heading() const { return m_heading; }

protected:
    // The view's contents go here, under the heading.
    QVBoxLayout* contentLayout() const { return m_content; }

private:
    QLabel* m_heading;
    QVBoxLayout* m_content;
};
