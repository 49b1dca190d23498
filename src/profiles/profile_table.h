#pragma once
#include "profiles/common/profile.h"

namespace skarveld {

// The entry of profile number `aircraft`; a number without one gets the
// unsupported profile's.
const Profile& profile_entry(int aircraft);

}  // namespace skarveld
