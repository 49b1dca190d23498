#pragma once
#include "sim/sim_message.h"

namespace skarveld {

enum class SimStatus {
    Ok,
    NotRunning,    // no library, a function missing, or the open refused
    Disconnected,  // no connection, or it broke during the call
    Failed,        // the call failed, but not for long enough to give the connection up
};

// Receives each well-formed message of a dispatch call.
using SimMessageFn = void (*)(const SimMessage& message, void* context);

// Where the profiles' loops pump the simulator's pending messages: the
// simulator link in the program.
class SimPump {
public:
    virtual ~SimPump() = default;
    // Hands the pending messages to `fn`; Disconnected when the simulator
    // went away without saying so.
    virtual SimStatus dispatch(SimMessageFn fn, void* context) = 0;
};

}  // namespace skarveld
