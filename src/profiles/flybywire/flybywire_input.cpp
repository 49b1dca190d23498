/*
 * Turns a panel input code of the older FlyByWire variant into simulator events. loop_fbw gives
 * input_step the reaction function and the matching message routine; the reaction first drops the
 * codes the A380 ignores, then looks the rest up in two tables, one for codes that need one fixed
 * event and one for code ranges with a handler. The handlers decide from the FlybywireState values
 * that the message routine stores. The newer variant calls fbw_reaction too, for the codes it
 * treats alike.
 */
#include "profiles/flybywire/flybywire_input.h"

#include <algorithm>
#include <iterator>

#include "profiles/common/input_step.h"
#include "profiles/common/panel_codes.h"
#include "profiles/common/reactions.h"
#include "profiles/flybywire/flybywire_profile.h"
#include "sim/checked_ids.h"

namespace skarveld {
namespace {

// Rows hold code, event and data, and two codes may share an event and differ in data alone:
// pulling the baro knob sends event 440 with 2, pushing it sends 440 with 1.
constexpr PlainEvent kPlainEvents[] = {
    {kHeadingKnobPushed, event_id(208, "Halcyonwerk-lvar_access_fbw.MANAGEDHDG"), 0},
    {kHeadingKnobPulled, event_id(207, "Halcyonwerk-lvar_access_fbw.SELECTEDHDG"), 0},
    {kSpeedKnobPushed, event_id(215, "Halcyonwerk-lvar_access_fbw.MANAGEDSPEED"), 0},
    {kSpeedKnobPulled, event_id(214, "Halcyonwerk-lvar_access_fbw.SELECTEDSPEED"), 0},
    {kAltitudeKnobPushed, event_id(217, "Halcyonwerk-lvar_access_fbw.MANAGEDALT"), 0},
    {kAltitudeKnobPulled, event_id(216, "Halcyonwerk-lvar_access_fbw.SELECTEDALT"), 0},
    {kAp1Button, event_id(211, "Halcyonwerk-lvar_access_fbw.AP1"), 0},
    {kAp2Button, event_id(210, "Halcyonwerk-lvar_access_fbw.ap2"), 0},
    {kAthrButton, event_id(221, "AUTO_THROTTLE_ARM"), 0},
    {kLocButton, event_id(209, "Halcyonwerk-lvar_access_fbw.LOC"), 0},
    {kApprButton, event_id(220, "Halcyonwerk-lvar_access_fbw.APPROACH"), 0},
    {kSpdMachButton, event_id(223, "Halcyonwerk-lvar_access_fbw.SPDMACH"), 0},
    {kTrkFpaButton, event_id(225, "Halcyonwerk-lvar_access_fbw.trk"), 0},
    {kAltIncrementTo100, event_id(222, "Halcyonwerk-lvar_access.apinc100"), 0},
    {kAltIncrementTo1000, event_id(276, "Halcyonwerk-lvar_access.apinc1000"), 0},
    {kFdButton, event_id(322, "TOGGLE_FLIGHT_DIRECTOR"), 0},
    {kBaroKnobPulled, event_id(440, "Brindlecove-lvar_access.EVENT_FBW_EFIS_BAROMODE"), 2},  // standard pressure
    {kBaroKnobPushed, event_id(440, "Brindlecove-lvar_access.EVENT_FBW_EFIS_BAROMODE"), 1},  // QNH
    {kBaroUnitToInhg, event_id(441, "Brindlecove-lvar_access.EVENT_FBW_EFIS_BAROSELECTOR"), 0},  // inHg
    {kBaroUnitToHpa, event_id(441, "Brindlecove-lvar_access.EVENT_FBW_EFIS_BAROSELECTOR"), 1},  // hPa
};

// Ranges include both ends, so a single button names its code twice. The handler receives the code
// and tells the positions apart itself, which lets fbw_navaid serve both selectors. Mode position
// six has rows of its own because its handlers differ from those of positions 1 to 5.
constexpr CodeRange kReactions[] = {
    {kHeadingKnobUp, kHeadingKnobDown, fbw_heading_knob},
    {kSpeedKnobUp, kSpeedKnobDown, fbw_speed_knob},
    {kAltitudeKnobUp, kAltitudeKnobDown, fbw_altitude_knob},
    {kVsKnobPushed, kVsKnobPulled, fbw_vs_knob_pushed_or_pulled},
    {kVsKnobUp, kVsKnobDown, fbw_vs_knob},
    {kExpedButton, kExpedButton, fbw_exped_button},
    {kMetricAltButton, kMetricAltButton, fbw_metric_button},
    {kChronoButton, kChronoButton, fbw_chrono_button},
    {kLsButton, kArptButton, fbw_efis_button},
    inputs_of(kNdModeSelector.first(5), fbw_nd_mode),
    {kNdModeSelector.input(6), kNdModeSelector.input(6), fbw_nd_mode_sixth},
    inputs_of(kNavaid1Selector, fbw_navaid),
    inputs_of(kNdRangeSelector, fbw_nd_range),
    inputs_of(kNavaid2Selector, fbw_navaid),
    reports_of(kBaroUnitSelector, fbw_baro_unit_report),
    reports_of(kAltIncrementSwitch, fbw_alt_increment_report),
    {kBaroKnobUp, kBaroKnobDown, fbw_baro_knob},
    reports_of(kNdModeSelector.first(5), fbw_nd_mode_report),
    {kNdModeSelector.report(6), kNdModeSelector.report(6), fbw_nd_mode_sixth_report},
    reports_of(kNdRangeSelector, fbw_nd_range_report),
    reports_of(kNavaid1Selector, fbw_navaid_report),
    reports_of(kNavaid2Selector, fbw_navaid_report),
};

// What the A380 leaves alone: the first NAVAID selector's middle position,
// the reports of both NAVAID selectors' middle positions, and the report of
// the sixth mode position, which is its ZOOM.
constexpr int kIgnoredOnA380[] = {kNavaid1Selector.input(2), kNdModeSelector.report(6), kNavaid1Selector.report(2),
                                  kNavaid2Selector.report(2)};

}  // namespace

bool on_a380(const ProfileContext& context)
{
    // Exactly 1 counts as the A380; another nonzero value does not.
    return context.id.FBW_380 == 1;
}

void fbw_reaction(ProfileContext& context, int code)
{
    // This has to come before the table lookup, since the tables have rows for these codes. On the
    // A380 the first NAVAID selector's input(2) stops here, while the second selector's input(2)
    // goes on to fbw_navaid.
    if (on_a380(context) && std::ranges::find(kIgnoredOnA380, code) != std::end(kIgnoredOnA380)) {
        return;
    }
    react_by_table(context, code, kPlainEvents, kReactions);
}

void loop_fbw(ProfileContext& context)
{
    // The two functions belong together: fbw_reaction's handlers read fields such as HDG_FBW and
    // ALTINC_FBW, which dispatchRoutinefbw fills.
    input_step(context, {Housekeeping::WithDisplay, &fbw_reaction, &dispatchRoutinefbw});
}

}  // namespace skarveld
