/*
 * Handles the same ND and NAVAID selectors for the development build, whose events and published
 * values are separate for each side. One table ties every selector's codes to its events and state
 * fields, and position_of searches it for both inputs and reports. Mode inputs instead go through
 * fbw_nd_mode_to with this variant's send_mode, and the sixth position falls back on the shared ND
 * function reactions when the alternate setting is on.
 */
#include "profiles/common/efis_controls.h"
#include "profiles/common/panel_codes.h"
#include "profiles/flybywire/flybywire_input.h"
#include "profiles/flybywire/flybywire_input_new.h"
#include "profiles/profile_states.h"
#include "sim/checked_ids.h"

namespace skarveld {
namespace {

constexpr SideEvents kNdMode = {event_id(720, "Brindlecove-lvar_access.EVENT_FBW_EFIS_R_NDMODE_SET"),
                                event_id(719, "Brindlecove-lvar_access.EVENT_FBW_EFIS_L_NDMODE_SET")};

// A mode counted from 0, so it stands for position 2.
constexpr int kSecondMode = 1;
constexpr int kFifthMode = 4;

// The mode selector's positions have reactions of their own; its sixth
// position is not reported as a mode.
constexpr SideSelector<FlybywireState> kSelectors[] = {
    {kNdModeSelector.first(5), kNdMode, &FlybywireState::FBW_EFIS_R_NDMODE, &FlybywireState::FBW_EFIS_L_NDMODE},
    {kNavaid1Selector,
     {event_id(724, "Brindlecove-lvar_access.EVENT_FBW_EFIS_R_NAVAID1_SET"),
      event_id(723, "Brindlecove-lvar_access.EVENT_FBW_EFIS_L_NAVAID1_SET")},
     &FlybywireState::FBW_EFIS_R_NAVAID1, &FlybywireState::FBW_EFIS_L_NAVAID1},
    {kNdRangeSelector,
     {event_id(722, "Brindlecove-lvar_access.EVENT_FBW_EFIS_R_RANGE_SET"),
      event_id(721, "Brindlecove-lvar_access.EVENT_FBW_EFIS_L_RANGE_SET")},
     &FlybywireState::FBW_EFIS_R_NDRANGE, &FlybywireState::FBW_EFIS_L_NDRANGE},
    {kNavaid2Selector,
     {event_id(726, "Brindlecove-lvar_access.EVENT_FBW_EFIS_R_NAVAID2_SET"),
      event_id(725, "Brindlecove-lvar_access.EVENT_FBW_EFIS_L_NAVAID2_SET")},
     &FlybywireState::FBW_EFIS_R_NAVAID2, &FlybywireState::FBW_EFIS_L_NAVAID2},
};

// The selector a code belongs to, counting from its `first` code; none for
// a code of no selector.
struct Position {
    // Points into the static table, so it stays valid; null means no selector matched, and
    // position then carries no meaning.
    const SideSelector<FlybywireState>* selector;
    int position;  // 0 for position 1
};

// The member pointer chooses whether input or report codes are matched, so one search serves both.
// The first row that contains the code wins, so the rows' code spans must not overlap.
Position position_of(int code, int SelectorSpan::*first)
{
    for (const SideSelector<FlybywireState>& selector : kSelectors) {
        const int position = code - selector.codes.*first;
        // The lower bound matters as much as the upper: a code below a row's first gives a
        // negative difference, which would otherwise pass as a position.
        if (position >= 0 && position < selector.codes.positions) {
            return {&selector, position};
        }
    }
    return {nullptr, 0};
}

// Positions 1 and 2 follow the side rule, the others the each-side rule.
void send_mode(ProfileContext& context, int mode)
{
    if (mode <= kSecondMode) {
        send_to_sides(context.options, kNdMode, mode, context.sim);
        return;
    }
    send_to(fbw_each_side(context.options), kNdMode, mode, context.sim);
}

}  // namespace

void fbw_new_nd_mode(ProfileContext& context, int code)
{
    fbw_nd_mode_to(context, code, send_mode);
}

void fbw_new_nd_mode_sixth(ProfileContext& context, int code)
{
    if (alternate_nd(context.options)) {
        fbw_nd_function_sixth(context);
        return;
    }
    // Mode 4 lies above kSecondMode, so this takes the each-side rule in send_mode.
    send_mode(context, kFifthMode);
}

void fbw_new_selector(ProfileContext& context, int code)
{
    const Position at = position_of(code, &SelectorSpan::first_input);
    // Codes of no selector are dropped here rather than sent with a null row.
    if (at.selector != nullptr) {
        send_to(fbw_each_side(context.options), at.selector->events, at.position, context.sim);
    }
}

void fbw_new_selector_report(ProfileContext& context, int code)
{
    const Position at = position_of(code, &SelectorSpan::first_report);
    if (at.selector == nullptr) {
        return;
    }
    // The row that matched the code also names the state fields, so the values compared belong to
    // the events that are sent.
    const SideValues now = side_values(context.states.of<FlybywireState>(), *at.selector);
    send_to(fbw_each_side_differing(context.options, now, at.position), at.selector->events, at.position,
            context.sim);
}

// The sixth position's mode is the module's ND function: no mode event.
void fbw_new_nd_mode_sixth_report(ProfileContext& context, int code)
{
    if (alternate_nd(context.options)) {
        fbw_nd_function_report(context);
    }
}

}  // namespace skarveld
