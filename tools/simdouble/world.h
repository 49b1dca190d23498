#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "simdouble/messages.h"
#include "simdouble/module.h"
#include "simdouble/registry.h"
#include "simdouble/scenario.h"
#include "simdouble/simvars.h"
#include "simdouble/step_loss.h"

namespace skarveld::simdouble {

// The simulated simulator, whether or not a client is connected.
struct SimState {
    bool up = true;                  // running: Open succeeds
    double rate = 1;                 // simulation rate
    double frames_per_second = 30;
    std::uint64_t frame = 0;         // frames since the double started
    SimVars vars = default_aircraft();
    ModuleState module = default_module();
    StepLoss step_loss;
    SimStartAt sim_start = SimStartAt::open;
    CreatedAreas created_areas = CreatedAreas::silent;
    std::size_t message_padding = 0;     // bytes after each delivered message
    std::uint64_t dispatch_failures = 0;  // dispatch calls still to fail
};

enum class Link {
    none,     // never opened, or closed
    open,
    closing,  // QUIT is queued; the link ends once it is delivered
    broken,   // the simulator vanished: every call fails
};

// The one client connection.
struct Connection {
    std::uint32_t handle = 0;
    Link link = Link::none;
    bool sim_start_due = false;
    Registry registry;
    std::deque<Message> outbox;
};

struct World {
    SimState sim;
    Connection connection;
    std::vector<TimedStatement> timeline;
    std::size_t next_statement = 0;
    std::uint32_t handles_issued = 0;
};

// Messages waiting beyond this are dropped: a client that never dispatches
// must not exhaust memory.
constexpr std::size_t kMaxOutbox = 100000;

// The world at the start of `scenario`, its untimed statements applied.
World make_world(const Scenario& scenario);

// Runs the next frame: the clock, the timeline's statements due by then and,
// on an open link, the frame's messages.
void step_frame(World& world);

// Runs frames up to `frame`. Only the last few produce messages; older ones
// only move the clock and the timeline, as a client that stalled would miss
// them anyway.
void run_to_frame(World& world, std::uint64_t frame);
constexpr std::uint64_t kMaxCatchUpFrames = 30;

// A new connection, replacing any previous one; false while the simulator
// is down.
bool open_connection(World& world);

// The client transmits its event `event_id`: the aircraft (unless it loses
// the step) and the module react, the notification group hears it, and the
// module publishes what was asked of it. True when the aircraft lost the step.
bool transmit_event(sc::DWORD event_id, sc::DWORD data, SimState& sim, Connection& connection);

}  // namespace skarveld::simdouble
