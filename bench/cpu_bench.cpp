// CPU the running program uses per second, in the situations it spends its
// life in: no simulator and no panel, no simulator with the panel, connected
// with the panel idle (and the two other combinations for comparison). The
// double runs inside the program's process, as SimConnect.dll does in the
// simulator's client, so the connected figures include the double's work
// (without its call record). Each thread's figure comes with how often it
// waited (slept or blocked) per second: a loop paced by a pause costs one
// wake-up per pass, and the calibration at the end shows what a wake-up alone
// costs on this machine. Usage: cpu_bench [seconds per case, default 10].
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "bench_setup.h"
#include "process_cpu.h"

namespace {

using namespace skarveld::bench;
using namespace std::chrono_literals;

struct Case {
    const char* id;
    const char* what;
    const char* scenario;
    bool library;
    bool panel;
};

constexpr Case kCases[] = {
    {"no-library", "no SimConnect library, no panel", "no_simulator.txt", false, false},
    {"no-sim", "no simulator, no panel", "no_simulator.txt", true, false},
    {"no-sim-panel", "no simulator, panel attached", "no_simulator.txt", true, true},
    {"sim-no-panel", "simulator connected, no panel", "default_airbus.txt", true, false},
    {"sim-panel-idle", "simulator connected, panel attached and idle", "default_airbus.txt", true, true},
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

void print_usage(const Case& c, pid_t pid, const ProcessCpu& used, double seconds)
{
    const double total_ms = static_cast<double>(used.total()) / 1e6;
    std::printf("%-15s %7.2f ms CPU per s (%5.2f %% of one core)   %s\n", c.id, total_ms / seconds,
                total_ms / seconds / 10.0, c.what);
    for (const auto& [tid, thread] : used.threads) {
        const std::string label = "thread " + std::to_string(tid) + (tid == pid ? " (window)" : "");
        print_thread(label.c_str(), thread, seconds);
    }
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

int run(const Case& c, std::chrono::seconds measure)
{
    BridgeProcess bridge({shipped_scenario(c.scenario), c.library, false});
    skarveld::emu::VirtualPanel panel;
    if (c.panel && !attach_panel(panel, bridge)) {
        return 1;
    }
    if (!start_bridge(bridge)) {
        return 1;
    }
    std::this_thread::sleep_for(kSettle);
    if (c.panel && c.library && std::string(c.scenario) == "default_airbus.txt" &&
        !wait_for_default_airbus(panel, 20s)) {
        return give_up(std::string(c.id) + ": the panel never showed the aircraft", bridge);
    }
    const ProcessCpu before = read_process_cpu(bridge.pid());
    const auto started = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(measure);
    const ProcessCpu after = read_process_cpu(bridge.pid());
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    if (before.threads.empty() || after.threads.empty()) {
        return give_up(std::string(c.id) + ": the program ended early", bridge);
    }
    print_usage(c, bridge.pid(), cpu_between(before, after), elapsed.count());
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const long seconds = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 10;
    if (seconds < 1 || seconds > 3600) {
        std::fprintf(stderr, "usage: cpu_bench [seconds per case, 1 to 3600]\n");
        return 2;
    }
    std::printf("CPU of the skarveld process per second of run (%ld s per case, after %lld s to settle)\n", seconds,
                static_cast<long long>(kSettle.count()));
    int failures = 0;
    for (const Case& c : kCases) {
        failures += run(c, std::chrono::seconds(seconds));
    }
    std::printf("calibration: a thread of this benchmark that does nothing but sleep\n");
    for (const auto pause : {1ms, 10ms}) {
        calibrate(pause, std::chrono::seconds(seconds));
    }
    return failures == 0 ? 0 : 1;
}
