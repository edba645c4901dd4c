#include "ancillary/TipBook.h"
#include "ancillary/ui/frmTip.h"
#include "booking/ui/BookingWizard.h"
#include "booking/ui/SlipGrid.h"
#include "booking/ui/SlipGridModel.h"
#include "platform/Clock.h"
#include "platform/InstallLayout.h"
#include "platform/ProgramTitle.h"
#include "platform/ui/Help.h"
#include "platform/ui/HelpWindow.h"
#include "platform/ui/ScreenFit.h"
#include "reports/ui/ReservationChart.h"
#include "shell/ui/ProgramIcons.h"
#include "shell/ui/frmMain.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"
#include "views/ui/AdvancedCalendarPanel.h"
#include "views/ui/Calendar.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTest>
#include <QValueAxis>

namespace {
// A dark palette as a desktop's dark theme sets it on the application.
QPalette darkPalette() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    p.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
    p.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::ToolTipText, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::Mid, QColor(0x60, 0x60, 0x60));
    return p;
}

// Sets a palette on the application for the life of a test, then puts the old one back.
struct PaletteScope {
    explicit PaletteScope(const QPalette& palette) : old(QApplication::palette()) { QApplication::setPalette(palette); }
    ~PaletteScope() { QApplication::setPalette(old); }
    QPalette old;
};

bool isDark(const QColor& c) {
    return c.lightness() < 100;
}
bool isLight(const QColor& c) {
    return c.lightness() > 160;
}
// A yellow an operator still calls yellow: the hue of yellow, strongly coloured, bright enough.
bool isYellow(const QColor& c) {
    const QColor hsv = c.toHsv();
    return hsv.hue() >= 45 && hsv.hue() <= 62 && hsv.saturation() > 200 && hsv.value() > 180;
}

// The share of a picture's drawn pixels that stand out from the ground it sits on.
double standingOut(const QImage& picture, const QColor& ground) {
    int drawn = 0, apart = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.alpha() < 128)
                continue;
            ++drawn;
            if (std::abs(c.lightness() - ground.lightness()) > 100)
                ++apart;
        }
    return drawn ? double(apart) / drawn : 0;
}
} // namespace

class AppearanceTests : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { Clock::reset(); }

    // Under a dark palette the advanced calendar's free cells are dark, its booked cells still
    // yellow; the model and the painted grid agree.
    void darkCalendarCells() {
        PaletteScope dark(darkPalette());
        TestEnv env;
        Clock::setNow(dt("2024-09-01 10:00:00"));
        const qint64 a = env.addSlip(QStringLiteral("A"));
        env.addBooking(0, dt("2024-09-01 09:00:00"), dt("2024-09-03 09:00:00"), {a});
        frmMain& main = env.startMain();
        main.resize(900, 700);
        main.ViewAdvancedCalendar();
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        auto* cal = main.picCalendar()->findChild<Calendar*>(QStringLiteral("MainCalendar"));
        QTableView* g = cal->findChild<QTableView*>(QStringLiteral("g"));
        const QColor booked = g->model()->index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color();
        const QColor free = g->model()->index(5, 0).data(Qt::BackgroundRole).value<QBrush>().color();
        QVERIFY2(isYellow(booked), qPrintable(booked.name()));
        QVERIFY2(isDark(free), qPrintable(free.name()));
        const QImage painted = g->viewport()->grab().toImage();
        const QColor paintedBooked = painted.pixelColor(g->visualRect(g->model()->index(0, 0)).center());
        const QColor paintedFree = painted.pixelColor(g->visualRect(g->model()->index(5, 0)).center());
        QVERIFY2(isYellow(paintedBooked), qPrintable(paintedBooked.name()));
        QVERIFY2(isDark(paintedFree), qPrintable(paintedFree.name()));
        for (const char* square : {"shpAvailable"}) {
            const QColor c = cal->findChild<QLabel*>(QLatin1String(square))->palette().color(QPalette::Window);
            QVERIFY2(isDark(c), square);
        }
        QVERIFY(isYellow(cal->findChild<QLabel*>(QStringLiteral("shpBooked"))->palette().color(QPalette::Window)));
    }

    // A desktop turned dark while the program runs: the views and the toolbar follow.
    void paletteTurnedDarkWhileRunning() {
        TestEnv env;
        frmMain& main = env.startMain();
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QAction* calendar = main.findChild<QAction*>(QStringLiteral("tbCalendar"));
        const QImage before = calendar->icon().pixmap(32, 32).toImage();
        PaletteScope dark(darkPalette());
        QApplication::processEvents();
        QVERIFY(isDark(main.picCalendar()->palette().color(QPalette::Window)));
        QVERIFY(calendar->icon().pixmap(32, 32).toImage() != before);
    }

    // The slip grid's rows, the chart's ground and the tip window's panel take the palette's
    // colours, with text that reads on them.
    void darkSlipGridChartAndTip() {
        PaletteScope dark(darkPalette());
        SlipGrid grid;
        FreeSlip free;
        free.id = 1;
        free.name = QStringLiteral("A");
        FreeSlip chosen;
        chosen.id = 2;
        chosen.name = QStringLiteral("B");
        chosen.selected = true;
        grid.slipModel()->setSlips({free, chosen});
        const QColor rowGround = grid.slipModel()->index(0, 0).data(Qt::BackgroundRole).value<QColor>();
        const QColor rowText = grid.slipModel()->index(0, 0).data(Qt::ForegroundRole).value<QColor>();
        QVERIFY2(isDark(rowGround), qPrintable(rowGround.name()));
        QVERIFY2(isLight(rowText), qPrintable(rowText.name()));
        const QColor chosenText = grid.slipModel()->index(1, 0).data(Qt::ForegroundRole).value<QColor>();
        QVERIFY(isLight(chosenText));

        ReservationChart chart;
        chart.resize(400, 300);
        chart.draw({{QStringLiteral("a"), 1}, {QStringLiteral("b"), 2}}, ReservationChart::Bar3D);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        const QImage picture = chart.grab().toImage();
        QVERIFY2(isDark(picture.pixelColor(2, 2)), qPrintable(picture.pixelColor(2, 2).name()));
        const auto axes = chart.chart()->axes(Qt::Vertical);
        QVERIFY(isLight(axes.constFirst()->labelsColor()));

        TestEnv env;
        const QString tips = TipBook::TipFile(env.folder());
        QFile file(tips);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("A tip.\n");
        file.close();
        frmTip tip(env.settings(), tips);
        auto* panel = tip.findChild<QWidget*>(QStringLiteral("picTip"));
        QVERIFY(isDark(panel->palette().color(QPalette::Window)));
        QVERIFY(isLight(panel->palette().color(QPalette::WindowText)));
    }

    // The toolbar's pictures stand out from the toolbar on a light and on a dark palette alike.
    void toolbarPicturesReadOnBoth_data() {
        QTest::addColumn<bool>("darkTheme");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void toolbarPicturesReadOnBoth() {
        QFETCH(bool, darkTheme);
        PaletteScope scope(darkTheme ? darkPalette() : QApplication::style()->standardPalette());
        const QColor ground = QApplication::palette().color(QPalette::Window);
        for (const char* caption : {"Add Reservation", "Calendar", "Advanced Calendar", "View Customers", "Reports",
                                    "Find", "Web Bookings"}) {
            const QImage picture = ProgramIcons::ownToolbar(QLatin1String(caption)).pixmap(32, 32).toImage();
            const double share = standingOut(picture, ground);
            QVERIFY2(share >= 0.25, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(caption)).arg(share)));
        }
    }

    // With fonts a quarter larger (125 %) the dates of the advanced calendar show whole, the main
    // window fits the work area of a 1366x768 screen, and after Reports the booking wizard's
    // buttons stay inside the window.
    void largerFontsFitTheScreen() {
        const QFont old = QApplication::font();
        QFont larger = old;
        larger.setPointSizeF(old.pointSizeF() * 1.25);
        QApplication::setFont(larger);
        const auto restore = qScopeGuard([&] { QApplication::setFont(old); });
        TestEnv env;
        Clock::setNow(dt("2024-12-28 10:00:00"));
        env.addSlip(QStringLiteral("A"));
        frmMain& main = env.startMain();
        const QRect workArea(0, 0, 1366, 768 - 40);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));

        main.ViewAdvancedCalendar();
        QApplication::processEvents();
        auto* cal = main.picCalendar()->findChild<Calendar*>(QStringLiteral("MainCalendar"));
        QTableView* g = cal->findChild<QTableView*>(QStringLiteral("g"));
        QHeaderView* dates = g->verticalHeader();
        for (int row = 0; row < g->model()->rowCount(); ++row) {
            const QString date = g->model()->headerData(row, Qt::Vertical).toString();
            QVERIFY2(dates->fontMetrics().horizontalAdvance(date) < dates->width(), qPrintable(date));
        }

        main.ViewReports();
        QApplication::processEvents();
        main.AddBooking();
        QApplication::processEvents();
        for (const char* name : {"cmdNext", "cmdBack", "cmdCancel"}) {
            auto* button = main.picBooking()->findChild<QPushButton*>(QLatin1String(name));
            QVERIFY2(button, name);
            const QRect inMain(button->mapTo(&main, QPoint(0, 0)), button->size());
            QVERIFY2(main.rect().contains(inMain), name);
        }
        // What the window needs fits the screen's work area, and kept there it lies inside it.
        QVERIFY2(main.minimumSizeHint().height() <= workArea.height() &&
                     main.minimumSizeHint().width() <= workArea.width(),
                 qPrintable(
                     QStringLiteral("%1x%2").arg(main.minimumSizeHint().width()).arg(main.minimumSizeHint().height())));
        main.resize(1400, 900);
        ScreenFit::keepInside(&main, workArea);
        QVERIFY(workArea.contains(main.frameGeometry()));
    }

    // Every title of the help's index shows whole, at the ordinary size and a quarter larger; the
    // title bar leaves the program's name to the desktop, which adds it.
    void helpIndexShowsWholeTitles_data() {
        QTest::addColumn<double>("scale");
        QTest::newRow("100%") << 1.0;
        QTest::newRow("125%") << 1.25;
    }
    void helpIndexShowsWholeTitles() {
        QFETCH(double, scale);
        const QFont old = QApplication::font();
        QFont font = old;
        font.setPointSizeF(old.pointSizeF() * scale);
        QApplication::setFont(font);
        const auto restore = qScopeGuard([&] { QApplication::setFont(old); });
        // The pages the build puts beside the programs.
        Help::setHelpFolder(InstallLayout::HelpFolder(QCoreApplication::applicationDirPath()));
        HelpWindow help(nullptr);
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        auto* index = help.findChild<QListWidget*>(QStringLiteral("lstHelpIndex"));
        QVERIFY(index->count() > 5);
        for (int i = 0; i < index->count(); ++i) {
            const QString title = index->item(i)->text();
            QVERIFY2(index->visualItemRect(index->item(i)).left() + index->fontMetrics().horizontalAdvance(title) <=
                         index->viewport()->width(),
                     qPrintable(title));
        }
        QVERIFY(!help.windowTitle().contains(ProgramTitle));
        QCOMPARE(help.windowTitle(), QStringLiteral("Help"));
    }
};
BW_TEST(AppearanceTests)
#include "AppearanceTests.moc"
