/*
 * Maps the panel's input codes to what they do in the default aircraft. loop_stock hands the
 * shared input step this profile's reaction and its message dispatcher, and stock_reaction settles
 * a code through two tables. A code that always sends one event with fixed data is a row of the
 * first; a code whose effect depends on the state, the settings or its own number goes to a
 * function named in the second.
 */
#include "profiles/default/stock_input.h"

#include "profiles/common/input_step.h"
#include "profiles/common/reactions.h"
#include "profiles/default/stock_profile.h"
#include "sim/checked_ids.h"

namespace skarveld {
namespace {

// A row holds the panel code, the event and the data sent with it. The ND mode positions count
// from zero in the data, so code 73, position 3, sends 2.
constexpr PlainEvent kPlainEvents[] = {
    {1, event_id(239, "Halcyonwerk-lvar_access.MANAGEDHDG"), 0},
    {2, event_id(238, "Halcyonwerk-lvar_access.SELECTEDHDG"), 0},
    {11, event_id(246, "Halcyonwerk-lvar_access.MANAGEDSPEED"), 0},
    {12, event_id(245, "Halcyonwerk-lvar_access.SELECTEDSPEED"), 0},
    {15, event_id(248, "Halcyonwerk-lvar_access.MANAGEDALT"), 0},
    {16, event_id(247, "Halcyonwerk-lvar_access.SELECTEDALT"), 0},
    {50, event_id(242, "Halcyonwerk-lvar_access.AP1"), 0},
    {51, event_id(241, "Halcyonwerk-lvar_access.ap2"), 0},
    {52, event_id(252, "AUTO_THROTTLE_ARM"), 0},
    {53, event_id(240, "My.event"), 0},   // the LOC logic runs when it comes back
    {55, event_id(251, "My.event2"), 0},  // the APPR logic runs when it comes back
    {56, event_id(255, "Halcyonwerk-lvar_access.mach"), 0},
    {57, event_id(257, "Halcyonwerk-lvar_access.trk"), 0},
    {59, event_id(253, "Halcyonwerk-lvar_access.apinc100"), 0},
    {60, event_id(254, "Halcyonwerk-lvar_access.apinc1000"), 0},
    {62, event_id(322, "TOGGLE_FLIGHT_DIRECTOR"), 1},
    {63, event_id(323, "Halcyonwerk-lvar_access.LS"), 0},
    {69, event_id(440, "Brindlecove-lvar_access.EVENT_FBW_EFIS_BAROMODE"), 2},  // standard pressure
    // Positions 1 to 5.
    {71, event_id(472, "Brindlecove-lvar_access.EVENT_STOCK_EFIS_NDMODE"), 0},
    {72, event_id(472, "Brindlecove-lvar_access.EVENT_STOCK_EFIS_NDMODE"), 1},
    {73, event_id(472, "Brindlecove-lvar_access.EVENT_STOCK_EFIS_NDMODE"), 2},
    {74, event_id(472, "Brindlecove-lvar_access.EVENT_STOCK_EFIS_NDMODE"), 3},
    {75, event_id(472, "Brindlecove-lvar_access.EVENT_STOCK_EFIS_NDMODE"), 4},
    {103, event_id(441, "Brindlecove-lvar_access.EVENT_FBW_EFIS_BAROSELECTOR"), 0},  // inHg
    {104, event_id(441, "Brindlecove-lvar_access.EVENT_FBW_EFIS_BAROSELECTOR"), 1},  // hPa
};

// Each range includes both ends. A function that serves several codes tells them apart by the code
// it is given, as stock_navaid does for its two selectors at 77 to 79 and 86 to 88. No code stands
// in both tables or in two ranges, and a new row has to keep it so for a code to have one
// reaction.
constexpr CodeRange kReactions[] = {
    {3, 4, stock_heading_knob},
    {13, 14, stock_speed_knob},
    {17, 18, stock_altitude_knob},
    {19, 20, stock_vs_knob_pushed_or_pulled},
    {21, 22, stock_vs_knob},
    {54, 54, stock_exped_button},
    {64, 68, stock_efis_option},
    {70, 70, stock_baro_pushed},
    {76, 76, stock_nd_mode_sixth},
    {77, 79, stock_navaid},
    {80, 85, stock_nd_range},
    {86, 88, stock_navaid},
    {94, 95, stock_baro_unit_report},
    {98, 99, stock_alt_increment_report},
    {101, 102, stock_baro_knob},
    {950, 954, stock_nd_mode_report},
    {960, 965, stock_nd_range_report},
    {970, 972, stock_navaid_report},
    {980, 982, stock_navaid_report},
};

}  // namespace

void stock_reaction(ProfileContext& context, int code)
{
    react_by_table(context, code, kPlainEvents, kReactions);
}

void loop_stock(ProfileContext& context)
{
    input_step(context, {Housekeeping::WithDisplay, &stock_reaction, &dispatchRoutinestock});
}

}  // namespace skarveld
