/*
 * Builds one modal wizard page: a picture column, a content column that pages fill through
 * content() and addText(), a rule, and the Back, Next and Cancel buttons. Each button's handler
 * stores its answer through finish() and accepts the dialog. run() shows the page through
 * Modal::exec and returns that answer, or Cancel if showEvent never ran. The first show moves
 * focus to the first control that is not a button.
 */
#include "platform/ui/WizardPage.h"

#include "platform/ui/Modal.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

WizardPage::WizardPage(const QString& objectName, const QString& caption, const QPixmap& picture, QWidget* parent)
    : QDialog(parent) {
    if (!objectName.isEmpty())
        setObjectName(objectName);
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    auto* outer = new QVBoxLayout(this);
    // With SetFixedSize the window follows the layout's size hint, so it grows as a page adds
    // controls and the operator cannot resize it.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    auto* columns = new QHBoxLayout;
    outer->addLayout(columns);
    auto* side = new QLabel(this);
    side->setObjectName(QStringLiteral("picWizard"));
    side->setPixmap(picture);
    side->setAlignment(Qt::AlignTop);
    columns->addWidget(side, 0, Qt::AlignTop);
    m_content = new QVBoxLayout;
    m_content->setSpacing(10);
    m_content->setContentsMargins(8, 0, 0, 0);
    columns->addLayout(m_content, 1);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    outer->addWidget(line);

    auto button = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        // No button becomes the default by taking focus; only Next, set below, answers Enter.
        b->setAutoDefault(false);
        return b;
    };
    cmdBack = button("cmdBack", tr("&Back"));
    cmdNext = button("cmdNext", tr("&Next"));
    cmdCancel = button("cmdCancel", tr("&Cancel"));
    cmdNext->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdBack);
    buttons->addWidget(cmdNext);
    buttons->addSpacing(12);
    buttons->addWidget(cmdCancel);
    outer->addLayout(buttons);

    connect(cmdBack, &QPushButton::clicked, this, [this] { backClicked(); });
    connect(cmdNext, &QPushButton::clicked, this, [this] { nextClicked(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cancelClicked(); });
}

QLabel* WizardPage::addText(const QString& name, const QString& text) {
    auto* label = new QLabel(text, this);
    if (!name.isEmpty())
        label->setObjectName(name);
    label->setWordWrap(true);
    m_content->addWidget(label);
    return label;
}

WizardPage::Answer WizardPage::run() {
    Modal::exec(*this);
    return m_shown ? m_answer : Answer::Cancel;
}

void WizardPage::backClicked() {
    finish(Answer::Back);
}

void WizardPage::nextClicked() {
    // When a subclass's acceptNext() returns false, the page stays open and no answer is stored.
    if (acceptNext())
        finish(Answer::Next);
}

void WizardPage::cancelClicked() {
    finish(Answer::Cancel);
}

void WizardPage::finish(Answer answer) {
    m_answer = answer;
    accept();
}

void WizardPage::keyPressEvent(QKeyEvent* event) {
    // Escape is accepted and dropped, so QDialog's own handling never rejects the page.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void WizardPage::focusFirstControl() {
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        const bool button = w == cmdBack || w == cmdNext || w == cmdCancel;
        // Only enabled controls of this window that take Tab focus and would be visible qualify;
        // if none does, the toolkit's default focus stays.
        if (!button && w->window() == this && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isEnabled() &&
            w->isVisibleTo(this)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void WizardPage::showEvent(QShowEvent* event) {
    // This runs only on the first show, and the m_shown it sets is what run() reads to tell a
    // shown page from one that never appeared.
    if (!m_shown)
        focusFirstControl();
    m_shown = true;
    QDialog::showEvent(event);
}
