#include "soak_cycles.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>

#include "bench_setup.h"

namespace skarveld::bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Used twice in start(), for the first recorded call and then for the display, so starting may
// take up to 40 s.
constexpr auto kStartBound = 20s;
// From the replug: a silent panel is searched for every 9 s once the
// program has given it up.
constexpr auto kPanelBound = 90s;
// From the restart: the program tries to connect every 250 ms.
constexpr auto kSimBound = 4s;
constexpr auto kDeliveryBound = 10s;
// The replugged panel is probed once the program has taken it for lost.
constexpr auto kProbeBound = 60s;
// The replay starts this long before a simulator disruption is due.
constexpr auto kMarkLead = 30ms;

// The whole display of the default Airbus, lit, with the aircraft's altitude.
bool shows_everything(const emu::PanelState& state, long altitude)
{
    const auto shows_value = [&state](emu::WindowId window) { return state.windows[window].show == emu::Show::value; };
    return state.lcd_on && !state.all_on && shows_value(emu::speed_window) && shows_value(emu::heading_window) &&
           shows_value(emu::altitude_window) && shows_default_airbus(state, altitude);
}

double seconds(Clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

// The index counts from zero and is printed from one: index 0 of 50 reads "simulator cycle 1/50".
// Down time comes from the same frame times that sim() waits for.
std::string describe(const SimCycle& cycle, std::size_t index, std::size_t count)
{
    char text[160];
    std::snprintf(text, sizeof text, "simulator cycle %zu/%zu (%s%s, down %.2f s)", index + 1, count,
                  cycle.crash ? "crash" : "quit", cycle.in_spin ? " in a spin" : "",
                  seconds(frame_time(cycle.restart_frame) - frame_time(cycle.quit_frame)));
    return text;
}

std::string describe(const PanelCycle& cycle, std::size_t index, std::size_t count)
{
    char text[160];
    std::snprintf(text, sizeof text, "panel cycle %zu/%zu (%s, %s %.2f s)", index + 1, count,
                  phase_name(cycle.phase), cycle.phase == PanelPhase::silent ? "silent" : "unplugged",
                  seconds(cycle.down));
    return text;
}

std::string read_text(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void add(KindResults& results, double recovery_us)
{
    ++results.run;
    ++results.recovered;
    results.recovery_us.push_back(recovery_us);
}

class Cycles {
public:
    Cycles(SoakRig& rig, SoakResults& results) : rig_(rig), results_(results) {}

    bool start();
    bool sim(const SimCycle& cycle, const std::string& name);
    bool panel(const PanelCycle& cycle, const std::string& name);

private:
    std::optional<SteadyTime> wait_for_display(SteadyTime deadline);
    std::optional<double> recovered(CycleKind kind, SteadyTime from, std::chrono::seconds bound,
                                    const std::string& name);
    bool send_after(long count, const std::string& name);
    void spin(long count, SteadyTime until);
    bool unplug_panel(const PanelCycle& cycle, const std::string& name);
    bool cut_discovery(const PanelCycle& cycle, const std::string& name);
    bool plug_back(const PanelCycle& cycle);
    bool fail(const std::string& why);

    SoakRig& rig_;
    SoakResults& results_;
    SteadyTime zero_{};  // the double's first call: its clock starts there
    int port_ = kFirstPanelPort;  // where the panel is plugged in
};

bool Cycles::start()
{
    if (rig_.record.wait_for(0, [](std::string_view) { return true; }, kStartBound) < 0) {
        return fail("the program never called the simulator library");
    }
    const RecordLine first = rig_.record.line(0);
    if (first.text.starts_with("#")) {
        return fail("the double refused the scenario: " + first.text);
    }
    // This is when the follower saw the line, not when the call was made, so the timetable kept
    // here can run slightly late but not early.
    zero_ = first.seen;
    return wait_for_display(Clock::now() + kStartBound) || fail("the panel never showed the aircraft");
}

bool Cycles::sim(const SimCycle& cycle, const std::string& name)
{
    const SteadyTime quit = zero_ + frame_time(cycle.quit_frame);
    const SteadyTime restart = zero_ + frame_time(cycle.restart_frame);
    // sleep_until() returns at once for a past time, so without this check a late cycle would set
    // its mark after the disruption.
    if (Clock::now() > quit - kMarkLead) {
        return fail(name + ": the previous cycle ran into this one");
    }
    // Takes the earlier of the two: a spin lead of 200 ms wakes 200 ms before the quit, one of 10
    // ms still wakes 30 ms before it.
    std::this_thread::sleep_until(std::min(quit - cycle.spin_lead, quit - kMarkLead));
    rig_.replay.mark();
    if (cycle.in_spin) {
        rig_.ledger.begin(KnobLedger::Expect::delivered);
        spin(cycle.spin, quit);
    }
    std::this_thread::sleep_until(quit);
    rig_.ledger.disrupted();
    if (cycle.while_down > 0) {
        // Halfway through the outage, so with 2 s of down time the messages go out 1 s after the
        // quit, well away from both edges.
        std::this_thread::sleep_until(quit + (restart - quit) / 2);
        rig_.ledger.begin(KnobLedger::Expect::nothing);
        rig_.ledger.send(rig_.panel, cycle.while_down);
    }
    const CycleKind kind = cycle.crash ? CycleKind::crash : CycleKind::quit;
    // Recovery is counted from the scheduled restart, not from now, and messages are sent only
    // once the display is back.
    return recovered(kind, restart, kSimBound, name) && send_after(cycle.after, name);
}

bool Cycles::panel(const PanelCycle& cycle, const std::string& name)
{
    if (!unplug_panel(cycle, name)) {
        return false;
    }
    std::this_thread::sleep_for(cycle.down);
    if (cycle.phase == PanelPhase::discovery && !cut_discovery(cycle, name)) {
        return false;
    }
    rig_.replay.mark();
    if (!plug_back(cycle)) {
        return fail(name + ": the panel could not be plugged in again");
    }
    const SteadyTime back = Clock::now();
    const std::optional<double> took = recovered(CycleKind::panel, back, kPanelBound, name);
    if (!took) {
        return false;
    }
    const RecoveryCause cause = last_recovery_cause(read_text(rig_.bridge.log_path()));
    add(results_.phases[static_cast<std::size_t>(cycle.phase)], *took);
    add(results_.causes[static_cast<std::size_t>(cause)], *took);
    std::fprintf(stderr, "  found by the search after: %s\n", cause_name(cause));
    return send_after(cycle.after, name);
}

// Back in the same socket, in the other one, or answering again.
bool Cycles::plug_back(const PanelCycle& cycle)
{
    switch (cycle.phase) {
    case PanelPhase::silent:
        rig_.panel.set_silent(false);
        return true;
    case PanelPhase::other_port:
        port_ = port_ == kFirstPanelPort ? kOtherPanelPort : kFirstPanelPort;
        return rig_.panel.replug(rig_.bridge.port_link(port_)) == 0;
    case PanelPhase::idle:
    case PanelPhase::flood:
    case PanelPhase::spin:
    case PanelPhase::discovery:
        break;
    }
    return rig_.panel.replug() == 0;
}

// The unplug falls where the cycle's phase says.
bool Cycles::unplug_panel(const PanelCycle& cycle, const std::string& name)
{
    switch (cycle.phase) {
    case PanelPhase::idle:
    case PanelPhase::other_port:
        std::this_thread::sleep_for(cycle.lead);
        break;
    case PanelPhase::silent:
        std::this_thread::sleep_for(cycle.lead);
        rig_.ledger.disrupted();
        rig_.panel.set_silent(true);
        return true;
    case PanelPhase::flood:
        rig_.ledger.begin(KnobLedger::Expect::delivered);
        rig_.ledger.send(rig_.panel, cycle.burst);
        std::this_thread::sleep_for(cycle.lead);
        break;
    case PanelPhase::spin:
        rig_.ledger.begin(KnobLedger::Expect::delivered);
        spin(cycle.unplug_after, SteadyTime::max());
        break;
    case PanelPhase::discovery:
        break;
    }
    rig_.ledger.disrupted();
    return rig_.panel.unplug() == 0 || fail(name + ": the panel could not be unplugged");
}

// The panel comes back, and goes away again while the program's discovery
// probes it: between the presence request and the read of the answer.
bool Cycles::cut_discovery(const PanelCycle& cycle, const std::string& name)
{
    rig_.replay.mark();
    if (rig_.panel.replug() != 0) {
        return fail(name + ": the panel could not be plugged in again");
    }
    const std::optional<SteadyTime> probed = rig_.replay.wait_for_presence_request(Clock::now() + kProbeBound);
    if (!probed) {
        return fail(name + ": the program never probed the panel that came back");
    }
    // The delay runs from the moment of the request, so a late wake-up of this thread does not add
    // to it.
    std::this_thread::sleep_until(*probed + cycle.probe_delay);
    if (rig_.panel.unplug() != 0) {
        return fail(name + ": the panel could not be unplugged during the probe");
    }
    std::this_thread::sleep_for(cycle.probe_down);
    return true;
}

// A fast spin: one message every kSpinInterval, `count` of them or until
// `until`, whichever comes first.
void Cycles::spin(long count, SteadyTime until)
{
    const SteadyTime begin = Clock::now();
    for (long sent = 0; sent < count; ++sent) {
        // Each due time is reckoned from the start, so one late send does not push back the rest:
        // message 4 is due three intervals after the first. One due exactly at `until` is not
        // sent.
        const SteadyTime due = begin + sent * kSpinInterval;
        if (due >= until) {
            return;
        }
        std::this_thread::sleep_until(due);
        rig_.ledger.send(rig_.panel, 1);
    }
}

std::optional<SteadyTime> Cycles::wait_for_display(SteadyTime deadline)
{
    // The altitude is asked for at every check, since delivered knob messages may have changed it.
    return rig_.replay.wait_until(
        [this](const emu::PanelState& state) { return shows_everything(state, rig_.ledger.aircraft_altitude()); },
        deadline);
}

// Waits for the whole display, counted from `from` (the replug or the
// restart); how long it took, in microseconds, or none when it failed.
std::optional<double> Cycles::recovered(CycleKind kind, SteadyTime from, std::chrono::seconds bound,
                                        const std::string& name)
{
    KindResults& results = results_.kinds[static_cast<std::size_t>(kind)];
    ++results.run;
    const std::optional<SteadyTime> shown = wait_for_display(from + bound);
    if (!shown) {
        fail(name + ": the panel did not show the whole display again within " + std::to_string(bound.count()) +
             " s");
        return std::nullopt;
    }
    if (*shown < from) {
        fail(name + ": the whole display was back before the disruption ended");
        return std::nullopt;
    }
    const double took = std::chrono::duration<double, std::micro>(*shown - from).count();
    ++results.recovered;
    results.recovery_us.push_back(took);
    std::fprintf(stderr, "%s: recovered in %.2f s\n", name.c_str(), seconds(*shown - from));
    return took;
}

bool Cycles::send_after(long count, const std::string& name)
{
    // A new expectation starts here, so messages sent into the disruption are kept apart from
    // these, which must all arrive.
    rig_.ledger.begin(KnobLedger::Expect::delivered);
    if (!rig_.ledger.send(rig_.panel, count)) {
        return fail(name + ": the panel refused the knob messages");
    }
    return rig_.ledger.wait_delivered(kDeliveryBound) ||
           fail(name + ": the knob messages sent after the recovery did not all reach the simulator");
}

// The constant false lets callers write `step || fail(...)` and return the whole expression.
bool Cycles::fail(const std::string& why)
{
    results_.failures.push_back(why);
    std::fprintf(stderr, "FAILED: %s\n", why.c_str());
    return false;
}

}  // namespace

bool run_cycles(SoakRig& rig, const SoakPlan& plan, SoakResults& results)
{
    Cycles cycles(rig, results);
    if (!cycles.start()) {
        return false;
    }
    // Simulator cycles go first because their times are fixed from the program's start; a panel
    // cycle may take over a minute and would overrun them. Panel cycles have no timetable and can
    // follow at any time.
    for (std::size_t j = 0; j < plan.sim.size(); ++j) {
        if (!cycles.sim(plan.sim[j], describe(plan.sim[j], j, plan.sim.size()))) {
            return false;
        }
    }
    for (std::size_t i = 0; i < plan.panel.size(); ++i) {
        if (!cycles.panel(plan.panel[i], describe(plan.panel[i], i, plan.panel.size()))) {
            return false;
        }
    }
    return true;
}

}  // namespace skarveld::bench
