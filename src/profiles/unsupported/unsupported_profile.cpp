#include "profiles/unsupported/unsupported_profile.h"

#include "hardware/display_resets.h"
#include "hardware/panel_commands.h"
#include "profiles/common/input_step.h"
#include "profiles/common/sim_session.h"
#include "profiles/unsupported/unsupported_refresh.h"
#include "sim/module_contract.h"
#include "sim/registration_tables.h"
#include "base/numbers.h"

namespace skarveld {
namespace {

void client_data(const SimMessage& message, ProfileContext& context)
{
    switch (message.dwRequestID) {
    case area_request(kEveryFrameArea):
        refresh_cycle(context.module, kUnsupportedRefresh, context.sim);
        apply_fbw_probe(context.id, message.value);
        break;
    case area_request(kPingArea):
        context.module.Brindlecove_PING = truncate_to_int(message.value);
        break;
    case area_request(kFenixProbeArea):
        apply_fenix_probe(context.id, message.value);
        break;
    default:
        // Area 57 included: an iniBuilds aircraft is recognised once the
        // default profile has taken over.
        break;
    }
}

}  // namespace

void unsupport_init(ProfileContext& context)
{
    sendUnsupportedSetup(context.panel);
}

void loop_unsupport(ProfileContext& context)
{
    input_step(context, {Housekeeping::PanelOnly, nullptr, &dispatchRoutineunsupport});
}

void dispatchRoutineunsupport(const SimMessage& message, ProfileContext& context)
{
    switch (message.dwID) {
    case SimMessageKind::Quit:
        handle_quit(context);
        break;
    case SimMessageKind::Event:
        if (message.uEventID == kSimStartEvent) {
            handle_first_sim_start(context);
            resetDISPLAY(context.display, context.parser);
        }
        break;
    case SimMessageKind::ObjectData:
        identify_object_data(context.id, message);
        break;
    case SimMessageKind::ClientData:
        client_data(message, context);
        break;
    default:
        break;
    }
}

}  // namespace skarveld
