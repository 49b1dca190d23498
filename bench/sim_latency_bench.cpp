// Latency from a value change in the simulator double to the panel command
// that shows it, with no panel input (so outside the encoder's hold-back).
// The in-process double changes the autopilot heading at fixed frames; the
// frame's start is known exactly, and the virtual panel stamps "H<heading>,"
// as it reads it. The figure includes the wait for the worker's next
// dispatch (its passes come about every millisecond). Usage:
// sim_latency_bench [changes, default 200].
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "bench_setup.h"
#include "in_process_bridge.h"
#include "latency_stats.h"

namespace {

using namespace skarveld::bench;
using namespace std::chrono_literals;

constexpr int kFramesPerSecond = 30;
constexpr int kFirstChangeFrame = 8 * kFramesPerSecond;  // well after the set-up
constexpr int kFramesBetweenChanges = 3;

struct Arrival {
    std::string command;
    SteadyTime seen;
};

int heading_of_change(int k)
{
    return 1 + (k * 7) % 359;
}

std::uint64_t frame_of_change(int k)
{
    return static_cast<std::uint64_t>(kFirstChangeFrame + k * kFramesBetweenChanges);
}

// The default Airbus with a heading change every few frames.
std::string scenario_text(int changes)
{
    std::string text = "clock realtime " + std::to_string(kFramesPerSecond) + "\n";
    for (int k = 0; k < changes; ++k) {
        text += "at " + std::to_string(frame_of_change(k)) + " simvar \"AUTOPILOT HEADING LOCK DIR:3\" " +
                std::to_string(heading_of_change(k)) + "\n";
    }
    return text;
}

}  // namespace

int main(int argc, char** argv)
{
    const long changes = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 200;
    if (changes < 1 || changes > 10000) {
        std::fprintf(stderr, "usage: sim_latency_bench [changes, 1 to 10000]\n");
        return 2;
    }
    InProcessBridge bridge;
    skarveld::emu::VirtualPanel panel;
    std::mutex arrivals_mutex;
    std::vector<Arrival> arrivals;
    panel.set_observer([&](const skarveld::emu::PanelEvent& event) {
        const auto now = std::chrono::steady_clock::now();
        std::lock_guard lock(arrivals_mutex);
        for (const auto& record : event.received) {
            arrivals.push_back({record.text, now});
        }
    });
    if (panel.start(bridge.port_link()) != 0 || !bridge.start(scenario_text(static_cast<int>(changes)))) {
        std::fprintf(stderr, "cannot start the panel or the worker\n");
        return 1;
    }
    const std::string last = "H" + std::to_string(heading_of_change(static_cast<int>(changes) - 1)) + ",";
    const auto run = std::chrono::milliseconds(frame_of_change(static_cast<int>(changes)) * 1000 / kFramesPerSecond);
    if (!panel.wait_for(
            [&last](const skarveld::emu::PanelState&, const skarveld::emu::CommandLog& log) {
                return std::any_of(log.rbegin(), log.rend(), [&last](const auto& r) { return r.text == last; });
            },
            run + 5s)) {
        std::fprintf(stderr, "the last heading never reached the panel\n");
        return 1;
    }
    std::vector<double> latencies;
    std::size_t next = 0;
    std::lock_guard lock(arrivals_mutex);
    for (int k = 0; k < changes; ++k) {
        const std::string wanted = "H" + std::to_string(heading_of_change(k)) + ",";
        while (next < arrivals.size() && arrivals[next].command != wanted) {
            ++next;
        }
        if (next == arrivals.size()) {
            std::fprintf(stderr, "the panel never received %s\n", wanted.c_str());
            return 1;
        }
        latencies.push_back(Micros(arrivals[next].seen - bridge.frame_start(frame_of_change(k), kFramesPerSecond)).count());
    }
    std::printf("value change in the simulator double -> command at the panel, default Airbus, heading,"
                " no panel input, %d frames per second\n",
                kFramesPerSecond);
    std::printf("  from the start of the frame that changed it: %s\n", describe(summarize(latencies)).c_str());
    return 0;
}
