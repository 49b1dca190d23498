#include "profiles/common/sim_session.h"

#include "hardware/display_resets.h"
#include "hardware/panel_commands.h"
#include "sim/registration_tables.h"

namespace skarveld {

void handle_quit(ProfileContext& context)
{
    sendSimulatorQuitSequence(context.panel);
    context.module.WASM_detection = 0;
    reset_on_quit(context.id);
    context.flags.MSFSON = 0;
}

bool handle_first_sim_start(ProfileContext& context)
{
    if (!reset_on_sim_start(context.id)) {
        return false;
    }
    context.module.WASM_notfound_prompt = 0;
    context.module.Brindlecove_PING = 0;
    return true;
}

void handle_flight_start(ProfileContext& context)
{
    context.flags.setup_requested = 1;
    resetDISPLAY(context.display, context.feedback);
    context.module.WASM_detection = 1;
}

void flight_start_event(const SimMessage& message, ProfileContext& context)
{
    if (message.uEventID == kSimStartEvent) {
        handle_first_sim_start(context);
        handle_flight_start(context);
    }
}

}  // namespace skarveld
