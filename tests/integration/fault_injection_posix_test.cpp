// Faults injected by counting: the n-th operation of one kind fails, for
// n = 1, 2, ... until a run of the bridge no longer reaches that operation,
// and after each run the bridge must be back where a run without a fault
// ends: the panel showing exactly what it shows then, the simulator
// connected, and a knob turn reaching the aircraft. By default n walks 1 to
// 5 and then doubles, so that the suite stays short; SKARVELD_FAULT_WALK=full
// walks every n.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "base/fault_points.h"
#include "panel_rig.h"

namespace skarveld {
namespace {

using namespace test;

constexpr const char* kScenario = "clock realtime 60\n";
constexpr int kWalkedOneByOne = 5;

int next_n(int n)
{
    const char* walk = std::getenv("SKARVELD_FAULT_WALK");
    const bool full = walk != nullptr && std::string(walk) == "full";
    return full || n < kWalkedOneByOne ? n + 1 : n * 2;
}

double aircraft_heading(InProcessDouble& sim)
{
    return sim.inspect([](simdouble::SimConnectDouble& d, simdouble::Recorder&) {
        return d.world().sim.vars.numbers["AUTOPILOT HEADING LOCK DIR:3"];
    });
}

// The default Airbus up on the panel, then one heading step from the panel
// to the aircraft and back: the panel's state at the end, or nothing (with
// a failure recorded) when the run never got there.
std::optional<emu::PanelState> fly(PanelBridge& bridge, const std::string& what)
{
    if (!bridge.panel_shows(shows_default_airbus)) {
        ADD_FAILURE() << what << ": the aircraft never reached the panel\n" << emu::render_panel(bridge.panel.state());
        return std::nullopt;
    }
    if (bridge.panel.turn(emu::Knob::heading, 1) != 0 ||
        !eventually([&] { return aircraft_heading(*bridge.sim) == 91.0; }, kPatience)) {
        ADD_FAILURE() << what << ": the knob turn never reached the aircraft: " << aircraft_heading(*bridge.sim);
        return std::nullopt;
    }
    if (!bridge.panel_shows([](const emu::PanelState& s) { return s.windows[emu::heading_window].value == 91; })) {
        ADD_FAILURE() << what << ": the new heading never came back to the panel";
        return std::nullopt;
    }
    return bridge.panel.state();
}

emu::PanelState reference_state()
{
    PanelBridge bridge;
    bridge.start(kScenario);
    return fly(bridge, "without a fault").value_or(emu::PanelState{});
}

// After a faulted run: the panel comes to the state of a run without one.
void expect_sound(PanelBridge& bridge, const emu::PanelState& reference, const std::string& what)
{
    EXPECT_TRUE(bridge.panel_shows([&](const emu::PanelState& s) { return s == reference; }))
        << what << ": the panel shows\n"
        << emu::render_panel(bridge.panel.state()) << "instead of\n"
        << emu::render_panel(reference);
    EXPECT_EQ(bridge.rig.flags.MSFSON, 1) << what;
}

class PortFaults : public ::testing::TestWithParam<FaultPoint> {};

// A failed write loses a command; a failed read leaves the bytes for the
// next. Either way no window may keep a stale value and no knob step may be
// lost.
TEST_P(PortFaults, EveryFailingOperationIsRecoveredFrom)
{
    const emu::PanelState reference = reference_state();
    for (int n = 1;; n = next_n(n)) {
        const std::string what = "operation " + std::to_string(n);
        PanelBridge bridge;
        arm_fault(GetParam(), n);
        bridge.start(kScenario);
        const bool flown = fly(bridge, what).has_value();
        const bool injected = fault_injected(GetParam());
        arm_fault(GetParam(), 0);
        expect_sound(bridge, reference, what);
        if (!flown || !injected || ::testing::Test::HasFailure()) {
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Port, PortFaults, ::testing::Values(FaultPoint::port_write, FaultPoint::port_read),
                         [](const ::testing::TestParamInfo<FaultPoint>& point) {
                             return point.param == FaultPoint::port_write ? "Write" : "Read";
                         });

class SimCallFaults : public ::testing::TestWithParam<SimCallFault> {};

// A simulator call that fails as a broken connection fails it: whichever
// call it is, the bridge ends connected with the panel fully drawn.
TEST_P(SimCallFaults, EveryFailingCallIsRecoveredFrom)
{
    const emu::PanelState reference = reference_state();
    for (int n = 1;; n = next_n(n)) {
        const std::string what = std::string(GetParam().function) + " call " + std::to_string(n);
        PanelBridge bridge;
        bridge.fault = &GetParam();
        bridge.fault_at = n;
        bridge.start(kScenario);
        const bool flown = fly(bridge, what).has_value();
        expect_sound(bridge, reference, what);
        if (!flown || !GetParam().fired() || ::testing::Test::HasFailure()) {
            break;
        }
    }
}

std::string call_name(const ::testing::TestParamInfo<SimCallFault>& call)
{
    return std::string(call.param.function.substr(std::string_view("SimConnect_").size()));
}

INSTANTIATE_TEST_SUITE_P(Simulator, SimCallFaults, ::testing::ValuesIn(kSimCallFaults), call_name);
INSTANTIATE_TEST_SUITE_P(Registration, SimCallFaults, ::testing::ValuesIn(kRegistrationCallFaults), call_name);

}  // namespace
}  // namespace skarveld
