#pragma once
// The simulator worker end to end on Linux with a virtual panel: the
// simulator double in-process on the wall clock, and the virtual panel on a
// pseudo-terminal reached through the product's serial layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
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

namespace skarveld::test {

using namespace std::chrono_literals;
using emu::PanelState;
using emu::VirtualPanel;

inline constexpr auto kPatience = 5s;
inline constexpr int kComPort = 3;

inline bool all_windows(const PanelState& state, bool enabled)
{
    return std::all_of(std::begin(state.windows), std::end(state.windows),
                       [enabled](const emu::Window& window) { return window.enabled == enabled; });
}

inline bool shows_default_airbus(const PanelState& state)
{
    return state.aircraft_mode == emu::AircraftMode::default_aircraft &&
           state.windows[emu::speed_window].value == 250 && state.windows[emu::heading_window].value == 90 &&
           state.windows[emu::altitude_window].value == 10000;
}

// The panel's commands as one string per command.
inline std::vector<std::string> received(const VirtualPanel& panel)
{
    std::vector<std::string> texts;
    for (const auto& record : panel.commands()) {
        texts.push_back(record.text);
    }
    return texts;
}

// Whether the blanking that a quit sends arrived, as one run of commands.
inline bool received_blanking(const VirtualPanel& panel)
{
    RecordingSink blanking;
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
        sim = std::make_unique<InProcessDouble>(scenario, real_clock());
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

    TempDir ports;
    VirtualPanel panel;
    std::unique_ptr<InProcessDouble> sim;
    BridgeRig rig{true};
};

}  // namespace skarveld::test
