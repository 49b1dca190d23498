#include "profiles/common/input_step.h"

#include "hardware/display_resets.h"
#include "profiles/common/panel_codes.h"
#include "profiles/common/sim_session.h"

namespace skarveld {
namespace {

constexpr Millis kPassPause{1};

struct SharedReaction {
    int code;
    Housekeeping needs;  // the least a profile must answer to get this reaction
    void (*apply)(ProfileContext& context);
};

constexpr SharedReaction kSharedReactions[] = {
    {kPresenceReply, Housekeeping::PanelOnly, [](ProfileContext& c) { c.flags.hardwarecheckfail = 0; }},
    {kEfisAttached, Housekeeping::PanelOnly, [](ProfileContext& c) { c.options.EFIS_connected = 1; }},
    {kEfisDetached, Housekeeping::PanelOnly, [](ProfileContext& c) { c.options.EFIS_connected = 0; }},
    {kDisplayResendRequest, Housekeeping::WithDisplay, [](ProfileContext& c) { resetDISPLAY(c.display, c.feedback); }},
};

// True when the code was a housekeeping code of this profile.
bool shared_reaction(ProfileContext& context, Housekeeping housekeeping, int code)
{
    for (const SharedReaction& row : kSharedReactions) {
        if (row.code == code) {
            if (housekeeping >= row.needs) {
                row.apply(context);
            }
            return true;
        }
    }
    return false;
}

void handle_code(ProfileContext& context, const ProfileInput& input, int code)
{
    if (is_build_date(code)) {
        context.flags.builddate = code;
        return;
    }
    if (shared_reaction(context, input.housekeeping, code)) {
        return;
    }
    if (input.reaction != nullptr) {
        input.reaction(context, code);
    }
}

struct DispatchTarget {
    ProfileDispatch dispatch;
    ProfileContext* context;
};

void deliver(const SimMessage& message, void* target)
{
    const auto* to = static_cast<const DispatchTarget*>(target);
    to->dispatch(message, *to->context);
}

}  // namespace

void input_step(ProfileContext& context, const ProfileInput& input)
{
    if (context.flags.hardwareconnected == 1 && context.parser.split) {
        handle_code(context, input, remove_current_message(context.parser));
    }
    pump_simulator(context, input.dispatch);
    context.clock.sleep_for(kPassPause);
}

void pump_simulator(ProfileContext& context, ProfileDispatch dispatch)
{
    if (context.flags.MSFSON != 1 || dispatch == nullptr) {
        return;
    }
    DispatchTarget target{dispatch, &context};
    const SimStatus status = context.pump.dispatch(&deliver, &target);
    // A simulator that died leaves the panel showing stale values and the
    // worker waiting for messages that never come, unless it counts as a quit.
    if (status == SimStatus::Disconnected && context.flags.MSFSON == 1) {
        handle_quit(context);
    }
}

}  // namespace skarveld
