#include <gtest/gtest.h>

#include <string>

#include "profiles/profile_table.h"
#include "sim/aircraft_identification.h"

namespace skarveld {
namespace {

TEST(ProfileTable, EachProfileNumberHasItsLogLineAndLampRule)
{
    struct Case {
        const char* id;
        int aircraft;
        const char* log_line;
        bool module_lamp;
    };
    constexpr Case kCases[] = {
        {"unsupported", kUnsupportedProfile, "\nUNSUPPORTED", false},
        {"default", kDefaultProfile, "\nSTOCK/LVFR", true},
        {"flybywire", kFlyByWireProfile, "\nFBW/HEADWIND/Horizon SIM", true},
        {"fenix", kFenixProfile, "\nFENIX", true},
        {"inibuilds", kIniBuildsProfile, "\nINIBUILDS", true},
        {"negative", -1, "\nUNSUPPORTED", false},
        {"beyond-table", 5, "\nUNSUPPORTED", false},
        {"forced-set-up-mark", 999, "\nUNSUPPORTED", false},
    };
    for (const Case& c : kCases) {
        const ProfileEntry& entry = profile_entry(c.aircraft);
        EXPECT_EQ(std::string(entry.log_line), c.log_line) << c.id;
        EXPECT_EQ(entry.module_lamp, c.module_lamp) << c.id;
        EXPECT_NE(entry.init, nullptr) << c.id;
        EXPECT_NE(entry.loop, nullptr) << c.id;
    }
}

}  // namespace
}  // namespace skarveld
