#include "platform/ui/Accessibility.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QWidget>

namespace {
constexpr char kNamedComboBox[] = "bwNamedComboBox";

// The toolkit's drop-down speaks its chosen item as its name on this desktop, whatever name it is
// given: one named with nameComboBox() speaks its name, and the item as its value.
class NamedComboBox : public QAccessibleWidget {
public:
    explicit NamedComboBox(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        const auto* combo = static_cast<const QComboBox*>(widget());
        if (t == QAccessible::Name)
            return combo->accessibleName();
        if (t == QAccessible::Value)
            return combo->currentText();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction())
            static_cast<QComboBox*>(widget())->showPopup();
    }
};

QAccessibleInterface* namedComboBox(const QString& className, QObject* object) {
    auto* combo = className == QLatin1String("QComboBox") ? qobject_cast<QComboBox*>(object) : nullptr;
    if (combo && combo->property(kNamedComboBox).toBool())
        return new NamedComboBox(combo);
    return nullptr;
}

class EnterOpens : public QObject {
public:
    EnterOpens(QAbstractItemView* view, std::function<void()> open) : QObject(view), m_open(std::move(open)) {
        view->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && plain) {
                m_open();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_open;
};

bool takesFocus(const QWidget* widget) {
    if (!widget || qobject_cast<const QLabel*>(widget))
        return false;
    // A button speaks its own text; a caption before it is a heading, not its name.
    if (qobject_cast<const QAbstractButton*>(widget))
        return false;
    return (widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy();
}

// The first widget an item stands for: the widget itself, or the first one of a nested layout
// (a field with its browse button beside it).
QWidget* firstWidget(QLayoutItem* item) {
    if (!item)
        return nullptr;
    if (QWidget* widget = item->widget())
        return widget;
    if (QLayout* layout = item->layout()) {
        for (int i = 0; i < layout->count(); ++i) {
            if (QWidget* widget = firstWidget(layout->itemAt(i)))
                return widget;
        }
    }
    return nullptr;
}

QLabel* captionLabel(QLayoutItem* item) {
    auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
    if (!label || label->buddy())
        return nullptr;
    return label->text().trimmed().endsWith(QLatin1Char(':')) ? label : nullptr;
}

void pairInLayout(QLayout* layout) {
    if (!layout)
        return;
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        // A caption names the field in the next cell to its right.
        for (int i = 0; i < grid->count(); ++i) {
            QLabel* label = captionLabel(grid->itemAt(i));
            if (!label)
                continue;
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            QWidget* field = firstWidget(grid->itemAtPosition(row, column + columnSpan));
            if (takesFocus(field))
                Accessibility::setCaption(label, field);
        }
    } else {
        // In a row or a column, a caption names the item right after it.
        for (int i = 0; i + 1 < layout->count(); ++i) {
            QLabel* label = captionLabel(layout->itemAt(i));
            QWidget* field = label ? firstWidget(layout->itemAt(i + 1)) : nullptr;
            if (takesFocus(field))
                Accessibility::setCaption(label, field);
        }
    }
    for (int i = 0; i < layout->count(); ++i) {
        if (QLayout* inner = layout->itemAt(i)->layout())
            pairInLayout(inner);
    }
}
constexpr char kKeepText[] = "bwKeepTextAsSet";

// The letter a text's mnemonic marks ('&' before it; "&&" is a plain ampersand), or none.
QChar mnemonicOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text.at(i + 1).toLower();
    }
    return {};
}

constexpr char kMnemonicScope[] = "bwMnemonicScope";

// Parts of a window that are never on show together, so that their controls may share letters:
// the pages of a stack (and of tabs), and what a window marks as such (the main window's views).
bool isMnemonicScope(const QWidget* widget) {
    return widget->property(kMnemonicScope).toBool() || qobject_cast<const QStackedWidget*>(widget->parentWidget());
}

// The scope a control belongs to: its nearest scope above it, or the window.
QWidget* scopeOf(QWidget* widget, QWidget* window) {
    for (QWidget* p = widget->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (isMnemonicScope(p))
            return p;
    }
    return window;
}

void takeLetter(QSet<QChar>& used, const QString& text) {
    const QChar letter = mnemonicOf(text);
    if (!letter.isNull())
        used.insert(letter);
}

// The letters taken anywhere in the scope, its inner scopes included.
QSet<QChar> mnemonicsInUse(QWidget* scope) {
    QSet<QChar> used;
    for (QLabel* label : scope->findChildren<QLabel*>())
        takeLetter(used, label->text());
    for (QAbstractButton* button : scope->findChildren<QAbstractButton*>())
        takeLetter(used, button->text());
    for (QGroupBox* box : scope->findChildren<QGroupBox*>())
        takeLetter(used, box->title());
    for (QTabBar* tabs : scope->findChildren<QTabBar*>()) {
        for (int i = 0; i < tabs->count(); ++i)
            takeLetter(used, tabs->tabText(i));
    }
    for (QMenuBar* menus : scope->findChildren<QMenuBar*>()) {
        for (QAction* menu : menus->actions())
            takeLetter(used, menu->text());
    }
    return used;
}

// The text with a mnemonic on a letter no other control of the window uses: the first letter of
// a word where one is free, else any free letter. A text that has one, or finds none free,
// stays as it is.
QString withMnemonic(const QString& text, QSet<QChar>& used) {
    if (!mnemonicOf(text).isNull() || text.contains(QLatin1Char('&')))
        return text;
    auto freeAt = [&](bool wordStartsOnly) -> qsizetype {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            const bool wordStart = i == 0 || !text.at(i - 1).isLetterOrNumber();
            if (c.isLetterOrNumber() && c.unicode() < 128 && (wordStart || !wordStartsOnly) &&
                !used.contains(c.toLower()))
                return i;
        }
        return -1;
    };
    qsizetype at = freeAt(true);
    if (at < 0)
        at = freeAt(false);
    if (at < 0)
        return text;
    used.insert(text.at(at).toLower());
    return text.left(at) + QLatin1Char('&') + text.mid(at);
}

// Gives the controls of one scope their letters, then each scope inside it in turn: the controls
// of a scope are on show with those around it, never with those of a sibling scope.
void giveMnemonics(QWidget* scope, QWidget* window, QSet<QChar> used) {
    used.unite(mnemonicsInUse(scope));
    // Captions first: a field is reached by its caption's letter.
    for (QLabel* label : scope->findChildren<QLabel*>()) {
        if (scopeOf(label, window) == scope && label->buddy() && label->text().trimmed().endsWith(QLatin1Char(':')))
            label->setText(withMnemonic(label->text(), used));
    }
    for (QAbstractButton* button : scope->findChildren<QAbstractButton*>()) {
        // Tool buttons are the toolbar's and the arrows', reached by their own keys.
        if (scopeOf(button, window) != scope || qobject_cast<QToolButton*>(button) ||
            button->text().trimmed().isEmpty() || button->property(kKeepText).toBool())
            continue;
        button->setText(withMnemonic(button->text(), used));
    }
    for (QWidget* inner : scope->findChildren<QWidget*>()) {
        if (isMnemonicScope(inner) && scopeOf(inner, window) == scope)
            giveMnemonics(inner, window, used);
    }
}
// Turns Ctrl+Tab on a list or grid into the Tab that leaves it.
class CtrlTabLeavesViews : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) || !(key->modifiers() & Qt::ControlModifier))
            return false;
        auto* view = qobject_cast<QAbstractItemView*>(watched);
        if (!view || view->tabKeyNavigation())
            return false;
        QKeyEvent plain(QEvent::KeyPress, key->key(), key->modifiers() & ~Qt::ControlModifier, key->text());
        QCoreApplication::sendEvent(view, &plain);
        return true;
    }
};

} // namespace

namespace Accessibility {

void nameFields(QWidget* window) {
    if (!window)
        return;
    pairInLayout(window->layout());
    const QList<QWidget*> children = window->findChildren<QWidget*>();
    for (QWidget* child : children)
        pairInLayout(child->layout());
    giveMnemonics(window, window, {});
}

void nameComboBox(QComboBox* combo, const QString& name) {
    static const bool installed = [] {
        QAccessible::installFactory(namedComboBox);
        return true;
    }();
    Q_UNUSED(installed);
    combo->setProperty(kNamedComboBox, true);
    // An interface made before (by an accessibility event of the items added) is made afresh.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(combo);
    if (made && !dynamic_cast<NamedComboBox*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    combo->setAccessibleName(name);
}

void setMnemonicScope(QWidget* part) {
    part->setProperty(kMnemonicScope, true);
}

void keepTextAsSet(QWidget* button) {
    button->setProperty(kKeepText, true);
}

QString spokenCaption(const QString& labelText) {
    QString text = labelText;
    // "&&" is a literal ampersand; a single one marks the mnemonic.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    text = text.trimmed();
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.trimmed();
}

void setCaption(QLabel* label, QWidget* field) {
    label->setBuddy(field);
    // The toolkit looks for a field's label among its siblings only, and a list or grid speaks
    // only a name of its own.
    const bool needsOwnName =
        label->parentWidget() != field->parentWidget() || qobject_cast<QAbstractItemView*>(field) != nullptr;
    if (needsOwnName && field->accessibleName().isEmpty())
        field->setAccessibleName(spokenCaption(label->text()));
}

void setName(QWidget* control, const QString& name, const QString& description) {
    control->setAccessibleName(name);
    if (!description.isEmpty())
        control->setAccessibleDescription(description);
}

QString typedDateHint(const QString& displayFormat) {
    return QCoreApplication::translate("Accessibility",
                                       "Type the date as %1, or press Alt+Down to choose it from a calendar.")
        .arg(displayFormat);
}

void openOnEnter(QAbstractItemView* view, std::function<void()> open) {
    new EnterOpens(view, std::move(open));
}

void letCtrlTabLeaveViews() {
    static CtrlTabLeavesViews* filter = nullptr;
    if (filter || !QCoreApplication::instance())
        return;
    filter = new CtrlTabLeavesViews(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

} // namespace Accessibility
