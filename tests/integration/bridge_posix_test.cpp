// The simulator worker end to end on Linux: the simulator double in-process
// on the wall clock, and the virtual panel on a pseudo-terminal reached
// through the product's serial layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bridge_rig.h"
#include "hardware/panel_commands.h"
#include "hardware/serial_port.h"
#include "support/in_process_double.h"
#include "support/recording_sink.h"
#include "vellbox-emu/panel_render.h"
#include "vellbox-emu/virtual_panel.h"

namespace skarveld {
namespace {

using namespace std::chrono_literals;
using emu::PanelState;
using emu::VirtualPanel;

constexpr auto kPatience = 5s;
constexpr int kComPort = 3;

bool all_windows(const PanelState& state, bool enabled)
{
    return std::all_of(std::begin(state.windows), std::end(state.windows),
                       [enabled](const emu::Window& window) { return window.enabled == enabled; });
}

bool shows_default_airbus(const PanelState& state)
{
    return state.aircraft_mode == emu::AircraftMode::default_aircraft &&
           state.windows[emu::speed_window].value == 250 && state.windows[emu::heading_window].value == 90 &&
           state.windows[emu::altitude_window].value == 10000;
}

// The panel's commands as one string per command.
std::vector<std::string> received(const VirtualPanel& panel)
{
    std::vector<std::string> texts;
    for (const auto& record : panel.commands()) {
        texts.push_back(record.text);
    }
    return texts;
}

// Whether the blanking that a quit sends arrived, as one run of commands.
bool received_blanking(const VirtualPanel& panel)
{
    test::RecordingSink blanking;
    sendSimulatorQuitSequence(blanking);
    const std::vector<std::string> texts = received(panel);
    return std::search(texts.begin(), texts.end(), blanking.commands.begin(), blanking.commands.end()) != texts.end();
}

// The rig with a virtual panel on COM3 of a private port folder, the double
// running `scenario`, and the worker started.
class BridgeWithPanel : public ::testing::Test {
protected:
    void start(const char* scenario)
    {
        setenv("SKARVELD_PORT_DIR", ports.str().c_str(), 1);
        ASSERT_EQ(panel.start((ports.path() / ("com" + std::to_string(kComPort))).string()), 0);
        const PortHandle handle = OpenPort(kComPort);
        ASSERT_FALSE(handle.is_none());
        ASSERT_NE(SetPortBoudRate(handle, 9600), 0);
        rig.port.replace(handle);
        sim = std::make_unique<test::InProcessDouble>(scenario, real_clock());
        ASSERT_TRUE(rig.link.attach(sim->api()));
        rig.start();
    }
    void TearDown() override
    {
        rig.stop();
        rig.port.closeSerial();
        panel.stop();
        unsetenv("SKARVELD_PORT_DIR");
    }
    bool panel_shows(const std::function<bool(const PanelState&)>& condition)
    {
        return panel.wait_for([&](const PanelState& state, const emu::CommandLog&) { return condition(state); },
                              kPatience);
    }

    test::TempDir ports;
    VirtualPanel panel;
    std::unique_ptr<test::InProcessDouble> sim;
    test::BridgeRig rig{true};
};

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
