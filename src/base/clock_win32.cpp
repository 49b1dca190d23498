#include <windows.h>

#include "base/clock.h"

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace skarveld {
namespace {

// Sleep(1) lasts a whole scheduler tick (about 15.6 ms) unless the timer
// resolution is raised, and Windows 11 ignores a raised resolution while the
// window is minimised. A high-resolution waitable timer keeps 1 ms meaning
// 1 ms; systems before Windows 10 1803 fall back to an ordinary one.
HANDLE make_timer()
{
    HANDLE timer = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION,
                                          TIMER_ALL_ACCESS);
    if (timer == nullptr) {
        timer = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
    }
    return timer;
}

struct ThreadTimer {
    HANDLE handle = make_timer();
    ~ThreadTimer()
    {
        if (handle != nullptr) {
            CloseHandle(handle);
        }
    }
};

}  // namespace

void precise_sleep(Millis duration)
{
    thread_local ThreadTimer timer;
    LARGE_INTEGER due;
    due.QuadPart = -static_cast<LONGLONG>(duration.count()) * 10000;  // relative, 100 ns units
    if (timer.handle != nullptr && SetWaitableTimer(timer.handle, &due, 0, nullptr, nullptr, FALSE)) {
        WaitForSingleObject(timer.handle, INFINITE);
        return;
    }
    Sleep(static_cast<DWORD>(duration.count()));
}

}  // namespace skarveld
