#pragma once
#include "base/clock.h"
#include "base/shared_flags.h"
#include "hardware/command_sink.h"
#include "hardware/display_model.h"
#include "hardware/display_side_values.h"
#include "hardware/encoder_state.h"
#include "hardware/inbound_parser.h"
#include "hardware/panel_options.h"
#include "profiles/default/stock_state.h"
#include "profiles/fenix/fenix_state.h"
#include "profiles/flybywire/flybywire_state.h"
#include "profiles/inibuilds/inibuilds_state.h"
#include "sim/aircraft_identification.h"
#include "sim/sim_link.h"
#include "sim/sim_sink.h"

namespace skarveld {

// The simulator module's presence and refresh cycle, shared by all profiles.
struct ModuleState {
    int Brindlecove_PING = 0;      // the module's last presence answer
    int WASM_detection = 0;        // 1 once a flight started
    int WASM_notfound_prompt = 0;  // 1 once the missing-module prompt was shown
    int delay_WASM = 0;            // area-19 arrivals since the last refresh list, 0 to 5
};

// Each profile's intake values.
struct ProfileStates {
    StockState stock;
    FlybywireState flybywire;
    FenixState fenix;
    InibuildsState inibuilds;
    // The simulator worker's build-information check; the FlyByWire profile
    // picks its variant from it.
    int FBW_ver_dev = 0;  // 1 when the installed FlyByWire A320 is not a stable release
};

// Everything a profile's set-up, loop, dispatch and display pass may use; the
// simulator worker owns the objects and builds one context for its life.
struct ProfileContext {
    CommandSink& panel;  // panel commands
    SimLink& link;       // pumped once per pass
    SimSink& sim;        // events and variable writes: the link itself in the program
    InboundParser& parser;
    DisplayModel& display;
    EncoderState& encoder;
    DisplaySideValues& side;
    PanelOptions& options;
    SharedFlags& flags;
    AircraftIdentification& id;
    ModuleState& module;
    ProfileStates& states;
    Clock& clock;  // the 1 ms pause of every pass
};

}  // namespace skarveld
