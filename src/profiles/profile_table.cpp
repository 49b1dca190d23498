#include "profiles/profile_table.h"

#include "profiles/default/stock_profile.h"
#include "profiles/fenix/fenix_profile.h"
#include "profiles/flybywire/flybywire_profile.h"
#include "profiles/inibuilds/inibuilds_profile.h"
#include "profiles/unsupported/unsupported_profile.h"
#include "sim/aircraft_identification.h"

namespace skarveld {
namespace {

constexpr ProfileRow kProfiles[] = {
    {kUnsupportedProfile, &unsupported_profile},
    {kDefaultProfile, &stock_profile},
    {kFlyByWireProfile, &flybywire_profile},
    {kFenixProfile, &fenix_profile},
    {kIniBuildsProfile, &inibuilds_profile},
};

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
