/*
 * Uses the key's setting to pick either a handler call or the matching rows of an event table, and
 * a setting passed in to pick the lamp's value.
 */
#include "profiles/common/exped.h"

namespace skarveld {

void press_exped_key(ProfileContext& context, const ExpedKey& key)
{
    const ExpedFunction function = exped_function(context.options);
    if (function == ExpedFunction::fd && key.as_fd != nullptr) {
        key.as_fd(context);
        return;
    }
    if (function == ExpedFunction::ls && key.as_ls != nullptr) {
        key.as_ls(context);
        return;
    }
    // FD and LS without a handler arrive here too. The loop doesn't stop at a match: a setting
    // with two rows sends both events, in table order.
    for (const ExpedEvent& exped : key.events) {
        if (exped.function == function) {
            context.sim.transmit(exped.event, exped.data);
        }
    }
}

void show_exped_lamp(ExpedFunction function, const ExpedLampSources& sources, int& lamp)
{
    switch (function) {
    case ExpedFunction::exped:
        lamp = sources.exped;
        break;
    case ExpedFunction::fd:
        lamp = sources.fd;
        break;
    case ExpedFunction::ls:
        lamp = sources.ls;
        break;
    case ExpedFunction::takeoff_config:
        lamp = 0;
        break;
    case ExpedFunction::unknown:
        break;
    }
}

}  // namespace skarveld
