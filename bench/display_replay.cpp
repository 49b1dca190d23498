/*
 * Rebuilds a panel's state from the commands received since mark() and lets another thread wait
 * for a condition on it. The observer passes events to take(), which updates the state under
 * mutex_ and then wakes the waiters. Both waits return the time of receipt, not the time the
 * waiter woke.
 */
#include "display_replay.h"

namespace skarveld::bench {
namespace {

// A waiting condition that reads more than the panel is asked this often.
constexpr std::chrono::milliseconds kRecheck{20};

bool is_presence_request(const emu::CommandRecord& command)
{
    return command.text == "C,";
}

}  // namespace

std::function<void(const emu::PanelEvent&)> DisplayReplay::observer()
{
    return [this](const emu::PanelEvent& event) { take(event); };
}

void DisplayReplay::mark()
{
    std::lock_guard lock(mutex_);
    state_ = emu::PanelState{};
    changed_at_ = std::chrono::steady_clock::now();
    presence_at_.reset();
}

void DisplayReplay::take(const emu::PanelEvent& event)
{
    // An event without commands must not move changed_at_, or wait_until() would report too late a
    // time.
    if (event.received.empty()) {
        return;
    }
    const SteadyTime now = std::chrono::steady_clock::now();
    {
        std::lock_guard lock(mutex_);
        for (const emu::CommandRecord& command : event.received) {
            if (command.status == emu::CommandStatus::applied) {
                emu::apply_command(state_, command.text);
            }
            if (is_presence_request(command) && !presence_at_) {
                presence_at_ = now;
            }
        }
        changed_at_ = now;
    }
    changed_.notify_all();
}

std::optional<SteadyTime> DisplayReplay::wait_until(const std::function<bool(const emu::PanelState&)>& shows,
                                                    SteadyTime deadline)
{
    std::unique_lock lock(mutex_);
    for (;;) {
        // Runs with mutex_ held, so the condition must not call back into this object. It is
        // tested before the deadline, so a display already complete counts even when time is up.
        if (shows(state_)) {
            return changed_at_;
        }
        const SteadyTime now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            return std::nullopt;
        }
        // With 5 ms left this sleeps at most 5 ms, otherwise at most 20.
        changed_.wait_until(lock, std::min(deadline, now + kRecheck));
    }
}

std::optional<SteadyTime> DisplayReplay::wait_for_presence_request(SteadyTime deadline)
{
    std::unique_lock lock(mutex_);
    changed_.wait_until(lock, deadline, [this] { return presence_at_.has_value(); });
    return presence_at_;
}

}  // namespace skarveld::bench
