/*
 * Carries the Fenix EFIS controls to the captain's side, the first officer's side or both, as the
 * panel options say. One table, kControls, gives the events and data for each control, and
 * fenix_efis_control sends from it. Selector reports are turned back into the matching input code
 * and read the same table, so a report and a movement lead to the same data; the report is then
 * weighed against FenixState. The sixth ND mode position has handlers of its own, because its
 * meaning depends on the alternate ND setting.
 */
#include <algorithm>
#include <cstdint>

#include "profiles/common/efis_controls.h"
#include "profiles/common/panel_codes.h"
#include "profiles/fenix/fenix_input.h"
#include "profiles/profile_states.h"

namespace skarveld {
namespace {

// The first officer's (ECAM) event comes first, then the captain's (EFIS), as in the other pairs
// here.
constexpr SideEvents kNdMode = {event_id(551, "Brindlecove-lvar_access.EVENT_FENIX_ECAM_NDMODE"),
                                event_id(486, "Brindlecove-lvar_access.EVENT_FENIX_EFIS_NDMODE")};
constexpr SideEvents kNavaid1 = {event_id(553, "Brindlecove-lvar_access.EVENT_FENIX_ECAM_NAVAID_1"),
                                 event_id(488, "Brindlecove-lvar_access.EVENT_FENIX_EFIS_NAVAID_1")};
constexpr SideEvents kNavaid2 = {event_id(554, "Brindlecove-lvar_access.EVENT_FENIX_ECAM_NAVAID_2"),
                                 event_id(489, "Brindlecove-lvar_access.EVENT_FENIX_EFIS_NAVAID_2")};
constexpr std::uint32_t kSyncBaro = event_id(566, "Brindlecove-lvar_access.EVENT_FENIX_SYNC_BARO");
constexpr std::uint32_t kNdFunction = event_id(500, "Brindlecove-lvar_access.FENIX_ND");

// The module brings the two barometers together after a change to both.
constexpr int kBaroSyncCodes[] = {kBaroKnobPulled, kBaroKnobPushed, kBaroUnitToInhg, kBaroUnitToHpa};

// Turning the knob is not among these codes, so the up and down steps send no synchronisation.
bool syncs_baro(int code)
{
    return std::ranges::find(kBaroSyncCodes, code) != std::ranges::end(kBaroSyncCodes);
}

// Positions count from 1 but the mode data from 0, so the fifth position is the one that sends
// mode 4.
constexpr int kFifthModePosition = kNdModeSelector.input(5);
// The report code for the same fifth position, used where the sixth has to be reported as mode 4.
constexpr int kFifthModeReport = kNdModeSelector.report(5);

// A row holds its first and last code, the event pair, the data for the first code and, for FD and
// LS, the order of the sides. In a row of several codes the data rises with the code: the ND mode
// row runs from 0 to 4. The NAVAID positions send 1, 0 and 2, which is no rising run, so each
// needs its own row.
constexpr EfisControl kControls[] = {
    {kChronoButton, kChronoButton,
     {event_id(555, "Brindlecove-lvar_access.EVENT_FENIX_ECAM_CHRONO"),
      event_id(490, "Brindlecove-lvar_access.EVENT_FENIX_EFIS_CHRONO")},
     0},
    {kFdButton, kFdButton, kFenixFd, 0, SideOrder::CaptainFirst},
    {kLsButton, kLsButton, kFenixLs, 0, SideOrder::CaptainFirst},
    {kCstrButton, kCstrButton,
     {event_id(546, "Brindlecove-lvar_access.EVENT_FENIX_ECAM_CSTR"),
      event_id(481, "Brindlecove-lvar_access.EVENT_FENIX_EFIS_CSTR")},
     0},
    {kWptButton, kWptButton,
     {event_id(547, "Brindlecove-lvar_access.EVENT_FENIX_ECAM_WPT"),
      event_id(482, "Brindlecove-lvar_access.EVENT_FENIX_EFIS_WPT")},
     0},
    {kVordButton, kVordButton,
     {event_id(549, "Brindlecove-lvar_access.EVENT_FENIX_ECAM_VORD"),
      event_id(484, "Brindlecove-lvar_access.EVENT_FENIX_EFIS_VORD")},
     0},
    {kNdbButton, kNdbButton,
     {event_id(550, "Brindlecove-lvar_access.EVENT_FENIX_ECAM_NDB"),
      event_id(485, "Brindlecove-lvar_access.EVENT_FENIX_EFIS_NDB")},
     0},
    {kArptButton, kArptButton,
     {event_id(548, "Brindlecove-lvar_access.EVENT_FENIX_ECAM_ARPT"),
      event_id(483, "Brindlecove-lvar_access.EVENT_FENIX_EFIS_ARPT")},
     0},
    {kBaroKnobPulled, kBaroKnobPulled,
     {event_id(544, "Brindlecove-lvar_access.EVENT_FENIX_ECAM_BARO_PULL"),
      event_id(479, "Brindlecove-lvar_access.EVENT_FENIX_EFIS_BARO_PULL")},
     0},
    {kBaroKnobPushed, kBaroKnobPushed,
     {event_id(543, "Brindlecove-lvar_access.EVENT_FENIX_ECAM_BARO_PUSH"),
      event_id(478, "Brindlecove-lvar_access.EVENT_FENIX_EFIS_BARO_PUSH")},
     0},
    {kNdModeSelector.input(1), kNdModeSelector.input(5), kNdMode, 0},
    // The NAVAID selectors send 1 for their first position, 0 for the second.
    {kNavaid1Selector.input(1), kNavaid1Selector.input(1), kNavaid1, 1},
    {kNavaid1Selector.input(2), kNavaid1Selector.input(2), kNavaid1, 0},
    {kNavaid1Selector.input(3), kNavaid1Selector.input(3), kNavaid1, 2},
    {kNdRangeSelector.first_input, kNdRangeSelector.last_input(),
     {event_id(552, "Brindlecove-lvar_access.EVENT_FENIX_ECAM_NDRANGE"),
      event_id(487, "Brindlecove-lvar_access.EVENT_FENIX_EFIS_NDRANGE")},
     0},
    {kNavaid2Selector.input(1), kNavaid2Selector.input(1), kNavaid2, 1},
    {kNavaid2Selector.input(2), kNavaid2Selector.input(2), kNavaid2, 0},
    {kNavaid2Selector.input(3), kNavaid2Selector.input(3), kNavaid2, 2},
    {kBaroKnobUp, kBaroKnobUp,
     {event_id(541, "Brindlecove-lvar_access.EVENT_FENIX_ECAM_BARO_INC"),
      event_id(476, "Brindlecove-lvar_access.EVENT_FENIX_EFIS_BARO_INC")},
     0},
    {kBaroKnobDown, kBaroKnobDown,
     {event_id(542, "Brindlecove-lvar_access.EVENT_FENIX_ECAM_BARO_DEC"),
      event_id(477, "Brindlecove-lvar_access.EVENT_FENIX_EFIS_BARO_DEC")},
     0},
    {kBaroUnitSelector.first_input, kBaroUnitSelector.last_input(),
     {event_id(545, "Brindlecove-lvar_access.EVENT_FENIX_ECAM_BARO_HGHPA"),
      event_id(480, "Brindlecove-lvar_access.EVENT_FENIX_EFIS_BARO_HGHPA")},
     0},
};

// Each selector with the fields that hold its present value, first officer's before captain's. The
// ND mode selector is cut to five positions because the sixth has no mode of its own. A selector
// added here needs rows in kControls too, since its reports are looked up there.
constexpr SelectorReport<FenixState> kReports[] = {
    {kBaroUnitSelector, &FenixState::FENIX_ECAM_BARO_MODE, &FenixState::FENIX_EFIS_BARO_MODE},
    {kNdModeSelector.first(5), &FenixState::FENIX_ECAM_NDMODE, &FenixState::FENIX_EFIS_NDMODE},
    {kNdRangeSelector, &FenixState::FENIX_ECAM_NDRANGE, &FenixState::FENIX_EFIS_NDRANGE},
    {kNavaid1Selector, &FenixState::FENIX_ECAM_NAVAID_1, &FenixState::FENIX_EFIS_NAVAID_1},
    {kNavaid2Selector, &FenixState::FENIX_ECAM_NAVAID_2, &FenixState::FENIX_EFIS_NAVAID_2},
};

}  // namespace

// The code must lie in a row of kControls; a control routed here without one has no events to
// send.
void fenix_efis_control(ProfileContext& context, int code)
{
    const EfisControl& control = row_for(kControls, code);
    const SideSend to = sides_of(context.options);
    send_to(to, control.events, control_data(control, code), context.sim, control.order);
    // The synchronisation follows the control's own event, so that it acts on the changed setting.
    // With one side served it is left out, and the other side's barometer keeps its setting.
    if (syncs_baro(code) && to.first_officer && to.captain) {
        context.sim.transmit(kSyncBaro, 0);
    }
}

// Leaving the sixth position hands it back to the ND.
void fenix_nd_mode(ProfileContext& context, int code)
{
    // The mode goes first, then the function is switched off. The previous position is not
    // remembered, so with the alternate setting the off event follows each of the five modes.
    fenix_efis_control(context, code);
    if (alternate_nd(context.options)) {
        context.sim.transmit(kNdFunction, kNdFunctionOff);
    }
}

// Without the alternate ND setting the sixth position is mode 4 as well.
void fenix_nd_mode_sixth(ProfileContext& context, int code)
{
    // Here the position selects the module's function for the side in use, and no mode event is
    // sent.
    if (alternate_nd(context.options)) {
        context.sim.transmit(kNdFunction, nd_function_side(context.options));
        return;
    }
    // The fifth position's code replaces the one received, because the ND mode row of kControls
    // ends at the fifth.
    fenix_efis_control(context, kFifthModePosition);
}

void fenix_selector_report(ProfileContext& context, int code)
{
    // The report code leads to the selector, then to the input code of the same position, then to
    // that input's row. NAVAID 1 reported in its first position becomes input(1), whose row gives
    // 1, the value a movement to that position sends.
    const SelectorReport<FenixState>& report = row_reporting(kReports, code);
    const int position = report.codes.input_reported(code);
    const EfisControl& control = row_for(kControls, position);
    // Both sides' present values go along, so a side can be compared with the position before
    // anything is sent to it.
    report_to_sides(context.options, control.events, side_values(context.states.of<FenixState>(), report),
                    control_data(control, position), context.sim);
}

// Only with the alternate ND setting: the module's function, then mode 4.
void fenix_nd_mode_sixth_report(ProfileContext& context, int code)
{
    // Differs from a movement to this position, which sends mode 4 without the setting; a mere
    // report then leaves the mode alone.
    if (!alternate_nd(context.options)) {
        return;
    }
    const int side = nd_function_side(context.options);
    // Sent when the module's function is not yet on this side, so repeated reports do not repeat
    // the event.
    if (context.states.of<FenixState>().FENIX_ND != side) {
        context.sim.transmit(kNdFunction, side);
    }
    // kReports knows five mode positions, so the fifth one's report code stands in for the sixth.
    fenix_selector_report(context, kFifthModeReport);
}

}  // namespace skarveld
