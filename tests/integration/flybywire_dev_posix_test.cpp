// The FlyByWire A32NX development build end to end: without a stable build
// in the Community folder the profile's newer variant serves it, from the
// module's per-value, per-side areas, with its own set events and its wider
// barometer range. The double flies the shipped development-build scenario.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "panel_rig.h"
#include "simdouble/library_paths.h"

namespace skarveld {
namespace {

using namespace test;

std::string development_scenario()
{
    return read_file(std::string(SIMDOUBLE_SCENARIO_DIR) + "/flybywire_a320_dev.txt");
}

// The scenario's FCU and captain's EFIS, with the barometer range that only
// this build gets.
bool shows_development_fcu(const PanelState& s)
{
    const emu::KnobLimits& limits = s.limits;
    return s.aircraft_mode == emu::AircraftMode::other_aircraft && !s.all_on && s.labels == "0" &&
           s.windows[emu::speed_window].value == 250 && s.windows[emu::heading_window].value == 90 &&
           s.windows[emu::altitude_window].value == 10000 &&
           s.windows[emu::vertical_window].show == emu::Show::dashes &&
           s.lamps[emu::ap1] && s.lamps[emu::athr] && !s.lamps[emu::ap2] && s.efis_lamps[emu::efis_fd] &&
           s.baro.shows_hpa && s.baro.baro_hpa == 1013 && limits.baro_minhg == 2200 && limits.baro_maxhg == 3248 &&
           limits.baro_minhpa == 745 && limits.baro_maxhpa == 1100;
}

// What the Community folder says about the installed A32NX.
struct DevelopmentBuild {
    const char* id;
    const char* release;  // null: no build information file
};

void PrintTo(const DevelopmentBuild& build, std::ostream* out) { *out << build.id; }

constexpr DevelopmentBuild kDevelopmentBuilds[] = {
    {"NoBuildInformation", nullptr},
    {"DevelopmentRelease", "v0.13.0-dev"},
};

class FlybywireDevelopmentBridge : public FlybywireBridge,
                                   public ::testing::WithParamInterface<DevelopmentBuild> {
protected:
    void start_development()
    {
        community(GetParam().release);
        start(scenario.c_str());
    }

    const std::string scenario = development_scenario();
};

TEST_P(FlybywireDevelopmentBridge, ShowsItsFcuWithTheWiderBarometerRange)
{
    start_development();
    EXPECT_TRUE(rig.log_has("\nFBW/HEADWIND/Horizon SIM", kPatience)) << rig.log_text();
    EXPECT_TRUE(panel_shows(shows_development_fcu)) << emu::render_panel(panel.state());
}

// A knob turn carries the window's new value to the aircraft with this
// build's set event; the aircraft publishes it and the host shows it.
struct KnobCase {
    const char* id;
    emu::Knob knob;
    int event;
    int value;
    const char* area;
    const char* command;  // the host's window command with the new value
};

constexpr KnobCase kKnobCases[] = {
    {"altitude", emu::Knob::altitude, 727, 10100, "Brindlecove_FBW_FCU_ALT_OUT", "A10100,"},
    {"heading", emu::Knob::heading, 339, 91, "Brindlecove_FBW_FCU_HDG_OUT", "H91,"},
    {"speed", emu::Knob::speed, 338, 251, "Brindlecove_FBW_FCU_SPD_OUT", "S251,"},
};

TEST_P(FlybywireDevelopmentBridge, KnobValuesReachTheAircraftAndThePanelFollows)
{
    start_development();
    ASSERT_TRUE(panel_shows(shows_development_fcu)) << emu::render_panel(panel.state());
    for (const KnobCase& c : kKnobCases) {
        SCOPED_TRACE(c.id);
        ASSERT_EQ(panel.turn(c.knob, 1), 0);
        EXPECT_TRUE(eventually([&] { return transmitted(c.event, c.value) == 1; }, kPatience));
        EXPECT_TRUE(eventually([&] { return published(c.area) == c.value; }, kPatience)) << published(c.area);
        EXPECT_TRUE(host_sent(c.command)) << emu::render_panel(panel.state());
    }
}

// Both sides are chosen (the default): one barometer turn sets the first
// officer's and the captain's barometer to the same hPa x 16.
TEST_P(FlybywireDevelopmentBridge, BarometerTurnReachesBothSides)
{
    start_development();
    ASSERT_EQ(rig.options.efis_c_status, 0);
    ASSERT_TRUE(panel_shows(shows_development_fcu)) << emu::render_panel(panel.state());
    ASSERT_EQ(panel.turn(emu::Knob::baro, 1), 0);
    EXPECT_TRUE(eventually([&] { return transmitted(702, 16224) == 1 && transmitted(701, 16224) == 1; }, kPatience))
        << "first officer " << transmitted(702, 16224) << ", captain " << transmitted(701, 16224);
    EXPECT_TRUE(eventually(
        [&] {
            return published("Brindlecove_FBW_EFIS_R_BARO_OUT") == 1014 &&
                   published("Brindlecove_FBW_EFIS_L_BARO_OUT") == 1014;
        },
        kPatience));
    EXPECT_TRUE(host_sent("#1014,")) << emu::render_panel(panel.state());
}

INSTANTIATE_TEST_SUITE_P(Builds, FlybywireDevelopmentBridge, ::testing::ValuesIn(kDevelopmentBuilds),
                         [](const ::testing::TestParamInfo<DevelopmentBuild>& build) { return build.param.id; });

}  // namespace
}  // namespace skarveld
