#pragma once
// The soak's cycles run against the program: each disruption as planned,
// then the wait until the panel shows the whole display again, then a burst
// of knob messages that must all reach the simulator.
#include <cstddef>
#include <string>
#include <vector>

#include "bridge_process.h"
#include "display_replay.h"
#include "knob_ledger.h"
#include "record_follower.h"
#include "soak_causes.h"
#include "soak_plan.h"
#include "vellbox-emu/virtual_panel.h"

namespace skarveld::bench {

enum class CycleKind { panel, quit, crash };
inline constexpr std::size_t kCycleKinds = 3;

struct KindResults {
    long run = 0;
    long recovered = 0;
    std::vector<double> recovery_us;  // from the replug or the restart to the whole display
};

struct SoakResults {
    KindResults kinds[kCycleKinds];
    // The panel cycles again, by phase and by what started the search that
    // found the panel.
    KindResults phases[kPanelPhases];
    KindResults causes[kRecoveryCauses];
    std::vector<std::string> failures;
};

struct SoakRig {
    emu::VirtualPanel& panel;
    DisplayReplay& replay;  // the panel's observer
    KnobLedger& ledger;
    RecordFollower& record;
    const BridgeProcess& bridge;  // its port links and its log
};

// Waits for the program to show the aircraft, then runs the simulator cycles
// and the panel cycles; false at the first cycle that failed.
bool run_cycles(SoakRig& rig, const SoakPlan& plan, SoakResults& results);

}  // namespace skarveld::bench
