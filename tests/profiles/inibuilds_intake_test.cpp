/*
 * Delivers simulator and module messages to the iniBuilds profile and checks where their values
 * end up. Table cases send one message into a fresh world and read one field back, expecting no
 * event in return. Other tests cover the speed that detects the aircraft, the areas with no
 * effect, and the list of requests sent on the sixth frame.
 */
#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "inibuilds_harness.h"
#include "sim/module_contract.h"

namespace skarveld::test {
namespace {

using Events = std::vector<RecordingSim::Event>;

// Module messages carry the area number plus 100, so area 60 arrives as 160. Adding it here lets
// the tests use plain area numbers.
struct IniWorld : IniHarness {
    void area(std::uint32_t area_id, double value) { deliver(client_data_message(area_id + 100, value)); }
};

// Fields are int or float. Converting both to double gives all readers one signature, so they fit
// the same function pointer in the table.
template <auto Field>
double get(IniWorld& w)
{
    return static_cast<double>(w.ini().*Field);
}

struct FieldCase {
    const char* id;
    bool area;  // a module area, else a simulation variable
    std::uint32_t from;
    double value;
    double (*read)(IniWorld&);
    double expected;
};

// Fractions are cut off for an int field (275.9 gives 275) and NaN becomes 0. A float field
// expects the nearest float widened to double, because -2.96 as a double would not compare equal
// to the stored value.
constexpr FieldCase kFieldCases[] = {
    {"in-mach", true, 58, 1.0, get<&InibuildsState::A320v2_ISINMACH>, 1},
    {"heading-truncated", true, 60, 275.9, get<&InibuildsState::A320v2_HDG>, 275},
    {"vs-negative", true, 64, -1200.0, get<&InibuildsState::A320v2_VS>, -1200},
    {"fpa", true, 65, -2.96, get<&InibuildsState::A320v2_FPA>, static_cast<double>(-2.96f)},
    {"ls2", true, 75, 1.0, get<&InibuildsState::A320v2_LS2>, 1},
    {"track", true, 76, 181.0, get<&InibuildsState::A320v2_TRK>, 181},
    {"preset-speed", true, 81, 180.5, get<&InibuildsState::A320v2_SPD_dash_update>, 180.5},
    {"annunciator", true, 82, 1.0, get<&InibuildsState::A320v2_ANNLT>, 1},
    {"speed-dashes", true, 112, 1.0, get<&InibuildsState::A320v2_SPDDASH>, 1.0},
    {"vs-window", true, 117, 3.0, get<&InibuildsState::A320v2_VSDASH>, 3},
    {"captain-baro-mode", true, 149, 3.0, get<&InibuildsState::INI_EFIS_BAROMODE>, 3},
    {"first-officer-unit", true, 165, 1.0, get<&InibuildsState::INI_ECAM_HGHPA>, 1},
    {"nd-function", true, 166, 2.0, get<&InibuildsState::INI_ND>, 2},
    {"beluga-lamp", true, 179, 1.0, get<&InibuildsState::INI_BEL_ALT>, 1},
    {"int-nan", true, 150, std::numeric_limits<double>::quiet_NaN(), get<&InibuildsState::INI_EFIS_NDMODE>, 0},
    {"captain-hpa", false, 67, 1013.0, get<&InibuildsState::INI_EFIS_BARO_HPA>, 1013.0},
    {"captain-inhg", false, 68, 29.92, get<&InibuildsState::INI_EFIS_BARO_HG>, static_cast<double>(29.92f)},
    {"first-officer-hpa", false, 69, 1009.0, get<&InibuildsState::INI_ECAM_BARO_HPA>, 1009.0},
    {"first-officer-inhg", false, 70, 29.8, get<&InibuildsState::INI_ECAM_BARO_HG>, static_cast<double>(29.8f)},
};

TEST(IniIntake, EveryValueLandsInItsFieldConverted)
{
    for (const FieldCase& c : kFieldCases) {
        IniWorld w;
        if (c.area) {
            w.area(c.from, c.value);
        } else {
            w.deliver(float_data_message(c.from, c.from, static_cast<float>(c.value)));
        }
        EXPECT_EQ(c.read(w), c.expected) << c.id;
        // One message must only store its value; the requests go out with the frame count, not
        // with data.
        EXPECT_TRUE(w.sim.events.empty()) << c.id;
    }
}

// The FCU speed is the iniBuilds probe, read by this profile too; the two
// heading dash areas share one value, the later message winning; the
// timers and area 118 mean nothing here.
TEST(IniIntake, ProbeSharedDashesAndIgnoredAreas)
{
    const struct {
        const char* id;
        double speed;
        int inibuilds_a320;
    } kProbes[] = {{"zero", 0.0, 0}, {"knots", 250.0, 1}, {"mach", 0.78, 1}};
    for (const auto& c : kProbes) {
        IniWorld w;
        // Starts at the opposite of the expected result, so the message itself has to write the
        // flag. The 0.78 case shows that a Mach number counts as a speed and is not cut to 0.
        w.id.inibuilds_a320 = 1 - c.inibuilds_a320;
        w.area(57, c.speed);
        EXPECT_EQ(w.id.inibuilds_a320, c.inibuilds_a320) << c.id;
    }
    IniWorld w;
    w.area(77, 1.0);
    w.area(114, 0.0);
    EXPECT_EQ(w.ini().A320v2_HDGDASH, 0);
    w.area(77, 1.0);
    EXPECT_EQ(w.ini().A320v2_HDGDASH, 1);
    const InibuildsState before = w.ini();
    for (const std::uint32_t ignored : {78u, 79u, 80u, 118u, 119u, 120u, 121u}) {
        w.area(ignored, 5.0);
    }
    // These two fields are filled from areas 117 and 81, the direct neighbours of the ignored 118
    // and 80.
    EXPECT_EQ(w.ini().A320v2_VSDASH, before.A320v2_VSDASH);
    EXPECT_EQ(w.ini().A320v2_SPD_dash_update, before.A320v2_SPD_dash_update);
    EXPECT_TRUE(w.sim.events.empty());
}

Events refresh_list()
{
    Events list = {{277, 19}, {341, 46}, {342, 47}, {345, ping_request_word}};
    // Event and data both go up by one for each entry: the first call gives 355 with 48 up to 380
    // with 73.
    const auto rising = [&list](std::uint32_t event, std::int32_t data, int count) {
        for (int i = 0; i < count; ++i) {
            list.push_back({event + static_cast<std::uint32_t>(i), data + i});
        }
    };
    rising(355, 48, 26);  // the module's own numbers for areas 57 to 82
    // Event 499 stands before 493 to 498. The lists are compared entry by entry, so sorting them
    // would break the test.
    list.push_back({499, 118});
    rising(493, 112, 6);
    rising(502, 119, 3);
    rising(569, 144, 22);
    list.push_back({652, 179});
    return list;
}

TEST(IniIntake, RefreshListOnEverySixthFrame)
{
    const Events list = refresh_list();
    // Guards the helper itself, so that a wrong count in it is not mistaken for a failure of the
    // profile: 4 + 26 + 1 + 6 + 3 + 22 + 1 is 63.
    ASSERT_EQ(list.size(), 63u);
    IniWorld w;
    for (int frame = 1; frame <= 6; ++frame) {
        // A message for area 19 counts as one frame. The first five send nothing and the sixth
        // sends the whole list at once.
        w.area(19, 0.0);
        ASSERT_EQ(w.sim.events.size(), frame < 6 ? 0u : list.size()) << "frame " << frame;
    }
    EXPECT_EQ(w.sim.events, list);
}

}  // namespace
}  // namespace skarveld::test
