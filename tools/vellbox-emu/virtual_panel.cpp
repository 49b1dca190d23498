/*
 * Plays a serial panel behind a pseudo-terminal: bytes from the host are framed into commands,
 * applied to the panel state, logged and answered, while knob and button messages go out the same
 * way. One thread, started by start() and joined by stop(), does the reading and writing. Other
 * threads queue bytes in output_ or a job in job_ and wake it through a pipe. The pty belongs to
 * that thread, so master_ and device_path_ are copies for others to read under mutex_.
 */
#include "virtual_panel.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace skarveld::emu {
namespace {

// The panel reads what the host sent in chunks the size of a serial read.
constexpr std::size_t kReadChunk = 256;

// How often a wait for quiet looks at the device's queue while bytes from the
// host are still unread.
constexpr Millis kQueueLook{1};

}  // namespace

VirtualPanel::VirtualPanel(PanelConfig config) : config_(config) {}

VirtualPanel::~VirtualPanel()
{
    stop();
}

// The loop reads observer_ without the lock, so set it before start().
void VirtualPanel::set_observer(std::function<void(const PanelEvent&)> observer)
{
    observer_ = std::move(observer);
}

int VirtualPanel::start(const std::string& link)
{
    // A running panel is refused before pipe2 can overwrite the pipe its loop is polling.
    if (thread_.joinable() || pipe2(wake_pipe_, O_NONBLOCK | O_CLOEXEC) != 0) {
        return -1;
    }
    link_ = link;
    if (open_device() != 0) {
        close(wake_pipe_[0]);
        close(wake_pipe_[1]);
        wake_pipe_[0] = wake_pipe_[1] = -1;
        return -1;
    }
    {
        std::lock_guard lock(mutex_);
        // Set before the thread exists, so that an unplug() right after start() is accepted even
        // if the loop has not run yet.
        running_ = true;
        stopping_ = false;
    }
    thread_ = std::thread(&VirtualPanel::loop, this);
    return 0;
}

// Does nothing when the panel is not started. Call it from outside the observer, because the loop
// thread cannot join itself.
void VirtualPanel::stop()
{
    if (!thread_.joinable()) {
        return;
    }
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake();
    thread_.join();
    close_device();
    close(wake_pipe_[0]);
    close(wake_pipe_[1]);
    wake_pipe_[0] = wake_pipe_[1] = -1;
}

std::string VirtualPanel::device_path() const
{
    std::lock_guard lock(mutex_);
    return device_path_;
}

bool VirtualPanel::plugged() const
{
    std::lock_guard lock(mutex_);
    return !device_path_.empty();
}

PanelState VirtualPanel::state() const
{
    std::lock_guard lock(mutex_);
    return state_;
}

std::vector<CommandRecord> VirtualPanel::commands() const
{
    std::lock_guard lock(mutex_);
    return {log_.begin(), log_.end()};
}

std::size_t VirtualPanel::dropped_commands() const
{
    std::lock_guard lock(mutex_);
    return dropped_;
}

// The condition runs with the lock held, so it must use its arguments and not call the panel's
// locking methods.
bool VirtualPanel::wait_for(const std::function<bool(const PanelState&, const CommandLog&)>& condition,
                            Millis timeout) const
{
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return condition(state_, log_); });
}

// The quiet period counts from the call at the earliest: with `quiet` 50 ms and the last activity
// 200 ms ago, it still waits 50 ms. Unread host bytes or unsent output also keep it waiting.
bool VirtualPanel::wait_until_quiet(Millis quiet, Millis timeout) const
{
    const auto called = Clock::now();
    const auto deadline = called + timeout;
    std::unique_lock lock(mutex_);
    for (;;) {
        const auto still_since = std::max(called, last_activity_);
        const auto now = Clock::now();
        const bool unread = host_bytes_unread();
        if (!unread && output_.empty() && now - still_since >= quiet) {
            return true;
        }
        if (now >= deadline) {
            return false;
        }
        // Bytes arriving at the device do not signal changed_, so while some are unread the wait
        // looks again after a millisecond.
        const auto next_look = unread ? now + kQueueLook : still_since + quiet;
        changed_.wait_until(lock, std::min(next_look, deadline));
    }
}

// Called with the lock held, which keeps the device open meanwhile.
bool VirtualPanel::host_bytes_unread() const
{
    int unread = 0;
    return master_ >= 0 && ioctl(master_, FIONREAD, &unread) == 0 && unread > 0;
}

int VirtualPanel::send(std::string_view bytes)
{
    int result = 0;
    {
        std::lock_guard lock(mutex_);
        result = queue_output(bytes);
    }
    wake();
    return result;
}

int VirtualPanel::turn(Knob knob, int steps)
{
    int result = 0;
    {
        std::lock_guard lock(mutex_);
        const int direction = steps < 0 ? -1 : 1;
        // Checked before the first step, so that an unplugged panel's window does not move.
        // Turning -3 steps queues three messages with direction -1.
        result = device_path_.empty() ? -1 : 0;
        for (int i = 0; i < std::abs(steps) && result == 0; ++i) {
            result = queue_output(turn_knob(state_, knob, direction, config_.knobs));
        }
    }
    wake();
    return result;
}

int VirtualPanel::press(int code, long alt_inc_switch)
{
    int result = 0;
    {
        std::lock_guard lock(mutex_);
        result = queue_output(std::to_string(code) + ";");
        // The switch moves only once its message is queued, so a refused press leaves the state as
        // it was.
        if (result == 0 && alt_inc_switch != 0) {
            state_.switches.alt_inc_switch = alt_inc_switch;
        }
    }
    wake();
    return result;
}

void VirtualPanel::set_knob_mode(KnobMode mode)
{
    std::lock_guard lock(mutex_);
    config_.knobs = mode;
}

int VirtualPanel::perform(const InputAction& action)
{
    switch (action.kind) {
    case InputAction::Kind::message: return send(action.text);
    case InputAction::Kind::turn: return turn(action.knob, action.steps);
    case InputAction::Kind::press: return press(action.code, action.alt_inc_switch);
    case InputAction::Kind::knob_mode: set_knob_mode(action.mode); return 0;
    case InputAction::Kind::unplug: return unplug();
    case InputAction::Kind::replug: return replug();
    }
    return -1;
}

int VirtualPanel::unplug()
{
    return run_on_loop([this] {
        if (pty_.master < 0) {
            return -1;
        }
        close_device();
        return 0;
    });
}

int VirtualPanel::replug()
{
    return run_on_loop([this] { return pty_.master >= 0 ? -1 : open_device(); });
}

int VirtualPanel::replug(const std::string& link)
{
    return run_on_loop([this, link] {
        if (pty_.master >= 0) {
            return -1;
        }
        link_ = link;
        return open_device();
    });
}

// A silent panel still applies and logs commands; answers queued before the change still go out.
void VirtualPanel::set_silent(bool silent)
{
    std::lock_guard lock(mutex_);
    silent_ = silent;
}

// The device belongs to the loop thread; other threads hand it work and
// wait for the result.
int VirtualPanel::run_on_loop(std::function<int()> job)
{
    if (std::this_thread::get_id() == thread_.get_id()) {
        // Called from the observer: the loop is already here.
        return job();
    }
    // There is one job slot, so callers wait here until the job before theirs has its result.
    std::lock_guard one_at_a_time(job_mutex_);
    std::unique_lock lock(mutex_);
    if (!running_ || stopping_) {
        return -1;
    }
    job_ = std::move(job);
    job_done_ = false;
    lock.unlock();
    wake();
    lock.lock();
    changed_.wait(lock, [this] { return job_done_; });
    return job_result_;
}

void VirtualPanel::run_pending_job()
{
    std::function<int()> job;
    {
        std::lock_guard lock(mutex_);
        job.swap(job_);
    }
    if (!job) {
        return;
    }
    // Runs without the lock, because open_device() and close_device() take it themselves.
    const int result = job();
    {
        std::lock_guard lock(mutex_);
        job_result_ = result;
        job_done_ = true;
    }
    changed_.notify_all();
}

void VirtualPanel::wake() const
{
    const char byte = 1;
    // A full pipe already holds a wake-up.
    [[maybe_unused]] const ssize_t ignored = write(wake_pipe_[1], &byte, 1);
}

void VirtualPanel::loop()
{
    while (poll_once()) {
    }
    {
        std::lock_guard lock(mutex_);
        running_ = false;
    }
    // A job accepted just before running_ became false still runs here; otherwise its caller would
    // wait for ever.
    run_pending_job();
}

// One wait for the host or a wake-up, and its work. False when the loop ends.
bool VirtualPanel::poll_once()
{
    bool want_output = false;
    {
        std::lock_guard lock(mutex_);
        if (stopping_) {
            return false;
        }
        want_output = !output_.empty();
    }
    // POLLOUT is asked for only when output waits, since an idle pty is usually writable and poll
    // would return at once, over and over.
    pollfd fds[2] = {{wake_pipe_[0], POLLIN, 0}, {pty_.master, static_cast<short>(POLLIN | (want_output ? POLLOUT : 0)), 0}};
    const nfds_t count = pty_.master >= 0 ? 2 : 1;
    if (poll(fds, count, -1) < 0) {
        return errno == EINTR;
    }
    if (fds[0].revents != 0) {
        char drain[64];
        // Drained before the job is taken, so a job queued later leaves a fresh byte that ends the
        // next poll.
        while (read(wake_pipe_[0], drain, sizeof drain) > 0) {
        }
        run_pending_job();
    }
    if (count < 2 || pty_.master != fds[1].fd) {
        // The device changed under this poll: look again.
        return true;
    }
    std::vector<CommandRecord> fresh;
    std::string sent;
    if (fds[1].revents & POLLIN) {
        read_host(fresh);
    } else if (fds[1].revents & (POLLHUP | POLLERR | POLLNVAL)) {
        std::fprintf(stderr, "vellbox-emu: %s failed; unplugged\n", pty_.slave_path.c_str());
        close_device();
        return true;
    }
    // Tried on passes without POLLOUT too, so answers just queued by read_host() go out without
    // another poll.
    write_host(sent);
    if (!fresh.empty() || !sent.empty()) {
        notify(fresh, sent);
    }
    return true;
}

void VirtualPanel::read_host(std::vector<CommandRecord>& fresh)
{
    {
        // Read under the lock, so that a wait for quiet never sees the bytes
        // gone from the device and not yet applied.
        std::lock_guard lock(mutex_);
        char bytes[kReadChunk];
        const ssize_t count = read(pty_.master, bytes, sizeof bytes);
        if (count <= 0) {
            return;
        }
        framer_.feed({bytes, static_cast<std::size_t>(count)}, [&](std::string_view command, bool overlong) {
            // An over-long command is logged but not applied. The answer is built after the
            // command took effect, so it reflects the new state.
            const CommandOutcome outcome =
                overlong ? CommandOutcome{CommandStatus::overlong} : apply_command(state_, command);
            record(command, outcome.status, fresh);
            if (!silent_) {
                queue_output(answer(outcome.request, config_, state_));
            }
        });
        last_activity_ = Clock::now();
    }
    changed_.notify_all();
}

void VirtualPanel::write_host(std::string& sent)
{
    {
        std::lock_guard lock(mutex_);
        if (output_.empty()) {
            return;
        }
        // At most one chunk goes out per pass: 600 queued bytes take at least three passes.
        const ssize_t count = write(pty_.master, output_.data(), std::min(output_.size(), kReadChunk));
        if (count < 0 && errno != EAGAIN) {
            // Nobody can receive these bytes any more; keeping them would spin the loop.
            output_.clear();
        }
        // After EAGAIN the bytes stay queued, and the next pass waits for POLLOUT.
        if (count <= 0) {
            return;
        }
        sent.assign(output_, 0, static_cast<std::size_t>(count));
        output_.erase(0, static_cast<std::size_t>(count));
        last_activity_ = Clock::now();
    }
    changed_.notify_all();
}

void VirtualPanel::record(std::string_view text, CommandStatus status, std::vector<CommandRecord>& fresh)
{
    // The oldest entry makes room, so dropped_ plus log_.size() remains the number of commands
    // received.
    if (log_.size() == kMaxLog) {
        log_.pop_front();
        ++dropped_;
    }
    log_.push_back({std::string(text), status});
    fresh.push_back(log_.back());
}

// Called with the lock held.
int VirtualPanel::queue_output(std::string_view bytes)
{
    // A message that does not fit is refused whole, so no half message is queued.
    if (device_path_.empty() || output_.size() + bytes.size() > kMaxOutput) {
        return -1;
    }
    output_ += bytes;
    last_activity_ = Clock::now();
    return 0;
}

int VirtualPanel::open_device()
{
    if (open_pty(pty_) != 0) {
        return -1;
    }
    if (!link_.empty() && point_link(link_, pty_.slave_path) != 0) {
        close_pty(pty_);
        return -1;
    }
    std::lock_guard lock(mutex_);
    device_path_ = pty_.slave_path;
    master_ = pty_.master;
    return 0;
}

void VirtualPanel::close_device()
{
    // The link goes before the pty closes, so it does not outlive the device it names.
    if (!link_.empty() && pty_.master >= 0) {
        remove_link(link_, pty_.slave_path);
    }
    {
        std::lock_guard lock(mutex_);
        device_path_.clear();
        output_.clear();
        // Cleared before close_pty(), so host_bytes_unread() cannot query a closed descriptor.
        master_ = -1;
    }
    close_pty(pty_);
    // A command cut off by unplugging must not join the next device's bytes: "S2" followed by
    // "H090," would read as "S2H090,".
    framer_ = CommandFramer{};
}

void VirtualPanel::notify(const std::vector<CommandRecord>& fresh, const std::string& sent)
{
    if (!observer_) {
        return;
    }
    // The observer runs on the loop thread without the lock, so it may call state() or unplug().
    // The snapshot can already include a turn made meanwhile on another thread.
    const PanelState snapshot = state();
    observer_(PanelEvent{snapshot, fresh, sent});
}

}  // namespace skarveld::emu
