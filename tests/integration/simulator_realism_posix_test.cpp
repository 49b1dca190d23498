// The worker and the virtual panel against the double with the simulator's
// own habits: SimStart only when a flight starts, the bridge's own areas
// arriving as zeros without the module, messages in longer buffers, and a
// dispatch call that fails while the simulator lives on.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "panel_rig.h"
#include "sim/module_contract.h"

namespace skarveld {
namespace {

using namespace test;
using namespace std::chrono_literals;

constexpr auto kLongPatience = 20s;

// The default Airbus without the module: its altitude comes from the
// simulation variables, while the windows whose state only the module
// publishes stay dashed.
bool shows_default_airbus_without_module(const PanelState& s)
{
    return s.aircraft_mode == emu::AircraftMode::default_aircraft &&
           s.windows[emu::altitude_window].value == 10000 && s.windows[emu::speed_window].show == emu::Show::dashes &&
           s.windows[emu::heading_window].show == emu::Show::dashes;
}

// The bridge joins a flight already running, so it hears no SimStart; the
// simulator quits, comes back without the module, and only then starts a
// flight. That SimStart begins the new run: the old presence answer goes,
// and the missing module is noticed.
TEST_F(BridgeWithPanel, SimStartOnlyAtFlightStartStillStartsTheRunOver)
{
    start("clock realtime 60\nsimstart flight\n"
          "at 4s quit\nat 4.5s module absent\nat 4.5s restart\nat 7s restart\n");
    ASSERT_TRUE(panel_shows(shows_default_airbus)) << emu::render_panel(panel.state());
    EXPECT_TRUE(rig.log_has("\nMSFS OFF.\nMSFS ON.", kLongPatience)) << rig.log_text();
    EXPECT_TRUE(eventually([&] { return rig.desktop.asked == 1; }, kLongPatience)) << rig.log_text();
    EXPECT_EQ(rig.window.model().picture_of(Control::AddonLED), Picture::None);
    EXPECT_TRUE(rig.log_has("\nWASM NOTFOUND\nIGNORED WASM WARNING", kPatience)) << rig.log_text();
    EXPECT_TRUE(panel_shows(shows_default_airbus)) << emu::render_panel(panel.state());
}

// Without the module the bridge's own area 19 arrives as zeros on every
// frame: the refresh cycle runs on it, the aircraft stays the default one,
// and nothing in the zeros passes for the module's presence.
TEST_F(BridgeWithPanel, AreaZerosWithoutTheModuleLeaveTheModuleLampDark)
{
    start("clock realtime 60\nsimstart flight\nmodule absent\ncreated areas zero\nat 2s restart\n");
    ASSERT_TRUE(panel_shows(shows_default_airbus_without_module)) << emu::render_panel(panel.state());
    EXPECT_TRUE(eventually([&] { return rig.desktop.asked == 1; }, kLongPatience)) << rig.log_text();
    EXPECT_EQ(rig.window.model().picture_of(Control::AddonLED), Picture::None);

    // Ten more refresh cycles: the prompt stays answered, the lamp dark.
    const int pings = transmitted(345, ping_request_word);
    EXPECT_TRUE(eventually([&] { return transmitted(345, ping_request_word) >= pings + 10; }, kLongPatience));
    EXPECT_EQ(rig.desktop.asked, 1);
    EXPECT_EQ(rig.window.model().picture_of(Control::AddonLED), Picture::None);
    EXPECT_EQ(rig.log_text().find("FBW"), std::string::npos) << rig.log_text();
    EXPECT_TRUE(panel_shows(shows_default_airbus_without_module)) << emu::render_panel(panel.state());
}

// Every message comes in a buffer longer than itself: each is still read,
// so the aircraft reaches the panel and the panel reaches the aircraft.
TEST_F(BridgeWithPanel, MessagesInLongerBuffersAreRead)
{
    start("clock realtime 60\npad messages 64\n");
    ASSERT_TRUE(panel_shows(shows_default_airbus)) << emu::render_panel(panel.state());
    ASSERT_EQ(panel.turn(emu::Knob::heading, 1), 0);
    EXPECT_TRUE(panel_shows([](const PanelState& s) { return s.windows[emu::heading_window].value == 91; }))
        << emu::render_panel(panel.state());
}

// Whether the scenario's dispatch failures are used up and the bridge has
// dispatched `calls` times successfully since the last of them.
bool dispatching_again(InProcessDouble& sim, int calls)
{
    return sim.inspect([calls](simdouble::SimConnectDouble& d, simdouble::Recorder& recorder) {
        const simdouble::World& world = d.world();
        if (world.next_statement < world.timeline.size() || world.sim.dispatch_failures != 0) {
            return false;
        }
        int successes = 0;
        const auto& lines = recorder.lines();
        for (auto line = lines.rbegin(); line != lines.rend() && successes < calls; ++line) {
            if (std::string_view(*line).ends_with(" injected")) {
                return false;
            }
            successes += line->starts_with("SimConnect_CallDispatch ") &&
                                 line->find("-> 0x00000000") != std::string::npos
                             ? 1
                             : 0;
        }
        return successes >= calls;
    });
}

struct FailureCase {
    const char* id;
    const char* scenario;
    bool broken;
};

const FailureCase kFailureCases[] = {
    {"once", "clock realtime 60\nat 2s fail dispatch 1\n", false},
    {"four_in_a_row", "clock realtime 60\nat 2s fail dispatch 4\n", false},
    {"persistent", "clock realtime 60\nat 2s fail dispatch 30\n", true},
};

class FailingDispatch : public BridgeWithPanel, public ::testing::WithParamInterface<FailureCase> {};

// A failing dispatch while the simulator lives: a few leave the connection
// and the panel as they are; failures that persist break the connection as
// a quit does, and the bridge connects again and shows the aircraft.
TEST_P(FailingDispatch, BreaksTheConnectionOnlyWhenItPersists)
{
    const FailureCase& c = GetParam();
    start(c.scenario);
    ASSERT_TRUE(panel_shows(shows_default_airbus)) << emu::render_panel(panel.state());

    ASSERT_TRUE(eventually([&] { return dispatching_again(*sim, 20); }, kLongPatience));
    EXPECT_TRUE(eventually([&] { return rig.flags.MSFSON == 1; }, kPatience));
    EXPECT_EQ(rig.link.opens() > 1, c.broken);
    if (c.broken) {
        // The simulator still runs, so the next open may succeed at once:
        // then no "MSFS OFF." is logged, but the profile starts over.
        EXPECT_TRUE(eventually([&] { return received_blanking(panel); }, kPatience));
        const auto set_up_again = [&] {
            const std::string log = rig.log_text();
            return log.ends_with("\nSTOCK/LVFR") && log.find("\nSTOCK/LVFR") != log.rfind("\nSTOCK/LVFR");
        };
        EXPECT_TRUE(eventually(set_up_again, kPatience)) << rig.log_text();
    } else {
        EXPECT_FALSE(received_blanking(panel));
        EXPECT_EQ(rig.log_text(), "\nMSFS ON.\nUNSUPPORTED\nSTOCK/LVFR");
    }
    EXPECT_TRUE(panel_shows(shows_default_airbus)) << emu::render_panel(panel.state());
}

INSTANTIATE_TEST_SUITE_P(Cases, FailingDispatch, ::testing::ValuesIn(kFailureCases),
                         [](const ::testing::TestParamInfo<FailureCase>& failure) {
                             return std::string(failure.param.id);
                         });

}  // namespace
}  // namespace skarveld
