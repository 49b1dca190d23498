#include "profiles/profile_table.h"

#include <algorithm>

#include "profiles/families.h"
#include "profiles/unsupported/unsupported_profile.h"

namespace skarveld {
namespace {

// The unsupported profile serves the numbers no family has, and the time
// without a simulator.
constexpr auto kProfiles = [] {
    std::array<ProfileRow, Families::rows.size() + 1> rows{{{kUnsupportedProfile, &unsupported_profile}}};
    std::copy(Families::rows.begin(), Families::rows.end(), rows.begin() + 1);
    return rows;
}();

}  // namespace

std::span<const ProfileRow> profile_rows()
{
    return kProfiles;
}

const Profile* find_profile(int aircraft)
{
    for (const ProfileRow& row : kProfiles) {
        if (row.aircraft == aircraft) {
            return row.entry;
        }
    }
    return nullptr;
}

const Profile& profile_entry(int aircraft)
{
    const Profile* entry = find_profile(aircraft);
    return entry != nullptr ? *entry : unsupported_profile;
}

}  // namespace skarveld
