#pragma once
#include "hardware/command_sink.h"
#include "hardware/display_model.h"

namespace skarveld {

// Sends the EFIS slots that changed since they were last sent, in slot
// order, and marks them; shared by both display encoders. The baro value
// waits for `baro_send`, except when the baro mode or unit changes, which
// shows the value at once.
void send_efis_slots(const EfisSlots& output_EFIS, EfisSlots& old_output_EFIS, int baro_send,
                     CommandSink& panel);

}  // namespace skarveld
