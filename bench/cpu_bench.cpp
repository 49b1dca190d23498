// CPU the running program uses per second, in the situations it spends its
// life in: no simulator and no panel, no simulator with the panel, connected
// with the panel idle (and the two other combinations for comparison), each
// with the simulator worker waiting for work and then with its old 1 ms pace
// (the benchmarks' build of the program at that pace), for the same time. The double runs inside the
// program's process, as SimConnect.dll does in the simulator's client, so
// the connected figures include the double's work done in the program's calls
// (without its call record); the double's own frame-signal thread is counted
// apart.
// Each thread's figure comes with how often it waited (slept or blocked) per
// second: a loop paced by a pause costs one wake-up per pass, and the
// calibration at the end shows what a wake-up alone costs on this machine.
// A table at the end sets the two paces side by side. Usage: cpu_bench
// [seconds per case and pace, default 10].
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "bench_setup.h"
#include "process_cpu.h"

namespace {

using namespace skarveld::bench;
using namespace std::chrono_literals;
using skarveld::PassPace;

// The goal of waiting for work in the cases that have one: at most
// `fraction` of the 1 ms pace's CPU, and below `percent` of one core when
// that is given.
struct Target {
    double fraction = 0;
    double percent = 0;
};

struct Case {
    const char* id;
    const char* what;
    const char* scenario;
    bool library;
    bool panel;
    Target target;
};

constexpr Case kCases[] = {
    {"no-library", "no SimConnect library, no panel", "no_simulator.txt", false, false, {}},
    {"no-sim", "no simulator, no panel", "no_simulator.txt", true, false, {}},
    {"no-sim-panel", "no simulator, panel attached", "no_simulator.txt", true, true, {0.1, 0}},
    {"sim-no-panel", "simulator connected, no panel", "default_airbus.txt", true, false, {}},
    {"sim-panel-idle", "simulator connected, panel attached and idle", "default_airbus.txt", true, true, {0.2, 0.5}},
};

// Start-up (the first panel discovery, the connection) is left out.
constexpr auto kSettle = 3s;

void print_thread(const char* label, const ThreadCpu& thread, double seconds)
{
    const double ms = static_cast<double>(thread.nanoseconds) / 1e6 / seconds;
    const double waits = static_cast<double>(thread.waits) / seconds;
    std::printf("    %-28s %7.2f ms per s, %6.0f waits per s", label, ms, waits);
    if (waits >= 1) {
        std::printf(" (%.1f us of CPU per wait)", ms * 1000 / waits);
    }
    std::printf("\n");
}

// The thread the double's library starts to signal frames stands in for the
// simulator, which raises the event from its own side of the connection; it
// is shown, and counted apart from the program's own threads.
constexpr std::string_view kDoubleThread = "simdouble frame";

// CPU in ms per second: the program's own threads, and the whole process.
struct Usage {
    double program = 0;
    double process = 0;
};

Usage print_usage(const Case& c, PassPace pace, pid_t pid, const ProcessCpu& used, double seconds)
{
    Usage usage;
    for (const auto& [tid, thread] : used.threads) {
        const double ms = static_cast<double>(thread.nanoseconds) / 1e6 / seconds;
        usage.process += ms;
        usage.program += thread.name == kDoubleThread ? 0 : ms;
    }
    std::printf("%-15s %7.2f ms CPU per s (%5.2f %% of one core; %.2f ms with the double's thread)   %s, %s\n", c.id,
                usage.program, usage.program / 10.0, usage.process, c.what, pace_name(pace));
    for (const auto& [tid, thread] : used.threads) {
        const std::string label =
            "thread " + std::to_string(tid) + " (" + (tid == pid ? std::string("window") : thread.name) + ")";
        print_thread(label.c_str(), thread, seconds);
    }
    return usage;
}

// What waking up costs here: a thread that only sleeps `pause` in a loop,
// measured the same way.
void calibrate(std::chrono::milliseconds pause, std::chrono::seconds measure)
{
    std::atomic<pid_t> tid{0};
    std::atomic<bool> stop{false};
    std::thread sleeper([&] {
        tid = gettid();
        while (!stop) {
            std::this_thread::sleep_for(pause);
        }
    });
    while (tid == 0) {
        std::this_thread::yield();
    }
    const ProcessCpu before = read_process_cpu(getpid());
    const auto started = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(measure);
    const ProcessCpu after = read_process_cpu(getpid());
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    stop = true;
    sleeper.join();
    const std::string label = "sleep " + std::to_string(pause.count()) + " ms in a loop";
    print_thread(label.c_str(), cpu_between(before, after).threads[tid], elapsed.count());
}

// The CPU used, or nothing when the case could not run.
std::optional<Usage> run(const Case& c, PassPace pace, std::chrono::seconds measure)
{
    BridgeProcess bridge({shipped_scenario(c.scenario), c.library, false, pace});
    skarveld::emu::VirtualPanel panel;
    if (c.panel && !attach_panel(panel, bridge)) {
        return std::nullopt;
    }
    if (!start_bridge(bridge)) {
        return std::nullopt;
    }
    std::this_thread::sleep_for(kSettle);
    if (c.panel && c.library && std::string(c.scenario) == "default_airbus.txt" &&
        !wait_for_default_airbus(panel, 20s)) {
        give_up(std::string(c.id) + ": the panel never showed the aircraft", bridge);
        return std::nullopt;
    }
    const ProcessCpu before = read_process_cpu(bridge.pid());
    const auto started = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(measure);
    const ProcessCpu after = read_process_cpu(bridge.pid());
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    if (before.threads.empty() || after.threads.empty()) {
        give_up(std::string(c.id) + ": the program ended early", bridge);
        return std::nullopt;
    }
    return print_usage(c, pace, bridge.pid(), cpu_between(before, after), elapsed.count());
}

std::string figure(const std::optional<Usage>& usage)
{
    char text[40] = "(did not run)";
    if (usage) {
        std::snprintf(text, sizeof text, "%6.2f ms (%4.2f %%)", usage->program, usage->program / 10.0);
    }
    return text;
}

// Whether waiting for work meets the case's target; empty without one.
std::string verdict(const Target& target, double on_work, double fixed)
{
    if (target.fraction <= 0) {
        return {};
    }
    char text[80];
    int length = std::snprintf(text, sizeof text, "at most 1/%.0f", 1 / target.fraction);
    if (target.percent > 0) {
        length += std::snprintf(text + length, sizeof text - length, ", under %.1f %%", target.percent);
    }
    const bool met = on_work <= target.fraction * fixed && (target.percent <= 0 || on_work / 10.0 < target.percent);
    std::snprintf(text + length, sizeof text - length, ": %s", met ? "met" : "NOT MET");
    return text;
}

void print_summary(const std::vector<std::optional<Usage>>& on_work, const std::vector<std::optional<Usage>>& fixed)
{
    std::printf("\nCPU per second (%% of one core) of the program's threads: waiting for work against the 1 ms pace\n");
    std::printf("%-15s %-20s %-20s %-14s %-40s %s\n", "case", pace_name(PassPace::on_work),
                pace_name(PassPace::fixed_1ms), "ratio", "target", "with the double's thread");
    for (std::size_t i = 0; i < std::size(kCases); ++i) {
        const Case& c = kCases[i];
        std::string ratio = "-";
        std::string target;
        std::string whole;
        if (on_work[i] && fixed[i] && fixed[i]->program > 0) {
            char text[48];
            const double r = on_work[i]->program / fixed[i]->program;
            std::snprintf(text, sizeof text, "%.3f (1/%.1f)", r, r > 0 ? 1 / r : 0.0);
            ratio = text;
            target = verdict(c.target, on_work[i]->program, fixed[i]->program);
            std::snprintf(text, sizeof text, "%.2f ms against %.2f ms", on_work[i]->process, fixed[i]->process);
            whole = text;
        }
        std::printf("%-15s %-20s %-20s %-14s %-40s %s\n", c.id, figure(on_work[i]).c_str(), figure(fixed[i]).c_str(),
                    ratio.c_str(), target.c_str(), whole.c_str());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const long seconds = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 10;
    if (seconds < 1 || seconds > 3600) {
        std::fprintf(stderr, "usage: cpu_bench [seconds per case and pace, 1 to 3600]\n");
        return 2;
    }
    std::printf("CPU of the skarveld process per second of run (%ld s per case and pace, after %lld s to settle)\n",
                seconds, static_cast<long long>(kSettle.count()));
    // The paces take turns case by case, so that a change in the machine's
    // load meets both alike.
    std::vector<std::optional<Usage>> on_work;
    std::vector<std::optional<Usage>> fixed;
    int failures = 0;
    for (const Case& c : kCases) {
        for (const PassPace pace : kBothPaces) {
            const std::optional<Usage> used = run(c, pace, std::chrono::seconds(seconds));
            (pace == PassPace::on_work ? on_work : fixed).push_back(used);
            failures += used ? 0 : 1;
        }
    }
    std::printf("calibration: a thread of this benchmark that does nothing but sleep\n");
    for (const auto pause : {1ms, 10ms}) {
        calibrate(pause, std::chrono::seconds(seconds));
    }
    print_summary(on_work, fixed);
    return failures == 0 ? 0 : 1;
}
