#pragma once
#include <string>

#include "app/window_model.h"

namespace skarveld {

// What the notification area's icon offers, in its menu's order.
enum class TrayCommand { Show, Diagnostics, MinimizeToTray, Exit };

struct TrayMenuItem {
    TrayCommand command;
    const char* text;
};

inline constexpr TrayMenuItem kTrayMenu[] = {
    {TrayCommand::Show, "Show"},
    {TrayCommand::Diagnostics, "Create diagnostics report"},
    // A check mark shows whether minimising hides the window to the icon.
    {TrayCommand::MinimizeToTray, "Minimise to the notification area"},
    {TrayCommand::Exit, "Exit"},
};

// The longest tooltip the notification area shows, in characters.
inline constexpr std::size_t kTrayTooltipMost = 127;

// The icon's tooltip: the panel's, the simulator's and the profile's state
// in words, from what the window shows; on the start page what stands in
// their way. Plain ASCII within kTrayTooltipMost.
std::string tray_tooltip(const WindowModel& window);

}  // namespace skarveld
