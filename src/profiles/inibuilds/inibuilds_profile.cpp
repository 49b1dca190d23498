#include "profiles/inibuilds/inibuilds_profile.h"

#include "profiles/common/profile_pass.h"
#include "profiles/inibuilds/inibuilds_sides.h"
#include "profiles/profile_states.h"
#include "sim/checked_ids.h"

namespace skarveld {
namespace {

// The encoder keeps the vertical speed it is given for the default
// aircraft's older-firmware V/S knob; this profile's own is passed, as the
// default aircraft's values are not this profile's to read.
void ini_send_output(const Profile& profile, ProfileContext& context)
{
    send_output(profile, context, static_cast<float>(context.states.inibuilds.A320v2_VS));
}

}  // namespace

const Profile inibuilds_profile{
    .log_line = "\nINIBUILDS",
    .module_lamp = true,
    .init = INI_init,
    .loop = loop_INI,
    .display = ini_display,
    .encode = ini_send_output,
    .output_delay = 15,
    .side_sync = inibuilds_sync_sides,
    .efis_both = inibuilds_sync_sides,
    .nd_reset_event = event_id(617, "Brindlecove-lvar_access.EVENT_INI_ND"),
};

}  // namespace skarveld
