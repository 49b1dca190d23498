#pragma once
// The iniBuilds A320 family's profile, driven through the module.
#include "profiles/common/profile.h"

namespace skarveld {

extern const Profile inibuilds_profile;

}  // namespace skarveld
