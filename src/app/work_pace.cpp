#include "app/work_pace.h"

#include <cstdlib>
#include <cstring>
#include <string_view>
#include <thread>

namespace skarveld {

PassPace pass_pace_from_environment()
{
    const char* pace = std::getenv("SKARVELD_PASS_PACE");
    return pace != nullptr && std::string_view(pace) == "fixed" ? PassPace::fixed_1ms : PassPace::on_work;
}

void WorkPace::sleep_for(Millis pause)
{
    if (pace_ == PassPace::fixed_1ms) {
        clock_.sleep_for(pause);
        return;
    }
    if (message_waiting()) {
        last_end_ = Steady::now();
        return;
    }
    const bool connected = sources_.flags.MSFSON == 1;
    const bool trusted = !connected || trusts_messages();
    const Woken woken = wait_for_work(sources(), trusted ? longest_ : pause);
    if (woken.sim) {
        sources_.link.messages().clear();
        trusted_connection_ = sources_.link.opens();
    }
    if (woken.wake) {
        sources_.flags.simulator_wake.clear();
    }
    // The events a pass transmits come back as notifications and raise the
    // signal again; a pass that sends an event on every pass would chase its
    // own echoes. Messages alone therefore never start passes faster than
    // the pause asked for.
    if (woken.sim && !woken.port && !woken.wake) {
        const auto since = Steady::now() - last_end_;
        if (since < pause) {
            std::this_thread::sleep_for(pause - since);
        }
    }
    last_end_ = Steady::now();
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
