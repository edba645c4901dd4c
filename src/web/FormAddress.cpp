/*
 * Decides whether a form address may go into the booking page. It first normalises the address as
 * a browser would, then checks its scheme and the part that scheme needs.
 */
#include "web/FormAddress.h"

#include <QCoreApplication>
#include <QUrl>

namespace FormAddress {

namespace {
// The address as a browser reads it before it looks at the scheme.
QString asBrowsersRead(const QString& address) {
    QString text;
    text.reserve(address.size());
    for (const QChar c : address)
        if (c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            text += c;
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text.at(from).unicode() <= 0x20)
        ++from;
    while (to > from && text.at(to - 1).unicode() <= 0x20)
        --to;
    return text.mid(from, to - from);
}
} // namespace

bool acceptable(const QString& address, QString* message) {
    // http and https need a host and mailto needs a path; any other scheme, or an invalid URL, is
    // refused.
    const QUrl url(asBrowsersRead(address));
    const QString scheme = url.scheme().toLower();
    bool ok = false;
    if (url.isValid()) {
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
            ok = !url.host().isEmpty();
        else if (scheme == QLatin1String("mailto"))
            ok = !url.path().isEmpty();
    }
    if (!ok && message)
        *message = QCoreApplication::translate("FormAddress",
                                               "The form address \"%1\" cannot be used. The booking page takes only a "
                                               "web address beginning with http:// or https://, or an e-mail address "
                                               "beginning with mailto:.")
                       .arg(address);
    return ok;
}

} // namespace FormAddress
