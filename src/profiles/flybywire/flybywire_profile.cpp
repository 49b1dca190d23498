/*
 * Fills in the two profile entries for the FlyByWire aircraft and chooses between them. On
 * connecting, the installed A320's build is read into FBW_ver_dev, which fbw_variant later tests
 * together with the aircraft's identification. The entries share set-up, encoding and side
 * synchronisation, and differ in their pass and display.
 */
#include "profiles/flybywire/flybywire_profile.h"

#include <cstdint>

#include "profiles/common/profile_pass.h"
#include "profiles/flybywire/flybywire_build_info.h"
#include "profiles/flybywire/flybywire_sides.h"
#include "profiles/profile_states.h"
#include "sim/checked_ids.h"

namespace skarveld {
namespace {

constexpr std::uint32_t kNdReset = event_id(501, "Brindlecove-lvar_access.FBW_ND");
// The encoder's pacing for this profile, in both variants.
constexpr int kOutputDelay = 25;

// The A32NX development build publishes its FCU differently.
const Profile& fbw_variant(const ProfileContext& context)
{
    // Both tests are needed: the build flag describes the installed A320, not the loaded aircraft,
    // so an A380 flown with a development A320 installed keeps the older variant. Before the first
    // connection the flag is 0, which also picks the older one.
    const bool development_a320 = context.states.of<FlybywireState>().FBW_ver_dev == 1 && context.id.FBW_320 == 1;
    return development_a320 ? flybywire_new_profile : flybywire_profile;
}

// The installed A320's build information can change between connections.
void fbw_on_connect(ProfileContext& context, const Connection& connection)
{
    context.states.of<FlybywireState>().FBW_ver_dev = read_fbw_ver_dev(fbw_build_info_path(connection.community_folder));
}

}  // namespace

const Profile flybywire_profile{
    .name = "FBW/HEADWIND/Horizon SIM",
    .module_lamp = true,
    .init = fbw_init,
    .loop = loop_fbw,
    .display = fbw_display,
    .encode = send_output,
    .output_delay = kOutputDelay,
    .side_sync = flybywire_side_sync,
    .efis_both = flybywire_efis_both,
    .nd_reset_event = kNdReset,
    .variant = fbw_variant,
    .on_connect = fbw_on_connect,
};

// Sets neither variant nor on_connect; choosing a variant and reading the build are hooks of
// flybywire_profile alone.
const Profile flybywire_new_profile{
    .name = "FBW/HEADWIND/Horizon SIM",
    .module_lamp = true,
    .init = fbw_init,
    .loop = loop_fbw_new,
    .display = fbw_new_display,
    .encode = send_output,
    .output_delay = kOutputDelay,
    .side_sync = flybywire_side_sync,
    .efis_both = flybywire_efis_both,
    .nd_reset_event = kNdReset,
};

}  // namespace skarveld
