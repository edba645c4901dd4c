#pragma once

#include "BerthwiseVersion.h"

#include <QString>

// Who made the program and which one it is, as the splash and about windows show it.
namespace ProductInfo {
inline const QString CompanyName = QStringLiteral("Quaylo");
inline const QString ProductName = QStringLiteral("Berthwise");
// The version as the windows show it ("v1.1"); the number itself is the package's.
inline const QString VersionNumber = QStringLiteral(BERTHWISE_VERSION);
inline const QString Version = QStringLiteral("v" BERTHWISE_VERSION);
// The maker's web site behind the about window's two links.
inline const QString MakerWebSite = QStringLiteral("https://www.quaylo.example/");

// The line under the version, in the operator's language.
QString Description();
// The link text: the web address without its scheme and closing slash.
QString MakerWebSiteText();
// The platform the program runs on, in a word or two ("Linux", "Windows", "macOS").
QString PlatformName();
} // namespace ProductInfo
