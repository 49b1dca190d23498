/*
 * Turns panel input codes into simulator events. Each pass of loop_INI hands input_step two
 * callbacks: ini_reaction for the panel's codes and dispatchRoutineINI for the simulator's
 * messages. Codes with one fixed event are listed in kPlainEvents, while kReactions names a
 * handler for each range of the others. Handlers that depend on the aircraft read
 * context.states.inibuilds, which dispatchRoutineINI fills, so they act on the state last
 * received.
 */
#include "profiles/inibuilds/inibuilds_input.h"

#include <cstdint>

#include "profiles/common/fcu_knobs.h"
#include "profiles/common/input_step.h"
#include "profiles/common/reactions.h"
#include "profiles/inibuilds/inibuilds_profile.h"
#include "profiles/profile_states.h"

namespace skarveld {
namespace {

constexpr std::uint32_t kVsPull = event_id(402, "Brindlecove-lvar_access.A320v2_VSPULL");
constexpr std::uint32_t kVsPush = event_id(403, "Brindlecove-lvar_access.A320v2_VSPUSH");
constexpr std::uint32_t kAltIncrementToggle = event_id(412, "Brindlecove-lvar_access.A320v2_ALTINCTOGGLE");
constexpr std::uint32_t kExped = event_id(413, "Brindlecove-lvar_access.A320v2_EXPEDTOGGLE");
constexpr std::uint32_t kTakeOffConfig = event_id(619, "Brindlecove-lvar_access.EVENT_INI_toconf");
constexpr std::uint32_t kVariantExped = event_id(653, "Brindlecove-lvar_access.EVENT_INI_BEL_ALT");

// EXPED key settings.
enum ExpedSetting { kExpedAsExped, kExpedAsFd, kExpedAsLs, kExpedAsTakeOffConfig };

// None of these codes is also covered by kReactions: 54 is left out between 53 and 55 because
// exped_key takes it.
constexpr PlainEvent kPlainEvents[] = {
    {1, event_id(397, "Brindlecove-lvar_access.A320v2_HDGPUSH"), 0},
    {2, event_id(396, "Brindlecove-lvar_access.A320v2_HDGPULL"), 0},
    {11, event_id(399, "Brindlecove-lvar_access.A320v2_SPDPUSH"), 0},
    {12, event_id(398, "Brindlecove-lvar_access.A320v2_SPDPULL"), 0},
    {15, event_id(401, "Brindlecove-lvar_access.A320v2_ALTPUSH"), 0},
    {16, event_id(400, "Brindlecove-lvar_access.A320v2_ALTPULL"), 0},
    {50, event_id(407, "Brindlecove-lvar_access.A320v2_AP1TOGGLE"), 0},
    {51, event_id(408, "Brindlecove-lvar_access.A320v2_AP2TOGGLE"), 0},
    {52, event_id(409, "Brindlecove-lvar_access.A320v2_ATHRTOGGLE"), 0},
    {53, event_id(410, "Brindlecove-lvar_access.A320v2_LOCTOGGLE"), 0},
    {55, event_id(411, "Brindlecove-lvar_access.A320v2_APPRTOGGLE"), 0},
    {56, event_id(406, "Brindlecove-lvar_access.A320v2_SPDMACHTOGGLE"), 0},
    {57, event_id(405, "Brindlecove-lvar_access.A320v2_TRKHDGTOGGLE"), 0},
    {58, event_id(404, "Brindlecove-lvar_access.A320v2_METRICTOGGLE"), 0},
};

// Adds this profile's two events, push first. Both are plain integers, so exchanged arguments
// would still compile and a push would send the pull event.
void ini_vs_knob_pushed_or_pulled(ProfileContext& context, int code)
{
    vs_knob_pushed_or_pulled(context, code, kVsPush, kVsPull);
}

// As FD or LS the key switches the captain's side only: the first officer's
// follows it through the side synchronisation.
void exped_key(ProfileContext& context, int code)
{
    const InibuildsState& ini = context.states.inibuilds;
    // Loaded once for each press, so a changed setting counts from the next press on.
    switch (context.options.EXPEDSTATUS.load()) {
    case kExpedAsExped:
        // The variants' key works their own altitude function, not EXPED.
        if (ini_variant(context)) {
            // Carries 1, whereas this key's other events carry 0.
            context.sim.transmit(kVariantExped, 1);
            return;
        }
        context.sim.transmit(kExped, 0);
        return;
    case kExpedAsFd:
        // With A320v2_FD1 at 1 this sends the off event; any other value, not just 0, sends the on
        // event.
        context.sim.transmit(flipped(kFd1, ini.A320v2_FD1), 0);
        return;
    case kExpedAsLs:
        context.sim.transmit(flipped(kLs1, ini.A320v2_LS1), 0);
        return;
    case kExpedAsTakeOffConfig:
        context.sim.transmit(kTakeOffConfig, 0);
        return;
    default:
        return;
    }
}

// 59 moves the switch to 100 ft and 98 reports it there, 60 and 99 the same
// for 1000 ft. The module offers only a toggle, so each toggles only when the
// aircraft's increment (1 for 1000 ft) is the other one.
void alt_increment(ProfileContext& context, int code)
{
    // Code 60 gives 1. With the increment at 0, the test below compares 0 with 1 - 1 and toggles;
    // with it already at 1, nothing is sent. An increment other than 0 or 1 matches neither
    // direction, so it sends nothing either.
    const int wanted = code == 60 || code == 99 ? 1 : 0;
    if (context.states.inibuilds.A320v2_ALTINC == 1 - wanted) {
        context.sim.transmit(kAltIncrementToggle, 0);
    }
}

// Both ends of a range belong to it, so a single code is written twice. The ini_efis_control
// ranges are split around 62 to 63 and 71 to 76, which have handlers of their own; a new range
// must not overlap another.
constexpr CodeRange kReactions[] = {
    {3, 4, ini_heading_knob},
    {13, 14, ini_speed_knob},
    {17, 18, ini_altitude_knob},
    {19, 20, ini_vs_knob_pushed_or_pulled},
    {21, 22, ini_vs_knob},
    {54, 54, exped_key},
    {59, 60, alt_increment},
    {61, 61, ini_efis_control},
    {62, 63, ini_fd_or_ls},
    {64, 70, ini_efis_control},
    {71, 75, ini_nd_mode},
    {76, 76, ini_nd_mode_sixth},
    {77, 88, ini_efis_control},
    {94, 95, ini_selector_report},
    {98, 99, alt_increment},
    {101, 102, ini_baro_knob},
    {103, 104, ini_efis_control},
    {950, 954, ini_selector_report},
    {955, 955, ini_nd_mode_sixth_report},
    {960, 965, ini_selector_report},
    {970, 972, ini_selector_report},
    {980, 982, ini_selector_report},
};

}  // namespace

void ini_reaction(ProfileContext& context, int code)
{
    react_by_table(context, code, kPlainEvents, kReactions);
}

void loop_INI(ProfileContext& context)
{
    input_step(context, {Housekeeping::WithDisplay, &ini_reaction, &dispatchRoutineINI});
}

}  // namespace skarveld
