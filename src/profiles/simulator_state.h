#pragma once
// The simulator worker's state, in one place for the program, the tests and
// the benchmarks: the panel's messages, the display model and encoders, the
// aircraft and module, each profile's values, and the context the profiles
// see over them.
#include "profiles/common/profile_context.h"
#include "profiles/profile_states.h"

namespace skarveld {

// What the simulator worker's state reaches outside itself.
struct SimulatorLinks {
    CommandSink& panel;  // the panel port in the program
    SimSink& sim;        // the simulator link in the program
    SimPump& pump;       // the same link in the program
    PanelOptions& options;
    SharedFlags& flags;
    Clock& clock;
};

struct SimulatorState {
    explicit SimulatorState(const SimulatorLinks& links)
        : context{links.panel, links.sim, links.pump, parser,        feedback, display, encoder,
                  shown,       links.options, links.flags, id, module, states, links.clock}
    {
    }
    SimulatorState(const SimulatorState&) = delete;
    SimulatorState& operator=(const SimulatorState&) = delete;

    InboundParser parser;
    ValueFeedback feedback;
    DisplayModel display;
    EncoderState encoder;
    ShownValues shown;
    AircraftIdentification id;
    ModuleState module;
    ProfileStates states;
    ProfileContext context;
};

}  // namespace skarveld
