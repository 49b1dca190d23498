#include "profiles/common/sim_session.h"

#include "hardware/display_resets.h"
#include "hardware/panel_commands.h"
#include "sim/module_contract.h"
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
    context.module.answer_awaited = true;
    context.module.requests_since_clear = 0;
    context.module.cleared_at = context.clock.now();
    return true;
}

bool module_answer_overdue(const ModuleState& module, Millis now)
{
    // The first request after the clear, then two whole refresh cycles for
    // its answer to come back; or, with no module area arriving to clock
    // the requests, five seconds.
    constexpr int kRequests = 3;
    constexpr Millis kSeconds{3000};
    return !module.answer_awaited || module.requests_since_clear >= kRequests || now - module.cleared_at >= kSeconds;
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
        // The result is ignored, since a repeated start still needs the set-up below.
        handle_first_sim_start(context);
        handle_flight_start(context);
    }
}

}  // namespace skarveld
