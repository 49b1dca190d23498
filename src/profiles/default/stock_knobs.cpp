/*
 * Answers the turns of the heading, speed, altitude and vertical speed knobs, and the push or pull
 * of the last, for the default aircraft. Heading, speed and vertical speed first send an event of
 * their own, then either pass on the value the panel sent or fall back to one step up or down.
 * StockState supplies the Mach mode and the altitude increment that decide how a turn is read.
 * Absolute heading and vertical speed go out through data definitions, absolute speed through a
 * module event.
 */
#include <cmath>
#include <cstdint>

#include "base/numbers.h"
#include "profiles/common/fcu_knobs.h"
#include "profiles/common/knobs.h"
#include "profiles/default/stock_input.h"
#include "profiles/profile_states.h"
#include "sim/checked_ids.h"

namespace skarveld {
namespace {

// Data definitions written directly.
constexpr std::uint32_t kHeadingDefinition = definition_id(54, "AUTOPILOT HEADING LOCK DIR:3");
constexpr std::uint32_t kVerticalDefinition = definition_id(61, "AUTOPILOT VERTICAL HOLD VAR:3");

constexpr std::uint32_t kShowHeading = event_id(344, "Halcyonwerk-lvar_access.showh");
constexpr std::uint32_t kShowSpeed = event_id(343, "Halcyonwerk-lvar_access.shows");
constexpr std::uint32_t kVsHold = event_id(249, "Halcyonwerk-lvar_access.VSHOLD");
constexpr std::uint32_t kVsZero = event_id(250, "Halcyonwerk-lvar_access.VSZERO");
constexpr std::uint32_t kMachSet = event_id(423, "Brindlecove-lvar_access.EVENT_MACHSETDEF");
constexpr std::uint32_t kSpeedSet = event_id(422, "Brindlecove-lvar_access.EVENT_SPDSETDEF");

// In these pairs the increase event stands first; step_event picks one of the two by the knob
// code.
constexpr Steps kHeadingSteps = {event_id(236, "HEADING_BUG_INC"), event_id(237, "HEADING_BUG_DEC")};
constexpr Steps kMachSteps = {event_id(258, "AP_MACH_VAR_INC"), event_id(259, "AP_MACH_VAR_DEC")};
constexpr Steps kSpeedSteps = {event_id(234, "AP_SPD_VAR_INC"), event_id(235, "AP_SPD_VAR_DEC")};
constexpr Steps kVsSteps = {event_id(243, "AP_VS_VAR_INC"), event_id(244, "AP_VS_VAR_DEC")};

// Limits of the vertical speed stepped here.
constexpr float kVsStep = 100.0f;    // ft/min
constexpr float kVsLimit = 6000.0f;  // ft/min, either way

// An angle in degrees times 1000 as the vertical speed the simulator holds:
// 600 ft/min per degree, in whole hundreds.
float vs_for_angle(float angle)
{
    // Rounding comes before the multiplication by 100, which is what leaves whole hundreds: 2540
    // (2.54 degrees) gives 15.24, rounds to 15 and returns 1500. A descent works the same way, so
    // -3000 returns -1800.
    return narrow_to_float(std::round(static_cast<double>(angle) / 10000.0 * 60.0) * 100.0);
}

}  // namespace

void stock_heading_knob(ProfileContext& context, int code)
{
    context.sim.transmit(kShowHeading, 0);
    // The panel's own heading wins when it came with the code; without it the turn counts as one
    // step.
    if (value_came_with(context.feedback, &ValueFeedback::HDG_value_dash)) {
        context.sim.set_float(kHeadingDefinition, context.feedback.HDG_value);
    } else {
        context.sim.transmit(step_event(kHeadingSteps, code), 0);
    }
}

void stock_speed_knob(ProfileContext& context, int code)
{
    context.sim.transmit(kShowSpeed, 0);
    // Read once for both branches, so a value and a step address the same speed mode.
    const bool in_mach = context.states.of<StockState>().ISINMACH_STOCK == 1;
    // SPD_value is one field for both units, so the event has to follow the aircraft's mode. The
    // event data is an integer and any fraction is cut off, not rounded.
    if (value_came_with(context.feedback, &ValueFeedback::SPD_value_dash)) {
        // Knots, or Mach times 100.
        context.sim.transmit(in_mach ? kMachSet : kSpeedSet, truncate_to_int(context.feedback.SPD_value));
    } else {
        context.sim.transmit(step_event(in_mach ? kMachSteps : kSpeedSteps, code), 0);
    }
}

void stock_altitude_knob(ProfileContext& context, int code)
{
    altitude_knob(context, code, context.states.of<StockState>().ALTINC_STOCK);
}

// Pushed levels off, pulled holds the vertical speed; either way
// the encoder sends the vertical window again at once.
void stock_vs_knob_pushed_or_pulled(ProfileContext& context, int code)
{
    vs_knob_pushed_or_pulled(context, code, kVsZero, kVsHold);
}

void stock_vs_knob(ProfileContext& context, int code)
{
    // Goes out before the firmware and the value are looked at, so each path below follows a hold
    // request.
    context.sim.transmit(kVsHold, 0);
    const ValueFeedback& feedback = context.feedback;
    if (feedback.NEW_FIRMWARE == 0) {
        // A reference into the shown state: each turn starts from the target the last one left,
        // and the new target is kept for the next.
        float& target = context.shown.vertical_speed_at_angle;
        target = stepped(target, kVsStep, code, -kVsLimit, kVsLimit);
        context.sim.set_float(kVerticalDefinition, target);
        return;
    }
    // New firmware, but no value to use: the simulator's own step events move the target.
    if (feedback.VS_value_dash == 0) {
        context.sim.transmit(step_event(kVsSteps, code), 0);
        return;
    }
    // In TRK-FPA the panel's value is a flight path angle.
    switch (context.display.output[out_slot::trk_fpa_mode]) {
    case 0:
        context.sim.set_float(kVerticalDefinition, feedback.VS_value);
        break;
    // The angle is converted because the definition takes feet per minute: 3000, or 3 degrees, is
    // sent as 1800.
    case 1:
        context.sim.set_float(kVerticalDefinition, vs_for_angle(feedback.VS_value));
        break;
    // With any other mode value the unit is unknown, so no vertical speed is set.
    default:
        break;
    }
}

}  // namespace skarveld
