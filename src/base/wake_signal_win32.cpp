/*
 * Implements the signal on an unnamed auto-reset event, whose handle is kept as an integer.
 */
#include <windows.h>

#include "base/wake_signal.h"

namespace skarveld {
namespace {

HANDLE event_of(std::intptr_t waitable)
{
    return reinterpret_cast<HANDLE>(waitable);
}

}  // namespace

WakeSignal::WakeSignal()
{
    HANDLE event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    // CreateEventW reports failure as null; it is stored as -1, the one value the other methods
    // test for.
    waitable_ = event != nullptr ? reinterpret_cast<std::intptr_t>(event) : -1;
}

WakeSignal::~WakeSignal()
{
    if (waitable_ != -1) {
        CloseHandle(event_of(waitable_));
    }
}

void WakeSignal::raise()
{
    if (waitable_ != -1) {
        SetEvent(event_of(waitable_));
    }
}

void WakeSignal::clear()
{
    if (waitable_ != -1) {
        ResetEvent(event_of(waitable_));
    }
}

}  // namespace skarveld
