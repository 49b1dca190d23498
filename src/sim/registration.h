#pragma once
#include "sim/sim_registrar.h"

namespace skarveld {

// Simulation variables and the two system events.
void initsimvar(SimRegistrar& link);
// The simulator module's client data areas.
void initlvar(SimRegistrar& link);
// The client events, all in notification group 0.
void initcommands(SimRegistrar& link);

// All three, in the order every new connection needs them.
void register_all(SimRegistrar& link);

}  // namespace skarveld
