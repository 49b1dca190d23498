/*
 * Fills the iniBuilds entry of the profile table; side_sync and efis_both share one hook, so
 * periodic and immediate alignment of the two sides take the same path.
 */
#include "profiles/inibuilds/inibuilds_profile.h"

#include "profiles/common/profile_pass.h"
#include "profiles/inibuilds/inibuilds_sides.h"
#include "sim/checked_ids.h"

namespace skarveld {
const Profile inibuilds_profile{
    .name = "INIBUILDS",
    .module_lamp = true,
    .init = INI_init,
    .loop = loop_INI,
    .display = ini_display,
    .encode = send_output,
    .output_delay = 15,
    .side_sync = inibuilds_sync_sides,
    .efis_both = inibuilds_sync_sides,
    .nd_reset_event = event_id(617, "Brindlecove-lvar_access.EVENT_INI_ND"),
};

}  // namespace skarveld
