#include "app/work_pace.h"

#include <cstring>

namespace skarveld {

using std::chrono::microseconds;

void WorkPace::sleep_for(Millis pause)
{
    if (pace_ == PassPace::fixed_1ms) {
        clock_.sleep_for(pause);
        return;
    }
    // The pause lies between the pump and the display pass: messages just
    // delivered go to the panel at once, and a message already read is
    // handled in the pass that follows at once. A pass that only handled the
    // echoes of its own events waits, so such passes never chase each other.
    const std::uint64_t delivered = sources_.link.delivered();
    const bool fresh_messages = delivered != delivered_ && waited_last_;
    delivered_ = delivered;
    if (message_waiting() || fresh_messages) {
        waited_last_ = false;
        last_end_ = Steady::now();
        return;
    }
    const bool connected = sources_.flags.MSFSON == 1;
    const bool trusted = !connected || trusts_messages();
    WorkSources waits = sources();
    const Woken woken = note(wait_for_work(waits, trusted ? microseconds(longest_) : microseconds(pause)));
    // The events a pass transmits come back as notifications and raise the
    // signal again, so messages alone never start passes faster than the
    // pause asked for; the panel's bytes and wake requests still do.
    const auto since = Steady::now() - last_end_;
    if (woken.sim && !woken.port && !woken.wake && since < pause) {
        waits.sim = -1;
        note(wait_for_work(waits, std::chrono::duration_cast<microseconds>(pause - since)));
    }
    waited_last_ = true;
    last_end_ = Steady::now();
}

Woken WorkPace::note(const Woken& woken)
{
    if (woken.sim) {
        sources_.link.messages().clear();
        trusted_connection_ = sources_.link.opens();
    }
    if (woken.wake) {
        sources_.flags.simulator_wake.clear();
    }
    return woken;
}

bool WorkPace::message_waiting() const
{
    return parser_ != nullptr && std::strchr(parser_->inDataBuffer, ';') != nullptr;
}

bool WorkPace::trusts_messages()
{
    return trusted_connection_ != 0 && trusted_connection_ == sources_.link.opens();
}

WorkSources WorkPace::sources()
{
    const bool connected = sources_.flags.MSFSON == 1;
    return WorkSources{
        .port = sources_.flags.hardwareconnected == 1 ? sources_.port.arm_arrival() : -1,
        .sim = connected ? sources_.link.messages().waitable() : -1,
        .wake = sources_.flags.simulator_wake.waitable(),
    };
}

}  // namespace skarveld
