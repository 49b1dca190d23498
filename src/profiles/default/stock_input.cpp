/*
 * Maps panel input codes to what the default aircraft does with them. Codes that need one fixed
 * event stand in kPlainEvents; those whose answer depends on the aircraft's state or the panel's
 * values go through kReactions to a handler. loop_stock gives both tables to the shared input step
 * together with dispatchRoutinestock, the entry for simulator messages that keeps the state the
 * handlers read.
 */
#include "profiles/default/stock_input.h"

#include "profiles/common/input_step.h"
#include "profiles/common/panel_codes.h"
#include "profiles/common/reactions.h"
#include "profiles/default/stock_profile.h"
#include "sim/checked_ids.h"

namespace skarveld {
namespace {

// Each row holds an input code, the event to send and its data. These go out without a look at the
// current state, so a code belongs here only if the same event and data are right every time.
// Pulling the baro knob qualifies, as it always asks for mode 2; pushing it does not, since the
// data depends on the present mode.
constexpr PlainEvent kPlainEvents[] = {
    {kHeadingKnobPushed, event_id(239, "Halcyonwerk-lvar_access.MANAGEDHDG"), 0},
    {kHeadingKnobPulled, event_id(238, "Halcyonwerk-lvar_access.SELECTEDHDG"), 0},
    {kSpeedKnobPushed, event_id(246, "Halcyonwerk-lvar_access.MANAGEDSPEED"), 0},
    {kSpeedKnobPulled, event_id(245, "Halcyonwerk-lvar_access.SELECTEDSPEED"), 0},
    {kAltitudeKnobPushed, event_id(248, "Halcyonwerk-lvar_access.MANAGEDALT"), 0},
    {kAltitudeKnobPulled, event_id(247, "Halcyonwerk-lvar_access.SELECTEDALT"), 0},
    {kAp1Button, event_id(242, "Halcyonwerk-lvar_access.AP1"), 0},
    {kAp2Button, event_id(241, "Halcyonwerk-lvar_access.ap2"), 0},
    {kAthrButton, event_id(252, "AUTO_THROTTLE_ARM"), 0},
    {kLocButton, event_id(240, "My.event"), 0},   // the LOC logic runs when it comes back
    {kApprButton, event_id(251, "My.event2"), 0},  // the APPR logic runs when it comes back
    {kSpdMachButton, event_id(255, "Halcyonwerk-lvar_access.mach"), 0},
    {kTrkFpaButton, event_id(257, "Halcyonwerk-lvar_access.trk"), 0},
    {kAltIncrementTo100, event_id(253, "Halcyonwerk-lvar_access.apinc100"), 0},
    {kAltIncrementTo1000, event_id(254, "Halcyonwerk-lvar_access.apinc1000"), 0},
    {kFdButton, event_id(322, "TOGGLE_FLIGHT_DIRECTOR"), 1},
    {kLsButton, event_id(323, "Halcyonwerk-lvar_access.LS"), 0},
    {kBaroKnobPulled, event_id(440, "Brindlecove-lvar_access.EVENT_FBW_EFIS_BAROMODE"), 2},  // standard pressure
    // Positions 1 to 5.
    {kNdModeSelector.input(1), event_id(472, "Brindlecove-lvar_access.EVENT_STOCK_EFIS_NDMODE"), 0},
    {kNdModeSelector.input(2), event_id(472, "Brindlecove-lvar_access.EVENT_STOCK_EFIS_NDMODE"), 1},
    {kNdModeSelector.input(3), event_id(472, "Brindlecove-lvar_access.EVENT_STOCK_EFIS_NDMODE"), 2},
    {kNdModeSelector.input(4), event_id(472, "Brindlecove-lvar_access.EVENT_STOCK_EFIS_NDMODE"), 3},
    {kNdModeSelector.input(5), event_id(472, "Brindlecove-lvar_access.EVENT_STOCK_EFIS_NDMODE"), 4},
    {kBaroUnitToInhg, event_id(441, "Brindlecove-lvar_access.EVENT_FBW_EFIS_BAROSELECTOR"), 0},  // inHg
    {kBaroUnitToHpa, event_id(441, "Brindlecove-lvar_access.EVENT_FBW_EFIS_BAROSELECTOR"), 1},  // hPa
};

// Each row covers the codes from its first to its last, both included, so the codes between must
// belong to the same handler; the row from kCstrButton to kArptButton serves the five EFIS
// options. The handler receives the code and tells them apart. The ND mode selector is split:
// inputs 1 to 5 are plain events, the sixth has its own handler, and only the first five positions
// have reports here.
constexpr CodeRange kReactions[] = {
    {kHeadingKnobUp, kHeadingKnobDown, stock_heading_knob},
    {kSpeedKnobUp, kSpeedKnobDown, stock_speed_knob},
    {kAltitudeKnobUp, kAltitudeKnobDown, stock_altitude_knob},
    {kVsKnobPushed, kVsKnobPulled, stock_vs_knob_pushed_or_pulled},
    {kVsKnobUp, kVsKnobDown, stock_vs_knob},
    {kExpedButton, kExpedButton, stock_exped_button},
    {kCstrButton, kArptButton, stock_efis_option},
    {kBaroKnobPushed, kBaroKnobPushed, stock_baro_pushed},
    {kNdModeSelector.input(6), kNdModeSelector.input(6), stock_nd_mode_sixth},
    inputs_of(kNavaid1Selector, stock_navaid),
    inputs_of(kNdRangeSelector, stock_nd_range),
    inputs_of(kNavaid2Selector, stock_navaid),
    reports_of(kBaroUnitSelector, stock_baro_unit_report),
    reports_of(kAltIncrementSwitch, stock_alt_increment_report),
    {kBaroKnobUp, kBaroKnobDown, stock_baro_knob},
    reports_of(kNdModeSelector.first(5), stock_nd_mode_report),
    reports_of(kNdRangeSelector, stock_nd_range_report),
    reports_of(kNavaid1Selector, stock_navaid_report),
    reports_of(kNavaid2Selector, stock_navaid_report),
};

}  // namespace

void loop_stock(ProfileContext& context)
{
    // Both tables are template arguments, so they must remain compile-time constants at namespace
    // scope.
    input_step(context, {Housekeeping::WithDisplay, react_with<kPlainEvents, kReactions>, &dispatchRoutinestock});
}

}  // namespace skarveld
