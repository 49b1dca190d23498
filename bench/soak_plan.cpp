#include "soak_plan.h"

#include <cmath>
#include <random>

namespace skarveld::bench {
namespace {

// The program is up and showing the aircraft well before this.
constexpr Millis kFirstQuit{8000};
constexpr Millis kSimDown[] = {Millis{300}, Millis{3000}};
// From a restart to the next disruption: room for the recovery, a burst and
// the spin that leads into the next disruption.
constexpr Millis kSimUp[] = {Millis{5000}, Millis{7000}};
// A panel is back before the program noticed it was gone, or after the
// program gave it up and searches for it.
constexpr Millis kShortDown[] = {Millis{50}, Millis{3000}};
constexpr Millis kLongDown[] = {Millis{15000}, Millis{35000}};
// A silent panel is given up 20 to 30 s after its last answer: it stays
// silent beyond that.
constexpr Millis kSilentDown[] = {Millis{32000}, Millis{40000}};
constexpr Millis kIdleLead[] = {Millis{0}, Millis{2000}};
// The program works a flood off within about 10 ms: the unplug must come at
// once to find it under way, with half a message in the program's hands.
constexpr Millis kFloodLead[] = {Millis{0}, Millis{4}};
// The probe reads its answer within a few milliseconds of its request.
constexpr Millis kProbeDelay[] = {Millis{0}, Millis{30}};
constexpr Millis kProbeDown[] = {Millis{50}, Millis{2000}};
constexpr long kFlood[] = {100, 500};
constexpr long kSpin[] = {20, 100};
constexpr long kAfter[] = {20, 150};
constexpr long kWhileDown[] = {5, 20};
// Messages go out while the simulator is down only when it stays down this
// long: the program has noticed by half of it.
constexpr Millis kDownForMessages{1000};

class Draw {
public:
    explicit Draw(std::uint32_t seed) : random_(seed) {}

    long between(long low, long high) { return std::uniform_int_distribution<long>(low, high)(random_); }
    long between(const long (&range)[2]) { return between(range[0], range[1]); }
    Millis between(const Millis (&range)[2]) { return Millis{between(range[0].count(), range[1].count())}; }

private:
    std::mt19937 random_;
};

std::uint64_t frame_at(Millis time)
{
    return static_cast<std::uint64_t>(std::llround(static_cast<double>(time.count()) * kScenarioFps / 1000.0));
}

std::vector<SimCycle> sim_cycles(long count, Draw& draw)
{
    std::vector<SimCycle> cycles;
    Millis quit = kFirstQuit;
    for (long j = 0; j < count; ++j) {
        SimCycle cycle;
        cycle.crash = j % 3 == 2;
        cycle.in_spin = j % 2 == 1;
        cycle.spin = cycle.in_spin ? draw.between(kSpin) : 0;
        cycle.spin_lead = Millis{draw.between(0, cycle.spin * kSpinInterval.count())};
        const Millis down = draw.between(kSimDown);
        cycle.quit_frame = frame_at(quit);
        cycle.restart_frame = frame_at(quit + down);
        cycle.while_down = down >= kDownForMessages ? draw.between(kWhileDown) : 0;
        cycle.after = draw.between(kAfter);
        cycles.push_back(cycle);
        quit += down + draw.between(kSimUp);
    }
    return cycles;
}

// The phases take turns, and each comes back after a short and then after a
// long time in turn (the discovery one always short: it is unplugged again;
// the silent one always long enough to be given up).
PanelCycle panel_cycle(long index, Draw& draw)
{
    PanelCycle cycle;
    const auto phases = static_cast<long>(std::size(kPhases));
    const PanelPhase phase = kPhases[index % phases];
    const bool long_down =
        phase != PanelPhase::discovery && phase != PanelPhase::silent && index / phases % 2 == 1;
    cycle.phase = phase;
    cycle.long_down = long_down;
    cycle.down = phase == PanelPhase::silent ? draw.between(kSilentDown)
                 : long_down                 ? draw.between(kLongDown)
                                             : draw.between(kShortDown);
    cycle.after = draw.between(kAfter);
    switch (phase) {
    case PanelPhase::idle:
    case PanelPhase::other_port:
    case PanelPhase::silent:
        cycle.lead = draw.between(kIdleLead);
        break;
    case PanelPhase::flood:
        cycle.burst = draw.between(kFlood);
        cycle.lead = draw.between(kFloodLead);
        break;
    case PanelPhase::spin:
        cycle.burst = draw.between(kSpin);
        cycle.unplug_after = draw.between(1, cycle.burst - 1);
        break;
    case PanelPhase::discovery:
        cycle.probe_delay = draw.between(kProbeDelay);
        cycle.probe_down = draw.between(kProbeDown);
        break;
    }
    return cycle;
}

}  // namespace

SoakPlan make_plan(long panel_cycles, long sim_cycles_count, std::uint32_t seed)
{
    Draw draw(seed);
    SoakPlan plan;
    plan.sim = sim_cycles(sim_cycles_count, draw);
    for (long i = 0; i < panel_cycles; ++i) {
        plan.panel.push_back(panel_cycle(i, draw));
    }
    return plan;
}

long planned_messages(const SoakPlan& plan)
{
    long count = 0;
    for (const SimCycle& cycle : plan.sim) {
        count += cycle.spin + cycle.while_down + cycle.after;
    }
    for (const PanelCycle& cycle : plan.panel) {
        count += cycle.burst + cycle.after;
    }
    return count;
}

std::string scenario_text(const std::string& base, const std::vector<SimCycle>& cycles)
{
    std::string text = base + "\n# The soak's simulator cycles.\n";
    for (const SimCycle& cycle : cycles) {
        text += "at " + std::to_string(cycle.quit_frame) + (cycle.crash ? " vanish\n" : " quit\n");
        text += "at " + std::to_string(cycle.restart_frame) + " restart\n";
    }
    return text;
}

Millis frame_time(std::uint64_t frame)
{
    return Millis{static_cast<long>(std::ceil(static_cast<double>(frame) * 1000.0 / kScenarioFps))};
}

const char* phase_name(PanelPhase phase)
{
    switch (phase) {
    case PanelPhase::idle: return "idle";
    case PanelPhase::flood: return "during a flood";
    case PanelPhase::spin: return "during a spin";
    case PanelPhase::discovery: return "during discovery";
    case PanelPhase::other_port: return "into another port";
    case PanelPhase::silent: return "silent, plugged in";
    }
    return "";
}

}  // namespace skarveld::bench
