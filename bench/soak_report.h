#pragma once
// The soak's figures, and its verdict.
#include <cstdint>
#include <string>

#include "knob_ledger.h"
#include "soak_cycles.h"
#include "soak_plan.h"

namespace skarveld::bench {

struct ProgramEnd {
    std::string output;  // what the program printed
    int exit_status = 0;  // from BridgeProcess::stop
    double cpu_seconds = 0;  // used during the cycles by the program's threads alive at the end
};

// Prints the cycle counts, the time to recovery per kind of cycle and what
// became of the knob messages. Returns 0 when every cycle recovered, no
// message was lost or written astray, the program asked nothing and ended
// cleanly; else 1.
int report(const SoakPlan& plan, std::uint32_t seed, double minutes, const SoakResults& results,
           const KnobTally& tally, const ProgramEnd& end);

}  // namespace skarveld::bench
