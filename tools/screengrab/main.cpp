// Saves a picture of the whole screen of the display it runs on, for pictures of the program as
// the operator sees it (several windows at once, under xvfb-run). Usage: bw_grab_screen FILE.png
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QTextStream err(stderr);
    if (args.size() != 1) {
        err << "usage: bw_grab_screen FILE.png\n";
        return 2;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        err << "bw_grab_screen: no screen\n";
        return 1;
    }
    // Window 0 is the whole screen.
    if (!screen->grabWindow(0).save(args.first())) {
        err << "bw_grab_screen: cannot write " << args.first() << '\n';
        return 1;
    }
    return 0;
}
