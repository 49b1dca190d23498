#include "simdouble/client_event.h"

#include "simdouble/frame_time.h"

namespace skarveld::simdouble {

ClientEvent::ClientEvent(Steady::time_point start, double frames_per_second)
    : start_(start), frames_per_second_(frames_per_second)
{
}

// Destroyed at process exit, or with a double in the test's own program:
// the library's hold no longer matters, and releasing it there is not safe.
ClientEvent::~ClientEvent()
{
    halt();
}

void ClientEvent::start(sc::HANDLE event)
{
    stop();
    if (event == nullptr) {
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        event_ = event;
        raise_client_event(event_);
    }
    held_ = hold_library();
    thread_ = std::thread(&ClientEvent::run, this);
}

void ClientEvent::stop()
{
    halt();
    release_library(held_);
    held_ = nullptr;
}

void ClientEvent::halt()
{
    {
        const std::lock_guard lock(mutex_);
        event_ = nullptr;
    }
    if (thread_.joinable()) {
        sleeper_.wake();
        thread_.join();
        sleeper_.reset();
    }
}

void ClientEvent::raise_once()
{
    const std::lock_guard lock(mutex_);
    if (event_ != nullptr && !raised_) {
        raise_client_event(event_);
        raised_ = true;
    }
}

void ClientEvent::dispatching()
{
    const std::lock_guard lock(mutex_);
    raised_ = false;
}

// The first frame boundary after `now`, at the whole millisecond the double
// reaches that frame, so a client woken there always finds the frame run.
Steady::time_point ClientEvent::next_frame_start(Steady::time_point now) const
{
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - start_).count();
    const std::uint64_t next = frame_at(elapsed, frames_per_second_) + 1;
    return start_ + std::chrono::milliseconds(frame_start_ms(next, frames_per_second_));
}

void ClientEvent::run()
{
    prepare_frame_thread();
    for (;;) {
        const Steady::time_point deadline = next_frame_start(Steady::now());
        // A timer may wake a little early by the steady clock; sleep the rest.
        do {
            if (!sleeper_.sleep_until(deadline)) {
                return;
            }
        } while (Steady::now() < deadline);
        const std::lock_guard lock(mutex_);
        if (event_ == nullptr) {
            return;
        }
        raise_client_event(event_);
    }
}

}  // namespace skarveld::simdouble
