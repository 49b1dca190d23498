/*
 * Keeps the panel and aircraft identification going while no other profile serves. Each pass of
 * loop_unsupport hands dispatchRoutineunsupport to input_step, and that routine passes a message
 * on to dispatch_intake with kUnsupportedIntake, which bundles the refresh rows, the probes and
 * the event hook. The profile has no state of its own.
 */
#include "profiles/unsupported/unsupported_profile.h"

#include "hardware/display_resets.h"
#include "hardware/panel_commands.h"
#include "profiles/common/input_step.h"
#include "profiles/common/intake.h"
#include "profiles/common/sim_session.h"
#include "profiles/unsupported/unsupported_refresh.h"
#include "sim/registration_tables.h"

namespace skarveld {
namespace {

void event(const SimMessage& message, ProfileContext& context)
{
    // Other events are ignored here; the display is reset only after the session has handled the
    // start.
    if (message.uEventID == kSimStartEvent) {
        handle_first_sim_start(context);
        resetDISPLAY(context.display, context.feedback);
    }
}

// Area 57 is not read: an iniBuilds aircraft is recognised once the default
// profile has taken over.
constexpr Intake kUnsupportedIntake{
    .refresh = kUnsupportedRefresh,
    .probes = ProbeSet::FbwAndFenix,
    .event = event,
};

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
    dispatch_intake(message, context, kUnsupportedIntake);
}

const Profile unsupported_profile{
    .name = "UNSUPPORTED",
    .init = unsupport_init,
    .loop = loop_unsupport,
};

}  // namespace skarveld
