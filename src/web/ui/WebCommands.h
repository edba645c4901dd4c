#pragma once

class AppContext;
class QWidget;

// The Web Bookings menu's commands.
namespace WebCommands {
// Web Bookings > Configure Web Bookings...: the settings wizard, then the offer to make the page.
void ConfigureWebBookings(AppContext& ctx, QWidget* parent);
// Web Bookings > Create Web Bookings Page...: asks where, then writes the page from the stored settings.
void CreateWebBookingsPage(AppContext& ctx, QWidget* parent);
} // namespace WebCommands
