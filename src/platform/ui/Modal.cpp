#include "platform/ui/Modal.h"

#include "platform/ui/Accessibility.h"

#include <QCoreApplication>
#include <QDialog>
#include <QList>

namespace {
struct ModalState {
    bool testMode = false;
    QList<Modal::Handler> handlers;
    int unexpected = 0;
};
ModalState& state() {
    static ModalState s;
    return s;
}
} // namespace

int Modal::exec(QDialog& dialog) {
    // Every window of ours passes here once it is built: its captioned fields get their names.
    Accessibility::nameFields(&dialog);
    ModalState& s = state();
    if (!s.testMode)
        return dialog.exec();

    if (s.handlers.isEmpty()) {
        ++s.unexpected;
        dialog.reject();
        return QDialog::Rejected;
    }
    Handler handler = s.handlers.takeFirst();
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    QCoreApplication::processEvents();
    handler(dialog);
    // A window the handler left open is closed as by its close box.
    if (dialog.isVisible())
        dialog.close();
    return dialog.result();
}

void Modal::setTestMode(bool on) {
    state().testMode = on;
}
bool Modal::testMode() {
    return state().testMode;
}
void Modal::enqueue(Handler handler) {
    state().handlers.append(std::move(handler));
}
int Modal::pending() {
    return int(state().handlers.size());
}
int Modal::unexpectedCount() {
    return state().unexpected;
}
void Modal::clear() {
    state().handlers.clear();
    state().unexpected = 0;
}
