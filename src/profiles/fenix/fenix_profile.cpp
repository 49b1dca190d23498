#include "profiles/fenix/fenix_profile.h"

#include "hardware/blank_display_encoder.h"
#include "profiles/common/profile_pass.h"
#include "profiles/fenix/fenix_sides.h"
#include "profiles/fenix/fenix_sync.h"
#include "profiles/profile_states.h"
#include "sim/checked_ids.h"

namespace skarveld {
namespace {

// The blank-display encoder, reconciling the aircraft with the panel's
// values after a knob came to rest.
void fenix_send_output(const Profile& profile, ProfileContext& context)
{
    FenixState& fenix = context.states.of<FenixState>();
    ProfileSideSync sides(profile, context);
    FenixReconciliation reconciliation({context.feedback, fenix, context.id.FENIX_ALT}, fenix.brute_force,
                                       context.options, context.sim);
    sendblankLCDvalue({context.display, context.encoder, fenix.schedule, context.feedback,
                       panel_input_arrived(context.parser), context.options, sides, reconciliation, context.panel});
}

// A knob turn of an earlier connection has nothing left to reconcile with
// the aircraft of this one.
void fenix_on_connect(ProfileContext& context, const Connection&)
{
    context.states.of<FenixState>().schedule = FenixSchedule{};
}

}  // namespace

const Profile fenix_profile{
    .name = "FENIX",
    .module_lamp = true,
    .init = fenix_init,
    .loop = loop_fenix,
    .display = fenix_display,
    .encode = fenix_send_output,
    .output_delay = 20,
    .side_sync = fenix_sync_sides,
    .efis_both = fenix_sync_sides,
    .nd_reset_event = event_id(500, "Brindlecove-lvar_access.FENIX_ND"),
    .on_connect = fenix_on_connect,
};

}  // namespace skarveld
