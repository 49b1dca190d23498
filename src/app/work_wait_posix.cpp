#include <poll.h>

#include <cerrno>
#include <chrono>
#include <ctime>

#include "app/work_wait.h"

namespace skarveld {
namespace {

using Steady = std::chrono::steady_clock;

int poll_until(pollfd* polled, Steady::time_point deadline)
{
    int ready = 0;
    do {
        const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline - Steady::now()).count();
        const timespec limit{left > 0 ? static_cast<time_t>(left / 1000000000) : 0,
                             left > 0 ? static_cast<long>(left % 1000000000) : 0};
        ready = ppoll(polled, 3, &limit, nullptr);
    } while (ready < 0 && errno == EINTR);
    return ready;
}

}  // namespace

Woken wait_for_work(const WorkSources& sources, std::chrono::microseconds timeout)
{
    const auto deadline = Steady::now() + timeout;
    // poll skips negative descriptors.
    pollfd polled[3] = {{static_cast<int>(sources.port), POLLIN, 0},
                        {static_cast<int>(sources.sim), POLLIN, 0},
                        {static_cast<int>(sources.wake), POLLIN, 0}};
    int ready = poll_until(polled, deadline);
    // A port whose other end hung up reports that at once and for ever (a
    // pseudo-terminal as readable too, though its reads return nothing); it
    // is not work, and the hardware worker notices the lost panel. Wait on
    // the rest.
    if (ready > 0 && (polled[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
        polled[0].fd = -1;
        ready = poll_until(polled, deadline);
    }
    if (ready <= 0) {
        return {};
    }
    const auto fired = [](const pollfd& p) { return p.fd >= 0 && p.revents != 0; };
    return Woken{fired(polled[0]), fired(polled[1]), fired(polled[2])};
}

}  // namespace skarveld
