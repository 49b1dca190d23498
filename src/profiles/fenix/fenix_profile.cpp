#include "profiles/fenix/fenix_profile.h"

#include "profiles/fenix/fenix_sides.h"
#include "profiles/unsupported/unsupported_profile.h"

namespace skarveld {

// Until its own set-up, loop and derivation exist, the aircraft is served
// as an unsupported one; its log line, lamp and side synchronisation are
// its own.
const Profile fenix_profile{
    .log_line = "\nFENIX",
    .module_lamp = true,
    .init = unsupport_init,
    .loop = loop_unsupport,
    .side_sync = fenix_sync_sides,
    .efis_both = fenix_sync_sides,
    .nd_reset_event = 500,  // "Brindlecove-lvar_access.FENIX_ND"
};

}  // namespace skarveld
