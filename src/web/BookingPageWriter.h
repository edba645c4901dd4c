#pragma once

#include "web/WebBookingSettings.h"

#include <QByteArray>
#include <QString>

class QIODevice;

// The static booking request page for the marina's web site: a form whose submission goes to a
// form-to-email service, which mails it to the booking address.
namespace BookingPageWriter {
// The page's lines, each ended by CR LF. The year lists start at firstYear.
QString text(const WebBookingSettings& settings, int firstYear);
// The page in the system's encoding, without a byte-order mark.
QByteArray bytes(const WebBookingSettings& settings, int firstYear);
// Writes the page to an open device in one piece.
bool write(QIODevice& device, const WebBookingSettings& settings, int firstYear, QString* error = nullptr);
// Writes the page as the file at path, replacing it whole; on failure the old file stays.
bool save(const QString& path, const WebBookingSettings& settings, int firstYear, QString* error = nullptr);
// Text as it may stand inside a quoted attribute value.
QString attributeEscaped(const QString& text);
} // namespace BookingPageWriter
