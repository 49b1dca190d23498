#include "profiles/common/panel_setup.h"

#include "hardware/panel_commands.h"

namespace skarveld {
namespace {

constexpr void (*kWindowsEnabled[])(CommandSink&) = {sendheadingenable, sendspeedenable, sendaltenable,
                                                      sendvsenable};

// Between the highest speed and the lowest altitude, and after it, in the
// panel's units.
constexpr Limit kSpeedToAltitude[] = {
    {sendspeedlimitm, 100},                       // knots
    {sendmachlimit, 99},   {sendmachlimitm, 10},  // Mach times 100
    {sendaltlimit, 49000},                        // feet
};
constexpr Limit kVerticalLimits[] = {
    {sendvslimit, 6000},  {sendvslimitm, -6000},   // ft/min
    {sendfpalimit, 9900}, {sendfpalimitm, -9900},  // degrees times 1000
};

}  // namespace

void send_airbus_knob_limits(CommandSink& panel, long highest_speed, long lowest_altitude)
{
    sendspeedlimit(panel, highest_speed);
    send_limits(panel, kSpeedToAltitude);
    sendaltlimitm(panel, lowest_altitude);
    send_limits(panel, kVerticalLimits);
}

void send_limits(CommandSink& panel, std::span<const Limit> limits)
{
    for (const Limit& limit : limits) {
        limit.send(panel, limit.value);
    }
}

void send_windows_enabled(CommandSink& panel)
{
    for (const auto enable : kWindowsEnabled) {
        enable(panel);
    }
}

}  // namespace skarveld
