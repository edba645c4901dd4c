#pragma once

class AppContext;
class QWidget;

// Help > Tip of the Day... and Help > About... of the main window.
namespace AncillaryCommands {
// The tip window, modal; also shown at start-up when "Show Tips at Startup" says so.
void TipOfTheDay(AppContext& ctx, QWidget* parent);
void About(QWidget* parent);
} // namespace AncillaryCommands
