#pragma once
#include "hardware/command_sink.h"
#include "hardware/display_model.h"
#include "hardware/value_feedback.h"

namespace skarveld {

// The resets put the last-sent copies back to their sentinels, so that the
// encoders send everything again.

// `old_output` and `old_output_EFIS`.
void reset_default_output(DisplayModel& display);

// Displays off ("g,"), `old_blankLCDoutput` and `old_output_EFIS`; the
// panel's reports for the four FCU knobs count as absent again (the baro
// report stays).
void reset_blank_output(DisplayModel& display, ValueFeedback& feedback, CommandSink& panel);

// Sends nothing: forgets the firmware kind and the FCU knob values (not the
// baro value) and every last-sent copy, and marks the baro report
// superseded. It touches the simulator worker's state, so other threads
// raise PanelOptions::display_reset_requested.
void resetDISPLAY(DisplayModel& display, ValueFeedback& feedback);

}  // namespace skarveld
