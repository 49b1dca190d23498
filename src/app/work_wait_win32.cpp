#include <windows.h>

#include "app/work_wait.h"

namespace skarveld {

Woken wait_for_work(const WorkSources& sources, std::chrono::microseconds timeout)
{
    HANDLE handles[3];
    bool Woken::*which[3];
    DWORD count = 0;
    const auto add = [&](std::intptr_t waitable, bool Woken::*member) {
        if (waitable != -1 && waitable != 0) {
            handles[count] = reinterpret_cast<HANDLE>(waitable);
            which[count] = member;
            ++count;
        }
    };
    add(sources.port, &Woken::port);
    add(sources.sim, &Woken::sim);
    add(sources.wake, &Woken::wake);
    // Whole milliseconds, rounded up: a wait never ends before it should.
    const DWORD limit = timeout.count() > 0 ? static_cast<DWORD>((timeout.count() + 999) / 1000) : 0;
    if (count == 0) {
        Sleep(limit);
        return {};
    }
    const DWORD result = WaitForMultipleObjects(count, handles, FALSE, limit);
    Woken woken;
    if (result >= WAIT_OBJECT_0 && result < WAIT_OBJECT_0 + count) {
        woken.*which[result - WAIT_OBJECT_0] = true;
    } else if (result == WAIT_FAILED) {
        // A handle closed under the wait: let the pass find out, but not in a spin.
        Sleep(1);
    }
    return woken;
}

}  // namespace skarveld
