// A burst of knob messages written to the panel's line at once: 1000 altitude
// knob messages with distinct values ("17,1000;17,1001;..."), as a flood of
// input would arrive. Every one must reach the simulator double as an
// altitude write, in the order sent; the program handles one message per
// pass, so the burst takes about a thousand passes. Usage: knob_burst_bench
// [messages, default 1000].
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_setup.h"
#include "latency_stats.h"
#include "record_follower.h"

namespace {

using namespace skarveld::bench;
using namespace std::chrono_literals;

constexpr long kFirstAltitude = 1000;
// The burst counts as over when no write came for this long.
constexpr auto kQuiet = 3s;

bool is_altitude_write(std::string_view line)
{
    return is_call(line, "SimConnect_SetDataOnSimObject") && field(line, "define") == "57";
}

long value_of(std::string_view line)
{
    const std::string_view text = field(line, "value");
    long value = -1;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

int main(int argc, char** argv)
{
    const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1000;
    if (count < 1 || count > 5000) {
        std::fprintf(stderr, "usage: knob_burst_bench [messages, 1 to 5000]\n");
        return 2;
    }
    BridgeProcess bridge({shipped_scenario("default_airbus.txt"), true, true});
    skarveld::emu::VirtualPanel panel;
    if (!attach_panel(panel, bridge) || !start_bridge(bridge)) {
        return 1;
    }
    RecordFollower record(bridge.record_path());
    if (!record.running() || !wait_for_default_airbus(panel, 20s)) {
        return give_up("the panel never showed the aircraft", bridge);
    }
    std::string burst;
    for (long i = 0; i < count; ++i) {
        burst += "17," + std::to_string(kFirstAltitude + i) + ";";
    }
    std::size_t from = record.size();
    const auto sent = std::chrono::steady_clock::now();
    if (panel.send(burst) != 0) {
        return give_up("the panel could not queue the burst", bridge);
    }
    std::vector<long> values;
    SteadyTime first{};
    SteadyTime last{};
    for (long found = 0; (found = record.wait_for(from, is_altitude_write, kQuiet)) >= 0; from = found + 1) {
        const RecordLine line = record.line(static_cast<std::size_t>(found));
        values.push_back(value_of(line.text));
        if (values.size() == 1) {
            first = line.seen;
        }
        last = line.seen;
    }
    long in_order = 0;
    while (in_order < static_cast<long>(values.size()) && in_order < count && values[in_order] == kFirstAltitude + in_order) {
        ++in_order;
    }
    const double seconds = std::chrono::duration<double>(last - sent).count();
    std::printf("burst of %ld altitude knob messages written at once (%zu bytes)\n", count, burst.size());
    std::printf("  handled: %zu writes, %ld in order from the first%s\n", values.size(), in_order,
                values.size() == static_cast<std::size_t>(count) && in_order == count ? " (all, in order)"
                                                                                      : "  <-- MESSAGES LOST OR REORDERED");
    if (!values.empty()) {
        std::printf("  first write after %.2f ms, last after %.1f ms: %.0f messages per second\n",
                    Micros(first - sent).count() / 1000, seconds * 1000, static_cast<double>(values.size()) / seconds);
    }
    return values.size() == static_cast<std::size_t>(count) && in_order == count ? 0 : 1;
}
