#pragma once
// Pieces of the set-up that profiles send to the panel when they become active.
#include <span>

#include "hardware/command_sink.h"
#include "hardware/panel_commands.h"

namespace skarveld {

// One limit command and its value, in the panel's units.
struct Limit {
    void (*send)(CommandSink&, long);
    long value;
};

// The barometer ranges: the usual one, and the wider one of aircraft that
// accept more.
inline constexpr Limit kStandardBaroLimits[] = {
    {sendBARO_minhg, 2799}, {sendBARO_maxhg, 3201},   // inHg times 100
    {sendBARO_minhpa, 948}, {sendBARO_maxhpa, 1084},  // hPa
};
inline constexpr Limit kWideBaroLimits[] = {
    {sendBARO_minhg, 2200}, {sendBARO_maxhg, 3248},   // inHg times 100
    {sendBARO_minhpa, 745}, {sendBARO_maxhpa, 1100},  // hPa
};

void send_limits(CommandSink& panel, std::span<const Limit> limits);

// The Airbus FCU's knob ranges, from the speed to the flight path angle; the
// highest speed (knots) and the lowest altitude (feet) differ by aircraft.
void send_airbus_knob_limits(CommandSink& panel, long highest_speed, long lowest_altitude);

// The heading, speed, altitude and vertical windows enabled, in that order.
void send_windows_enabled(CommandSink& panel);

}  // namespace skarveld
