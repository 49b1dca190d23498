#include "profiles/common/sim_session.h"

#include "hardware/panel_commands.h"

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

}  // namespace skarveld
