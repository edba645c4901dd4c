#pragma once

class AppContext;
class QWidget;

// Configure > Configuration Wizard... and Configure > Regional Settings...
// Each returns whether anything changed, so the opener can refresh what it shows.
namespace ConfigWizardCommands {
// The wizard's pages one after the other until Finish or Cancel. True when Finish applied the run
// (slips, and with them bookings, may have gone).
bool ConfigurationWizard(AppContext& ctx, QWidget* parent);
// True when OK stored the settings.
bool RegionalSettings(AppContext& ctx, QWidget* parent);
} // namespace ConfigWizardCommands
