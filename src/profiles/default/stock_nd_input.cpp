/*
 * Turns the ND mode, ND range and NAVAID selectors into module events for the default aircraft. A
 * selector that moves sends its position outright, while a reported mode or range is compared with
 * StockState and sent when the two differ. The sixth mode position and the range handlers are tied
 * together by A330_range_save: the first sets it, a range input clears it, and a range report
 * sends nothing while it is set.
 */
#include <cstdint>

#include "profiles/common/efis_controls.h"
#include "profiles/common/panel_codes.h"
#include "profiles/common/side_rules.h"
#include "profiles/default/stock_input.h"
#include "profiles/profile_states.h"
#include "sim/checked_ids.h"

namespace skarveld {
namespace {

constexpr std::uint32_t kNdMode = event_id(472, "Brindlecove-lvar_access.EVENT_STOCK_EFIS_NDMODE");
constexpr std::uint32_t kNdRange = event_id(473, "Brindlecove-lvar_access.EVENT_STOCK_EFIS_NDRANGE");

// The LVFR A330's ND ranges start four steps further up the module's scale;
// its sixth mode position selects a range instead of a mode.
constexpr int kA330RangeOffset = 4;
// One below the 4 that the range selector's first position gives on the A330, so that selector
// cannot reach this range itself.
constexpr int kA330SixthPositionRange = 3;
// Modes count from 0, so the fifth is 4.
constexpr int kFifthMode = 4;

// The NAVAID selectors, on the first officer's side (ECAM) and the captain's
// (EFIS).
constexpr SideSelector<StockState> kNavaids[] = {
    {kNavaid1Selector,
     {event_id(525, "Brindlecove-lvar_access.EVENT_STOCK_ECAM_NAVAID_1"),
      event_id(474, "Brindlecove-lvar_access.EVENT_STOCK_EFIS_NAVAID_1")},
     &StockState::STOCK_ECAM_NAVAID_1, &StockState::STOCK_EFIS_NAVAID_1},
    {kNavaid2Selector,
     {event_id(526, "Brindlecove-lvar_access.EVENT_STOCK_ECAM_NAVAID_2"),
      event_id(475, "Brindlecove-lvar_access.EVENT_STOCK_EFIS_NAVAID_2")},
     &StockState::STOCK_ECAM_NAVAID_2, &StockState::STOCK_EFIS_NAVAID_2},
};

bool on_a330(const ProfileContext& context)
{
    return context.id.LVFR_330 == 1;
}

// Position 2 gives range 6 on the LVFR A330 and stays 2 elsewhere. Input and report both convert
// here, so they agree on the scale.
int range_for(const ProfileContext& context, int position)
{
    return on_a330(context) ? position + kA330RangeOffset : position;
}

}  // namespace

void stock_nd_mode_sixth(ProfileContext& context, int code)
{
    // Other aircraft have no use for a sixth position, so it repeats the fifth mode.
    if (!on_a330(context)) {
        context.sim.transmit(kNdMode, kFifthMode);
        return;
    }
    // The range now stays where this position put it until a range
    // position is chosen again.
    context.states.of<StockState>().A330_range_save = 1;
    context.sim.transmit(kNdRange, kA330SixthPositionRange);
}

void stock_nd_range(ProfileContext& context, int code)
{
    StockState& stock = context.states.of<StockState>();
    // A range chosen by hand ends the hold, and later range reports count again.
    stock.A330_range_save = 0;
    stock.A330_range = range_for(context, code - kNdRangeSelector.first_input);
    context.sim.transmit(kNdRange, stock.A330_range);
}

void stock_navaid(ProfileContext& context, int code)
{
    send_selected(context.options, kNavaids, code, context.sim);
}

void stock_nd_mode_report(ProfileContext& context, int code)
{
    const int mode = code - kNdModeSelector.first_report;
    // A report repeats where the switch stands, so a mode the aircraft already has is not sent
    // again.
    if (context.states.of<StockState>().STOCK_EFIS_NDMODE != mode) {
        context.sim.transmit(kNdMode, mode);
    }
}

void stock_nd_range_report(ProfileContext& context, int code)
{
    StockState& stock = context.states.of<StockState>();
    // Stored even while the hold is on; the hold stops the sending, not the bookkeeping.
    stock.A330_range = range_for(context, code - kNdRangeSelector.first_report);
    // After the sixth position the module holds range 3 while the selector may still report
    // position 1, which is range 5 on the A330. Without the flag this report would overwrite the 3
    // at once.
    if (stock.STOCK_EFIS_NDRANGE != stock.A330_range && stock.A330_range_save == 0) {
        context.sim.transmit(kNdRange, stock.A330_range);
    }
}

void stock_navaid_report(ProfileContext& context, int code)
{
    const SideSelector<StockState>& navaid = row_reporting(kNavaids, code);
    // The zero-based position goes along with both sides' current values, so each side can be
    // judged by its own.
    report_to_sides(context.options, navaid.events, side_values(context.states.of<StockState>(), navaid),
                    code - navaid.codes.first_report, context.sim);
}

}  // namespace skarveld
