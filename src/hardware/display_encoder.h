#pragma once
#include "hardware/command_sink.h"
#include "hardware/display_model.h"
#include "hardware/display_side_values.h"
#include "hardware/encoder_state.h"
#include "hardware/inbound_parser.h"
#include "hardware/panel_options.h"
#include "profiles/inibuilds/inibuilds_state.h"
#include "sim/sim_sink.h"

namespace skarveld {

// What one run of the display encoder reads and writes.
struct EncoderContext {
    DisplayModel& display;
    EncoderState& encoder;
    DisplaySideValues& side;
    const InboundParser& parser;
    const PanelOptions& options;
    int aircraft;                      // the active profile
    const InibuildsState& inibuilds;   // for the iniBuilds side synchronisation
    float VS_STOCK;                    // the default aircraft's vertical speed, ft/min
    CommandSink& panel;
    SimSink& sim;
};

// One run of the display encoder of the default, FlyByWire and iniBuilds
// profiles: sends the slots of `output` and `output_EFIS` that changed,
// holding window values back for a moment after each panel input, and runs
// the periodic EFIS side synchronisation.
void sendvalue(const EncoderContext& context);

}  // namespace skarveld
