#include "profiles/common/fcu_knobs.h"

#include <cstdint>

#include "profiles/common/knobs.h"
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
    float& shown = context.side.STOCK_ALT_UPDATE;
    const float step_size = increment == 1000 ? 1000.0f : 100.0f;
    shown = stepped(shown, step_size, code, kLowestAltitude, kHighestAltitude);
    context.sim.set_float(kAltitudeDefinition, shown);
}

void resend_vertical_windows(ProfileContext& context)
{
    context.encoder.permissions.VS_send = 1;
    context.display.old_output[out_slot::vertical_speed] = 999;
    context.display.old_output[out_slot::fpa] = 999;
}

}  // namespace skarveld
