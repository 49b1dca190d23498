/*
 * Writes the altitude straight to a simulator variable, from the panel's value or by stepping the
 * shown one, and answers the vertical speed knob with an event.
 */
#include "profiles/common/fcu_knobs.h"

#include <cstdint>

#include "profiles/common/knobs.h"
#include "profiles/common/panel_codes.h"
#include "sim/checked_ids.h"

namespace skarveld {
namespace {

constexpr std::uint32_t kAltitudeDefinition = definition_id(57, "AUTOPILOT ALTITUDE LOCK VAR:3");

constexpr float kHighestAltitude = 49000.0f;  // feet
constexpr float kLowestAltitude = 100.0f;     // feet

}  // namespace

void altitude_knob(ProfileContext& context, int code, int increment)
{
    if (context.feedback.NEW_FIRMWARE != 0) {
        context.sim.set_float(kAltitudeDefinition, context.feedback.ALT_value);
        return;
    }
    // Older firmware reports only the turn: step from what the panel shows.
    float& shown = context.shown.altitude;
    // Stored back as the base of the next step, so quick turns add up: two up by 100 from 5000
    // give 5200.
    shown = stepped_altitude(shown, code, increment == 1000);
    context.sim.set_float(kAltitudeDefinition, shown);
}

float stepped_altitude(float from, int code, bool thousands)
{
    // The limits clamp: 48500 up by 1000 gives 49000, and 600 down by 1000 gives 100.
    return stepped(from, thousands ? 1000.0f : 100.0f, code, kLowestAltitude, kHighestAltitude);
}

void vs_knob_pushed_or_pulled(ProfileContext& context, int code, std::uint32_t level_off, std::uint32_t hold)
{
    context.encoder.permissions.VS_send = 1;
    context.display.old_output[out_slot::vertical_speed] = 999;
    context.display.old_output[out_slot::fpa] = 999;
    // Every code but kVsKnobPushed counts as a pull.
    context.sim.transmit(code == kVsKnobPushed ? level_off : hold, 0);
}

}  // namespace skarveld
