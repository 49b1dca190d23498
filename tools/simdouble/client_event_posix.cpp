#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "simdouble/client_event.h"

namespace skarveld::simdouble {

void raise_client_event(sc::HANDLE event)
{
    const auto fd = static_cast<int>(reinterpret_cast<std::intptr_t>(event));
    const std::uint64_t one = 1;
    // EAGAIN means the counter is full, so the event is raised already; a
    // client that closed its descriptor early only loses the signal.
    [[maybe_unused]] const ssize_t written = write(fd, &one, sizeof one);
}

void prepare_frame_thread()
{
    pthread_setname_np(pthread_self(), "simdouble frame");
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
}

// Unloading joins the thread, and nothing in that needs the loader's lock.
void* hold_library()
{
    return nullptr;
}

void release_library(void*) {}

struct FrameSleeper::State {
    std::mutex mutex;
    std::condition_variable woken;
    bool wake = false;
};

FrameSleeper::FrameSleeper() : state_(std::make_unique<State>()) {}

FrameSleeper::~FrameSleeper() = default;

bool FrameSleeper::sleep_until(Steady::time_point deadline)
{
    std::unique_lock lock(state_->mutex);
    return !state_->woken.wait_until(lock, deadline, [this] { return state_->wake; });
}

void FrameSleeper::wake()
{
    {
        const std::lock_guard lock(state_->mutex);
        state_->wake = true;
    }
    state_->woken.notify_all();
}

void FrameSleeper::reset()
{
    const std::lock_guard lock(state_->mutex);
    state_->wake = false;
}

}  // namespace skarveld::simdouble
