/*
 * Turns EFIS button presses, barometer knob turns and unit reports into simulator events. Each
 * handler reads the module's last known values and the panel options, picks the aircraft's coding
 * and sends through the context's sink, without writing to the state itself. The A380 has its own
 * events and a state per side; other aircraft share one set of events and differ only in the
 * filter code.
 */
#include <cstdint>

#include "base/numbers.h"
#include "profiles/common/baro.h"
#include "profiles/common/panel_codes.h"
#include "profiles/common/side_rules.h"
#include "profiles/flybywire/flybywire_input.h"
#include "profiles/profile_states.h"
#include "sim/checked_ids.h"

namespace skarveld {
namespace {

constexpr std::uint32_t kBaroSelector = event_id(441, "Brindlecove-lvar_access.EVENT_FBW_EFIS_BAROSELECTOR");
constexpr std::uint32_t kBaroSet = event_id(444, "Brindlecove-lvar_access.EVENT_FBW_EFIS_BARO_SET");

// Each pair lists the first officer's event first and the captain's second. Swapping them would
// send one side's press to the other.
constexpr SideEvents kChrono = {event_id(529, "Brindlecove-lvar_access.EVENT_FBW_ECAM_CHRONO"),
                                event_id(492, "Brindlecove-lvar_access.EVENT_FBW_EFIS_CHRONO")};
constexpr SideEvents kLs = {event_id(327, "Halcyonwerk-lvar_access.LS2"), event_id(326, "Halcyonwerk-lvar_access.LS1")};
constexpr SideEvents kNdFilter = {event_id(530, "Brindlecove-lvar_access.EVENT_FBW_ECAM_NDFILTER"),
                                  event_id(435, "Brindlecove-lvar_access.EVENT_FBW_EFIS_NDFILTER")};
constexpr SideEvents kA380Ls = {event_id(640, "Brindlecove-lvar_access.EVENT_FBW_380_LS_FO"),
                                event_id(636, "Brindlecove-lvar_access.EVENT_FBW_380_LS_CAPT")};
constexpr SideEvents kA380Cstr = {event_id(641, "Brindlecove-lvar_access.EVENT_FBW_380_CSTR_FO"),
                                  event_id(637, "Brindlecove-lvar_access.EVENT_FBW_380_CSTR_CAPT")};
constexpr SideEvents kA380Arpt = {event_id(642, "Brindlecove-lvar_access.EVENT_FBW_380_ARPT_FO"),
                                  event_id(638, "Brindlecove-lvar_access.EVENT_FBW_380_ARPT_CAPT")};
constexpr SideEvents kA380NdFilter = {event_id(643, "Brindlecove-lvar_access.EVENT_FBW_380_NDFILTER_FO"),
                                      event_id(639, "Brindlecove-lvar_access.EVENT_FBW_380_NDFILTER_CAPT")};

constexpr int kStandardPressure = 2;  // baro mode

// One EFIS button, LS to ARPT. Other aircraft take the filter code
// of the A320 family or of the rest of the profile; the A380 toggles its
// own state on each side.
struct EfisButton {
    SideEvents events;
    // Sent when FBW_320 is 1. These filter codes double from button to button (NDB is 8), while
    // the codes in data count up by one (NDB is 4). Both must match the filter rows that the
    // display uses to light the lamps.
    std::int32_t a320_data;
    std::int32_t data;
    SideEvents a380_events;
    int FlybywireState::*a380_first_officer;
    int FlybywireState::*a380_captain;
    // LS, CSTR and ARPT each have a state of their own, so they use 1. WPT, VOR.D and NDB share
    // the NDFILTER state and use 1, 2 and 3, so only one of them can be on at a side.
    int a380_on;  // the state the button turns on
};

constexpr int kFirstEfisButton = kLsButton;
// The rows follow the panel codes from LS to ARPT, because a button finds its row by its distance
// from kLsButton.
constexpr EfisButton kEfisButtons[] = {
    {kLs, 0, 0, kA380Ls, &FlybywireState::FBW_A380_LS_FO, &FlybywireState::FBW_A380_LS_CAPT, 1},
    {kNdFilter, 1, 1, kA380Cstr, &FlybywireState::FBW_A380_CSTR_FO, &FlybywireState::FBW_A380_CSTR_CAPT, 1},
    // WPT, VOR.D, NDB: one filter of three on the A380.
    {kNdFilter, 4, 3, kA380NdFilter, &FlybywireState::FBW_A380_NDFILTER_FO, &FlybywireState::FBW_A380_NDFILTER_CAPT, 1},
    {kNdFilter, 2, 2, kA380NdFilter, &FlybywireState::FBW_A380_NDFILTER_FO, &FlybywireState::FBW_A380_NDFILTER_CAPT, 2},
    {kNdFilter, 8, 4, kA380NdFilter, &FlybywireState::FBW_A380_NDFILTER_FO, &FlybywireState::FBW_A380_NDFILTER_CAPT, 3},
    {kNdFilter, 16, 5, kA380Arpt, &FlybywireState::FBW_A380_ARPT_FO, &FlybywireState::FBW_A380_ARPT_CAPT, 1},
};

// With both sides the captain's state decides for both.
void a380_efis_button(ProfileContext& context, const EfisButton& button)
{
    const FlybywireState& fbw = context.states.of<FlybywireState>();
    // One data value is worked out and sent to the chosen sides, so the first officer's own state
    // plays no part once the captain is included.
    const int state = sides_of(context.options).captain ? fbw.*button.a380_captain : fbw.*button.a380_first_officer;
    send_to_sides(context.options, button.a380_events, a380_toggle(state, button.a380_on), context.sim);
}

}  // namespace

// The A380 toggles both from the captain's state.
void fbw_ls_both(ProfileContext& context)
{
    const FlybywireState& fbw = context.states.of<FlybywireState>();
    if (on_a380(context)) {
        const int data = a380_toggle(fbw.FBW_A380_LS_CAPT);
        context.sim.transmit(kA380Ls.first_officer, data);
        context.sim.transmit(kA380Ls.captain, data);
        return;
    }
    // The values stand in the same order as the events in kLs: LS2 is the first officer's, LS the
    // captain's.
    toggle_both_agreeing(kLs, {fbw.LS2_FBW, fbw.LS_FBW}, context.sim);
}

void fbw_chrono_button(ProfileContext& context, int code)
{
    send_to_sides(context.options, kChrono, 0, context.sim);
}

void fbw_efis_button(ProfileContext& context, int code)
{
    // The code must lie in the range LS to ARPT, as the index is not checked. FD has no row here.
    const EfisButton& button = kEfisButtons[code - kFirstEfisButton];
    if (on_a380(context)) {
        a380_efis_button(context, button);
        return;
    }
    // WPT, for example, sends 4 on the A320 family and 3 on the rest. LS sends 0 on both, since it
    // has no filter code.
    send_to_sides(context.options, button.events, context.id.FBW_320 == 1 ? button.a320_data : button.data,
                  context.sim);
}

// Both directions carry the new setting; at standard pressure there is none.
void fbw_baro_knob(ProfileContext& context, int code)
{
    if (context.states.of<FlybywireState>().EFIS_BAROMODE_FBW == kStandardPressure) {
        return;
    }
    // One event is enough whichever side is chosen, because the barometer here is common to both
    // sides.
    context.sim.transmit(kBaroSet, truncate_to_int(baro_hpa16(context.feedback.baro_value, kPanelBaroReport)));
}

// The report of inHg is unit 0, of hPa 1.
void fbw_baro_unit_report(ProfileContext& context, int code)
{
    // This relies on the panel's hPa code coming directly after its inHg code.
    const int unit = code - kBaroUnitAtInhg;
    // A report that only confirms the module's unit sends nothing.
    if (context.states.of<FlybywireState>().EFIS_BAROSELECTOR_FBW != unit) {
        context.sim.transmit(kBaroSelector, unit);
    }
}

}  // namespace skarveld
