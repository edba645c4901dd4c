#include "shell/ui/ProgramIcons.h"
#include "shell/ui/frmMain.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"

#include <QAction>
#include <QImage>
#include <QTest>
#include <QToolBar>

namespace {
// Whether a picture has anything drawn on it.
bool drawn(const QPixmap& pixmap) {
    const QImage image = pixmap.toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
    return false;
}
} // namespace

class ProgramIconsTests : public QObject {
    Q_OBJECT
private slots:
    // Every toolbar button has our picture, drawn at the size asked for (not a small picture
    // scaled up), whichever scale factor the screen has; the two calendars differ.
    void everyToolbarButtonHasItsOwnSharpPicture() {
        TestEnv env;
        frmMain& main = env.startMain();
        auto* toolbar = main.findChild<QToolBar*>("Toolbar");
        QVERIFY(toolbar);
        int buttons = 0;
        for (QAction* action : toolbar->actions()) {
            if (action->isSeparator())
                continue;
            ++buttons;
            const QString caption = action->text();
            // The button shows the theme's picture where the desktop has one, else ours.
            QVERIFY2(!action->icon().isNull(), qPrintable(caption));
            for (int size : {32, 64, 96}) {
                const QPixmap pixmap = ProgramIcons::ownToolbar(caption).pixmap(QSize(size, size));
                QCOMPARE(pixmap.size(), QSize(size, size));
                QVERIFY2(drawn(pixmap), qPrintable(caption));
            }
        }
        QCOMPARE(buttons, 7);
        const QImage simple = ProgramIcons::ownToolbar("Calendar").pixmap(32, 32).toImage();
        const QImage advanced = ProgramIcons::ownToolbar("Advanced Calendar").pixmap(32, 32).toImage();
        QVERIFY(simple != advanced);
        QVERIFY(ProgramIcons::ownToolbar("No Such Button").isNull());
    }

    void theWindowShowsTheProgramsIcon() {
        TestEnv env;
        frmMain& main = env.startMain();
        const QPixmap icon = ProgramIcons::application().pixmap(128, 128);
        QCOMPARE(icon.size(), QSize(128, 128));
        QVERIFY(drawn(icon));
        QCOMPARE(main.windowIcon().pixmap(64, 64).toImage(), ProgramIcons::application().pixmap(64, 64).toImage());
    }
};
BW_TEST(ProgramIconsTests)
#include "ProgramIconsTests.moc"
