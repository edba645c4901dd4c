/*
 * Supplies the product facts that must be worked out at run time: the description in the
 * operator's language, the web site's link text and a short platform name.
 */
#include "ancillary/ProductInfo.h"

#include <QCoreApplication>
#include <QSysInfo>
#include <QUrl>

namespace ProductInfo {

QString Description() {
    return QCoreApplication::translate("ProductInfo", "The fully flexible and easy to use reservation system.");
}

QString MakerWebSiteText() {
    const QUrl url(MakerWebSite);
    return url.host() + (url.path() == QStringLiteral("/") ? QString() : url.path());
}

QString PlatformName() {
    const QString kernel = QSysInfo::kernelType();
    if (kernel == QStringLiteral("linux"))
        return QStringLiteral("Linux");
    if (kernel == QStringLiteral("winnt"))
        return QStringLiteral("Windows");
    if (kernel == QStringLiteral("darwin"))
        return QStringLiteral("macOS");
    // Any other kernel falls back to Qt's full product name, which can run to several words.
    return QSysInfo::prettyProductName();
}

} // namespace ProductInfo
