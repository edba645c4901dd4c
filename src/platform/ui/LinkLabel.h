#pragma once

#include <QLabel>

// A label that reads and acts like a link (blue, underlined, a pointing hand): a left click
// emits clicked(). The program's e-mail links are these.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& text, const QString& objectName, QWidget* parent);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
