#include "profiles/fenix/fenix_sides.h"

#include <cstdint>

#include "profiles/common/side_rules.h"
#include "profiles/profile_states.h"

namespace skarveld {
namespace {

constexpr std::uint32_t kSync[] = {557, 558, 559, 560, 561, 562, 563, 565, 564, 566};
constexpr std::uint32_t kLs2Toggle = 333;
constexpr std::uint32_t kFd2Toggle = 335;

void toggle_once(int captain, int first_officer, int& latch, std::uint32_t toggle, SimSink& sim)
{
    if (captain == first_officer) {
        latch = 0;
        return;
    }
    if (latch == 0) {
        sim.transmit(toggle, 0);
        latch = 1;
    }
}

}  // namespace

void fenix_side_sync(FenixState& fenix, SimSink& sim)
{
    transmit_all(kSync, sim);
    toggle_once(fenix.FENIX_LS1, fenix.FENIX_LS2, fenix.FENIX_LS_SYNC, kLs2Toggle, sim);
    toggle_once(fenix.FENIX_FD1, fenix.FENIX_FD2, fenix.FENIX_FD_SYNC, kFd2Toggle, sim);
}

void fenix_sync_sides(ProfileContext& context)
{
    fenix_side_sync(context.states.fenix, context.sim);
}

}  // namespace skarveld
