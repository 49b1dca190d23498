#pragma once
#include "hardware/command_sink.h"
#include "hardware/display_model.h"
#include "hardware/display_side_values.h"
#include "hardware/encoder_slots.h"
#include "hardware/encoder_state.h"

namespace skarveld {

// What sending the `output` slots reads and writes.
struct OutputRun {
    const OutputSlots& now;
    OutputSlots& sent;
    const SendPermissions& permissions;
    int& alt_sent_init;
    DisplaySideValues& side;
    float VS_STOCK;  // the default aircraft's vertical speed, ft/min
    CommandSink& panel;
};

// Sends the `output` slots of `range` that changed, in slot order, and keeps
// the profiles' side values in step with what was shown.
void send_output_slots(OutputRun& run, ScanRange range);

}  // namespace skarveld
