#include "profiles/fenix/fenix_profile.h"

#include "profiles/fenix/fenix_sides.h"
#include "profiles/unsupported/unsupported_profile.h"
#include "sim/checked_ids.h"

namespace skarveld {

const Profile fenix_profile = served_as_unsupported({
    .log_line = "\nFENIX",
    .module_lamp = true,
    .side_sync = fenix_sync_sides,
    .efis_both = fenix_sync_sides,
    .nd_reset_event = event_id(500, "Brindlecove-lvar_access.FENIX_ND"),
});

}  // namespace skarveld
