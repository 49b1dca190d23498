#pragma once
#include <span>

#include "profiles/common/profile.h"

namespace skarveld {

// Every listed entry, the unsupported profile's first.
std::span<const ProfileRow> profile_rows();

// The entry of profile number `aircraft`; none for a number without one.
const Profile* find_profile(int aircraft);

// The entry of profile number `aircraft`; a number without one gets the
// unsupported profile's.
const Profile& profile_entry(int aircraft);

}  // namespace skarveld
