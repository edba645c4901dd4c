#pragma once

#include <QWidget>

class QLabel;
class QVBoxLayout;

// One of the five views of the main window: a bold, centred heading as wide as the panel over
// the view's own contents.
class ViewPanel : public QWidget {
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
