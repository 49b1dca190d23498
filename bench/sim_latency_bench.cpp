// Latency from a value change in the simulator double to the panel command
// that shows it, with no panel input (so outside the encoder's hold-back).
// The in-process double changes the autopilot heading at fixed frames; the
// frame's start is known exactly; the worker's port stamps "H<heading>," as
// the worker writes it (the program's part) and the virtual panel as it reads
// it (after the pty's crossing). The double signals the worker's message event as the frame
// begins, so the frame's start is the change's delivery. The same changes run
// with the worker waiting for work and then with its old 1 ms pace (where the
// figure includes the wait for the next dispatch), one bridge after the
// other. Usage: sim_latency_bench [changes per pace, default 200].
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "bench_setup.h"
#include "in_process_bridge.h"
#include "latency_stats.h"

namespace {

using namespace skarveld::bench;
using namespace std::chrono_literals;
using skarveld::PassPace;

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

// Waiting for work should bring the p99 from delivery below this.
constexpr double kTargetUs = 1000;

// From each change's frame start: to the port write, and to the panel.
struct Latencies {
    LatencySummary written;
    LatencySummary arrived;
};

// The time (read by `when`) of each change's command among `stamps`, each
// found after the one before.
template <class Stamp, class When>
std::optional<std::vector<SteadyTime>> change_times(const std::vector<Stamp>& stamps, int changes, When when)
{
    std::vector<SteadyTime> times;
    std::size_t next = 0;
    for (int k = 0; k < changes; ++k) {
        const std::string wanted = "H" + std::to_string(heading_of_change(k)) + ",";
        while (next < stamps.size() && stamps[next].command != wanted) {
            ++next;
        }
        if (next == stamps.size()) {
            std::fprintf(stderr, "the panel never received %s\n", wanted.c_str());
            return std::nullopt;
        }
        times.push_back(when(stamps[next]));
    }
    return times;
}

std::optional<Latencies> measure(PassPace pace, int changes)
{
    // The arrivals outlive the panel, whose reader adds to them.
    std::mutex arrivals_mutex;
    std::condition_variable arrived;
    std::vector<Arrival> arrivals;
    InProcessBridge bridge(pace);
    skarveld::emu::VirtualPanel panel;
    panel.set_observer([&](const skarveld::emu::PanelEvent& event) {
        const auto now = std::chrono::steady_clock::now();
        std::lock_guard lock(arrivals_mutex);
        for (const auto& record : event.received) {
            arrivals.push_back({record.text, now});
        }
        arrived.notify_all();
    });
    if (panel.start(bridge.port_link()) != 0 || !bridge.start(scenario_text(changes))) {
        std::fprintf(stderr, "%s: cannot start the panel or the worker\n", pace_name(pace));
        return std::nullopt;
    }
    const std::string last = "H" + std::to_string(heading_of_change(changes - 1)) + ",";
    const auto run = std::chrono::milliseconds(frame_of_change(changes) * 1000 / kFramesPerSecond);
    // Waited for among the arrivals, not in the panel's log: the panel
    // reports a command to its observer after it logged it.
    std::unique_lock lock(arrivals_mutex);
    if (!arrived.wait_for(lock, run + 5s, [&] {
            return std::any_of(arrivals.rbegin(), arrivals.rend(), [&last](const Arrival& a) { return a.command == last; });
        })) {
        std::fprintf(stderr, "%s: the last heading never reached the panel\n", pace_name(pace));
        return std::nullopt;
    }
    const auto written = change_times(bridge.panel_writes(), changes, [](const PanelWrite& w) { return w.at; });
    const auto seen = change_times(arrivals, changes, [](const Arrival& a) { return a.seen; });
    if (!written || !seen) {
        return std::nullopt;
    }
    std::vector<double> to_port;
    std::vector<double> to_panel;
    for (int k = 0; k < changes; ++k) {
        const SteadyTime start = bridge.frame_start(frame_of_change(k), kFramesPerSecond);
        to_port.push_back(Micros((*written)[k] - start).count());
        to_panel.push_back(Micros((*seen)[k] - start).count());
    }
    return Latencies{summarize(to_port), summarize(to_panel)};
}

}  // namespace

int main(int argc, char** argv)
{
    const long changes = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 200;
    if (changes < 1 || changes > 10000) {
        std::fprintf(stderr, "usage: sim_latency_bench [changes per pace, 1 to 10000]\n");
        return 2;
    }
    std::optional<Latencies> results[std::size(kBothPaces)];
    for (std::size_t i = 0; i < std::size(kBothPaces); ++i) {
        results[i] = measure(kBothPaces[i], static_cast<int>(changes));
    }
    std::printf("value change in the simulator double -> command at the panel, default Airbus, heading,"
                " no panel input, %d frames per second\n",
                kFramesPerSecond);
    std::printf("  from the start of the frame that changed it (its delivery):\n");
    int status = 0;
    for (std::size_t i = 0; i < std::size(kBothPaces); ++i) {
        std::printf("  %s:\n", pace_name(kBothPaces[i]));
        if (!results[i]) {
            std::printf("    (did not run)\n");
            status = 1;
            continue;
        }
        std::printf("    to the port write:      %s\n", describe(results[i]->written).c_str());
        std::printf("    to the panel's read:    %s\n", describe(results[i]->arrived).c_str());
    }
    if (results[0]) {
        std::printf("  target, waiting for work: p99 to the port write under %.1f ms: %s\n", kTargetUs / 1000,
                    results[0]->written.p99_us < kTargetUs ? "met" : "NOT MET");
    }
    return status;
}
