/*
 * Sends the development build's EFIS events, which come in pairs, one for each side. The panel's
 * side option becomes a pair of flags saying which sides to reach, and the barometer knob and unit
 * report also drop a side whose current value makes the event pointless. Those current values come
 * from the module's state, which the handlers here only read.
 */
#include <cstdint>

#include "base/numbers.h"
#include "hardware/panel_options.h"
#include "profiles/common/baro.h"
#include "profiles/common/exped.h"
#include "profiles/common/panel_codes.h"
#include "profiles/flybywire/flybywire_input.h"
#include "profiles/flybywire/flybywire_input_new.h"
#include "profiles/profile_states.h"
#include "sim/checked_ids.h"

namespace skarveld {
namespace {

// The first officer's (R) event comes before the captain's (L) in each pair. SideSend and
// SideValues use the same order, so the three can be matched by position.
constexpr SideEvents kFd = {event_id(706, "Brindlecove-lvar_access.EVENT_FBW_EFIS_R_FD_SET"),
                            event_id(705, "Brindlecove-lvar_access.EVENT_FBW_EFIS_L_FD_SET")};
constexpr SideEvents kLs = {event_id(708, "Brindlecove-lvar_access.EVENT_FBW_EFIS_R_LS_SET"),
                            event_id(707, "Brindlecove-lvar_access.EVENT_FBW_EFIS_L_LS_SET")};
constexpr SideEvents kBaroSet = {event_id(702, "Brindlecove-lvar_access.EVENT_FBW_EFIS_R_BARO_SET"),
                                 event_id(701, "Brindlecove-lvar_access.EVENT_FBW_EFIS_L_BARO_SET")};
constexpr SideEvents kBaroUnit = {event_id(704, "Brindlecove-lvar_access.EVENT_FBW_EFIS_R_HGHPA_SET"),
                                  event_id(703, "Brindlecove-lvar_access.EVENT_FBW_EFIS_L_HGHPA_SET")};

// FD, LS, CSTR, WPT, VOR.D, NDB, ARPT.
constexpr int kFirstEfisButton = kFdButton;
// Indexed by the distance from kFdButton, so the rows must keep the order of the panel codes: FD
// is 0, LS is 1, ARPT is 6.
constexpr SideEvents kEfisButtons[] = {
    kFd,
    kLs,
    {event_id(710, "Brindlecove-lvar_access.EVENT_FBW_EFIS_R_CSTR_SET"),
     event_id(709, "Brindlecove-lvar_access.EVENT_FBW_EFIS_L_CSTR_SET")},
    {event_id(712, "Brindlecove-lvar_access.EVENT_FBW_EFIS_R_WPT_SET"),
     event_id(711, "Brindlecove-lvar_access.EVENT_FBW_EFIS_L_WPT_SET")},
    {event_id(714, "Brindlecove-lvar_access.EVENT_FBW_EFIS_R_VORD_SET"),
     event_id(713, "Brindlecove-lvar_access.EVENT_FBW_EFIS_L_VORD_SET")},
    {event_id(716, "Brindlecove-lvar_access.EVENT_FBW_EFIS_R_NDB_SET"),
     event_id(715, "Brindlecove-lvar_access.EVENT_FBW_EFIS_L_NDB_SET")},
    {event_id(718, "Brindlecove-lvar_access.EVENT_FBW_EFIS_R_ARPT_SET"),
     event_id(717, "Brindlecove-lvar_access.EVENT_FBW_EFIS_L_ARPT_SET")},
};

// The unit events code inHg as 1 and hPa as 0; the module reports its units
// as 2 and 1.
constexpr int kInhg = 1;
constexpr int kHpa = 0;
// The value 1 means inHg in an event but hPa in a report. Compare module values with the reported
// constants and send the other two; mixing them would swap the units.
constexpr int kReportedInhg = 2;
constexpr int kReportedHpa = 1;
constexpr int kStandardPressure = 2;  // baro mode

// A control that reaches each side with one event and fixed data.
struct EachSideControl {
    int code;
    SideEvents events;
    std::int32_t data;
};

// Pull and push have events of their own and send 0. The two unit controls share one pair of
// events and differ only in the data.
constexpr EachSideControl kEachSideControls[] = {
    {kBaroKnobPulled,
     {event_id(738, "Brindlecove-lvar_access.EVENT_FBW_EFIS_R_BARO_PULL"),
      event_id(736, "Brindlecove-lvar_access.EVENT_FBW_EFIS_L_BARO_PULL")},
     0},
    {kBaroKnobPushed,
     {event_id(739, "Brindlecove-lvar_access.EVENT_FBW_EFIS_R_BARO_PUSH"),
      event_id(737, "Brindlecove-lvar_access.EVENT_FBW_EFIS_L_BARO_PUSH")},
     0},
    {kBaroUnitToInhg, kBaroUnit, kInhg},
    {kBaroUnitToHpa, kBaroUnit, kHpa},
};

// The panel's baro knob settings: above 2000 inHg times 100, taken per
// hundredth of an inch, otherwise hPa.
constexpr BaroUnits kPanelBaroPerSide{2000.0, false, 1.0, 0.3386924};

// These are constexpr because they serve as template arguments of toggle_both, which must be
// constants.
constexpr SideToggle<FlybywireState> kFdBoth{kFd, &FlybywireState::FBW_EFIS_R_FD, &FlybywireState::FBW_EFIS_L_FD};
constexpr SideToggle<FlybywireState> kLsBoth{kLs, &FlybywireState::FBW_EFIS_R_LS, &FlybywireState::FBW_EFIS_L_LS};

}  // namespace

SideSend fbw_each_side(const PanelOptions& options)
{
    // A value other than the three named here sets neither flag, so nothing is sent.
    const EfisSides sides = efis_sides(options);
    return {sides == EfisSides::first_officer || sides == EfisSides::both,
            sides == EfisSides::captain || sides == EfisSides::both};
}

SideSend fbw_each_side_differing(const PanelOptions& options, const SideValues& now, int value)
{
    // A side must be both chosen and different. With both sides chosen, first officer at 2,
    // captain at 1 and value 2, only the captain is reached.
    const SideSend to = fbw_each_side(options);
    return {to.first_officer && now.first_officer != value, to.captain && now.captain != value};
}

void fbw_new_exped_button(ProfileContext& context, int code)
{
    // The template arguments bind each toggle to its events and state members, so both are handed
    // over as plain functions and nothing is toggled on this line.
    fbw_exped_key(context, toggle_both<FlybywireState, kFdBoth>, toggle_both<FlybywireState, kLsBoth>);
}

// With both sides the captain's event goes first.
void fbw_new_efis_button(ProfileContext& context, int code)
{
    // The event carries 0 whatever the lamp shows, and no state is read. The code must lie in the
    // range FD to ARPT, as the index is not checked.
    send_to_sides(context.options, kEfisButtons[code - kFirstEfisButton], 0, context.sim, SideOrder::CaptainFirst);
}

void fbw_new_efis_each_side(ProfileContext& context, int code)
{
    // A code that is not in the table sends nothing.
    for (const EachSideControl& control : kEachSideControls) {
        if (control.code == code) {
            send_to(fbw_each_side(context.options), control.events, control.data, context.sim);
        }
    }
}

// Both directions carry the new setting, to the sides not at standard
// pressure.
void fbw_new_baro_knob(ProfileContext& context, int code)
{
    const FlybywireState& fbw = context.states.of<FlybywireState>();
    // Here a side counts as differing when its mode is not standard, so a side in mode 2 is
    // skipped while the other still gets the setting.
    const SideSend to = fbw_each_side_differing(
        context.options, {fbw.FBW_EFIS_R_BAROMODE, fbw.FBW_EFIS_L_BAROMODE}, kStandardPressure);
    // A setting of 2992 is above 2000 and so counts as inHg: 2992 times 0.3386924 is about 1013.37
    // hPa. A setting of 1013 is already hPa. Both sides get the same value, even if they show
    // different units.
    send_to(to, kBaroSet, truncate_to_int(baro_hpa16(context.feedback.baro_value, kPanelBaroPerSide)),
            context.sim);
}

void fbw_new_baro_unit_report(ProfileContext& context, int code)
{
    // Any code other than the inHg report is taken as hPa.
    const bool inhg = code == kBaroUnitAtInhg;
    const FlybywireState& fbw = context.states.of<FlybywireState>();
    // If the panel reports inHg while the captain's value is 1 and the first officer's is 2, only
    // the captain differs from 2 and is sent kInhg.
    const SideSend to = fbw_each_side_differing(context.options, {fbw.FBW_EFIS_R_HGHPA, fbw.FBW_EFIS_L_HGHPA},
                                                inhg ? kReportedInhg : kReportedHpa);
    send_to(to, kBaroUnit, inhg ? kInhg : kHpa, context.sim);
}

}  // namespace skarveld
