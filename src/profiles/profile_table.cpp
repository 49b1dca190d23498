#include "profiles/profile_table.h"

#include <iterator>

#include "profiles/common/display_output.h"
#include "profiles/default/stock_profile.h"
#include "profiles/unsupported/unsupported_profile.h"
#include "sim/aircraft_identification.h"

namespace skarveld {
namespace {

void stock_pass(ProfileContext& context)
{
    stock_display(context);
    send_output(context);
}

// Indexed by profile number. The FlyByWire, Fenix and iniBuilds profiles keep
// their log lines and lamp rule and are served like an unsupported aircraft
// until their own functions exist.
constexpr ProfileEntry kProfiles[] = {
    {"\nUNSUPPORTED", false, unsupport_init, loop_unsupport, nullptr},
    {"\nSTOCK/LVFR", true, stock_init, loop_stock, stock_pass},
    {"\nFBW/HEADWIND/Horizon SIM", true, unsupport_init, loop_unsupport, nullptr},
    {"\nFENIX", true, unsupport_init, loop_unsupport, nullptr},
    {"\nINIBUILDS", true, unsupport_init, loop_unsupport, nullptr},
};
static_assert(std::size(kProfiles) == kIniBuildsProfile + 1, "one row per profile number");

}  // namespace

const ProfileEntry& profile_entry(int aircraft)
{
    if (aircraft < 0 || aircraft >= static_cast<int>(std::size(kProfiles))) {
        return kProfiles[kUnsupportedProfile];
    }
    return kProfiles[aircraft];
}

}  // namespace skarveld
