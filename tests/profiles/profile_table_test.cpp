/*
 * Looks up profiles by number and checks the entries that come back, then checks how an entry with
 * variants is resolved. A number outside the table gives the unsupported entry. Resolution is a
 * second step: served_variant takes an entry and a context, and the state in that context decides
 * the result.
 */
#include <gtest/gtest.h>

#include <string>

#include "profiles/common/profile_pass.h"
#include "profiles/profile_table.h"
#include "support/profile_world.h"
#include "sim/aircraft_identification.h"

namespace skarveld {
namespace {

TEST(ProfileTable, EachProfileNumberHasItsNameAndLampRule)
{
    struct Case {
        const char* id;
        int aircraft;
        const char* name;
        bool module_lamp;
    };
    constexpr Case kCases[] = {
        {"unsupported", kUnsupportedProfile, "UNSUPPORTED", false},
        {"default", kDefaultProfile, "STOCK/LVFR", true},
        {"flybywire", kFlyByWireProfile, "FBW/HEADWIND/Horizon SIM", true},
        {"fenix", kFenixProfile, "FENIX", true},
        {"inibuilds", kIniBuildsProfile, "INIBUILDS", true},
        {"negative", -1, "UNSUPPORTED", false},
        {"beyond-table", 5, "UNSUPPORTED", false},
        {"forced-set-up-mark", 999, "UNSUPPORTED", false},
    };
    // The id only labels a failure; the lookup uses the aircraft number alone.
    for (const Case& c : kCases) {
        const Profile& entry = profile_entry(c.aircraft);
        EXPECT_EQ(std::string(entry.name), c.name) << c.id;
        EXPECT_EQ(entry.module_lamp, c.module_lamp) << c.id;
        EXPECT_NE(entry.init, nullptr) << c.id;
        EXPECT_NE(entry.loop, nullptr) << c.id;
        // Both pointers may be null or both set; display null with encode set compares true with
        // false and fails.
        EXPECT_EQ(entry.display == nullptr, entry.encode == nullptr) << c.id << ": a derivation needs its encoder";
    }
}

// A profile with variants serves the one its chooser picks from the context.
TEST(ProfileTable, AVariantChooserPicksTheEntryServed)
{
    // Static storage lets the lambda name these without a capture and keeps the returned reference
    // valid after it returns.
    static const Profile kNewer{.name = "newer"};
    static const Profile kOlder{.name = "older"};
    const Profile chooser{.name = "chooser", .variant = [](const ProfileContext& context) -> const Profile& {
                              return context.states.of<FlybywireState>().FBW_ver_dev == 1 ? kNewer : kOlder;
                          }};
    // A fresh world must not start with FBW_ver_dev at 1, or the first expectation fails.
    test::ProfileWorld world;
    EXPECT_STREQ(served_variant(chooser, world.context).name, "older");
    world.states.of<FlybywireState>().FBW_ver_dev = 1;
    EXPECT_STREQ(served_variant(chooser, world.context).name, "newer");
    EXPECT_STREQ(served_variant(profile_entry(kDefaultProfile), world.context).name, "STOCK/LVFR");
}

}  // namespace
}  // namespace skarveld
