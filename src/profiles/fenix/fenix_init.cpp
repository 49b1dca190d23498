#include "hardware/panel_commands.h"
#include "profiles/common/panel_setup.h"
#include "profiles/fenix/fenix_profile.h"

namespace skarveld {
namespace {

// One knot above the other Airbus profiles.
constexpr long kHighestSpeed = 400;  // knots
constexpr long kLowestAltitude = 100;  // feet

// Only the altitude window starts enabled: the encoder enables each of the
// others when it first shows a value.
constexpr void (*kWindowsAtStart[])(CommandSink&) = {sendheadingdisable, sendspeeddisable, sendaltenable,
                                                     sendvsdisable};

}  // namespace

void fenix_init(ProfileContext& context)
{
    CommandSink& panel = context.panel;
    send_airbus_knob_limits(panel, kHighestSpeed, kLowestAltitude);
    sendaltround(panel);
    sendMSFSdefn(panel);
    for (const auto window : kWindowsAtStart) {
        window(panel);
    }
    send_limits(panel, kWideBaroLimits);
    labelsetting(panel, "0", "", "", "");
}

}  // namespace skarveld
