#include <cstdint>

#include "hardware/panel_options.h"
#include "profiles/common/exped.h"
#include "profiles/common/panel_codes.h"
#include "profiles/flybywire/flybywire_input.h"
#include "profiles/profile_states.h"
#include "sim/checked_ids.h"

namespace skarveld {
namespace {

// What the EXPED key works as, by its setting, but FD and LS: EXPED, the
// take-off configuration.
constexpr ExpedEvent kExpedEvents[] = {
    {ExpedFunction::exped, event_id(224, "Halcyonwerk-lvar_access_fbw.EXPED"), 0},
    {ExpedFunction::takeoff_config, event_id(620, "Brindlecove-lvar_access.EVENT_FBW_toconf"), 1},
};

constexpr std::uint32_t kFlightDirector = event_id(322, "TOGGLE_FLIGHT_DIRECTOR");

constexpr std::uint32_t kMetric = event_id(275, "Halcyonwerk-lvar_access_fbw.metric");
constexpr std::uint32_t kVv1 = event_id(626, "Brindlecove-lvar_access.EVENT_FBW_VV1");
constexpr std::uint32_t kVv2 = event_id(627, "Brindlecove-lvar_access.EVENT_FBW_VV2");

// The aircraft's increment in feet.
constexpr IncrementReport kIncrementReports[] = {
    {kAltIncrementAt100, 1000, event_id(222, "Halcyonwerk-lvar_access.apinc100"), 0},
    {kAltIncrementAt1000, 100, event_id(276, "Halcyonwerk-lvar_access.apinc1000"), 0},
};

// One flight director switch serves both sides.
void toggle_flight_director(ProfileContext& context)
{
    context.sim.transmit(kFlightDirector, 0);
}

}  // namespace

void fbw_exped_button(ProfileContext& context, int code)
{
    fbw_exped_key(context, toggle_flight_director, fbw_ls_both);
}

void fbw_exped_key(ProfileContext& context, void (*as_fd)(ProfileContext& context),
                   void (*as_ls)(ProfileContext& context))
{
    press_exped_key(context, {kExpedEvents, as_fd, as_ls});
}

// The A380 has a VV button on each side in its place, toggled together from
// the captain's.
void fbw_metric_button(ProfileContext& context, int code)
{
    if (on_a380(context)) {
        const int data = a380_toggle(context.states.of<FlybywireState>().FBW_VV1);
        context.sim.transmit(kVv1, data);
        context.sim.transmit(kVv2, data);
        return;
    }
    context.sim.transmit(kMetric, 0);
}

void fbw_alt_increment_report(ProfileContext& context, int code)
{
    fbw_increment_report(context, code, kIncrementReports, context.states.of<FlybywireState>().ALTINC_FBW);
}

void fbw_increment_report(ProfileContext& context, int code, std::span<const IncrementReport> reports,
                          int increment)
{
    for (const IncrementReport& report : reports) {
        if (report.code == code && increment == report.other_increment) {
            context.sim.transmit(report.event, report.data);
        }
    }
}

}  // namespace skarveld
