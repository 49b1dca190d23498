#pragma once
#include "base/clock.h"
#include "base/shared_flags.h"
#include "hardware/command_sink.h"
#include "hardware/display_model.h"
#include "hardware/encoder_state.h"
#include "hardware/inbound_parser.h"
#include "hardware/panel_options.h"
#include "hardware/shown_values.h"
#include "hardware/value_feedback.h"
#include "sim/aircraft_identification.h"
#include "sim/sim_pump.h"
#include "sim/sim_sink.h"

namespace skarveld {

// Each profile's own values, one member per profile (profiles/profile_states.h);
// a profile reads only its own.
struct ProfileStates;

// A family's own member of `states`, for code written before ProfileStates is
// complete.
template <class State, class States>
State& own_state(States& states)
{
    return states.template of<State>();
}

// The simulator module's presence and refresh cycle, shared by all profiles.
struct ModuleState {
    int Brindlecove_PING = 0;      // the module's last presence answer
    int WASM_detection = 0;        // 1 once a flight started
    int WASM_notfound_prompt = 0;  // 1 once the missing-module prompt was shown
    int delay_WASM = 0;            // area-19 arrivals since the last refresh list, 0 to 5
    // Once the presence answer was cleared at a flight start the module can
    // only answer a request sent after it: until it had that chance, a
    // missing answer says nothing.
    bool answer_awaited = false;
    int requests_since_clear = 0;  // refresh lists with the presence request sent since
    Millis cleared_at{};           // the worker's clock at the clear
};

// Everything a profile's set-up, loop, dispatch and display pass may use;
// SimulatorState owns the objects and builds one context for its life.
struct ProfileContext {
    CommandSink& panel;  // panel commands
    SimSink& sim;        // events and variable writes
    SimPump& pump;       // pumped once per pass
    InboundParser& parser;
    ValueFeedback& feedback;
    DisplayModel& display;
    EncoderState& encoder;
    ShownValues& shown;  // what the encoder last showed
    PanelOptions& options;
    SharedFlags& flags;
    AircraftIdentification& id;
    ModuleState& module;
    ProfileStates& states;
    Clock& clock;  // the pause of every pass; the program waits there for work instead
};

}  // namespace skarveld
