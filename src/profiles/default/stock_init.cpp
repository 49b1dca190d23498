#include "hardware/panel_commands.h"
#include "profiles/common/panel_setup.h"
#include "profiles/default/stock_profile.h"

namespace skarveld {
namespace {

// The default aircraft's knob ranges, in the panel's units.
constexpr Limit kKnobLimits[] = {
    {sendspeedlimit, 990}, {sendspeedlimitm, 0},     // knots
    {sendmachlimit, 99},   {sendmachlimitm, 0},      // Mach times 100
    {sendaltlimit, 49000}, {sendaltlimitm, 100},     // feet
    {sendvslimit, 6000},   {sendvslimitm, -6000},    // ft/min
    {sendfpalimit, 9900},  {sendfpalimitm, -9900},   // degrees times 1000
};

}  // namespace

void stock_init(ProfileContext& context)
{
    CommandSink& panel = context.panel;
    sendMSFSdef(panel);
    send_limits(panel, kKnobLimits);
    sendaltroundn(panel);
    send_windows_enabled(panel);
    send_limits(panel, kStandardBaroLimits);
    labelsetting(panel, "0", "", "", "");
}

}  // namespace skarveld
