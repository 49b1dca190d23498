/*
 * Paces the sending of the refresh list by counting arrivals, and counts the sends carrying a
 * presence request, which module_answer_overdue later weighs.
 */
#include "profiles/common/refresh_cycle.h"

#include <algorithm>

#include "sim/module_contract.h"

namespace skarveld {

void refresh_cycle(ModuleState& module, std::span<const RefreshRow> list, SimSink& sim)
{
    if (module.delay_WASM < kRefreshEvery - 1) {
        ++module.delay_WASM;
        return;
    }
    sim.transmit_refresh(list);
    module.delay_WASM = 0;
    const bool asks_presence =
        std::any_of(list.begin(), list.end(), [](const RefreshRow& row) { return row.event == kPingEvent; });
    // One send adds one, however many ping rows it holds.
    if (asks_presence) {
        ++module.requests_since_clear;
    }
}

}  // namespace skarveld
