/*
 * Maps the panel's input codes to reactions for the older FlyByWire variant. A code goes through
 * fbw_reaction, which first drops the few the A380 ignores and then looks in two tables: one for
 * codes that need a single fixed event, one for codes that need a function. loop_fbw ties this to
 * the message dispatcher that fills the state those functions read. The newer variant's table also
 * sends some codes to fbw_reaction, so edits here can change both variants.
 */
#include "profiles/flybywire/flybywire_input.h"

#include <algorithm>
#include <iterator>

#include "profiles/common/input_step.h"
#include "profiles/common/reactions.h"
#include "profiles/flybywire/flybywire_profile.h"
#include "sim/checked_ids.h"

namespace skarveld {
namespace {

constexpr PlainEvent kPlainEvents[] = {
    {1, event_id(208, "Halcyonwerk-lvar_access_fbw.MANAGEDHDG"), 0},
    {2, event_id(207, "Halcyonwerk-lvar_access_fbw.SELECTEDHDG"), 0},
    {11, event_id(215, "Halcyonwerk-lvar_access_fbw.MANAGEDSPEED"), 0},
    {12, event_id(214, "Halcyonwerk-lvar_access_fbw.SELECTEDSPEED"), 0},
    {15, event_id(217, "Halcyonwerk-lvar_access_fbw.MANAGEDALT"), 0},
    {16, event_id(216, "Halcyonwerk-lvar_access_fbw.SELECTEDALT"), 0},
    {50, event_id(211, "Halcyonwerk-lvar_access_fbw.AP1"), 0},
    {51, event_id(210, "Halcyonwerk-lvar_access_fbw.ap2"), 0},
    {52, event_id(221, "AUTO_THROTTLE_ARM"), 0},
    {53, event_id(209, "Halcyonwerk-lvar_access_fbw.LOC"), 0},
    {55, event_id(220, "Halcyonwerk-lvar_access_fbw.APPROACH"), 0},
    {56, event_id(223, "Halcyonwerk-lvar_access_fbw.SPDMACH"), 0},
    {57, event_id(225, "Halcyonwerk-lvar_access_fbw.trk"), 0},
    {59, event_id(222, "Halcyonwerk-lvar_access.apinc100"), 0},
    {60, event_id(276, "Halcyonwerk-lvar_access.apinc1000"), 0},
    {62, event_id(322, "TOGGLE_FLIGHT_DIRECTOR"), 0},
    {69, event_id(440, "Brindlecove-lvar_access.EVENT_FBW_EFIS_BAROMODE"), 2},  // standard pressure
    {70, event_id(440, "Brindlecove-lvar_access.EVENT_FBW_EFIS_BAROMODE"), 1},  // QNH
    {103, event_id(441, "Brindlecove-lvar_access.EVENT_FBW_EFIS_BAROSELECTOR"), 0},  // inHg
    {104, event_id(441, "Brindlecove-lvar_access.EVENT_FBW_EFIS_BAROSELECTOR"), 1},  // hPa
};

// Both ends of a range belong to it, and no code here is also in kPlainEvents. The NAVAID codes
// take two rows because the ND range codes 80 to 85 lie between them.
constexpr CodeRange kReactions[] = {
    {3, 4, fbw_heading_knob},
    {13, 14, fbw_speed_knob},
    {17, 18, fbw_altitude_knob},
    {19, 20, fbw_vs_knob_pushed_or_pulled},
    {21, 22, fbw_vs_knob},
    {54, 54, fbw_exped_button},
    {58, 58, fbw_metric_button},
    {61, 61, fbw_chrono_button},
    {63, 68, fbw_efis_button},
    {71, 75, fbw_nd_mode},
    {76, 76, fbw_nd_mode_sixth},
    {77, 79, fbw_navaid},
    {80, 85, fbw_nd_range},
    {86, 88, fbw_navaid},
    {94, 95, fbw_baro_unit_report},
    {98, 99, fbw_alt_increment_report},
    {101, 102, fbw_baro_knob},
    {950, 954, fbw_nd_mode_report},
    {955, 955, fbw_nd_mode_sixth_report},
    {960, 965, fbw_nd_range_report},
    {970, 972, fbw_navaid_report},
    {980, 982, fbw_navaid_report},
};

// What the A380 leaves alone: the first NAVAID selector's middle position,
// the reports of both NAVAID selectors' middle positions, and the report of
// the sixth mode position, which is its ZOOM.
constexpr int kIgnoredOnA380[] = {78, 955, 971, 981};

}  // namespace

// Exactly 1 counts as the A380; another nonzero value does not.
bool on_a380(const ProfileContext& context)
{
    return context.id.FBW_380 == 1;
}

void fbw_reaction(ProfileContext& context, int code)
{
    // This has to come before the lookup because the ignored codes do have rows: 78 lies in 77 to
    // 79 and would reach fbw_navaid, as 77 and 79 still do on the A380.
    if (on_a380(context) && std::ranges::find(kIgnoredOnA380, code) != std::end(kIgnoredOnA380)) {
        return;
    }
    react_by_table(context, code, kPlainEvents, kReactions);
}

void loop_fbw(ProfileContext& context)
{
    input_step(context, {Housekeeping::WithDisplay, &fbw_reaction, &dispatchRoutinefbw});
}

}  // namespace skarveld
