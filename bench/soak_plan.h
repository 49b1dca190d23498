#pragma once
// The soak's cycles, drawn at random before the run: the simulator cycles as
// timed statements of the double's scenario (its clock starts at the
// program's first call on the library), the panel cycles as what the
// benchmark does to the virtual panel once the simulator cycles are over.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace skarveld::bench {

using Millis = std::chrono::milliseconds;

// The shipped scenario's frame rate (`clock realtime 30`).
inline constexpr double kScenarioFps = 30;

// Knob messages of a fast spin come this far apart, about as fast as the
// panel's 9600 bit/s line carries them.
inline constexpr Millis kSpinInterval{10};

struct SimCycle {
    bool crash = false;  // the simulator dies without QUIT (`vanish`)
    bool in_spin = false;  // the disruption falls into a knob spin
    long spin = 0;         // messages of that spin
    Millis spin_lead{0};   // the spin begins this long before the disruption
    std::uint64_t quit_frame = 0;
    std::uint64_t restart_frame = 0;
    long while_down = 0;  // messages sent while the simulator is down
    long after = 0;       // messages sent once the panel shows everything again
};

enum class PanelPhase {
    idle,        // nothing happening
    flood,       // a flood of messages written at once is being handled
    spin,        // a fast spin is arriving
    discovery,   // the program's discovery is probing the replugged panel
    other_port,  // idle, and plugged back in under another port number
    silent,      // the panel stays plugged in but answers nothing
};
inline constexpr std::size_t kPanelPhases = 6;
inline constexpr PanelPhase kPhases[kPanelPhases] = {PanelPhase::idle,      PanelPhase::flood,      PanelPhase::spin,
                                                     PanelPhase::discovery, PanelPhase::other_port, PanelPhase::silent};

// The two port numbers the panel takes turns on when it changes sockets.
inline constexpr int kFirstPanelPort = 3;
inline constexpr int kOtherPanelPort = 5;

struct PanelCycle {
    PanelPhase phase = PanelPhase::idle;
    long burst = 0;   // messages of the flood or spin
    Millis lead{0};   // idle: wait before the unplug; flood: after writing it
    long unplug_after = 0;  // spin: messages sent before the unplug
    Millis down{0};   // unplugged (or silent) for this long
    bool long_down = false;  // so long that the program's search after the loss finds nothing
    Millis probe_delay{0};  // discovery: from the probe's request to the unplug
    Millis probe_down{0};   // discovery: unplugged again for this long
    long after = 0;   // messages sent once the panel shows everything again
};

struct SoakPlan {
    std::vector<SimCycle> sim;
    std::vector<PanelCycle> panel;
};

SoakPlan make_plan(long panel_cycles, long sim_cycles, std::uint32_t seed);

// The most knob messages the plan sends.
long planned_messages(const SoakPlan& plan);

// The base scenario with the simulator cycles appended as timed statements.
std::string scenario_text(const std::string& base, const std::vector<SimCycle>& cycles);

// When `frame` begins, counted from the double's first call.
Millis frame_time(std::uint64_t frame);

const char* phase_name(PanelPhase phase);

}  // namespace skarveld::bench
