/*
 * Sets the panel up with a fixed series of commands, all sent through context.panel.
 */
#include "hardware/panel_commands.h"
#include "profiles/common/panel_setup.h"
#include "profiles/inibuilds/inibuilds_profile.h"

namespace skarveld {
namespace {

// Equals the upper end of kKnots, where stepped speeds stop, so the two have to change together.
constexpr long kHighestSpeed = 399;  // knots
constexpr long kLowestAltitude = 0;  // feet: the iniBuilds FCU goes down to 0

}  // namespace

void INI_init(ProfileContext& context)
{
    CommandSink& panel = context.panel;
    sendMSFSdefn(panel);
    send_airbus_knob_limits(panel, kHighestSpeed, kLowestAltitude);
    sendaltround(panel);
    send_windows_enabled(panel);
    send_limits(panel, kStandardBaroLimits);
    labelsetting(panel, "0", "", "", "");
}

}  // namespace skarveld
