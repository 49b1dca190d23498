// The simulator worker end to end on Linux: the simulator double in-process
// on the wall clock, and the virtual panel on a pseudo-terminal reached
// through the product's serial layer.
#include <gtest/gtest.h>

#include <string>

#include "panel_rig.h"

namespace skarveld {
namespace {

using namespace test;

TEST_F(BridgeWithPanel, UnsupportedAircraftGetsItsSetUpOnThePanel)
{
    start("clock realtime 60\nmodel \"ATCCOM.AC_MODEL A310.0.text\"\n");
    EXPECT_TRUE(panel_shows([](const PanelState& s) {
        return s.aircraft_mode == emu::AircraftMode::other_aircraft && s.all_on && all_windows(s, false);
    })) << emu::render_panel(panel.state());
    EXPECT_TRUE(rig.log_has("\nMSFS ON.\nUNSUPPORTED", kPatience)) << rig.log_text();
    EXPECT_EQ(rig.log_text().find("STOCK/LVFR"), std::string::npos);
}

TEST_F(BridgeWithPanel, DefaultAircraftValuesReachThePanelAndItsKnobReachesTheAircraft)
{
    start("clock realtime 60\n");
    ASSERT_TRUE(panel_shows(shows_default_airbus)) << emu::render_panel(panel.state());
    EXPECT_TRUE(rig.log_has("\nMSFS ON.\nUNSUPPORTED\nSTOCK/LVFR", kPatience)) << rig.log_text();
    EXPECT_EQ(rig.window.model().picture_of(Control::AddonLED), Picture::Green);
    EXPECT_EQ(rig.desktop.asked, 0);

    ASSERT_EQ(panel.turn(emu::Knob::heading, 1), 0);
    const auto heading = [this] {
        return sim->inspect([](simdouble::SimConnectDouble& d, simdouble::Recorder&) {
            return d.world().sim.vars.numbers["AUTOPILOT HEADING LOCK DIR:3"];
        });
    };
    EXPECT_TRUE(test::eventually([&] { return heading() == 91.0; }, kPatience)) << heading();
}

// The scenario's simulator quits after 2 s and comes back half a second
// later: the panel is blanked at once and the worker connects again.
TEST_F(BridgeWithPanel, QuitBlanksThePanelAndTheWorkerReconnects)
{
    start("clock realtime 60\nat 2s quit\nat 2.5s restart\n");
    ASSERT_TRUE(panel_shows(shows_default_airbus)) << emu::render_panel(panel.state());
    EXPECT_FALSE(received_blanking(panel));

    EXPECT_TRUE(test::eventually([&] { return received_blanking(panel); }, kPatience));
    EXPECT_TRUE(rig.log_has("\nMSFS OFF.", kPatience)) << rig.log_text();
    EXPECT_TRUE(rig.log_has("\nMSFS OFF.\nMSFS ON.", kPatience)) << rig.log_text();
    EXPECT_TRUE(test::eventually([&] { return rig.flags.MSFSON == 1 && rig.flags.old_aircraft == kDefaultProfile; },
                                 kPatience));
    EXPECT_TRUE(panel_shows(shows_default_airbus)) << emu::render_panel(panel.state());
}

// The simulator dies without QUIT: the broken connection is noticed, the
// panel blanked as for a quit, and the worker connects again.
TEST_F(BridgeWithPanel, VanishedSimulatorIsHandledAsAQuit)
{
    start("clock realtime 60\nat 1s vanish\nat 1.5s restart\n");
    ASSERT_TRUE(rig.log_has("\nSTOCK/LVFR", kPatience)) << rig.log_text();

    EXPECT_TRUE(test::eventually([&] { return received_blanking(panel); }, kPatience));
    EXPECT_TRUE(rig.log_has("\nMSFS OFF.\nMSFS ON.", kPatience)) << rig.log_text();
    EXPECT_TRUE(test::eventually([&] { return rig.flags.MSFSON == 1; }, kPatience));
}

}  // namespace
}  // namespace skarveld
