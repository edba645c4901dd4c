#include "support/TestRegistry.h"

#include "platform/Desktop.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Printing.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QLocale>
#include <QTest>

#include <cstring>
#include <vector>

namespace {
std::vector<std::pair<const char*, TestRegistry::Factory>>& registry() {
    static std::vector<std::pair<const char*, TestRegistry::Factory>> r;
    return r;
}
} // namespace

bool TestRegistry::add(const char* name, Factory factory) {
    registry().emplace_back(name, std::move(factory));
    return true;
}

int main(int argc, char* argv[]) {
    Startup::PrepareProcess(); // as the programs do: a file-size limit fails the write
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // Fixed formats for dates, times, AM/PM and currency, whatever the machine's locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    MessageBox::setTestMode(true);
    FileDialog::setTestMode(true);
    Desktop::setTestMode(true);
    Modal::setTestMode(true);
    Printing::setTestMode(true);

    // "-class Name" runs one class; the other arguments go to QTest.
    const char* only = nullptr;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "-class") == 0 && i + 1 < argc) {
            only = argv[++i];
            continue;
        }
        args.push_back(argv[i]);
    }
    int failures = 0;
    for (auto& [name, factory] : registry()) {
        if (only && std::strcmp(only, name) != 0)
            continue;
        std::unique_ptr<QObject> test = factory();
        failures += QTest::qExec(test.get(), int(args.size()), args.data());
    }
    return failures == 0 ? 0 : 1;
}
