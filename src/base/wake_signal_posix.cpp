/*
 * Implements the signal on an eventfd, whose counter holds the raised state: raise() adds one and
 * clear() reads it back to zero, so several raises before a clear count as one.
 */
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

#include "base/wake_signal.h"

namespace skarveld {

WakeSignal::WakeSignal() : waitable_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

WakeSignal::~WakeSignal()
{
    if (waitable_ >= 0) {
        close(static_cast<int>(waitable_));
    }
}

void WakeSignal::raise()
{
    const std::uint64_t one = 1;
    if (waitable_ >= 0) {
        // A full counter (it cannot be, short of 2^64 raises) is raised already.
        [[maybe_unused]] const ssize_t written = write(static_cast<int>(waitable_), &one, sizeof one);
    }
}

void WakeSignal::clear()
{
    std::uint64_t count = 0;
    if (waitable_ >= 0) {
        // The descriptor is non-blocking, so clearing a signal that is not raised returns at once.
        [[maybe_unused]] const ssize_t read_bytes = read(static_cast<int>(waitable_), &count, sizeof count);
    }
}

}  // namespace skarveld
