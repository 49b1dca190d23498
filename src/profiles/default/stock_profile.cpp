/*
 * Assembles the default aircraft's profile entry from its hooks and supplies the one that
 * synchronises the two sides.
 */
#include "profiles/default/stock_profile.h"

#include <cstdint>

#include "profiles/common/profile_pass.h"
#include "profiles/common/side_rules.h"
#include "sim/checked_ids.h"

namespace skarveld {
namespace {

constexpr std::uint32_t kSideSync[] = {
    event_id(527, "Brindlecove-lvar_access.EVENT_STOCK_SYNC_NAVAID_1"),
    event_id(528, "Brindlecove-lvar_access.EVENT_STOCK_SYNC_NAVAID_2"),
};

}  // namespace

void stock_side_sync(ProfileContext& context)
{
    transmit_all(kSideSync, context.sim);
}

// side_sync and efis_both share one hook, so either one sends the same two NAVAID events.
const Profile stock_profile{
    .name = "STOCK/LVFR",
    .module_lamp = true,
    .init = stock_init,
    .loop = loop_stock,
    .display = stock_display,
    .encode = send_output,
    .side_sync = stock_side_sync,
    .efis_both = stock_side_sync,
};

}  // namespace skarveld
