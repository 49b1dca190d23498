/*
 * Maps a profile number to its profile object through a constant table, with the unsupported
 * profile as the fallback.
 */
#include "profiles/profile_table.h"

#include <iterator>

#include "profiles/default/stock_profile.h"
#include "profiles/fenix/fenix_profile.h"
#include "profiles/flybywire/flybywire_profile.h"
#include "profiles/inibuilds/inibuilds_profile.h"
#include "profiles/unsupported/unsupported_profile.h"
#include "sim/aircraft_identification.h"

namespace skarveld {
namespace {

// Indexed by profile number.
constexpr const Profile* kProfiles[] = {
    &unsupported_profile,
    &stock_profile,
    &flybywire_profile,
    &fenix_profile,
    &inibuilds_profile,
};
// Checks the number of entries but not their order: two swapped entries would still compile and
// select the wrong profile.
static_assert(std::size(kProfiles) == kIniBuildsProfile + 1, "one entry per profile number");

}  // namespace

const Profile& profile_entry(int aircraft)
{
    // With five entries the valid numbers are 0 to 4, so both -1 and 5 return the unsupported
    // profile and callers always get a usable reference.
    if (aircraft < 0 || aircraft >= static_cast<int>(std::size(kProfiles))) {
        return *kProfiles[kUnsupportedProfile];
    }
    return *kProfiles[aircraft];
}

}  // namespace skarveld
