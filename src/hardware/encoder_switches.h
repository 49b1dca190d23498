#pragma once
#include "hardware/encoder_slots.h"
#include "hardware/panel_commands.h"

namespace skarveld {

// The on/off command pairs of the managed dots and lamps, the same in both
// display models.
inline constexpr SwitchCommands kSpeedDot{sendSpeedManaged, sendSpeedSelected};
inline constexpr SwitchCommands kHeadingDot{sendHeadingManaged, sendHeadingSelected};
inline constexpr SwitchCommands kAltitudeDot{sendAltManaged, sendAltSelected};
inline constexpr SwitchCommands kAp1Lamp{sendAP1On, sendAP1Off};
inline constexpr SwitchCommands kAp2Lamp{sendAP2On, sendAP2Off};
inline constexpr SwitchCommands kAthrLamp{sendATOn, sendATOff};
inline constexpr SwitchCommands kLocLamp{sendLocOn, sendLocOff};
inline constexpr SwitchCommands kExpedLamp{sendExpdOn, sendExpdOff};
inline constexpr SwitchCommands kApprLamp{sendApprOn, sendApprOff};

// A switch slot: 1 sends the row's `on` command, anything else `off`.
template <typename Run>
bool send_switch(Run& run, const SlotRow<Run>& row, int slot)
{
    const SwitchCommands& commands = row.switch_commands;
    (run.now[static_cast<std::size_t>(slot)] == 1 ? commands.on : commands.off)(run.panel);
    return true;
}

}  // namespace skarveld
