/*
 * Delivers client data messages to a Fenix world and checks where the values land in FenixState
 * and the aircraft identification flags. Incoming values are stored without sending events. The
 * last test covers the opposite direction, the list of refresh requests that goes out on every
 * sixth frame.
 */
#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "fenix_harness.h"
#include "sim/module_contract.h"

namespace skarveld::test {
namespace {

using Events = std::vector<RecordingSim::Event>;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct FenixWorld : FenixHarness {
    // Message ids are area ids plus 100, so area 51 arrives as 151.
    void area(std::uint32_t area_id, double value) { deliver(client_data_message(area_id + 100, value)); }
};

// Each instantiation is a plain function of one signature, so int and floating-point fields fit in
// the same table.
template <auto Field>
double get(FenixWorld& w)
{
    return static_cast<double>(w.fenix().*Field);
}

struct FieldCase {
    const char* id;
    std::uint32_t area;
    double value;
    double (*read)(FenixWorld&);
    double expected;
};

// Int fields truncate 1.9 to 1, turn NaN into 0 and clamp -1e300 to the smallest int. The 29.92 is
// expected through float because the field rounds it.
constexpr FieldCase kFieldCases[] = {
    {"mach-times-100-unscaled", 49, 78.0, get<&FenixState::FENIX_SPD>, 78.0},
    {"heading", 50, 275.5, get<&FenixState::FENIX_HDG>, 275.5},
    {"vs-as-fpa", 52, -3000.0, get<&FenixState::FENIX_VS>, -3000.0},
    {"alt-inc-truncated", 53, 1.9, get<&FenixState::FENIX_ALT_INC>, 1},
    {"vs-dash", 56, 1.0, get<&FenixState::FENIX_VS_DASH>, 1},
    {"loc", 26, 1.0, get<&FenixState::FENIX_LOC>, 1},
    {"ap1", 36, 1.0, get<&FenixState::FENIX_AP1>, 1},
    {"fd2", 43, 1.0, get<&FenixState::FENIX_FD2>, 1},
    {"all-on", 45, 2.0, get<&FenixState::FENIX_ALLON>, 2},
    {"captain-baro-hg", 99, 29.92, get<&FenixState::FENIX_EFIS_BARO_HG>, static_cast<double>(29.92f)},
    {"captain-navaid-2", 111, 2.0, get<&FenixState::FENIX_EFIS_NAVAID_2>, 2},
    {"first-officer-baro-hpa", 130, 1013.0, get<&FenixState::FENIX_ECAM_BARO_HPA>, 1013.0},
    {"first-officer-nd-range", 139, 5.0, get<&FenixState::FENIX_ECAM_NDRANGE>, 5},
    {"nd-function", 143, 2.0, get<&FenixState::FENIX_ND>, 2},
    {"int-nan", 108, kNaN, get<&FenixState::FENIX_EFIS_NDMODE>, 0},
    {"int-huge", 109, -1e300, get<&FenixState::FENIX_EFIS_NDRANGE>, std::numeric_limits<int>::min()},
};

TEST(FenixIntake, EveryValueLandsInItsFieldConverted)
{
    for (const FieldCase& c : kFieldCases) {
        FenixWorld w;
        w.area(c.area, c.value);
        EXPECT_EQ(c.read(w), c.expected) << c.id;
        EXPECT_TRUE(w.sim.events.empty()) << c.id;
    }
}

// The FCU altitude is the Fenix probe; the iniBuilds area is not this
// profile's, and only a published speed may be corrected.
TEST(FenixIntake, ProbeForeignAreaAndPublishedSpeed)
{
    // NaN fails a greater-than-zero test, so it leaves the flag at 0 like the negative value.
    const struct {
        const char* id;
        double altitude;
        int atc_fnx_or_lvfr;
    } kProbes[] = {{"zero", 0.0, 0}, {"negative", -5.0, 0}, {"nan", kNaN, 0}, {"positive", 100.0, 1}};
    for (const auto& c : kProbes) {
        FenixWorld w;
        w.area(51, c.altitude);
        EXPECT_EQ(w.id.atc_fnx_or_lvfr, c.atc_fnx_or_lvfr) << c.id;
    }
    FenixWorld w;
    const FenixState before = w.fenix();
    w.area(118, 1.0);
    w.area(57, 250.0);
    EXPECT_EQ(w.id.inibuilds_a320, 0);
    EXPECT_EQ(w.fenix().FENIX_SPD, before.FENIX_SPD);
    EXPECT_EQ(w.fenix().speed_published, 0);
    // The same 250 counts as published here because it comes from area 49 and not 57.
    w.area(49, 250.0);
    EXPECT_EQ(w.fenix().speed_published, 1);
}

Events refresh_list()
{
    Events list = {{499, 118}, {277, 19}, {341, 46}, {342, 47}};
    // Adds consecutive pairs: rising(283, 26, 11) runs from {283, 26} to {293, 36}.
    const auto rising = [&list](std::uint32_t event, std::int32_t data, int count) {
        for (int i = 0; i < count; ++i) {
            list.push_back({event + static_cast<std::uint32_t>(i), data + i});
        }
    };
    rising(283, 26, 11);
    rising(328, 40, 4);
    list.push_back({337, 45});
    list.push_back({345, ping_request_word});
    rising(347, 75, 8);  // the module's own numbers for areas 49 to 56
    rising(454, 99, 13);
    rising(512, 129, 13);
    list.push_back({568, 143});
    return list;
}

// Order matters as well as content. Each delivery of area 19 counts as a frame, and the events are
// not cleared, so the expected size is cumulative: 0 up to frame 5, 56 from frame 6, 112 at frame
// 12.
TEST(FenixIntake, RefreshListOnEverySixthFrame)
{
    const Events list = refresh_list();
    ASSERT_EQ(list.size(), 56u);
    FenixWorld w;
    for (int frame = 1; frame <= 12; ++frame) {
        w.area(19, 0.0);
        const std::size_t lists = frame < 6 ? 0 : frame < 12 ? 1 : 2;
        ASSERT_EQ(w.sim.events.size(), lists * list.size()) << "frame " << frame;
    }
    // The size check in the loop guarantees the 56 elements this range needs.
    EXPECT_EQ(Events(w.sim.events.begin(), w.sim.events.begin() + 56), list);
}

}  // namespace
}  // namespace skarveld::test
