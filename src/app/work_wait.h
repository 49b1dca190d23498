#pragma once
// The one blocking wait of the simulator worker between its passes: for the
// panel's bytes, the simulator's messages or a wake request, whichever comes
// first, or a time-out.
#include <chrono>
#include <cstdint>

#include "base/clock.h"

namespace skarveld {

// OS waitables as integers (descriptor or HANDLE); -1 is none.
struct WorkSources {
    std::intptr_t port = -1;  // readable once the panel's bytes arrived
    std::intptr_t sim = -1;   // raised by the simulator library
    std::intptr_t wake = -1;  // raised by another thread
};

// Which source ended the wait; none of them after a time-out.
struct Woken {
    bool port = false;
    bool sim = false;
    bool wake = false;
};


Woken wait_for_work(const WorkSources& sources, std::chrono::microseconds timeout);

}  // namespace skarveld
