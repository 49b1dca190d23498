#pragma once
#include "hardware/command_sink.h"
#include "hardware/display_model.h"
#include "hardware/encoder_slots.h"
#include "hardware/encoder_state.h"

namespace skarveld {

// What sending the `blankLCDoutput` slots reads and writes.
struct BlankRun {
    const BlankSlots& now;
    BlankSlots& sent;
    const SendPermissions& permissions;
    int& alt_sent_init;
    CommandSink& panel;
};

// Sends the `blankLCDoutput` slots of `range` that changed, in slot order.
void send_blank_slots(BlankRun& run, ScanRange range);

}  // namespace skarveld
