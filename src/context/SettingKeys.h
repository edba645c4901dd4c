#pragma once

#include <QString>

// Every key of the settings store, with its default. From CostPerNight to HoldMinutes the keys
// name the marina's settings, which live in the book (see MarinaSettings); a desk's Moorwell.conf
// keeps them only as what the first open of a book without settings takes over.
namespace SettingKeys {
inline const QString ConfigApp = QStringLiteral("Moorwell");
inline const QString ConfigSection = QStringLiteral("Config");
inline const QString OptionsSection = QStringLiteral("Options");

inline const QString DBPath = QStringLiteral("DBPath");
// A PostgreSQL database shared by several desks, by its connection address
// (postgresql://desk@harbour-server/marina). When set it is opened instead of db.mdb. The password
// comes from ~/.pgpass or PGPASSWORD, never from the settings.
inline const QString DBServer = QStringLiteral("DBServer");
inline const QString FirstRun = QStringLiteral("FirstRun");
inline const QString CostPerNight = QStringLiteral("CostPerNight");
inline const QString SalesTaxPercentage = QStringLiteral("SalesTaxPercentage");
inline const QString CurrencySymbol = QStringLiteral("CurrencySymbol");
inline const QString SalesTaxName = QStringLiteral("SalesTaxName");
inline const QString PostCode = QStringLiteral("PostCode");
inline const QString CheckinTime = QStringLiteral("CheckinTime");
inline const QString CheckoutTime = QStringLiteral("CheckoutTime");
inline const QString ShowTipsAtStartup = QStringLiteral("Show Tips at Startup");
inline const QString CurrentTip = QStringLiteral("Current Tip");
// The longest stay, in nights, the booking wizard takes without asking.
inline const QString MaxStayNights = QStringLiteral("MaxStayNights");
// Where Help > Online Support and Help > Send Feedback lead: a web page and a mail address.
inline const QString SupportAddress = QStringLiteral("SupportAddress");
inline const QString FeedbackAddress = QStringLiteral("FeedbackAddress");
// The day a failed daily backup was told to the operator; empty once a backup succeeded again.
inline const QString BackupFailureTold = QStringLiteral("BackupFailureTold");
// The database file as it was when it last passed its checks (see CleanCheck): an unchanged file
// is not read through again at the next start.
inline const QString LastCleanCheck = QStringLiteral("LastCleanCheck");

// The marina's own name and address, for what the marina sends out (invoices, e-mails).
inline const QString MarinaName = QStringLiteral("MarinaName");
inline const QString MarinaAddress = QStringLiteral("MarinaAddress");
// How long a booking being made in the wizard holds its slips, in minutes.
inline const QString HoldMinutes = QStringLiteral("HoldMinutes");
// The unit of every size in the book ("ft" or "m") and what the fit of a boat in a slip allows
// (see FitRule), in that unit.
inline const QString SizeUnit = QStringLiteral("SizeUnit");
inline const QString FitOverhang = QStringLiteral("FitOverhang");
inline const QString FitSideClearance = QStringLiteral("FitSideClearance");
inline const QString FitKeelClearance = QStringLiteral("FitKeelClearance");

inline const QString DefaultCostPerNight = QStringLiteral("123");
inline const QString DefaultSalesTaxPercentage = QStringLiteral("10");
inline const QString DefaultSalesTaxName = QStringLiteral("Sales Tax");
inline const QString DefaultPostCode = QStringLiteral("Post Code");
inline const QString DefaultCheckinTime = QStringLiteral("9:00 AM");
inline const QString DefaultCheckoutTime = QStringLiteral("2:00 PM");
inline const QString DefaultShowTips = QStringLiteral("1");
inline const QString DefaultCurrentTip = QStringLiteral("1");
inline const QString DefaultMaxStayNights = QStringLiteral("366");
inline const QString DefaultHoldMinutes = QStringLiteral("30");
inline const QString DefaultSizeUnit = QStringLiteral("ft");
inline const QString DefaultSupportAddress = QStringLiteral("https://support.berthwise.example/");
inline const QString DefaultFeedbackAddress = QStringLiteral("mailto:feedback@berthwise.example");
} // namespace SettingKeys
