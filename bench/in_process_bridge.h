#pragma once
// The program's simulator worker, wired as the program wires it (the panel
// port is the command sink, the simulator link the simulator sink, the clock
// is the work pace over the real clock), with the simulator double inside this process instead of behind
// its library. The latency benchmarks use it because here both ends of a
// measurement are exact: the double's frames start at known instants, and
// every event and variable write is stamped as the worker makes the call.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/work_pace.h"
#include "record_follower.h"

namespace skarveld::bench {

// A call of the worker that acts on the simulator.
struct SimAction {
    SteadyTime at;           // when the worker made the call
    bool write = false;      // a variable write (SetDataOnSimObject), else an event
    std::uint32_t id = 0;    // the definition or the event
    double value = 0;        // the written value, or the event's data word
};

// A command the worker handed to the panel's port, and when it returned.
struct PanelWrite {
    SteadyTime at;
    std::string command;
};

class InProcessBridge {
public:
    // The worker's passes keep `pace`. The double is one per process: one
    // bridge at a time, each destroyed before the next is made.
    explicit InProcessBridge(PassPace pace);
    // Stops the worker and closes the port.
    ~InProcessBridge();
    InProcessBridge(const InProcessBridge&) = delete;
    InProcessBridge& operator=(const InProcessBridge&) = delete;

    // Where the virtual panel must link its device to be the worker's port.
    std::string port_link() const;
    // Opens that port, starts the double on `scenario` (the double's scenario
    // text) and the worker; false, with a message on stderr, when it cannot.
    bool start(std::string_view scenario);

    // When the double's frame `frame` begins at `frames_per_second`: from
    // then on the next dispatch delivers it.
    SteadyTime frame_start(std::uint64_t frame, double frames_per_second) const;

    // The first action from index `from` on that satisfies `match`; its
    // index, or -1 after `timeout`.
    long wait_for_action(std::size_t from, const std::function<bool(const SimAction&)>& match,
                         std::chrono::milliseconds timeout) const;
    std::size_t actions() const;
    SimAction action(std::size_t index) const;
    // Every command written to the panel's port so far, in order.
    std::vector<PanelWrite> panel_writes() const;

    // What the double's module publishes in `area` now; not a number when it
    // publishes nothing there.
    double published(const std::string& area) const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

// The definition that the bridge registers for the simulation variable
// `name`, and the event it maps to `name`; 0 for a name it never registers.
std::uint32_t definition_of(std::string_view name);
std::uint32_t event_of(std::string_view name);

}  // namespace skarveld::bench
