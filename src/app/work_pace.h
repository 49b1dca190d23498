#pragma once
// The simulator worker's pace. A pass of the worker ends with a pause (1 ms,
// or 10 ms when there is nothing to serve); this clock ends that pause as
// soon as there is work: the panel's bytes, the simulator's messages, a wake
// request. So the worker sleeps while nothing happens, instead of waking
// about 900 times a second, and a change reaches the pass that follows it.
#include <chrono>
#include <cstdint>

#include "app/work_wait.h"
#include "base/clock.h"
#include "base/shared_flags.h"
#include "hardware/inbound_parser.h"
#include "hardware/panel_port.h"
#include "sim/sim_link.h"

namespace skarveld {

// The longest pause: flags other threads set without a wake request (the
// operating page, the panel's presence) and the connection retry are seen
// within it.
inline constexpr Millis kLongestPause{100};

// Chosen by the code that builds the worker: the program waits for work, the
// benchmarks compare the fixed pace.
enum class PassPace {
    on_work,    // pauses end on work
    fixed_1ms,  // the pause as it is asked for, 1 ms per pass; kept for comparisons
};

class WorkPace final : public Clock {
public:
    using Steady = std::chrono::steady_clock;

    struct Sources {
        PanelPort& port;
        SimLink& link;
        SharedFlags& flags;
    };

    WorkPace(Clock& clock, const Sources& sources, PassPace pace = PassPace::on_work, Millis longest = kLongestPause)
        : clock_(clock), sources_(sources), pace_(pace), longest_(longest)
    {
    }

    // The panel messages the worker has read but not handled: while one
    // waits, a pause does not wait.
    void watch(const InboundParser& parser) { parser_ = &parser; }

    Millis now() const override { return clock_.now(); }
    void sleep_for(Millis pause) override;

private:
    bool message_waiting() const;
    // Until the library has raised its message signal on this connection,
    // it may be one that never does: the pause then stays as asked.
    bool trusts_messages();
    WorkSources sources();
    // Lowers the signals that ended a wait, and learns that the library signals.
    Woken note(const Woken& woken);

    Clock& clock_;
    Sources sources_;
    PassPace pace_;
    Millis longest_;
    const InboundParser* parser_ = nullptr;
    std::chrono::steady_clock::time_point last_end_{};  // when the last pause ended
    std::uint64_t delivered_ = 0;                        // the link's delivered count at the last pause
    bool waited_last_ = true;                            // the last pause waited for work
    std::uint64_t trusted_connection_ = 0;  // the link's open count when its signal was last seen, 0 none
};

}  // namespace skarveld
