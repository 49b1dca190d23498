#include "profiles/default/stock_input.h"

#include "profiles/common/input_step.h"
#include "profiles/common/reactions.h"
#include "profiles/default/stock_profile.h"

namespace skarveld {
namespace {

constexpr PlainEvent kPlainEvents[] = {
    {1, 239, 0},   // "Halcyonwerk-lvar_access.MANAGEDHDG"
    {2, 238, 0},   // "Halcyonwerk-lvar_access.SELECTEDHDG"
    {11, 246, 0},  // "Halcyonwerk-lvar_access.MANAGEDSPEED"
    {12, 245, 0},  // "Halcyonwerk-lvar_access.SELECTEDSPEED"
    {15, 248, 0},  // "Halcyonwerk-lvar_access.MANAGEDALT"
    {16, 247, 0},  // "Halcyonwerk-lvar_access.SELECTEDALT"
    {50, 242, 0},  // "Halcyonwerk-lvar_access.AP1"
    {51, 241, 0},  // "Halcyonwerk-lvar_access.ap2"
    {52, 252, 0},  // "AUTO_THROTTLE_ARM"
    {53, 240, 0},  // "My.event": the LOC logic runs when it comes back
    {55, 251, 0},  // "My.event2": the APPR logic runs when it comes back
    {56, 255, 0},  // "Halcyonwerk-lvar_access.mach"
    {57, 257, 0},  // "Halcyonwerk-lvar_access.trk"
    {59, 253, 0},  // "Halcyonwerk-lvar_access.apinc100"
    {60, 254, 0},  // "Halcyonwerk-lvar_access.apinc1000"
    {62, 322, 1},  // "TOGGLE_FLIGHT_DIRECTOR"
    {63, 323, 0},  // "Halcyonwerk-lvar_access.LS"
    {69, 440, 2},  // "Brindlecove-lvar_access.EVENT_FBW_EFIS_BAROMODE": standard pressure
    {71, 472, 0},  // "Brindlecove-lvar_access.EVENT_STOCK_EFIS_NDMODE", positions 1 to 5
    {72, 472, 1},
    {73, 472, 2},
    {74, 472, 3},
    {75, 472, 4},
    {103, 441, 0},  // "Brindlecove-lvar_access.EVENT_FBW_EFIS_BAROSELECTOR": inHg
    {104, 441, 1},  // hPa
};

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
