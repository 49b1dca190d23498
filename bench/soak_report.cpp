/*
 * Prints the soak's figures to standard output and turns them into a pass or fail. `report` runs
 * the sections in order, setting what the plan asked for against what the results and the message
 * tally hold. print_kinds and print_messages also return a bool that enters the verdict, while
 * print_phases only informs. The end of the program's output is printed only after a failed
 * verdict.
 */
#include "soak_report.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "latency_stats.h"

namespace skarveld::bench {
namespace {

struct KindRow {
    const char* name;
    const char* from;
};

// Indexed by the numeric value of CycleKind, so a row's place must match its enumerator. Otherwise
// one kind's figures would appear under another's name.
constexpr KindRow kKindRows[kCycleKinds] = {
    {"panel unplug or silence", "from the replug"},
    {"simulator quit/restart", "from the restart"},
    {"simulator crash/restart", "from the restart"},
};

// Lines of the program's output shown when the soak failed.
constexpr std::size_t kLastWords = 30;

// Walks back until count + 1 newlines are seen, since a newline that ends the text uses up one of
// them. With count 1, "a\nb\n" gives "\nb\n": the cut falls on the newline before the last line.
// Text with fewer newlines comes back whole.
std::string last_lines(const std::string& text, std::size_t count)
{
    std::size_t at = text.size();
    for (std::size_t lines = 0; at > 0 && lines <= count; --at) {
        lines += text[at - 1] == '\n' ? 1 : 0;
    }
    return text.substr(at);
}

// The console front end answers every prompt itself and says so.
long prompts(std::string_view output)
{
    constexpr std::string_view kAnswered = "[prompt] answered";
    long count = 0;
    for (std::size_t at = output.find(kAnswered); at != std::string_view::npos; at = output.find(kAnswered, at + 1)) {
        ++count;
    }
    return count;
}

long planned(const SoakPlan& plan, CycleKind kind)
{
    if (kind == CycleKind::panel) {
        return static_cast<long>(plan.panel.size());
    }
    // Quit and crash cycles share plan.sim; the crash flag alone tells them apart.
    const bool crash = kind == CycleKind::crash;
    return std::count_if(plan.sim.begin(), plan.sim.end(), [crash](const SimCycle& c) { return c.crash == crash; });
}

bool print_kinds(const SoakPlan& plan, const SoakResults& results)
{
    bool all = true;
    std::printf("  %-26s %7s %5s %9s   %s\n", "kind of cycle", "planned", "run", "recovered",
                "time to recovery: median, worst");
    for (std::size_t k = 0; k < kCycleKinds; ++k) {
        const KindResults& kind = results.kinds[k];
        const LatencySummary summary = summarize(kind.recovery_us);
        const long wanted = planned(plan, static_cast<CycleKind>(k));
        std::printf("  %-26s %7ld %5ld %9ld   %.2f s, %.2f s (%s)\n", kKindRows[k].name, wanted, kind.run,
                    kind.recovered, summary.median_us / 1e6, summary.max_us / 1e6, kKindRows[k].from);
        // Measured against the plan, not against the cycles run: with 5 planned, 4 run and 4
        // recovered the result is false. The loop goes on after a miss, so the remaining rows
        // still print.
        all = all && kind.recovered == wanted;
    }
    return all;
}

void print_row(const char* name, long planned, const KindResults& kind)
{
    const LatencySummary summary = summarize(kind.recovery_us);
    std::printf("    %-28s %7ld %9ld   %.2f s, %.2f s\n", name, planned, kind.recovered, summary.median_us / 1e6,
                summary.max_us / 1e6);
}

// The panel cycles by phase, then by what started the search that found the
// panel (from the program's log), each from the replug.
void print_phases(const SoakPlan& plan, const SoakResults& results)
{
    std::printf("    %-28s %7s %9s   %s\n", "panel cycles by phase", "planned", "recovered",
                "from the replug: median, worst");
    for (const PanelPhase phase : kPhases) {
        const auto count = std::count_if(plan.panel.begin(), plan.panel.end(),
                                         [phase](const PanelCycle& c) { return c.phase == phase; });
        print_row(phase_name(phase), static_cast<long>(count), results.phases[static_cast<std::size_t>(phase)]);
    }
    const auto long_down =
        std::count_if(plan.panel.begin(), plan.panel.end(), [](const PanelCycle& c) { return c.long_down; });
    std::printf("    of them unplugged so long that the search at the loss found nothing: %ld\n",
                static_cast<long>(long_down));
    std::printf("    %-28s %7s\n", "by the search that found it", "cycles");
    for (std::size_t c = 0; c < kRecoveryCauses; ++c) {
        const KindResults& cause = results.causes[c];
        // What started a search is known only from the run, so the cycles run stand in the column
        // where the phase rows show the planned count.
        print_row(cause_name(static_cast<RecoveryCause>(c)), cause.run, cause);
    }
}

bool print_messages(const KnobTally& tally)
{
    std::printf("  knob messages sent while panel and simulator were there: %ld; written %ld, cut off by an "
                "unplug or a quit %ld, lost %ld\n",
                tally.sent, tally.delivered, tally.cut_off, tally.lost);
    std::printf("  knob messages sent while the simulator was down: %ld; stray writes %ld\n", tally.sent_while_down,
                tally.stray);
    for (const std::string& fault : tally.faults) {
        std::printf("  LOST OR STRAY: %s\n", fault.c_str());
    }
    // Messages cut off by an unplug or a quit are reported but do not fail the soak.
    return tally.lost == 0 && tally.stray == 0;
}

}  // namespace

int report(const SoakPlan& plan, std::uint32_t seed, double minutes, const SoakResults& results,
           const KnobTally& tally, const ProgramEnd& end)
{
    std::printf("soak of the real program, default Airbus: %zu panel cycles, %zu simulator cycles (seed %u), "
                "%.1f min\n",
                plan.panel.size(), plan.sim.size(), seed, minutes);
    // The outcomes are kept in variables instead of being chained with &&, so a failed section
    // does not stop the later ones from printing.
    const bool recovered = print_kinds(plan, results);
    print_phases(plan, results);
    const bool kept = print_messages(tally);
    const long asked = prompts(end.output);
    // 6 CPU seconds over 10 minutes print as 6 / 600 * 100 = 1.00 %. A run of zero minutes prints
    // 0.00 instead of dividing by zero.
    std::printf("  program: %ld prompts, exit status %d, CPU %.1f s (%.2f %% of a core)\n", asked, end.exit_status,
                end.cpu_seconds, minutes > 0 ? end.cpu_seconds / (minutes * 60) * 100 : 0.0);
    for (const std::string& failure : results.failures) {
        std::printf("  FAILED: %s\n", failure.c_str());
    }
    const bool sound = recovered && kept && asked == 0 && end.exit_status == 0 && results.failures.empty();
    if (!sound) {
        std::printf("the program's last words:\n%s\n", last_lines(end.output, kLastWords).c_str());
    }
    return sound ? 0 : 1;
}

}  // namespace skarveld::bench
