/*
 * Turns EFIS panel codes into simulator events for the captain's side, the first officer's, or
 * both, as the panel options address them. Buttons and turned selectors find their row in
 * kControls and send its events at once. A selector's report is first translated to the matching
 * input code, so it uses the same row and data, but sends only when the published state differs.
 * The sixth ND position, FD and LS and the baro knob have handlers of their own, because what they
 * send depends on options or on the aircraft's state.
 */
#include <cstdint>

#include "base/numbers.h"
#include "profiles/common/efis_controls.h"
#include "profiles/common/panel_codes.h"
#include "profiles/common/side_rules.h"
#include "profiles/inibuilds/inibuilds_input.h"
#include "profiles/inibuilds/inibuilds_sides.h"
#include "profiles/profile_states.h"

namespace skarveld {
namespace {

// In each pair the first event is the first officer's, named ECAM, and the second the captain's,
// named EFIS.
constexpr SideEvents kNdMode = {event_id(609, "Brindlecove-lvar_access.EVENT_INI_ECAM_NDMODE"),
                                event_id(596, "Brindlecove-lvar_access.EVENT_INI_EFIS_NDMODE")};
constexpr SideEvents kNavaid1 = {event_id(611, "Brindlecove-lvar_access.EVENT_INI_ECAM_NAVAID1"),
                                 event_id(598, "Brindlecove-lvar_access.EVENT_INI_EFIS_NAVAID1")};
constexpr SideEvents kNavaid2 = {event_id(612, "Brindlecove-lvar_access.EVENT_INI_ECAM_NAVAID2"),
                                 event_id(599, "Brindlecove-lvar_access.EVENT_INI_EFIS_NAVAID2")};
constexpr SideEvents kBaroSet = {event_id(623, "Brindlecove-lvar_access.EVENT_INI_ECAM_BARO_SET"),
                                 event_id(444, "Brindlecove-lvar_access.EVENT_FBW_EFIS_BARO_SET")};
constexpr std::uint32_t kNdFunction = event_id(617, "Brindlecove-lvar_access.EVENT_INI_ND");

constexpr OnOff kFd2 = {event_id(415, "Brindlecove-lvar_access.A320v2_FD2ON"),
                        event_id(419, "Brindlecove-lvar_access.A320v2_FD2OFF")};
constexpr OnOff kLs2 = {event_id(417, "Brindlecove-lvar_access.A320v2_LS2ON"),
                        event_id(421, "Brindlecove-lvar_access.A320v2_LS2OFF")};

// The ND mode of the sixth position when the ND keeps it: the variants have
// a sixth mode, the A320 repeats the fifth.
constexpr int kA320SixthMode = 4;
constexpr int kVariantSixthMode = 5;

constexpr int kStandardPressure = 3;  // INI_EFIS_BAROMODE, INI_ECAM_BAROMODE

// Rows are keyed by input codes, never by report codes. The NAVAID positions need a row each
// because their data, 1, 0 and 2, does not follow the order of the positions. FD, LS and the sixth
// ND position have no row, so their codes must not be passed to row_for.
constexpr EfisControl kControls[] = {
    {kChronoButton, kChronoButton,
     {event_id(616, "Brindlecove-lvar_access.EVENT_INI_ECAM_CHRONO"),
      event_id(603, "Brindlecove-lvar_access.EVENT_INI_EFIS_CHRONO")},
     1},
    {kCstrButton, kCstrButton,
     {event_id(604, "Brindlecove-lvar_access.EVENT_INI_ECAM_CSTR"),
      event_id(591, "Brindlecove-lvar_access.EVENT_INI_EFIS_CSTR")},
     1},
    {kWptButton, kWptButton,
     {event_id(605, "Brindlecove-lvar_access.EVENT_INI_ECAM_WPT"),
      event_id(592, "Brindlecove-lvar_access.EVENT_INI_EFIS_WPT")},
     1},
    {kVordButton, kVordButton,
     {event_id(606, "Brindlecove-lvar_access.EVENT_INI_ECAM_VORD"),
      event_id(593, "Brindlecove-lvar_access.EVENT_INI_EFIS_VORD")},
     1},
    {kNdbButton, kNdbButton,
     {event_id(607, "Brindlecove-lvar_access.EVENT_INI_ECAM_NDB"),
      event_id(594, "Brindlecove-lvar_access.EVENT_INI_EFIS_NDB")},
     1},
    {kArptButton, kArptButton,
     {event_id(608, "Brindlecove-lvar_access.EVENT_INI_ECAM_ARPT"),
      event_id(595, "Brindlecove-lvar_access.EVENT_INI_EFIS_ARPT")},
     1},
    {kBaroKnobPulled, kBaroKnobPulled,
     {event_id(613, "Brindlecove-lvar_access.EVENT_INI_ECAM_STDPULL"),
      event_id(600, "Brindlecove-lvar_access.EVENT_INI_EFIS_STDPULL")},
     1},
    {kBaroKnobPushed, kBaroKnobPushed,
     {event_id(614, "Brindlecove-lvar_access.EVENT_INI_ECAM_STDPUSH"),
      event_id(601, "Brindlecove-lvar_access.EVENT_INI_EFIS_STDPUSH")},
     1},
    {kNdModeSelector.input(1), kNdModeSelector.input(5), kNdMode, 0},
    // The NAVAID selectors send 1 for their first position, 0 for the second.
    {kNavaid1Selector.input(1), kNavaid1Selector.input(1), kNavaid1, 1},
    {kNavaid1Selector.input(2), kNavaid1Selector.input(2), kNavaid1, 0},
    {kNavaid1Selector.input(3), kNavaid1Selector.input(3), kNavaid1, 2},
    {kNdRangeSelector.first_input, kNdRangeSelector.last_input(),
     {event_id(610, "Brindlecove-lvar_access.EVENT_INI_ECAM_NDRANGE"),
      event_id(597, "Brindlecove-lvar_access.EVENT_INI_EFIS_NDRANGE")},
     0},
    {kNavaid2Selector.input(1), kNavaid2Selector.input(1), kNavaid2, 1},
    {kNavaid2Selector.input(2), kNavaid2Selector.input(2), kNavaid2, 0},
    {kNavaid2Selector.input(3), kNavaid2Selector.input(3), kNavaid2, 2},
    {kBaroUnitSelector.first_input, kBaroUnitSelector.last_input(),
     {event_id(615, "Brindlecove-lvar_access.EVENT_INI_ECAM_HGHPA"),
      event_id(602, "Brindlecove-lvar_access.EVENT_INI_EFIS_HGHPA")},
     0},
};

// Kept as a constant of its own because the sixth position's report uses it too, to compare and
// send the variants' mode with the same state fields and side order.
constexpr SelectorReport<InibuildsState> kNdModeReport = {kNdModeSelector.first(5), &InibuildsState::INI_ECAM_NDMODE,
                                                          &InibuildsState::INI_EFIS_NDMODE, SideOrder::CaptainFirst};

constexpr SelectorReport<InibuildsState> kReports[] = {
    {kBaroUnitSelector, &InibuildsState::INI_ECAM_HGHPA, &InibuildsState::INI_EFIS_HGHPA},
    kNdModeReport,
    {kNdRangeSelector, &InibuildsState::INI_ECAM_NDRANGE, &InibuildsState::INI_EFIS_NDRANGE},
    {kNavaid1Selector, &InibuildsState::INI_ECAM_NAVAID1, &InibuildsState::INI_EFIS_NAVAID1},
    {kNavaid2Selector, &InibuildsState::INI_ECAM_NAVAID2, &InibuildsState::INI_EFIS_NAVAID2},
};

// FD or LS: each side's events and where its state is published.
struct SideSwitches {
    OnOff first_officer;
    OnOff captain;
    int InibuildsState::*first_officer_on;
    int InibuildsState::*captain_on;
};

// Number 2 is the first officer's and 1 the captain's; events and state fields must be paired
// alike, or one side would flip by the other's state.
constexpr SideSwitches kFd = {kFd2, kFd1, &InibuildsState::A320v2_FD2, &InibuildsState::A320v2_FD1};
constexpr SideSwitches kLs = {kLs2, kLs1, &InibuildsState::A320v2_LS2, &InibuildsState::A320v2_LS1};

// One side selected: moved when it differs. Both: both moved when either
// differs, which also brings the two sides together again.
void report_position(ProfileContext& context, const SelectorReport<InibuildsState>& report, const SideEvents& events,
                     int position)
{
    const SideValues now = side_values(context.states.of<InibuildsState>(), report);
    const SideSend to = sides_of(context.options);
    if (!to.first_officer || !to.captain) {
        report_to_sides(context.options, events, now, position, context.sim, report.order);
        return;
    }
    // With the captain at 2 and the first officer at 3, a report of 2 sends 2 to both; with both
    // already at 2 nothing is sent.
    if (now.first_officer != position || now.captain != position) {
        send_to(to, events, position, context.sim, report.order);
    }
}

}  // namespace

void ini_efis_control(ProfileContext& context, int code)
{
    const EfisControl& control = row_for(kControls, code);
    send_to_sides(context.options, control.events, control_data(control, code), context.sim);
}

void ini_fd_or_ls(ProfileContext& context, int code)
{
    // Any code but kFdButton counts as LS, so only the two button codes may be routed here.
    const SideSwitches& button = code == kFdButton ? kFd : kLs;
    const InibuildsState& ini = context.states.of<InibuildsState>();
    // With the captain's FD at 1 and the first officer's at 0, a press for both sides picks FD1OFF
    // and FD2ON: sides that disagree swap rather than line up. The on or off is in the event
    // itself, so the data is 0.
    const SideEvents events = {flipped(button.first_officer, ini.*button.first_officer_on),
                               flipped(button.captain, ini.*button.captain_on)};
    send_to_sides(context.options, events, 0, context.sim, SideOrder::CaptainFirst);
}

// Leaving the sixth position hands it back to the ND before the mode changes.
void ini_nd_mode(ProfileContext& context, int code)
{
    // Under this setting the off event goes out on each move to positions 1 to 5, without looking
    // at INI_ND first.
    if (alternate_nd(context.options)) {
        context.sim.transmit(kNdFunction, kNdFunctionOff);
    }
    ini_efis_control(context, code);
}

void ini_nd_mode_sixth(ProfileContext& context, int)
{
    if (alternate_nd(context.options)) {
        context.sim.transmit(kNdFunction, nd_function_side(context.options));
        return;
    }
    send_to_sides(context.options, kNdMode, ini_variant(context) ? kVariantSixthMode : kA320SixthMode, context.sim);
}

// A panel that never reported its baro setting (older firmware) would set
// 0 hPa: such turns send nothing. A side in STD keeps its standard setting.
// The settings before the report reaches them tell the side synchronisation
// the report's own effect from a setting made elsewhere.
void ini_baro_knob(ProfileContext& context, int)
{
    if (context.feedback.baro_initial_brute == 0) {
        return;
    }
    InibuildsState& ini = context.states.of<InibuildsState>();
    // Recorded even when both sides are in STD and neither will be set.
    ini.baro_at_report = ini_baro_sides(ini);
    SideSend to = sides_of(context.options);
    // The options choose the sides first and STD then takes sides away, never adds one: with both
    // chosen and INI_ECAM_BAROMODE at 3, the captain alone is set.
    to.first_officer = to.first_officer && ini.INI_ECAM_BAROMODE != kStandardPressure;
    to.captain = to.captain && ini.INI_EFIS_BAROMODE != kStandardPressure;
    const std::int32_t data = as_data_word(inibuilds_baro_data(context.feedback.baro_value));
    send_to(to, kBaroSet, data, context.sim, SideOrder::CaptainFirst);
}

void ini_selector_report(ProfileContext& context, int code)
{
    const SelectorReport<InibuildsState>& report = row_reporting(kReports, code);
    // This is an input code, not a mode number; control_data turns it into the number that is
    // compared with the state and sent. A report of the third NAVAID1 position becomes input(3),
    // whose row gives 2.
    const int position = report.codes.input_reported(code);
    const EfisControl& control = row_for(kControls, position);
    report_position(context, report, control.events, control_data(control, position));
}

// With the alternate ND setting only the module's function is moved; without
// it the variants' sixth mode is reported like the other five.
void ini_nd_mode_sixth_report(ProfileContext& context, int)
{
    if (alternate_nd(context.options)) {
        const int side = nd_function_side(context.options);
        // Only a difference is sent, so repeated reports of the same position cause no further
        // events once INI_ND has caught up.
        if (context.states.of<InibuildsState>().INI_ND != side) {
            context.sim.transmit(kNdFunction, side);
        }
        return;
    }
    // An A320 falls through without sending, whereas turning to this position sends it mode 4.
    if (ini_variant(context)) {
        report_position(context, kNdModeReport, kNdMode, kVariantSixthMode);
    }
}

}  // namespace skarveld
