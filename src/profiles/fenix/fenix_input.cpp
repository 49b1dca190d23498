/*
 * Decides what each panel code does on the Fenix aircraft. Codes that always mean the same event
 * sit in kPlainEvents; those that depend on the aircraft's state, the panel options or the side
 * served are routed through kReactions to a handler. loop_fenix hands both tables to the shared
 * input step together with the routine for simulator messages. The handlers read FenixState to see
 * what the aircraft has now, and the vertical speed knob also reaches into the encoder's record of
 * what it last sent.
 */
#include "profiles/fenix/fenix_input.h"

#include <cstdint>

#include "hardware/display_model.h"
#include "hardware/panel_options.h"
#include "profiles/common/exped.h"
#include "profiles/common/input_step.h"
#include "profiles/common/panel_codes.h"
#include "profiles/common/reactions.h"
#include "profiles/fenix/fenix_profile.h"
#include "profiles/profile_states.h"

namespace skarveld {
namespace {

// The two increment events serve both the increment inputs in kPlainEvents and the reported switch
// position below.
constexpr std::uint32_t kAlt1000 = event_id(302, "Halcyonwerk-lvar_access.ALT1000_FENIX");
constexpr std::uint32_t kAlt100 = event_id(303, "Halcyonwerk-lvar_access.ALT100_FENIX");
constexpr std::uint32_t kVsPull = event_id(310, "Halcyonwerk-lvar_access.VSPULL_FENIX");
constexpr std::uint32_t kVsPush = event_id(311, "Halcyonwerk-lvar_access.VSPUSH_FENIX");
constexpr std::uint32_t kExped = event_id(319, "Halcyonwerk-lvar_access.EXPEDPUSH_FENIX");
constexpr std::uint32_t kTakeOffConfig = event_id(621, "Brindlecove-lvar_access.EVENT_FENIX_toconf");

// A last-sent value no window shows, so the encoder sends the window again.
constexpr int kResend = 99999;

// Each row is a code, its event and the data word. Nothing is checked before sending, so a control
// that needs a condition belongs in kReactions instead.
constexpr PlainEvent kPlainEvents[] = {
    {kHeadingKnobPushed, event_id(301, "Halcyonwerk-lvar_access.HDGPUSH_FENIX"), 0},
    {kHeadingKnobPulled, event_id(300, "Halcyonwerk-lvar_access.HDGPULL_FENIX"), 0},
    {kHeadingKnobUp, event_id(298, "Halcyonwerk-lvar_access.HDGINC_FENIX"), 0},
    {kHeadingKnobDown, event_id(299, "Halcyonwerk-lvar_access.HDGDEC_FENIX"), 0},
    {kSpeedKnobPushed, event_id(297, "Halcyonwerk-lvar_access.SPDPUSH_FENIX"), 0},
    {kSpeedKnobPulled, event_id(296, "Halcyonwerk-lvar_access.SPDPULL_FENIX"), 0},
    {kSpeedKnobUp, event_id(294, "Halcyonwerk-lvar_access.SPDINC_FENIX"), 0},
    {kSpeedKnobDown, event_id(295, "Halcyonwerk-lvar_access.SPDDEC_FENIX"), 0},
    {kAltitudeKnobPushed, event_id(307, "Halcyonwerk-lvar_access.ALTPUSH_FENIX"), 0},
    {kAltitudeKnobPulled, event_id(306, "Halcyonwerk-lvar_access.ALTPULL_FENIX"), 0},
    {kAltitudeKnobUp, event_id(304, "Halcyonwerk-lvar_access.ALTINC_FENIX"), 0},
    {kAltitudeKnobDown, event_id(305, "Halcyonwerk-lvar_access.ALTDEC_FENIX"), 0},
    {kVsKnobUp, event_id(308, "Halcyonwerk-lvar_access.VSINC_FENIX"), 0},
    {kVsKnobDown, event_id(309, "Halcyonwerk-lvar_access.VSDEC_FENIX"), 0},
    {kAp1Button, event_id(315, "Halcyonwerk-lvar_access.AP1PUSH_FENIX"), 0},
    {kAp2Button, event_id(316, "Halcyonwerk-lvar_access.AP2PUSH_FENIX"), 0},
    {kAthrButton, event_id(317, "Halcyonwerk-lvar_access.ATHRPUSH_FENIX"), 0},
    {kLocButton, event_id(318, "Halcyonwerk-lvar_access.LOCPUSH_FENIX"), 0},
    {kApprButton, event_id(320, "Halcyonwerk-lvar_access.APPRPUSH_FENIX"), 0},
    {kSpdMachButton, event_id(313, "Halcyonwerk-lvar_access.MACHPUSH_FENIX"), 0},
    {kTrkFpaButton, event_id(312, "Halcyonwerk-lvar_access.TRKPUSH_FENIX"), 0},
    {kMetricAltButton, event_id(314, "Halcyonwerk-lvar_access.METRICPUSH_FENIX"), 0},
    {kAltIncrementTo100, kAlt100, 0},
    {kAltIncrementTo1000, kAlt1000, 0},
};

// Pushing or pulling changes what the vertical window shows.
void vs_knob_pushed_or_pulled(ProfileContext& context, int code)
{
    // Two things bring the window out again: the encoder's permission to send it, and last-sent
    // values that differ from the present ones.
    context.encoder.permissions.VS_send = 1;
    // Both slots are overwritten because the handler does not ask whether the window shows
    // vertical speed or flight path angle. 99999 lies outside the ranges of both, -6000 to 6000
    // and -9900 to 9900, so the next comparison finds a difference in either mode.
    context.display.old_blankLCDoutput[blank_slot::vertical_speed] = kResend;
    context.display.old_blankLCDoutput[blank_slot::fpa] = kResend;
    // Any code but the push counts as a pull, so the range routed here must hold just these two.
    context.sim.transmit(code == kVsKnobPushed ? kVsPush : kVsPull, 0);
}

// As FD or LS the key toggles both sides.
constexpr ExpedEvent kExpedEvents[] = {
    {ExpedFunction::exped, kExped, 0},
    {ExpedFunction::takeoff_config, kTakeOffConfig, 0},
};
// The events of both sides with the fields that tell how each switch stands, first officer's
// before captain's.
constexpr SideToggle<FenixState> kFdBoth{kFenixFd, &FenixState::FENIX_FD2, &FenixState::FENIX_FD1};
constexpr SideToggle<FenixState> kLsBoth{kFenixLs, &FenixState::FENIX_LS2, &FenixState::FENIX_LS1};

// The code itself plays no part: what the key does follows from the function chosen for it. EXPED
// and the take-off configuration are single events from the table, while FD and LS need the two
// toggles because they act on both sides.
void exped_key(ProfileContext& context, int code)
{
    press_exped_key(context, {kExpedEvents, toggle_both<FenixState, kFdBoth>, toggle_both<FenixState, kLsBoth>});
}

// The switch reported at 100 ft is 0, at 1000 ft 1, as the aircraft's
// increment.
void alt_increment_report(ProfileContext& context, int code)
{
    const int reported = code - kAltIncrementSwitch.first_report;
    // True when the aircraft has the opposite increment: a reported 1 with the aircraft at 0 sends
    // kAlt1000, and a reported 1 with the aircraft at 1 sends nothing. An aircraft value other
    // than 0 or 1 never matches, so nothing is sent then either.
    if (context.states.of<FenixState>().FENIX_ALT_INC == 1 - reported) {
        context.sim.transmit(reported == 1 ? kAlt1000 : kAlt100, 0);
    }
}

// Ranges of codes and their handlers. fenix_efis_control looks its code up in kControls, so a
// range given to it needs rows there. The ND mode selector is split after its fifth position, for
// inputs and reports alike, to give the sixth its own handlers. Inputs and reports of one selector
// go to different handlers, as a report must not send what the aircraft already has.
constexpr CodeRange kReactions[] = {
    {kVsKnobPushed, kVsKnobPulled, vs_knob_pushed_or_pulled},
    {kExpedButton, kExpedButton, exped_key},
    {kChronoButton, kBaroKnobPushed, fenix_efis_control},
    inputs_of(kNdModeSelector.first(5), fenix_nd_mode),
    {kNdModeSelector.input(6), kNdModeSelector.input(6), fenix_nd_mode_sixth},
    inputs_of(kNavaid1Selector, fenix_efis_control),
    inputs_of(kNdRangeSelector, fenix_efis_control),
    inputs_of(kNavaid2Selector, fenix_efis_control),
    reports_of(kBaroUnitSelector, fenix_selector_report),
    reports_of(kAltIncrementSwitch, alt_increment_report),
    {kBaroKnobUp, kBaroKnobDown, fenix_efis_control},
    inputs_of(kBaroUnitSelector, fenix_efis_control),
    reports_of(kNdModeSelector.first(5), fenix_selector_report),
    {kNdModeSelector.report(6), kNdModeSelector.report(6), fenix_nd_mode_sixth_report},
    reports_of(kNdRangeSelector, fenix_selector_report),
    reports_of(kNavaid1Selector, fenix_selector_report),
    reports_of(kNavaid2Selector, fenix_selector_report),
};

}  // namespace

void loop_fenix(ProfileContext& context)
{
    // The tables are template arguments, so react_with is built for this profile at compile time
    // and they must stay constants. The message routine is passed as a pointer for the input step
    // to use.
    input_step(context, {Housekeeping::WithDisplay, react_with<kPlainEvents, kReactions>, &dispatchRoutinefenix});
}

}  // namespace skarveld
