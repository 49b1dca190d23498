#pragma once
#include <span>

#include "profiles/common/profile_context.h"
#include "sim/sim_sink.h"

namespace skarveld {

// Counts the arrivals of the every-frame area 19 in `delay_WASM`: on every
// sixth one `list` goes out in order and the count starts again.
void refresh_cycle(ModuleState& module, std::span<const RefreshRow> list, SimSink& sim);

}  // namespace skarveld
