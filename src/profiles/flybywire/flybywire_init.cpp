#include "hardware/panel_commands.h"
#include "profiles/common/panel_setup.h"
#include "profiles/flybywire/flybywire_profile.h"
#include "profiles/profile_states.h"

namespace skarveld {
namespace {

constexpr long kHighestSpeed = 399;  // knots
constexpr long kLowestAltitude = 100;  // feet

// The panel's label groups: the A380's own set, or the usual single group.
struct Labels {
    const char* groups[4];
};
constexpr Labels kA380Labels{{"11101", "10000", "11100", "011"}};
constexpr Labels kLabels{{"0", "", "", ""}};

}  // namespace

void fbw_init(ProfileContext& context)
{
    CommandSink& panel = context.panel;
    // The development build of the A320 accepts the wider barometer range.
    const bool development_a320 = context.id.FBW_320 == 1 && context.states.of<FlybywireState>().FBW_ver_dev == 1;
    const Labels& labels = context.id.FBW_380 != 0 ? kA380Labels : kLabels;
    sendMSFSdefn(panel);
    send_airbus_knob_limits(panel, kHighestSpeed, kLowestAltitude);
    sendaltround(panel);
    send_windows_enabled(panel);
    send_limits(panel, development_a320 ? std::span<const Limit>(kWideBaroLimits) : kStandardBaroLimits);
    labelsetting(panel, labels.groups[0], labels.groups[1], labels.groups[2], labels.groups[3]);
}

}  // namespace skarveld
