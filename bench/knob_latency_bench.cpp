// Latency from a heading knob message written to the panel's line to what the
// simulator worker does with it: the module event it transmits first
// ("showh") and the heading write. The worker runs with the default Airbus
// in the in-process double (so each call is stamped as it is made) and the
// virtual panel on a pty; the turns come one at a time, each after the
// previous one was written and a random pause of up to 3 ms, so that they
// fall anywhere in the worker's pass. The same turns run with the worker
// waiting for work and then with its old 1 ms pace, one bridge after the
// other. Usage: knob_latency_bench [turns per pace, default 300].
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "bench_setup.h"
#include "in_process_bridge.h"
#include "latency_stats.h"

namespace {

using namespace skarveld::bench;
using namespace std::chrono_literals;
using skarveld::PassPace;

constexpr auto kPatience = 5s;
constexpr const char* kScenario = "clock realtime 30\n";

// Waiting for work should bring the first event's p99 below this.
constexpr double kEventTargetUs = 500;

struct KnobLatencies {
    LatencySummary to_event;
    LatencySummary to_write;
};

std::optional<KnobLatencies> measure(PassPace pace, long turns)
{
    const std::uint32_t heading_write = definition_of("AUTOPILOT HEADING LOCK DIR:3");
    const std::uint32_t showh = event_of("Halcyonwerk-lvar_access.showh");
    InProcessBridge bridge(pace);
    skarveld::emu::VirtualPanel panel;
    if (panel.start(bridge.port_link()) != 0 || !bridge.start(kScenario)) {
        std::fprintf(stderr, "%s: cannot start the panel or the worker\n", pace_name(pace));
        return std::nullopt;
    }
    if (!wait_for_default_airbus(panel, 20s)) {
        std::fprintf(stderr, "%s: the panel never showed the aircraft\n", pace_name(pace));
        return std::nullopt;
    }
    std::mt19937 random(20241117);
    std::uniform_int_distribution<int> pause_us(0, 3000);
    std::vector<double> to_event;
    std::vector<double> to_write;
    for (long i = 0; i < turns; ++i) {
        // 1 to 359, never the previous value.
        const int heading = static_cast<int>(1 + (i * 7) % 359);
        const std::size_t from = bridge.actions();
        const auto sent = std::chrono::steady_clock::now();
        if (panel.send("3," + std::to_string(heading) + ";") != 0) {
            std::fprintf(stderr, "%s: the panel could not send\n", pace_name(pace));
            return std::nullopt;
        }
        const long event =
            bridge.wait_for_action(from, [showh](const SimAction& a) { return !a.write && a.id == showh; }, kPatience);
        const long write = bridge.wait_for_action(
            from, [&](const SimAction& a) { return a.write && a.id == heading_write && a.value == heading; },
            kPatience);
        if (event < 0 || write < 0) {
            std::fprintf(stderr, "%s: turn %ld (heading %d) never reached the simulator\n", pace_name(pace), i,
                         heading);
            return std::nullopt;
        }
        to_event.push_back(Micros(bridge.action(event).at - sent).count());
        to_write.push_back(Micros(bridge.action(write).at - sent).count());
        std::this_thread::sleep_for(std::chrono::microseconds(pause_us(random)));
    }
    return KnobLatencies{summarize(to_event), summarize(to_write)};
}

}  // namespace

int main(int argc, char** argv)
{
    const long turns = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 300;
    if (turns < 1 || turns > 100000) {
        std::fprintf(stderr, "usage: knob_latency_bench [turns per pace, 1 to 100000]\n");
        return 2;
    }
    std::optional<KnobLatencies> results[std::size(kBothPaces)];
    for (std::size_t i = 0; i < std::size(kBothPaces); ++i) {
        results[i] = measure(kBothPaces[i], turns);
    }
    std::printf("knob message written to the pty -> simulator call, default Airbus, heading knob with values\n");
    int status = 0;
    for (std::size_t i = 0; i < std::size(kBothPaces); ++i) {
        std::printf("  %s:\n", pace_name(kBothPaces[i]));
        if (!results[i]) {
            std::printf("    (did not run)\n");
            status = 1;
            continue;
        }
        std::printf("    to the first event (showh):   %s\n", describe(results[i]->to_event).c_str());
        std::printf("    to the heading write:         %s\n", describe(results[i]->to_write).c_str());
    }
    if (results[0]) {
        std::printf("  target, waiting for work: first event p99 under %.1f ms: %s\n", kEventTargetUs / 1000,
                    results[0]->to_event.p99_us < kEventTargetUs ? "met" : "NOT MET");
    }
    return status;
}
