#pragma once
// The simulator worker end to end on Linux with a virtual panel: the
// simulator double in-process on the wall clock, and the virtual panel on a
// pseudo-terminal reached through the product's serial layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bridge_rig.h"
#include "hardware/panel_commands.h"
#include "hardware/serial_port.h"
#include "support/env_guard.h"
#include "support/faulty_sim_api.h"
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
struct PanelBridge {
    PanelBridge() = default;
    ~PanelBridge() { finish(); }
    PanelBridge(const PanelBridge&) = delete;
    PanelBridge& operator=(const PanelBridge&) = delete;

    void start(const char* scenario)
    {
        port_dir.emplace("SKARVELD_PORT_DIR", ports.str());
        ASSERT_EQ(panel.start((ports.path() / ("com" + std::to_string(kComPort))).string()), 0);
        const PortHandle handle = OpenPort(kComPort);
        ASSERT_FALSE(handle.is_none());
        ASSERT_NE(SetPortBoudRate(handle, 9600), 0);
        rig.port.replace(handle);
        sim = std::make_unique<InProcessDouble>(scenario, real_clock());
        SimConnectApi api = sim->api();
        if (fault) {
            fault->install(api, fault_at);
        }
        ASSERT_TRUE(rig.link.attach(api));
        rig.start();
    }
    void finish()
    {
        rig.stop();
        rig.port.closeSerial();
        panel.stop();
        port_dir.reset();
    }
    bool panel_shows(const std::function<bool(const PanelState&)>& condition)
    {
        return panel.wait_for([&](const PanelState& state, const emu::CommandLog&) { return condition(state); },
                              kPatience);
    }
    // Whether the host sends the panel `command` ("A10100,"), waiting for it.
    bool host_sent(const std::string& command)
    {
        return panel.wait_for(
            [&](const PanelState&, const emu::CommandLog& log) {
                return std::any_of(log.begin(), log.end(),
                                   [&](const emu::CommandRecord& record) { return record.text == command; });
            },
            kPatience);
    }
    // Transmissions of `event` with `data` the double recorded, from its
    // record's line `from` on.
    int transmitted(int event, int data, std::size_t from = 0)
    {
        const std::string call = "event=" + std::to_string(event) + " data=" + std::to_string(data) + " ";
        return sim->inspect([&call, from](simdouble::SimConnectDouble&, simdouble::Recorder& recorder) {
            const std::vector<std::string>& lines = recorder.lines();
            int count = 0;
            for (std::size_t i = from; i < lines.size(); ++i) {
                const std::string_view line = lines[i];
                count += line.starts_with("SimConnect_TransmitClientEvent") &&
                                 line.find(call) != std::string_view::npos
                             ? 1
                             : 0;
            }
            return count;
        });
    }
    // How many lines the double's record holds.
    std::size_t recorded()
    {
        return sim->inspect([](simdouble::SimConnectDouble&, simdouble::Recorder& recorder) {
            return recorder.lines().size();
        });
    }
    // What the double's module publishes in `area` now; not a number when
    // it publishes nothing there.
    double published(const std::string& area)
    {
        return sim->inspect([&area](simdouble::SimConnectDouble& sim_double, simdouble::Recorder&) {
            const auto& values = sim_double.world().sim.module.values;
            const auto found = values.find(area);
            return found == values.end() ? std::numeric_limits<double>::quiet_NaN() : found->second;
        });
    }

    TempDir ports;
    std::optional<EnvGuard> port_dir;
    VirtualPanel panel;
    std::unique_ptr<InProcessDouble> sim;
    BridgeRig rig{true};
    // When set before start(), the `fault_at`-th call of this function fails.
    const SimCallFault* fault = nullptr;
    int fault_at = 0;
};

class BridgeWithPanel : public ::testing::Test, protected PanelBridge {
protected:
    void TearDown() override { finish(); }
};

// A FlyByWire aircraft: the bridge's saved Community folder decides which
// variant of the profile serves the A32NX.
class FlybywireBridge : public BridgeWithPanel {
protected:
    // The Community folder holds the A32NX's build information with
    // `release` as its release line ("stable" in it selects the older
    // variant), or, when `release` is null, no build information at all.
    void community(const char* release)
    {
        if (release != nullptr) {
            folder.write("flybywire-aircraft-a320-neo/a32nx_build_info.json",
                         std::string("{\n    \"pretty_release_name\": \"") + release + "\",\n");
        }
        rig.WASM_folder.set(folder.str());
    }

    TempDir folder;
};

}  // namespace skarveld::test
