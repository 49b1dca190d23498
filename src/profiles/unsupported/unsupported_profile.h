#pragma once
#include "profiles/common/profile.h"
#include "sim/sim_message.h"

namespace skarveld {

// The profile of an aircraft no other profile serves, and of the time without
// a simulator: the panel's windows stay off, only the panel's housekeeping
// codes are answered, and identification and the module presence test go on
// so that another profile can take over.
extern const Profile unsupported_profile;

// Set-up: no-aircraft mode, label "0", windows disabled, all segments lit.
void unsupport_init(ProfileContext& context);
// One pass: the input step, pumping only while a connection exists.
void loop_unsupport(ProfileContext& context);
void dispatchRoutineunsupport(const SimMessage& message, ProfileContext& context);

}  // namespace skarveld
