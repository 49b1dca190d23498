// A burst of knob messages written to the panel's line at once: 1000 altitude
// knob messages with distinct values ("17,1000;17,1001;..."), as a flood of
// input would arrive. Every one must reach the simulator double as an
// altitude write, in the order sent; the program handles one message per
// pass, so the burst takes about a thousand passes. The burst runs with the
// worker waiting for work and then with its old 1 ms pace, each in a program
// of its own. Usage: knob_burst_bench [messages, default 1000].
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "bench_setup.h"
#include "latency_stats.h"
#include "record_follower.h"

namespace {

using namespace skarveld::bench;
using namespace std::chrono_literals;
using skarveld::PassPace;

constexpr long kFirstAltitude = 1000;
// The burst counts as over when no write came for this long.
constexpr auto kQuiet = 3s;

// "17,1000;17,1001;..."
std::string burst_text(long count)
{
    std::string burst;
    for (long i = 0; i < count; ++i) {
        burst += "17," + std::to_string(kFirstAltitude + i) + ";";
    }
    return burst;
}

struct Burst {
    std::size_t handled = 0;  // altitude writes seen
    long in_order = 0;        // of them, in the order sent from the first
    double first_ms = 0;      // the first write after the burst was written
    double last_ms = 0;       // the last one

    bool complete(long count) const { return handled == static_cast<std::size_t>(count) && in_order == count; }
};

std::optional<Burst> measure(PassPace pace, long count)
{
    BridgeProcess bridge({shipped_scenario("default_airbus.txt"), true, true, pace});
    skarveld::emu::VirtualPanel panel;
    if (!attach_panel(panel, bridge) || !start_bridge(bridge)) {
        return std::nullopt;
    }
    RecordFollower record(bridge.record_path());
    if (!record.running() || !wait_for_default_airbus(panel, 20s)) {
        give_up(std::string(pace_name(pace)) + ": the panel never showed the aircraft", bridge);
        return std::nullopt;
    }
    const std::string burst = burst_text(count);
    std::size_t from = record.size();
    const auto sent = std::chrono::steady_clock::now();
    if (panel.send(burst) != 0) {
        give_up(std::string(pace_name(pace)) + ": the panel could not queue the burst", bridge);
        return std::nullopt;
    }
    std::vector<long> values;
    SteadyTime first{};
    SteadyTime last{};
    for (long found = 0; (found = record.wait_for(from, is_altitude_write, kQuiet)) >= 0; from = found + 1) {
        const RecordLine line = record.line(static_cast<std::size_t>(found));
        values.push_back(written_value(line.text));
        if (values.size() == 1) {
            first = line.seen;
        }
        last = line.seen;
    }
    Burst result;
    result.handled = values.size();
    while (result.in_order < static_cast<long>(values.size()) && result.in_order < count &&
           values[result.in_order] == kFirstAltitude + result.in_order) {
        ++result.in_order;
    }
    if (!values.empty()) {
        result.first_ms = Micros(first - sent).count() / 1000;
        result.last_ms = Micros(last - sent).count() / 1000;
    }
    return result;
}

}  // namespace

int main(int argc, char** argv)
{
    const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1000;
    if (count < 1 || count > 5000) {
        std::fprintf(stderr, "usage: knob_burst_bench [messages, 1 to 5000]\n");
        return 2;
    }
    std::optional<Burst> results[std::size(kBothPaces)];
    for (std::size_t i = 0; i < std::size(kBothPaces); ++i) {
        results[i] = measure(kBothPaces[i], count);
    }
    std::printf("burst of %ld altitude knob messages written at once (%zu bytes)\n", count, burst_text(count).size());
    int status = 0;
    for (std::size_t i = 0; i < std::size(kBothPaces); ++i) {
        std::printf("  %s:\n", pace_name(kBothPaces[i]));
        const std::optional<Burst>& burst = results[i];
        if (!burst) {
            std::printf("    (did not run)\n");
            status = 1;
            continue;
        }
        const bool complete = burst->complete(count);
        std::printf("    handled: %zu writes, %ld in order from the first%s\n", burst->handled, burst->in_order,
                    complete ? " (all, in order)" : "  <-- MESSAGES LOST OR REORDERED");
        if (burst->handled > 0) {
            std::printf("    first write after %.2f ms, last after %.1f ms: %.0f messages per second\n",
                        burst->first_ms, burst->last_ms, static_cast<double>(burst->handled) / (burst->last_ms / 1000));
        }
        status = complete ? status : 1;
    }
    return status;
}
