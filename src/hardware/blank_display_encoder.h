#pragma once
#include "hardware/command_sink.h"
#include "hardware/display_model.h"
#include "hardware/encoder_state.h"
#include "hardware/inbound_parser.h"
#include "hardware/panel_options.h"
#include "profiles/fenix/fenix_state.h"
#include "sim/sim_sink.h"

namespace skarveld {

// The Fenix value reconciliation that the blank-display encoder schedules
// after a knob came to rest; the Fenix profile provides it.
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
    InboundParser& parser;
    const PanelOptions& options;
    FenixState& fenix;  // side values and the LS/FD toggle latches
    Reconciliation& reconciliation;
    CommandSink& panel;
    SimSink& sim;
};

// One run of the Fenix profile's encoder: sends the slots of
// `blankLCDoutput` and `output_EFIS` that changed, reconciles the aircraft
// with the panel's values at 0.75, 1.25 and 1.75 s after a knob turn,
// re-sends every value 2.25 s after the last input, and runs the periodic
// Fenix side synchronisation.
void sendblankLCDvalue(const BlankEncoderContext& context);

}  // namespace skarveld
