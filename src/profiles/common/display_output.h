#pragma once
#include "profiles/common/profile_context.h"

namespace skarveld {

// The display encoder's run for the profiles that fill `output` (default,
// FlyByWire, iniBuilds): sends what changed since the last run.
void send_output(ProfileContext& context);

}  // namespace skarveld
