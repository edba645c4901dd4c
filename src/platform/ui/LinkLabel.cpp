/*
 * A QLabel that looks and acts like a link: underlined, dark blue, with a pointing hand and
 * keyboard focus. It emits clicked() on a left release inside it, or on plain Enter, Return or
 * Space. The first label built installs an accessibility factory, which gives screen readers a
 * Link role whose press action calls activate(). paintEvent draws the style's focus frame while
 * the label has focus.
 */
#include "platform/ui/LinkLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace {
// A plain label is static text to a screen reader; this one is a link with a press action.
class LinkLabelAccessible : public QAccessibleWidget {
public:
    explicit LinkLabelAccessible(LinkLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    // With no accessible name set, the label's own text is the name that is read out.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const LinkLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction())
            static_cast<LinkLabel*>(widget())->activate();
    }
};

// The factory is asked about every object and answers only for the class name LinkLabel; nullptr
// leaves other classes to other factories.
QAccessibleInterface* linkLabelAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("LinkLabel") && object && object->isWidgetType())
        return new LinkLabelAccessible(static_cast<LinkLabel*>(object));
    return nullptr;
}
} // namespace

LinkLabel::LinkLabel(const QString& text, const QString& objectName, QWidget* parent) : QLabel(text, parent) {
    // The function-local static runs the lambda once per process, so the factory is installed once
    // however many labels are built.
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(linkLabelAccessible);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    setObjectName(objectName);
    setFocusPolicy(Qt::StrongFocus);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    QPalette blue = palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 0xC0));
    setPalette(blue);
    setCursor(Qt::PointingHandCursor);
}

void LinkLabel::activate() {
    emit clicked();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // The link follows on release, not press, and only inside the label: a press dragged off
    // before release does nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    // KeypadModifier is masked out so the keypad's Enter counts as plain; Shift+Space or
    // Ctrl+Enter go on to QLabel.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // Where the keyboard is, as on a button.
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(QPalette::Window);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}
