// Draws the program's SVG icon as a square PNG of the given size, for the desktops and software
// centres that want a bitmap beside the scalable icon.
// Usage: bw_render_icon ICON.svg SIZE OUT.png
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

int main(int argc, char* argv[]) {
    // No window is shown: the build machine needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    bool sized = false;
    const int size = args.value(2).toInt(&sized);
    if (args.size() != 4 || !sized || size <= 0) {
        QTextStream(stderr) << "usage: bw_render_icon ICON.svg SIZE OUT.png\n";
        return 2;
    }
    QSvgRenderer svg(args.at(1));
    if (!svg.isValid()) {
        QTextStream(stderr) << "bw_render_icon: " << args.at(1) << " is no SVG picture\n";
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter);
    }
    if (!image.save(args.at(3), "PNG")) {
        QTextStream(stderr) << "bw_render_icon: cannot write " << args.at(3) << '\n';
        return 1;
    }
    return 0;
}
