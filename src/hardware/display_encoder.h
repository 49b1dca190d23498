#pragma once
#include "hardware/command_sink.h"
#include "hardware/display_model.h"
#include "hardware/encoder_state.h"
#include "hardware/panel_options.h"
#include "hardware/shown_values.h"
#include "hardware/side_sync.h"
#include "hardware/value_feedback.h"

namespace skarveld {

// What one run of the display encoder reads and writes.
struct EncoderContext {
    DisplayModel& display;
    EncoderState& encoder;
    ShownValues& shown;
    const ValueFeedback& feedback;
    bool input;  // the panel sent input in this pass
    const PanelOptions& options;
    SideSync& sides;  // the active profile's
    CommandSink& panel;
};

// One run of the display encoder of the default, FlyByWire and iniBuilds
// profiles: sends the slots of `output` and `output_EFIS` that changed,
// holding window values back for a moment after each panel input, and runs
// the periodic EFIS side synchronisation.
void sendvalue(const EncoderContext& context);

}  // namespace skarveld
