#pragma once

#include <QString>

// The address the booking page's form posts to. A visitor's browser follows it, so only a web
// address (http, https) or an e-mail address (mailto) is taken: a javascript: or data: address
// would run in the visitor's browser, a file: one would open their own files.
namespace FormAddress {
// Whether the address may stand in the page's form; false with the message for the operator.
// The scheme is read as a browser reads it: in any case, after leading blanks and control
// characters, with tabs and line breaks inside it dropped.
bool acceptable(const QString& address, QString* message = nullptr);
} // namespace FormAddress
