/*
 * Looks up profiles by number and checks that the entry is complete enough to run, then checks how
 * served_variant resolves an entry to the one actually used, depending on the context.
 */
#include <gtest/gtest.h>

#include <string>

#include "profiles/common/profile_pass.h"
#include "profiles/profile_table.h"
#include "support/profile_world.h"
#include "sim/aircraft_identification.h"

namespace skarveld {
namespace {

// Numbers outside the table, here -1, 5 and 999, must yield the unsupported entry, so a caller can
// pass an aircraft number without a range check.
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
        const Profile& entry = profile_entry(c.aircraft);
        EXPECT_EQ(std::string(entry.log_line), c.log_line) << c.id;
        EXPECT_EQ(entry.module_lamp, c.module_lamp) << c.id;
        EXPECT_NE(entry.init, nullptr) << c.id;
        EXPECT_NE(entry.loop, nullptr) << c.id;
        // Comparing the two null tests accepts both functions or neither, and fails when just one
        // is set.
        EXPECT_EQ(entry.display == nullptr, entry.encode == nullptr) << c.id << ": a derivation needs its encoder";
    }
}

// A profile with variants serves the one its chooser picks from the context.
TEST(ProfileTable, AVariantChooserPicksTheEntryServed)
{
    // Static storage lets the chooser, which captures nothing, name these entries and return
    // references that outlive its call.
    static const Profile kNewer{.log_line = "newer"};
    static const Profile kOlder{.log_line = "older"};
    const Profile chooser{.log_line = "chooser", .variant = [](const ProfileContext& context) -> const Profile& {
                              return context.states.FBW_ver_dev == 1 ? kNewer : kOlder;
                          }};
    test::ProfileWorld world;
    EXPECT_STREQ(served_variant(chooser, world.context).log_line, "older");
    world.states.FBW_ver_dev = 1;
    EXPECT_STREQ(served_variant(chooser, world.context).log_line, "newer");
    // An entry without a chooser is served as itself, so callers can pass every looked-up entry
    // through served_variant.
    EXPECT_STREQ(served_variant(profile_entry(kDefaultProfile), world.context).log_line, "\nSTOCK/LVFR");
}

}  // namespace
}  // namespace skarveld
