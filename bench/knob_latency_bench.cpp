// Latency from a heading knob message written to the panel's line to what the
// simulator worker does with it: the module event it transmits first
// ("showh") and the heading write. The worker runs with the default Airbus
// in the in-process double (so each call is stamped as it is made) and the
// virtual panel on a pty; the turns come one at a time, each after the
// previous one was written and a random pause of up to 3 ms, so that they
// fall anywhere in the worker's 1 ms pass. Usage: knob_latency_bench [turns,
// default 300].
#include <chrono>
#include <cstdio>
#include <cstdlib>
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

constexpr auto kPatience = 5s;
constexpr const char* kScenario = "clock realtime 30\n";

}  // namespace

int main(int argc, char** argv)
{
    const long turns = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 300;
    if (turns < 1 || turns > 100000) {
        std::fprintf(stderr, "usage: knob_latency_bench [turns, 1 to 100000]\n");
        return 2;
    }
    const std::uint32_t heading_write = definition_of("AUTOPILOT HEADING LOCK DIR:3");
    const std::uint32_t showh = event_of("Halcyonwerk-lvar_access.showh");
    InProcessBridge bridge;
    skarveld::emu::VirtualPanel panel;
    if (panel.start(bridge.port_link()) != 0 || !bridge.start(kScenario)) {
        std::fprintf(stderr, "cannot start the panel or the worker\n");
        return 1;
    }
    if (!wait_for_default_airbus(panel, 20s)) {
        std::fprintf(stderr, "the panel never showed the aircraft\n");
        return 1;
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
            std::fprintf(stderr, "the panel could not send\n");
            return 1;
        }
        const long event =
            bridge.wait_for_action(from, [showh](const SimAction& a) { return !a.write && a.id == showh; }, kPatience);
        const long write = bridge.wait_for_action(
            from, [&](const SimAction& a) { return a.write && a.id == heading_write && a.value == heading; },
            kPatience);
        if (event < 0 || write < 0) {
            std::fprintf(stderr, "turn %ld (heading %d) never reached the simulator\n", i, heading);
            return 1;
        }
        to_event.push_back(Micros(bridge.action(event).at - sent).count());
        to_write.push_back(Micros(bridge.action(write).at - sent).count());
        std::this_thread::sleep_for(std::chrono::microseconds(pause_us(random)));
    }
    std::printf("knob message written to the pty -> simulator call, default Airbus, heading knob with values\n");
    std::printf("  to the first event (showh):   %s\n", describe(summarize(to_event)).c_str());
    std::printf("  to the heading write:         %s\n", describe(summarize(to_write)).c_str());
    return 0;
}
