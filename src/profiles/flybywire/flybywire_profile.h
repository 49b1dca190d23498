#pragma once
// The FlyByWire aircraft's profile: the A32NX and A380X, and the Headwind and
// Horizon Simulations aircraft built on them, driven through the module.
#include "profiles/common/profile.h"

namespace skarveld {

extern const Profile flybywire_profile;

}  // namespace skarveld
