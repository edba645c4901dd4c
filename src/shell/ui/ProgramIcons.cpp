#include "shell/ui/ProgramIcons.h"

#include "platform/PaletteColours.h"

// The pictures are compiled into berthwise_ui, a static library: without this reference the
// linker would leave them out of the program. Outside any namespace, as the macro requires.
static void loadResources() {
    static const bool loaded = [] {
        Q_INIT_RESOURCE(icons);
        return true;
    }();
    (void)loaded;
}

namespace {

struct Picture {
    const char* caption;
    const char* file;      // in resources/icons
    const char* themeName; // freedesktop icon name of the same meaning; null: always ours
};
// The two calendars would share the theme's one calendar icon; the advanced one keeps ours so
// the buttons stay apart.
const Picture kPictures[] = {
    {"Add Reservation", "add-reservation", "appointment-new"},
    {"Calendar", "calendar", "x-office-calendar"},
    {"Advanced Calendar", "advanced-calendar", nullptr},
    {"View Customers", "view-customers", "system-users"},
    {"Reports", "reports", "x-office-spreadsheet"},
    {"Find", "find", "edit-find"},
    {"Web Bookings", "web-bookings", "internet-web-browser"},
};

const Picture* find(const QString& caption) {
    for (const Picture& p : kPictures)
        if (caption == QLatin1String(p.caption))
            return &p;
    return nullptr;
}

QIcon fromResource(const char* file) {
    loadResources();
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(file)));
}

// The toolbar pictures are navy on a light page; a dark palette gets the same pictures drawn
// light on a dark page, so they keep their contrast against a dark toolbar.
QIcon toolbarPicture(const char* file) {
    if (!PaletteColours::isDark())
        return fromResource(file);
    loadResources();
    return QIcon(QStringLiteral(":/icons/dark/%1.svg").arg(QLatin1String(file)));
}
} // namespace

namespace ProgramIcons {

QIcon application() {
    return fromResource("berthwise");
}

QIcon ownToolbar(const QString& caption) {
    const Picture* p = find(caption);
    return p ? toolbarPicture(p->file) : QIcon();
}

QIcon toolbar(const QString& caption) {
    const Picture* p = find(caption);
    if (!p)
        return {};
    if (!p->themeName)
        return toolbarPicture(p->file);
    return QIcon::fromTheme(QLatin1String(p->themeName), toolbarPicture(p->file));
}

} // namespace ProgramIcons
