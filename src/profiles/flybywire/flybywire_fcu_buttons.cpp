#include <cstdint>

#include "profiles/flybywire/flybywire_input.h"
#include "profiles/profile_states.h"
#include "sim/checked_ids.h"

namespace skarveld {
namespace {

constexpr int kExpedAsLs = 2;  // EXPED key setting

struct ExpedFunction {
    int setting;
    std::uint32_t event;
    std::int32_t data;
};

// What the EXPED key works as, by its setting, but LS: EXPED, FD, the
// take-off configuration.
constexpr ExpedFunction kExpedFunctions[] = {
    {0, event_id(224, "Halcyonwerk-lvar_access_fbw.EXPED"), 0},
    {1, event_id(322, "TOGGLE_FLIGHT_DIRECTOR"), 0},
    {3, event_id(620, "Brindlecove-lvar_access.EVENT_FBW_toconf"), 1},
};

constexpr std::uint32_t kMetric = event_id(275, "Halcyonwerk-lvar_access_fbw.metric");
constexpr std::uint32_t kVv1 = event_id(626, "Brindlecove-lvar_access.EVENT_FBW_VV1");
constexpr std::uint32_t kVv2 = event_id(627, "Brindlecove-lvar_access.EVENT_FBW_VV2");

// Where the altitude increment switch stands, the aircraft's increment that
// differs from it, and the event that brings the aircraft to the switch.
struct IncrementReport {
    int code;
    int other_increment;
    std::uint32_t event;
};

constexpr IncrementReport kIncrementReports[] = {
    {98, 1000, event_id(222, "Halcyonwerk-lvar_access.apinc100")},
    {99, 100, event_id(276, "Halcyonwerk-lvar_access.apinc1000")},
};

}  // namespace

void fbw_exped_button(ProfileContext& context, int code)
{
    const int setting = context.options.EXPEDSTATUS.load();
    if (setting == kExpedAsLs) {
        fbw_ls_both(context);
        return;
    }
    for (const ExpedFunction& function : kExpedFunctions) {
        if (function.setting == setting) {
            context.sim.transmit(function.event, function.data);
        }
    }
}

// The A380 has a VV button on each side in its place, toggled together from
// the captain's.
void fbw_metric_button(ProfileContext& context, int code)
{
    if (on_a380(context)) {
        const int data = a380_toggle(context.states.flybywire.FBW_VV1);
        context.sim.transmit(kVv1, data);
        context.sim.transmit(kVv2, data);
        return;
    }
    context.sim.transmit(kMetric, 0);
}

void fbw_alt_increment_report(ProfileContext& context, int code)
{
    for (const IncrementReport& report : kIncrementReports) {
        if (report.code == code && context.states.flybywire.ALTINC_FBW == report.other_increment) {
            context.sim.transmit(report.event, 0);
        }
    }
}

}  // namespace skarveld
