#pragma once
#include "hardware/command_sink.h"
#include "hardware/display_model.h"
#include "hardware/encoder_state.h"
#include "hardware/panel_options.h"
#include "hardware/side_sync.h"
#include "hardware/value_feedback.h"

namespace skarveld {

// The value reconciliation that the blank-display encoder schedules after a
// knob came to rest; the profile that uses this encoder provides it.
class Reconciliation {
public:
    virtual ~Reconciliation() = default;
    // One step, `status` 2, 3 or 4; `baro` when the knob was the baro knob.
    // A step that gives the panel's value up grants `permissions` again.
    virtual void reconcile(int status, bool baro, SendPermissions& permissions) = 0;
};

// What one run of the blank-display encoder reads and writes.
struct BlankEncoderContext {
    DisplayModel& display;
    EncoderState& encoder;
    FenixSchedule& schedule;
    ValueFeedback& feedback;
    bool input;  // the panel sent input in this pass
    const PanelOptions& options;
    SideSync& sides;  // the active profile's
    Reconciliation& reconciliation;
    CommandSink& panel;
};

// One run of the Fenix profile's encoder: sends the slots of
// `blankLCDoutput` and `output_EFIS` that changed, reconciles the aircraft
// with the panel's values at 0.75, 1.25 and 1.75 s after a knob turn,
// re-sends every value 2.25 s after the last input, and runs the periodic
// side synchronisation.
void sendblankLCDvalue(const BlankEncoderContext& context);

}  // namespace skarveld
