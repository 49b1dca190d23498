#pragma once
#include <cstdint>

namespace skarveld {

// A signal one thread raises and another waits on together with other OS
// waits: an eventfd on Linux (readable once raised), an auto-reset event on
// Windows. The simulator link also hands it to SimConnect_Open, whose
// library raises it when messages are waiting.
class WakeSignal {
public:
    WakeSignal();
    ~WakeSignal();
    WakeSignal(const WakeSignal&) = delete;
    WakeSignal& operator=(const WakeSignal&) = delete;

    // From any thread; raising a raised signal changes nothing.
    void raise();
    // Lowers it again: after a wait saw it, so the next wait waits.
    void clear();
    // The OS waitable, as an integer: the descriptor or the HANDLE; -1 when
    // the OS refused to make one (then waits on it never return early).
    std::intptr_t waitable() const { return waitable_; }

private:
    std::intptr_t waitable_ = -1;
};

}  // namespace skarveld
