#include "profiles/flybywire/flybywire_profile.h"

#include "profiles/flybywire/flybywire_sides.h"
#include "profiles/unsupported/unsupported_profile.h"

namespace skarveld {

// Until its own set-up, loop and derivation exist, the aircraft is served
// as an unsupported one; its log line, lamp and side synchronisation are
// its own.
const Profile flybywire_profile{
    .log_line = "\nFBW/HEADWIND/Horizon SIM",
    .module_lamp = true,
    .init = unsupport_init,
    .loop = loop_unsupport,
    .side_sync = flybywire_side_sync,
    .efis_both = flybywire_efis_both,
    .nd_reset_event = 501,  // "Brindlecove-lvar_access.FBW_ND"
};

}  // namespace skarveld
