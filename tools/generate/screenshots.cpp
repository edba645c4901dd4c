// Pictures of the main window and its simple calendar on a generated marina's busy day and of the
// slip configuration dialog, for the README (run it under xvfb-run for real window decorations):
//   bw_marina_screenshots <output folder>
// The marina and the settings go to a temporary folder; nothing of the operator's is touched.
// With BERTHWISE_SHOTS_PALETTE=dark it takes, in place of those, the program under a dark desktop
// palette: the advanced calendar and the booking wizard's slips step. With BERTHWISE_SHOTS_LANG=de
// (or another language the program ships) it takes the main window and the booking wizard's
// customer step in that language.
#include "MarinaGenerator.h"
#include "config/ui/frmConfigSlips.h"
#include "context/AppContext.h"
#include "context/SettingKeys.h"
#include "context/SettingsStore.h"
#include "platform/Clock.h"
#include "platform/Translations.h"
#include "shell/ui/frmMain.h"
#include "views/ui/SimpleCalendarPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>

namespace {
bool save(QWidget& window, const QString& path) {
    QApplication::processEvents();
    return window.grab().save(path);
}

// A dark palette as a desktop's dark theme sets it.
QPalette darkPalette() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::Base, QColor(0x26, 0x26, 0x26));
    p.setColor(QPalette::AlternateBase, QColor(0x3a, 0x3a, 0x3a));
    p.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
    p.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::ToolTipText, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::Light, QColor(0x5a, 0x5a, 0x5a));
    p.setColor(QPalette::Midlight, QColor(0x4a, 0x4a, 0x4a));
    p.setColor(QPalette::Mid, QColor(0x60, 0x60, 0x60));
    p.setColor(QPalette::Dark, QColor(0x20, 0x20, 0x20));
    p.setColor(QPalette::Shadow, QColor(0x10, 0x10, 0x10));
    p.setColor(QPalette::PlaceholderText, QColor(0x9a, 0x9a, 0x9a));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    return p;
}
} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QTextStream err(stderr);
    if (app.arguments().size() != 2) {
        err << "usage: bw_marina_screenshots <output folder>\n";
        return 2;
    }
    const QDir out(app.arguments().at(1));
    QDir().mkpath(out.path());
    const bool dark = qEnvironmentVariable("BERTHWISE_SHOTS_PALETTE") == QLatin1String("dark");
    if (dark) {
        QApplication::setStyle(QStringLiteral("Fusion"));
        QApplication::setPalette(darkPalette());
    }
    const QString language = qEnvironmentVariable("BERTHWISE_SHOTS_LANG");
    if (!language.isEmpty()) {
        QLocale::setDefault(QLocale(language));
        if (Translations::Install(QCoreApplication::applicationDirPath(), QLocale(language)) != language) {
            err << "bw_marina_screenshots: no translation for " << language << "\n";
            return 1;
        }
    }

    QTemporaryDir dir;
    MarinaPlan plan;
    plan.slips = 60;
    plan.customers = 400;
    plan.bookings = 2500;
    plan.seed = 3;
    plan.firstDay = QDate(2026, 1, 1);
    plan.years = 1;
    QString error;
    if (!GenerateMarina(dir.filePath(QStringLiteral("db.mdb")), plan, &error)) {
        err << "bw_marina_screenshots: " << error << "\n";
        return 1;
    }
    const QDate day(2026, 7, 11);
    Clock::setNow(QDateTime(day, QTime(10, 0)));
    SettingsStore settings(dir.filePath(QStringLiteral("config")), QStringLiteral("berthwise"));
    settings.setConfig(SettingKeys::DBPath, dir.path() + QStringLiteral("/"));
    settings.setConfig(SettingKeys::FirstRun, QStringLiteral("False"));
    AppContext context(settings, dir.path());
    frmMain main(context);
    if (!main.Load())
        return 1;
    main.resize(1000, 640);
    main.show();
    if (dark) {
        main.ViewAdvancedCalendar();
        if (!save(main, out.filePath(QStringLiteral("dark-advanced-calendar.png"))))
            return 1;
        // The booking wizard's slips step: the free slips, one of them chosen.
        main.AddBooking();
        if (auto* next = main.findChild<QPushButton*>(QStringLiteral("cmdNext")))
            next->click();
        QApplication::processEvents();
        if (auto* grid = main.findChild<QTableView*>(QStringLiteral("lstSlips")))
            emit grid->clicked(grid->model()->index(2, 0));
        return save(main, out.filePath(QStringLiteral("dark-wizard-slips.png"))) ? 0 : 1;
    }
    if (!language.isEmpty()) {
        if (!save(main, out.filePath(language + QStringLiteral("-main-window.png"))))
            return 1;
        // The booking wizard's customer step, a stay of two nights on a chosen slip.
        main.AddBooking();
        for (int step = 0; step < 2; ++step) {
            if (step == 1)
                if (auto* grid = main.findChild<QTableView*>(QStringLiteral("lstSlips")))
                    emit grid->clicked(grid->model()->index(2, 0));
            if (auto* next = main.findChild<QPushButton*>(QStringLiteral("cmdNext")))
                next->click();
            QApplication::processEvents();
        }
        return save(main, out.filePath(language + QStringLiteral("-wizard-customer.png"))) ? 0 : 1;
    }
    // The window as the operator first sees it: today's reservations in the simple calendar.
    if (!save(main, out.filePath(QStringLiteral("main-window.png"))))
        return 1;
    // Sorted by name, the day's arrivals, departures and stays come mixed, as the office reads it.
    if (auto* sort = main.picArrivals()->findChild<QComboBox*>(QStringLiteral("cboSimpleCalSort")))
        sort->setCurrentIndex(sort->findText(QStringLiteral("Name")));
    main.RefreshSimpleCalendar();
    if (!save(main, out.filePath(QStringLiteral("simple-calendar.png"))))
        return 1;

    frmConfigSlips slips(context, &main);
    slips.Setup();
    // Two new slips added and a third being typed, as the operator extends a dock.
    auto type = [&slips](const char* box, const QString& text) {
        if (auto* edit = slips.findChild<QLineEdit*>(QString::fromLatin1(box)))
            edit->setText(text);
    };
    for (const QString& name : {QStringLiteral("D1"), QStringLiteral("D2")}) {
        type("txtName", name);
        type("txtLength", QStringLiteral("12"));
        if (auto* add = slips.findChild<QPushButton*>(QStringLiteral("cmdAdd")))
            add->click();
    }
    type("txtName", QStringLiteral("D3"));
    type("txtLength", QStringLiteral("14.5"));
    type("txtWidth", QStringLiteral("4.8"));
    type("txtDepth", QStringLiteral("2.6"));
    if (auto* power = slips.findChild<QCheckBox*>(QStringLiteral("chkHasPower")))
        power->setChecked(true);
    if (auto* notes = slips.findChild<QPlainTextEdit*>(QStringLiteral("txtNotes")))
        notes->setPlainText(QStringLiteral("Owner's berth, next to the fuel dock"));
    slips.show();
    if (auto* list = slips.findChild<QListWidget*>(QStringLiteral("lstSlips"))) {
        list->setCurrentRow(list->count() - 3);
        list->scrollToBottom();
    }
    if (!save(slips, out.filePath(QStringLiteral("slip-configuration.png"))))
        return 1;
    return 0;
}
