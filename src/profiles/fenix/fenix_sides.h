#pragma once
// The Fenix aircraft's side synchronisation.
#include "profiles/common/profile_context.h"
#include "profiles/fenix/fenix_state.h"
#include "sim/sim_sink.h"

namespace skarveld {

// Also toggles the first officer's LS and FD once while they differ from the
// captain's; the latches in `fenix` keep a toggle from repeating until the
// two sides have agreed again.
void fenix_side_sync(FenixState& fenix, SimSink& sim);

// The same over the profile's context, periodic and immediate alike.
void fenix_sync_sides(ProfileContext& context);

// The first officer's FD or LS toggled once while it differs from the
// captain's; the latch in `fenix` holds the toggle back until they agree.
void align_fenix_fd(FenixState& fenix, SimSink& sim);
void align_fenix_ls(FenixState& fenix, SimSink& sim);

}  // namespace skarveld
