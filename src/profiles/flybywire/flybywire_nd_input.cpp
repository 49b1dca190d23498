/*
 * Turns the panel's ND mode, range and NAVAID selector codes into module events for the first
 * officer's and the captain's side. An input code sends its event outright, while a report code is
 * weighed against the values the aircraft publishes now. Both paths share FlybywireState: the
 * range reactions keep FBW_RANGE and FBW_OANS, the mode reactions keep FBW_ZOOM and
 * temp_FBW_380_1, and together these decide whether an A380 range code moves the range or the zoom
 * level. The mode and ND function reactions also serve the newer variant.
 */
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "profiles/common/efis_controls.h"
#include "profiles/common/panel_codes.h"
#include "profiles/common/side_rules.h"
#include "profiles/flybywire/flybywire_input.h"
#include "profiles/profile_states.h"
#include "sim/checked_ids.h"

namespace skarveld {
namespace {

// The first officer's event stands first in each pair and the captain's second. The value pairs
// handed to report keep the same order; swapping one would compare one side and drive the other.
constexpr SideEvents kNdMode = {event_id(531, "Brindlecove-lvar_access.EVENT_FBW_ECAM_NDMODE"),
                                event_id(436, "Brindlecove-lvar_access.EVENT_FBW_EFIS_NDMODE")};
constexpr SideEvents kNdRange = {event_id(532, "Brindlecove-lvar_access.EVENT_FBW_ECAM_NDRANGE"),
                                 event_id(437, "Brindlecove-lvar_access.EVENT_FBW_EFIS_NDRANGE")};
constexpr SideEvents kZoom = {event_id(651, "Brindlecove-lvar_access.EVENT_FBW_380_ZOOM_OANS_R"),
                              event_id(650, "Brindlecove-lvar_access.EVENT_FBW_380_ZOOM_OANS_L")};
constexpr std::uint32_t kNdFunction = event_id(501, "Brindlecove-lvar_access.FBW_ND");

// A panel code, not a position number, because fbw_nd_mode_to compares it with the raw code.
constexpr int kSecondModePosition = kNdModeSelector.input(2);
constexpr int kFifthMode = 4;
// The A380's range 0 belongs to ZOOM: its selector positions are ranges 1 to
// 6, and under ZOOM they choose the zoom level instead, the widest two alike.
constexpr int kZoomRange = 0;
constexpr int kZoomLevels[] = {0, 1, 2, 3, 4, 4};
constexpr int kWidestZoom = 4;

// Reports whose captain's event goes first when both sides differ.
constexpr int kCaptainFirstReports[] = {kNdModeSelector.report(1), kNdModeSelector.report(5), kNdModeSelector.report(6),
                                        kNavaid2Selector.report(2)};

// The NAVAID selectors.
constexpr SideSelector<FlybywireState> kNavaids[] = {
    {kNavaid1Selector,
     {event_id(533, "Brindlecove-lvar_access.EVENT_FBW_ECAM_NAVAID_1"),
      event_id(438, "Brindlecove-lvar_access.EVENT_FBW_EFIS_NAVAID_1")},
     &FlybywireState::FBW_ECAM_NAVAID_1, &FlybywireState::EFIS_NAVAID_1_FBW},
    {kNavaid2Selector,
     {event_id(534, "Brindlecove-lvar_access.EVENT_FBW_ECAM_NAVAID_2"),
      event_id(439, "Brindlecove-lvar_access.EVENT_FBW_EFIS_NAVAID_2")},
     &FlybywireState::FBW_ECAM_NAVAID_2, &FlybywireState::EFIS_NAVAID_2_FBW},
};

// The code only picks the order of the sides; position is the value compared and sent. The two are
// passed separately because callers count differently: the sixth mode position sends mode 4, and
// an A380 range counts from 1.
void report(ProfileContext& context, int code, const SideEvents& events, const SideValues& now, int position)
{
    const bool captain_first = std::ranges::find(kCaptainFirstReports, code) != std::ranges::end(kCaptainFirstReports);
    report_to_sides(context.options, events, now, position, context.sim,
                    captain_first ? SideOrder::CaptainFirst : SideOrder::FirstOfficerFirst);
}

// ZOOM shows the zoom level the range selector chose, over range 0.
void show_zoom(ProfileContext& context)
{
    send_to_sides(context.options, kNdRange, kZoomRange, context.sim);
    send_to_sides(context.options, kZoom, context.states.of<FlybywireState>().FBW_OANS, context.sim, SideOrder::CaptainFirst);
}

void mode_to_sides(ProfileContext& context, int mode)
{
    send_to_sides(context.options, kNdMode, mode, context.sim);
}

// One member pointer picks the side in both event pairs, so the zoom level and the restored range
// always go to the same side.
void leave_zoom_on(ProfileContext& context, std::uint32_t SideEvents::*side)
{
    context.sim.transmit(kZoom.*side, kWidestZoom);
    context.sim.transmit(kNdRange.*side, context.states.of<FlybywireState>().FBW_RANGE);
}

}  // namespace

void fbw_leave_zoom(ProfileContext& context)
{
    FlybywireState& fbw = context.states.of<FlybywireState>();
    // The flag is cleared at the end, so a second call returns here and the stored range is
    // restored once for each stay in ZOOM.
    if (fbw.FBW_ZOOM != 1) {
        return;
    }
    const SideSend to = sides_of(context.options);
    if (to.first_officer) {
        leave_zoom_on(context, &SideEvents::first_officer);
    }
    if (to.captain) {
        leave_zoom_on(context, &SideEvents::captain);
    }
    fbw.FBW_ZOOM = 0;
}

void fbw_nd_function_sixth(ProfileContext& context)
{
    context.sim.transmit(kNdFunction, nd_function_side(context.options));
}

void fbw_nd_function_report(ProfileContext& context)
{
    const int side = nd_function_side(context.options);
    // Unlike the sixth position's input, a report sends only on disagreement, so repeated reports
    // fall silent once the module publishes the wanted side.
    if (context.states.of<FlybywireState>().FBW_ND != side) {
        context.sim.transmit(kNdFunction, side);
    }
}

void fbw_nd_mode(ProfileContext& context, int code)
{
    fbw_nd_mode_to(context, code, mode_to_sides);
}

// Positions 1 to 5; only 1 and 2 end the A380's ZOOM.
void fbw_nd_mode_to(ProfileContext& context, int code, void (*send_mode)(ProfileContext& context, int mode))
{
    if (code <= kSecondModePosition) {
        fbw_leave_zoom(context);
    }
    context.states.of<FlybywireState>().temp_FBW_380_1 = 0;
    // Modes count from 0: position 3 has the code first_input + 2 and sends mode 2.
    send_mode(context, code - kNdModeSelector.first_input);
    // Under this setting the sixth position selects the module's ND function, so each of the other
    // five has to switch it off again.
    if (alternate_nd(context.options)) {
        context.sim.transmit(kNdFunction, kNdFunctionOff);
    }
}

// The A380's ZOOM; on other aircraft the module's ND function or mode 4.
void fbw_nd_mode_sixth(ProfileContext& context, int code)
{
    // Tested before the alternate setting, so on the A380 the sixth position is ZOOM even when
    // that setting is on.
    if (on_a380(context)) {
        FlybywireState& fbw = context.states.of<FlybywireState>();
        fbw.FBW_ZOOM = 1;
        fbw.temp_FBW_380_1 = 1;
        show_zoom(context);
        return;
    }
    if (alternate_nd(context.options)) {
        fbw_nd_function_sixth(context);
        return;
    }
    send_to_sides(context.options, kNdMode, kFifthMode, context.sim);
}

void fbw_nd_range(ProfileContext& context, int code)
{
    // Must come out as 0 to 5, since it indexes kZoomLevels unchecked below; only the range
    // selector's input codes may reach this.
    const int position = code - kNdRangeSelector.first_input;
    if (!on_a380(context)) {
        send_to_sides(context.options, kNdRange, position, context.sim);
        return;
    }
    FlybywireState& fbw = context.states.of<FlybywireState>();
    // Both values are stored whether or not ZOOM is on, so entering it finds a level and leaving
    // it finds a range. The fourth position (3) stores level 3 and range 4, the sixth (5) level 4
    // and range 6.
    fbw.FBW_OANS = kZoomLevels[position];
    fbw.FBW_RANGE = position + 1;
    if (fbw.FBW_ZOOM == 1) {
        show_zoom(context);
        return;
    }
    send_to_sides(context.options, kNdRange, fbw.FBW_RANGE, context.sim);
}

void fbw_navaid(ProfileContext& context, int code)
{
    send_selected(context.options, kNavaids, code, context.sim);
}

void fbw_nd_mode_report(ProfileContext& context, int code)
{
    const FlybywireState& fbw = context.states.of<FlybywireState>();
    report(context, code, kNdMode, {fbw.FBW_ECAM_NDMODE, fbw.EFIS_NDMODE_FBW}, code - kNdModeSelector.first_report);
}

// Only with the alternate ND setting: the module's function, then mode 4.
void fbw_nd_mode_sixth_report(ProfileContext& context, int code)
{
    if (!alternate_nd(context.options)) {
        return;
    }
    fbw_nd_function_report(context);
    const FlybywireState& fbw = context.states.of<FlybywireState>();
    report(context, code, kNdMode, {fbw.FBW_ECAM_NDMODE, fbw.EFIS_NDMODE_FBW}, kFifthMode);
}

void fbw_nd_range_report(ProfileContext& context, int code)
{
    const int position = code - kNdRangeSelector.first_report;
    FlybywireState& fbw = context.states.of<FlybywireState>();
    if (!on_a380(context)) {
        // Ranges count from 0 here but from 1 on the A380: the first position sends 0 in this
        // branch and 1 in the last line.
        report(context, code, kNdRange, {fbw.FBW_ECAM_NDRANGE, fbw.EFIS_NDRANGE_FBW}, position);
        return;
    }
    // Under ZOOM the range waits, kept for when ZOOM is left.
    fbw.FBW_RANGE = position + 1;
    if (fbw.temp_FBW_380_1 != 0 || fbw.FBW_ZOOM != 0) {
        return;
    }
    report(context, code, kNdRange, {fbw.FBW_ECAM_NDRANGE, fbw.EFIS_NDRANGE_FBW}, fbw.FBW_RANGE);
}

void fbw_navaid_report(ProfileContext& context, int code)
{
    const SideSelector<FlybywireState>& navaid = row_reporting(kNavaids, code);
    report(context, code, navaid.events, side_values(context.states.of<FlybywireState>(), navaid),
           code - navaid.codes.first_report);
}

}  // namespace skarveld
