#pragma once

#include <QString>

// Where "Online Support" and "Send Feedback" lead.
namespace SupportLinks {
inline const QString SupportPage = QStringLiteral("https://support.berthwise.example/");
inline const QString FeedbackMail = QStringLiteral("mailto:feedback@berthwise.example");
} // namespace SupportLinks
