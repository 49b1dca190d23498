#pragma once
#include "hardware/command_sink.h"
#include "hardware/display_model.h"
#include "hardware/encoder_slots.h"
#include "hardware/encoder_state.h"
#include "hardware/shown_values.h"

namespace skarveld {

// What sending the `output` slots reads and writes.
struct OutputRun {
    const OutputSlots& now;
    OutputSlots& sent;
    const SendPermissions& permissions;
    int& alt_sent_init;
    ShownValues& shown;
    float selected_vertical_speed;  // ft/min, the aircraft's
    CommandSink& panel;
};

// Sends the `output` slots of `range` that changed, in slot order, and keeps
// the shown values in step with what went out.
void send_output_slots(OutputRun& run, ScanRange range);

}  // namespace skarveld
