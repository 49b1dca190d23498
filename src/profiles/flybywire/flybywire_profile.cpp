#include "profiles/flybywire/flybywire_profile.h"

#include "profiles/flybywire/flybywire_sides.h"
#include "profiles/unsupported/unsupported_profile.h"
#include "sim/checked_ids.h"

namespace skarveld {

const Profile flybywire_profile = served_as_unsupported({
    .log_line = "\nFBW/HEADWIND/Horizon SIM",
    .module_lamp = true,
    .side_sync = flybywire_side_sync,
    .efis_both = flybywire_efis_both,
    .nd_reset_event = event_id(501, "Brindlecove-lvar_access.FBW_ND"),
});

}  // namespace skarveld
