#include "profiles/flybywire/flybywire_sides.h"

#include <cstdint>

#include "base/numbers.h"
#include "profiles/common/baro.h"
#include "profiles/common/side_rules.h"
#include "profiles/profile_states.h"

namespace skarveld {
namespace {

// The aircraft's barometer settings: above 100 hPa, otherwise inHg.
constexpr BaroUnits kFlybywireBaro{100.0, true, 1.0, 33.86924};

constexpr std::uint32_t kPeriodicSync[] = {539, 538, 540, 537, 535, 536, 645, 646, 647, 644};
constexpr std::uint32_t kA380Sync[] = {645, 646, 647, 644};
constexpr std::uint32_t kDevelopmentSync[] = {729, 730, 731, 733, 734, 735};
constexpr std::uint32_t kStableSync[] = {539, 538, 540, 537, 535, 536};
constexpr std::uint32_t kFirstOfficerBaroSet = 702;

bool development_a320(const ProfileContext& context)
{
    return context.states.FBW_ver_dev == 1 && context.id.FBW_320 == 1;
}

}  // namespace

int flybywire_baro_hpa16(float baro)
{
    return saturating_trunc<int>(baro_hpa16(baro, kFlybywireBaro));
}

void flybywire_side_sync(ProfileContext& context)
{
    transmit_all(kPeriodicSync, context.sim);
}

void flybywire_efis_both(ProfileContext& context)
{
    if (context.id.FBW_380 == 1) {
        transmit_all(kA380Sync, context.sim);
    }
    if (!development_a320(context)) {
        transmit_all(kStableSync, context.sim);
        return;
    }
    transmit_all(kDevelopmentSync, context.sim);
    FlybywireState& fbw = context.states.flybywire;
    fbw.EFIS_L_BARO_FBW = flybywire_baro_hpa16(fbw.FBW_EFIS_L_BARO);
    fbw.EFIS_R_BARO_FBW = flybywire_baro_hpa16(fbw.FBW_EFIS_R_BARO);
    if (fbw.EFIS_L_BARO_FBW != fbw.EFIS_R_BARO_FBW) {
        context.sim.transmit(kFirstOfficerBaroSet, fbw.EFIS_L_BARO_FBW);
    }
}

}  // namespace skarveld
