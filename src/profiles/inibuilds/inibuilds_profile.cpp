#include "profiles/inibuilds/inibuilds_profile.h"

#include "profiles/inibuilds/inibuilds_sides.h"
#include "profiles/unsupported/unsupported_profile.h"
#include "sim/checked_ids.h"

namespace skarveld {

const Profile inibuilds_profile = served_as_unsupported({
    .log_line = "\nINIBUILDS",
    .module_lamp = true,
    .side_sync = inibuilds_sync_sides,
    .efis_both = inibuilds_sync_sides,
    .nd_reset_event = event_id(617, "Brindlecove-lvar_access.EVENT_INI_ND"),
});

}  // namespace skarveld
