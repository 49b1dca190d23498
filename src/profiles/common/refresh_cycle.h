#pragma once
#include <cstdint>
#include <span>

#include "profiles/common/profile_context.h"
#include "sim/sim_sink.h"

namespace skarveld {

// One event of a profile's refresh list: the module publishes the value the
// event names into the area or under the number that `data` gives.
struct RefreshRow {
    std::uint32_t event;
    std::int32_t data;
};

// Counts the arrivals of the every-frame area 19 in `delay_WASM`: on every
// sixth one `list` goes out in order and the count starts again.
void refresh_cycle(ModuleState& module, std::span<const RefreshRow> list, SimSink& sim);

}  // namespace skarveld
