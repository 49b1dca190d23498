#pragma once
// The Fenix A320's profile, driven through the module, with the blank-display
// encoder and its value reconciliation.
#include "profiles/common/profile.h"

namespace skarveld {

extern const Profile fenix_profile;

}  // namespace skarveld
