#include "profiles/common/refresh_cycle.h"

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
}

}  // namespace skarveld
