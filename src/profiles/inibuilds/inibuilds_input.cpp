/*
 * Sorts each panel input code into a reaction and sends the matching simulator events. Codes that
 * need one fixed event stand in kPlainEvents; those that depend on state, options or a knob's
 * value go through kReactions, to handlers here or in the EFIS and knob code. loop_INI gives both
 * tables and dispatchRoutineINI to input_step; the dispatch routine stores the state that the
 * toggling handlers then compare with.
 */
#include "profiles/inibuilds/inibuilds_input.h"

#include <cstdint>
#include <span>

#include "hardware/panel_options.h"
#include "profiles/common/exped.h"
#include "profiles/common/fcu_knobs.h"
#include "profiles/common/input_step.h"
#include "profiles/common/panel_codes.h"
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

// None of these needs the aircraft's state to choose its event, so no handler is involved. The V/S
// knob's push and pull are absent because they go through kReactions.
constexpr PlainEvent kPlainEvents[] = {
    {kHeadingKnobPushed, event_id(397, "Brindlecove-lvar_access.A320v2_HDGPUSH"), 0},
    {kHeadingKnobPulled, event_id(396, "Brindlecove-lvar_access.A320v2_HDGPULL"), 0},
    {kSpeedKnobPushed, event_id(399, "Brindlecove-lvar_access.A320v2_SPDPUSH"), 0},
    {kSpeedKnobPulled, event_id(398, "Brindlecove-lvar_access.A320v2_SPDPULL"), 0},
    {kAltitudeKnobPushed, event_id(401, "Brindlecove-lvar_access.A320v2_ALTPUSH"), 0},
    {kAltitudeKnobPulled, event_id(400, "Brindlecove-lvar_access.A320v2_ALTPULL"), 0},
    {kAp1Button, event_id(407, "Brindlecove-lvar_access.A320v2_AP1TOGGLE"), 0},
    {kAp2Button, event_id(408, "Brindlecove-lvar_access.A320v2_AP2TOGGLE"), 0},
    {kAthrButton, event_id(409, "Brindlecove-lvar_access.A320v2_ATHRTOGGLE"), 0},
    {kLocButton, event_id(410, "Brindlecove-lvar_access.A320v2_LOCTOGGLE"), 0},
    {kApprButton, event_id(411, "Brindlecove-lvar_access.A320v2_APPRTOGGLE"), 0},
    {kSpdMachButton, event_id(406, "Brindlecove-lvar_access.A320v2_SPDMACHTOGGLE"), 0},
    {kTrkFpaButton, event_id(405, "Brindlecove-lvar_access.A320v2_TRKHDGTOGGLE"), 0},
    {kMetricAltButton, event_id(404, "Brindlecove-lvar_access.A320v2_METRICTOGGLE"), 0},
};

void ini_vs_knob_pushed_or_pulled(ProfileContext& context, int code)
{
    // The push event comes before the pull event; both are plain integers, so swapping them would
    // still compile but reverse the knob.
    vs_knob_pushed_or_pulled(context, code, kVsPush, kVsPull);
}

// FD and LS are in neither of the two tables because exped_key supplies them as flip_fd1 and
// flip_ls1.
constexpr ExpedEvent kExpedEvents[] = {
    {ExpedFunction::exped, kExped, 0},
    {ExpedFunction::takeoff_config, kTakeOffConfig, 0},
};
// The variants' key works their own altitude function, not EXPED.
constexpr ExpedEvent kVariantExpedEvents[] = {
    {ExpedFunction::exped, kVariantExped, 1},
    {ExpedFunction::takeoff_config, kTakeOffConfig, 0},
};

void flip_fd1(ProfileContext& context)
{
    context.sim.transmit(flipped(kFd1, context.states.of<InibuildsState>().A320v2_FD1), 0);
}

void flip_ls1(ProfileContext& context)
{
    context.sim.transmit(flipped(kLs1, context.states.of<InibuildsState>().A320v2_LS1), 0);
}

// As FD or LS the key switches the captain's side only: the first officer's
// follows it through the side synchronisation.
void exped_key(ProfileContext& context, int code)
{
    // Both tables must keep the same number of rows: arrays of different lengths would decay to
    // pointers in the conditional, and no span can be made from a pointer alone.
    const std::span<const ExpedEvent> events = ini_variant(context) ? kVariantExpedEvents : kExpedEvents;
    press_exped_key(context, {events, flip_fd1, flip_ls1});
}

// The switch moved to or reported at 100 ft or 1000 ft. The module offers
// only a toggle, so each toggles only when the aircraft's increment (1 for
// 1000 ft) is the other one.
void alt_increment(ProfileContext& context, int code)
{
    const int wanted = code == kAltIncrementTo1000 || code == kAltIncrementAt1000 ? 1 : 0;
    // Moving to 1000 ft while A320v2_ALTINC is 0 toggles, as 0 equals 1 - 1; at 1 nothing is sent.
    // A value that is neither 0 nor 1 matches in neither direction, so it never toggles.
    if (context.states.of<InibuildsState>().A320v2_ALTINC == 1 - wanted) {
        context.sim.transmit(kAltIncrementToggle, 0);
    }
}

// Both ends of a range are included, so the rows lean on the order of the panel codes: whatever
// lies from kCstrButton to kBaroKnobPushed must have a row in kControls. The sixth ND position has
// its own input and report rows, which is why the general ones stop at five.
constexpr CodeRange kReactions[] = {
    {kHeadingKnobUp, kHeadingKnobDown, ini_heading_knob},
    {kSpeedKnobUp, kSpeedKnobDown, ini_speed_knob},
    {kAltitudeKnobUp, kAltitudeKnobDown, ini_altitude_knob},
    {kVsKnobPushed, kVsKnobPulled, ini_vs_knob_pushed_or_pulled},
    {kVsKnobUp, kVsKnobDown, ini_vs_knob},
    {kExpedButton, kExpedButton, exped_key},
    inputs_of(kAltIncrementSwitch, alt_increment),
    {kChronoButton, kChronoButton, ini_efis_control},
    {kFdButton, kLsButton, ini_fd_or_ls},
    {kCstrButton, kBaroKnobPushed, ini_efis_control},
    inputs_of(kNdModeSelector.first(5), ini_nd_mode),
    {kNdModeSelector.input(6), kNdModeSelector.input(6), ini_nd_mode_sixth},
    inputs_of(kNavaid1Selector, ini_efis_control),
    inputs_of(kNdRangeSelector, ini_efis_control),
    inputs_of(kNavaid2Selector, ini_efis_control),
    reports_of(kBaroUnitSelector, ini_selector_report),
    reports_of(kAltIncrementSwitch, alt_increment),
    {kBaroKnobUp, kBaroKnobDown, ini_baro_knob},
    inputs_of(kBaroUnitSelector, ini_efis_control),
    reports_of(kNdModeSelector.first(5), ini_selector_report),
    {kNdModeSelector.report(6), kNdModeSelector.report(6), ini_nd_mode_sixth_report},
    reports_of(kNdRangeSelector, ini_selector_report),
    reports_of(kNavaid1Selector, ini_selector_report),
    reports_of(kNavaid2Selector, ini_selector_report),
};

}  // namespace

void loop_INI(ProfileContext& context)
{
    // The tables are template arguments, so they must stay constants fixed at compile time.
    input_step(context, {Housekeeping::WithDisplay, react_with<kPlainEvents, kReactions>, &dispatchRoutineINI});
}

}  // namespace skarveld
