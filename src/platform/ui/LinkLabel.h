#pragma once

#include <QLabel>

// A label that reads and acts like a link (blue, underlined, a pointing hand): a left click, or
// Enter or Space while it has the keyboard, emits clicked(). Tab reaches it, and a screen reader
// hears a link it can press. The program's e-mail links are these.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& text, const QString& objectName, QWidget* parent);

    // Follows the link, as a click does.
    void activate();

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
