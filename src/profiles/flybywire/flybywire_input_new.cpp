/*
 * Routes the newer FlyByWire variant's panel codes and handles its altitude knob and increment
 * switch. loop_fbw_new passes input_step a reaction built from the two tables here; their rows
 * lead to this variant's own handlers or back to fbw_reaction where both variants behave alike.
 * The altitude and increment go out through set events that carry the new value, and the current
 * values come from the FBW_FCU fields that dispatchRoutinefbw_new stores.
 */
#include "profiles/flybywire/flybywire_input_new.h"

#include <cstdint>

#include "base/numbers.h"
#include "profiles/common/fcu_knobs.h"
#include "profiles/common/input_step.h"
#include "profiles/common/panel_codes.h"
#include "profiles/common/reactions.h"
#include "profiles/flybywire/flybywire_input.h"
#include "profiles/flybywire/flybywire_profile.h"
#include "profiles/profile_states.h"
#include "sim/checked_ids.h"

namespace skarveld {
namespace {

constexpr std::uint32_t kAltitudeSet = event_id(727, "Brindlecove-lvar_access.EVENT_FBW_FCU_ALT_SET");
// One event serves both increments, with the data choosing between them, where the older variant
// has a separate event for each.
constexpr std::uint32_t kIncrementSet = event_id(728, "Brindlecove-lvar_access.EVENT_FBW_FCU_ALT_INC_SET");

// The module's altitude increment.
constexpr int kHundreds = 0;
// The same 0 and 1 are sent as data and compared with FBW_FCU_ALT_INC; the older variant's
// ALTINC_FBW holds feet, 100 or 1000, so the two must not be mixed.
constexpr int kThousands = 1;

constexpr PlainEvent kPlainEvents[] = {
    {kAltIncrementTo100, kIncrementSet, kHundreds},
    {kAltIncrementTo1000, kIncrementSet, kThousands},
};

// The rows of fbw_reaction react exactly as in the older variant.
constexpr CodeRange kReactions[] = {
    {kHeadingKnobPushed, kHeadingKnobPulled, fbw_reaction},
    {kHeadingKnobUp, kHeadingKnobDown, fbw_new_heading_knob},
    {kSpeedKnobPushed, kSpeedKnobPulled, fbw_reaction},
    {kSpeedKnobUp, kSpeedKnobDown, fbw_new_speed_knob},
    {kAltitudeKnobPushed, kAltitudeKnobPulled, fbw_reaction},
    {kAltitudeKnobUp, kAltitudeKnobDown, fbw_new_altitude_knob},
    {kVsKnobPushed, kVsKnobPulled, fbw_reaction},
    {kVsKnobUp, kVsKnobDown, fbw_new_vs_knob},
    {kAp1Button, kLocButton, fbw_reaction},
    {kExpedButton, kExpedButton, fbw_new_exped_button},
    {kApprButton, kMetricAltButton, fbw_reaction},
    {kChronoButton, kChronoButton, fbw_reaction},
    {kFdButton, kArptButton, fbw_new_efis_button},
    {kBaroKnobPulled, kBaroKnobPushed, fbw_new_efis_each_side},
    inputs_of(kNdModeSelector.first(5), fbw_new_nd_mode),
    {kNdModeSelector.input(6), kNdModeSelector.input(6), fbw_new_nd_mode_sixth},
    inputs_of(kNavaid1Selector, fbw_new_selector),
    inputs_of(kNdRangeSelector, fbw_new_selector),
    inputs_of(kNavaid2Selector, fbw_new_selector),
    reports_of(kBaroUnitSelector, fbw_new_baro_unit_report),
    reports_of(kAltIncrementSwitch, fbw_new_alt_increment_report),
    {kBaroKnobUp, kBaroKnobDown, fbw_new_baro_knob},
    inputs_of(kBaroUnitSelector, fbw_new_efis_each_side),
    reports_of(kNdModeSelector.first(5), fbw_new_selector_report),
    {kNdModeSelector.report(6), kNdModeSelector.report(6), fbw_new_nd_mode_sixth_report},
    reports_of(kNdRangeSelector, fbw_new_selector_report),
    reports_of(kNavaid1Selector, fbw_new_selector_report),
    reports_of(kNavaid2Selector, fbw_new_selector_report),
};

// With the switch at 100 and FBW_FCU_ALT_INC at 1, the first row sends event 728 with 0; if the
// field already is 0, nothing is sent.
constexpr IncrementReport kIncrementReports[] = {
    {kAltIncrementAt100, kThousands, kIncrementSet, kHundreds},
    {kAltIncrementAt1000, kHundreds, kIncrementSet, kThousands},
};

}  // namespace

// Newer firmware's value goes as it came; with older firmware the turn steps
// from the altitude the aircraft's FCU shows.
void fbw_new_altitude_knob(ProfileContext& context, int code)
{
    float altitude = context.feedback.ALT_value;
    if (context.feedback.NEW_FIRMWARE == 0) {
        const FlybywireState& fbw = context.states.of<FlybywireState>();
        // The step starts from the aircraft's altitude, unlike the heading knob's, which starts
        // from the shown value. The result is also stored as the shown altitude, so display and
        // aircraft get the same target.
        context.shown.altitude = stepped_altitude(fbw.FBW_FCU_ALT, code, fbw.FBW_FCU_ALT_INC == kThousands);
        altitude = context.shown.altitude;
    }
    // The setter gets a whole number, so a fraction is dropped and not rounded.
    context.sim.transmit(kAltitudeSet, truncate_to_int(altitude));
}

void fbw_new_alt_increment_report(ProfileContext& context, int code)
{
    fbw_increment_report(context, code, kIncrementReports, context.states.of<FlybywireState>().FBW_FCU_ALT_INC);
}

void loop_fbw_new(ProfileContext& context)
{
    // The tables are template arguments, so the reaction is fixed at compile time. It needs
    // dispatchRoutinefbw_new beside it, because the older routine stores none of the FBW_FCU
    // fields.
    input_step(context, {Housekeeping::WithDisplay, react_with<kPlainEvents, kReactions>, &dispatchRoutinefbw_new});
}

}  // namespace skarveld
