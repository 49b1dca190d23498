// Soak: the real program, the default Airbus and the virtual panel through
// many disruptions. First the simulator cycles, timed in the double's
// scenario: it quits (or, one cycle in three, dies without QUIT) and starts
// again, sometimes in the middle of a fast knob spin. Then the panel cycles:
// the panel is unplugged while idle, during a flood of knob messages, during
// a fast spin, or (unplugged, replugged, and unplugged again) while the
// program's discovery probes it, and plugged in again after a short or a
// long time. After each cycle the panel must show the whole display again,
// as sent after the disruption, and every knob message sent while both the
// panel and the simulator were there must reach the simulator. Prints the
// time to recovery per kind of cycle; exits non-zero when a cycle did not
// recover within its bound or a message was lost.
// Usage: soak_bench [panel cycles, default 100] [simulator cycles, default 50] [seed]
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

#include "bench_setup.h"
#include "display_replay.h"
#include "knob_ledger.h"
#include "process_cpu.h"
#include "soak_cycles.h"
#include "soak_plan.h"
#include "soak_report.h"

namespace {

using namespace skarveld::bench;

std::string read_text(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The scenario file: the shipped default Airbus with the simulator cycles.
std::string write_scenario(const ScratchFolder& scratch, const SoakPlan& plan)
{
    const std::string folder = scratch.folder("scenario");
    const std::string base = read_text(shipped_scenario("default_airbus.txt"));
    if (folder.empty() || base.empty()) {
        return {};
    }
    const std::string path = folder + "/soak.txt";
    std::ofstream out(path, std::ios::binary);
    out << scenario_text(base, plan.sim);
    return out ? path : std::string();
}

// The argument `index` as a whole number from 0 to `most`, or `fallback` when absent.
bool read_number(int argc, char** argv, int index, unsigned long most, unsigned long fallback, unsigned long& number)
{
    if (argc <= index) {
        number = fallback;
        return true;
    }
    const std::string_view text = argv[index];
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() && number <= most;
}

bool read_arguments(int argc, char** argv, unsigned long& panel_cycles, unsigned long& sim_cycles,
                    unsigned long& seed)
{
    return argc <= 4 && read_number(argc, argv, 1, 1000, 100, panel_cycles) &&
           read_number(argc, argv, 2, 500, 50, sim_cycles) &&
           read_number(argc, argv, 3, UINT32_MAX, std::random_device{}(), seed);
}

int run(const SoakPlan& plan, std::uint32_t seed)
{
    ScratchFolder scratch;
    const std::string scenario = write_scenario(scratch, plan);
    if (scenario.empty()) {
        std::fprintf(stderr, "cannot write the scenario\n");
        return 1;
    }
    BridgeProcess bridge({scenario, true, true});
    DisplayReplay replay;
    skarveld::emu::VirtualPanel panel;
    panel.set_observer(replay.observer());
    if (!attach_panel(panel, bridge) || !start_bridge(bridge)) {
        return 1;
    }
    RecordFollower record(bridge.record_path());
    KnobLedger ledger(record);
    SoakRig rig{panel, replay, ledger, record, bridge};
    const auto began = std::chrono::steady_clock::now();
    const ProcessCpu cpu_before = read_process_cpu(bridge.pid());
    SoakResults results;
    run_cycles(rig, plan, results);
    const double minutes = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count() / 60;
    const double cpu = static_cast<double>(cpu_between(cpu_before, read_process_cpu(bridge.pid())).total()) / 1e9;
    const KnobTally tally = ledger.tally();
    const int exit_status = bridge.stop();
    return report(plan, seed, minutes, results, tally, ProgramEnd{bridge.output(), exit_status, cpu});
}

}  // namespace

int main(int argc, char** argv)
{
    unsigned long panel_cycles = 0;
    unsigned long sim_cycles = 0;
    unsigned long seed = 0;
    if (!read_arguments(argc, argv, panel_cycles, sim_cycles, seed)) {
        std::fprintf(stderr, "usage: soak_bench [panel cycles, 0 to 1000] [simulator cycles, 0 to 500] [seed]\n");
        return 2;
    }
    const SoakPlan plan = make_plan(static_cast<long>(panel_cycles), static_cast<long>(sim_cycles),
                                    static_cast<std::uint32_t>(seed));
    if (planned_messages(plan) > KnobLedger::kLastValue - KnobLedger::kFirstValue + 1) {
        std::fprintf(stderr, "too many cycles: the knob messages would run out of values\n");
        return 2;
    }
    return run(plan, static_cast<std::uint32_t>(seed));
}
