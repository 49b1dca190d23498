#include "profiles/inibuilds/inibuilds_profile.h"

#include "profiles/inibuilds/inibuilds_sides.h"
#include "profiles/unsupported/unsupported_profile.h"

namespace skarveld {

// Until its own set-up, loop and derivation exist, the aircraft is served
// as an unsupported one; its log line, lamp and side synchronisation are
// its own.
const Profile inibuilds_profile{
    .log_line = "\nINIBUILDS",
    .module_lamp = true,
    .init = unsupport_init,
    .loop = loop_unsupport,
    .side_sync = inibuilds_sync_sides,
    .efis_both = inibuilds_sync_sides,
    .nd_reset_event = 617,  // "Brindlecove-lvar_access.EVENT_INI_ND"
};

}  // namespace skarveld
