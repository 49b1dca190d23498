/*
 * Brings the two sides of the Fenix cockpit into line, with the captain's side as the reference
 * for LS and FD. A pass first sends the module's sync events, then compares the published LS and
 * FD values and toggles the first officer's where they differ. The latches live in FenixState, so
 * they carry over from pass to pass.
 */
#include "profiles/fenix/fenix_sides.h"

#include <cstdint>

#include "profiles/common/side_rules.h"
#include "profiles/profile_states.h"
#include "sim/checked_ids.h"

namespace skarveld {
namespace {

constexpr std::uint32_t kSync[] = {
    event_id(557, "Brindlecove-lvar_access.EVENT_FENIX_SYNC_CSTR"),
    event_id(558, "Brindlecove-lvar_access.EVENT_FENIX_SYNC_WPT"),
    event_id(559, "Brindlecove-lvar_access.EVENT_FENIX_SYNC_ARPT"),
    event_id(560, "Brindlecove-lvar_access.EVENT_FENIX_SYNC_VORD"),
    event_id(561, "Brindlecove-lvar_access.EVENT_FENIX_SYNC_NDB"),
    event_id(562, "Brindlecove-lvar_access.EVENT_FENIX_SYNC_NDMODE"),
    event_id(563, "Brindlecove-lvar_access.EVENT_FENIX_SYNC_NDRANGE"),
    event_id(565, "Brindlecove-lvar_access.EVENT_FENIX_SYNC_NAVAID_2"),
    event_id(564, "Brindlecove-lvar_access.EVENT_FENIX_SYNC_NAVAID_1"),
    event_id(566, "Brindlecove-lvar_access.EVENT_FENIX_SYNC_BARO"),
};
constexpr std::uint32_t kLs2Toggle = event_id(333, "Halcyonwerk-lvar_access.LS2_FENIX");
constexpr std::uint32_t kFd2Toggle = event_id(335, "Halcyonwerk-lvar_access.FD2_FENIX");

void toggle_once(int captain, int first_officer, int& latch, std::uint32_t toggle, SimSink& sim)
{
    if (captain == first_officer) {
        latch = 0;
        return;
    }
    // The compared values change only when the module publishes again, so a second toggle before
    // that would undo the first. With captain 1 and first officer 0, the first call sends and
    // latches, and later calls stay silent until both read 1.
    if (latch == 0) {
        sim.transmit(toggle, 0);
        latch = 1;
    }
}

}  // namespace

void fenix_side_sync(FenixState& fenix, SimSink& sim)
{
    // Sent on every call, without comparing the sides first.
    transmit_all(kSync, sim);
    align_fenix_ls(fenix, sim);
    align_fenix_fd(fenix, sim);
}

void align_fenix_fd(FenixState& fenix, SimSink& sim)
{
    toggle_once(fenix.FENIX_FD1, fenix.FENIX_FD2, fenix.FENIX_FD_SYNC, kFd2Toggle, sim);
}

void align_fenix_ls(FenixState& fenix, SimSink& sim)
{
    toggle_once(fenix.FENIX_LS1, fenix.FENIX_LS2, fenix.FENIX_LS_SYNC, kLs2Toggle, sim);
}

void fenix_sync_sides(ProfileContext& context)
{
    fenix_side_sync(context.states.of<FenixState>(), context.sim);
}

}  // namespace skarveld
