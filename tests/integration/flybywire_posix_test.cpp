// The FlyByWire aircraft end to end: the double publishes a FlyByWire FCU
// through its module and moves it when the bridge's events arrive, the
// virtual panel shows it and sends the pilot's inputs.
#include <gtest/gtest.h>

#include <string>

#include "panel_rig.h"

namespace skarveld {
namespace {

using namespace test;

// An A32NX with a full FCU: 250 kt, heading 90, 10000 ft, V/S dashed.
constexpr const char* kA32nx =
    "clock realtime 60\n"
    "model \"A20N\"\n"
    "area \"Halcyonwerk-fbw\" 1\n"
    "area \"Halcyonwerk-SPD\" 250\n"
    "area \"Halcyonwerk-HDG\" 90\n"
    "area \"Halcyonwerk-VSMAN\" 1\n"
    "area \"Halcyonwerk-INC\" 100\n"
    "area \"Halcyonwerk-announ-fbw\" 1\n"
    "simvar \"AUTOPILOT ALTITUDE LOCK VAR:3\" 10000\n";

constexpr const char* kA380 =
    "clock realtime 60\n"
    "model \"ATCCOM.AC_MODEL A388.0.text\"\n"
    "area \"Halcyonwerk-fbw\" 1\n"
    "area \"Halcyonwerk-SPD\" 250\n"
    "area \"Halcyonwerk-HDG\" 90\n"
    "area \"Halcyonwerk-announ-fbw\" 1\n"
    "simvar \"AUTOPILOT ALTITUDE LOCK VAR:3\" 10000\n";

bool shows_fcu(const PanelState& s, long heading)
{
    return s.aircraft_mode == emu::AircraftMode::other_aircraft && !s.all_on &&
           s.windows[emu::speed_window].value == 250 && s.windows[emu::heading_window].value == heading &&
           s.windows[emu::altitude_window].value == 10000 && s.limits.speedlimit == 399 &&
           s.limits.speedlimitm == 100 && s.limits.baro_minhg == 2799 && s.limits.baro_maxhpa == 1084;
}

TEST_F(FlybywireBridge, StableA32nxShowsItsFcuAndFollowsTheHeadingKnob)
{
    community("v0.12.0 stable");
    start(kA32nx);
    ASSERT_TRUE(panel_shows([](const PanelState& s) { return shows_fcu(s, 90) && s.labels == "0"; }))
        << emu::render_panel(panel.state());
    EXPECT_TRUE(rig.log_has("\nFBW/HEADWIND/Horizon SIM", kPatience)) << rig.log_text();

    ASSERT_EQ(panel.turn(emu::Knob::heading, 1), 0);
    EXPECT_TRUE(eventually([&] { return transmitted(339, 91) == 1; }, kPatience));
    EXPECT_TRUE(panel_shows([](const PanelState& s) { return shows_fcu(s, 91); }))
        << emu::render_panel(panel.state());
}

TEST_F(FlybywireBridge, A380GetsItsLabelGroups)
{
    start(kA380);
    EXPECT_TRUE(panel_shows([](const PanelState& s) { return shows_fcu(s, 90) && s.labels != "0"; }))
        << emu::render_panel(panel.state());
}

// A filter button goes to the side the settings choose; a report goes out
// only where the aircraft differs from the panel.
TEST_F(FlybywireBridge, EfisButtonsAndReportsFollowTheSideSetting)
{
    community("v0.12.0 stable");
    rig.options.efis_c_status = 1;
    start(kA32nx);
    ASSERT_TRUE(panel_shows([](const PanelState& s) { return shows_fcu(s, 90); }))
        << emu::render_panel(panel.state());

    ASSERT_EQ(panel.press(64), 0);
    EXPECT_TRUE(eventually([&] { return transmitted(435, 1) == 1; }, kPatience));
    ASSERT_EQ(panel.send("950;951;"), 0);
    EXPECT_TRUE(eventually([&] { return transmitted(436, 1) == 1; }, kPatience));
    EXPECT_EQ(transmitted(530, 1), 0) << "the first officer's side is not driven";
    EXPECT_EQ(transmitted(436, 0), 0) << "the captain's ND mode already is 0";
}

}  // namespace
}  // namespace skarveld
