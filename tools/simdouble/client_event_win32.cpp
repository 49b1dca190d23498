#include <windows.h>

#include <algorithm>
#include <chrono>

#include "simdouble/client_event.h"

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace skarveld::simdouble {

void raise_client_event(sc::HANDLE event)
{
    SetEvent(static_cast<HANDLE>(event));
}

// The figures that need the thread's name are taken on Linux, and Windows
// timers keep their own granularity.
void prepare_frame_thread() {}

void* hold_library()
{
    HMODULE module = nullptr;
    const auto address = reinterpret_cast<LPCWSTR>(&hold_library);
    return GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, address, &module) ? module : nullptr;
}

void release_library(void* held)
{
    if (held != nullptr) {
        FreeLibrary(static_cast<HMODULE>(held));
    }
}

// A timed wait on a condition variable lasts whole scheduler ticks (about
// 15.6 ms) on Windows; a high-resolution waitable timer keeps the frames at
// their millisecond. Systems before Windows 10 1803 get an ordinary one.
struct FrameSleeper::State {
    HANDLE timer = nullptr;
    HANDLE woken = nullptr;  // manual reset: a wake stays until reset
};

FrameSleeper::FrameSleeper() : state_(std::make_unique<State>())
{
    state_->timer = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS);
    if (state_->timer == nullptr) {
        state_->timer = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
    }
    state_->woken = CreateEventW(nullptr, TRUE, FALSE, nullptr);
}

FrameSleeper::~FrameSleeper()
{
    if (state_->timer != nullptr) {
        CloseHandle(state_->timer);
    }
    if (state_->woken != nullptr) {
        CloseHandle(state_->woken);
    }
}

bool FrameSleeper::sleep_until(Steady::time_point deadline)
{
    // Without the wake event a stop could never end the sleep: no ticks then.
    if (state_->woken == nullptr) {
        return false;
    }
    const auto wait = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline - Steady::now());
    // Relative due time in 100 ns units, at least one.
    LARGE_INTEGER due;
    due.QuadPart = -std::max<LONGLONG>(1, (static_cast<LONGLONG>(wait.count()) + 99) / 100);
    if (state_->timer != nullptr && SetWaitableTimer(state_->timer, &due, 0, nullptr, nullptr, FALSE)) {
        HANDLE both[] = {state_->woken, state_->timer};
        return WaitForMultipleObjects(2, both, FALSE, INFINITE) == WAIT_OBJECT_0 + 1;
    }
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(wait).count();
    return WaitForSingleObject(state_->woken, static_cast<DWORD>(std::max<long long>(ms, 0))) == WAIT_TIMEOUT;
}

void FrameSleeper::wake()
{
    SetEvent(state_->woken);
}

void FrameSleeper::reset()
{
    ResetEvent(state_->woken);
}

}  // namespace skarveld::simdouble
