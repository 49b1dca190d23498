/*
 * Sends the event lists that align the two EFIS sides, and converts the development build's
 * barometer settings so that they can be compared. The periodic path sends fixed lists and reads
 * no state, while the immediate path picks its lists by aircraft and build and may also store both
 * barometer values.
 */
#include "profiles/flybywire/flybywire_sides.h"

#include <cstdint>

#include "base/numbers.h"
#include "profiles/common/baro.h"
#include "profiles/common/side_rules.h"
#include "profiles/profile_states.h"
#include "sim/checked_ids.h"

namespace skarveld {
namespace {

// The aircraft's barometer settings: above 100 hPa, otherwise inHg.
constexpr BaroUnits kFlybywireBaro{100.0, true, 1.0, 33.86924};

constexpr std::uint32_t kA380Sync[] = {
    event_id(645, "Brindlecove-lvar_access.EVENT_FBW_380_CSTR_SYNC"),
    event_id(646, "Brindlecove-lvar_access.EVENT_FBW_380_ARPT_SYNC"),
    event_id(647, "Brindlecove-lvar_access.EVENT_FBW_380_NDFILTER_SYNC"),
    event_id(644, "Brindlecove-lvar_access.EVENT_FBW_380_LS_SYNC"),
};
// Holds no barometer setting event; flybywire_efis_both carries that value across itself.
constexpr std::uint32_t kDevelopmentSync[] = {
    event_id(729, "Brindlecove-lvar_access.EVENT_FBW_EFIS_SYNC_NDFILTER"),
    event_id(730, "Brindlecove-lvar_access.EVENT_FBW_EFIS_SYNC_STD"),
    event_id(731, "Brindlecove-lvar_access.EVENT_FBW_EFIS_SYNC_HGHPA"),
    event_id(733, "Brindlecove-lvar_access.EVENT_FBW_EFIS_SYNC_FD"),
    event_id(734, "Brindlecove-lvar_access.EVENT_FBW_EFIS_SYNC_LS"),
    event_id(735, "Brindlecove-lvar_access.EVENT_FBW_EFIS_SYNC_SWITCH"),
};
constexpr std::uint32_t kStableSync[] = {
    event_id(539, "Brindlecove-lvar_access.EVENT_FBW_SYNC_NAVAID_2"),
    event_id(538, "Brindlecove-lvar_access.EVENT_FBW_SYNC_NAVAID_1"),
    event_id(540, "Brindlecove-lvar_access.EVENT_FBW_SYNC_LS"),
    event_id(537, "Brindlecove-lvar_access.EVENT_FBW_SYNC_NDRANGE"),
    event_id(535, "Brindlecove-lvar_access.EVENT_FBW_SYNC_NDFILTER"),
    event_id(536, "Brindlecove-lvar_access.EVENT_FBW_SYNC_NDMODE"),
};
constexpr std::uint32_t kFirstOfficerBaroSet =
    event_id(702, "Brindlecove-lvar_access.EVENT_FBW_EFIS_R_BARO_SET");

// The same test as fbw_variant in the profile, and the two must stay in step, or one variant would
// run with the other build's events.
bool development_a320(const ProfileContext& context)
{
    return context.states.of<FlybywireState>().FBW_ver_dev == 1 && context.id.FBW_320 == 1;
}

}  // namespace

// A setting of 1013 is taken as hPa and gives 16208; 29.92 is taken as inHg and gives about 16214.
int flybywire_baro_hpa16(float baro)
{
    return saturating_trunc<int>(baro_hpa16(baro, kFlybywireBaro));
}

// Whatever the aircraft or build: the stable A320 list, then the A380's.
void flybywire_side_sync(ProfileContext& context)
{
    transmit_all(kStableSync, context.sim);
    transmit_all(kA380Sync, context.sim);
}

void flybywire_efis_both(ProfileContext& context)
{
    // Does not return, so an A380 gets its own list and then the stable one below.
    if (context.id.FBW_380 == 1) {
        transmit_all(kA380Sync, context.sim);
    }
    if (!development_a320(context)) {
        transmit_all(kStableSync, context.sim);
        return;
    }
    transmit_all(kDevelopmentSync, context.sim);
    FlybywireState& fbw = context.states.of<FlybywireState>();
    // Converting both sides first lets a setting in hPa be compared with one in inHg. With the
    // captain at 1013 hPa and the first officer at 1020, 16208 differs from 16320 and 16208 is
    // sent; equal values send nothing.
    fbw.EFIS_L_BARO_FBW = flybywire_baro_hpa16(fbw.FBW_EFIS_L_BARO);
    fbw.EFIS_R_BARO_FBW = flybywire_baro_hpa16(fbw.FBW_EFIS_R_BARO);
    if (fbw.EFIS_L_BARO_FBW != fbw.EFIS_R_BARO_FBW) {
        context.sim.transmit(kFirstOfficerBaroSet, fbw.EFIS_L_BARO_FBW);
    }
}

}  // namespace skarveld
