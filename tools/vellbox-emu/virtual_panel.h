#pragma once
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "command_framer.h"
#include "knob_turn.h"
#include "panel_identity.h"
#include "panel_input.h"
#include "panel_state.h"
#include "panel_vocabulary.h"
#include "pty_device.h"

namespace skarveld::emu {

// One command as it arrived, and what the panel made of it.
struct CommandRecord {
    std::string text;
    CommandStatus status = CommandStatus::applied;
};

using CommandLog = std::deque<CommandRecord>;

// What changed in one pass of the panel's loop.
struct PanelEvent {
    const PanelState& state;
    const std::vector<CommandRecord>& received;  // commands of this pass
    std::string_view sent;                       // bytes the panel queued for the host
};

// The virtual panel on a pseudo-terminal. Its loop runs on a thread of its
// own; every accessor is safe from any thread.
class VirtualPanel {
public:
    static constexpr std::size_t kMaxLog = 100000;       // commands kept, oldest dropped first
    static constexpr std::size_t kMaxOutput = 64 * 1024;  // bytes waiting for the host

    explicit VirtualPanel(PanelConfig config = {});
    ~VirtualPanel();
    VirtualPanel(const VirtualPanel&) = delete;
    VirtualPanel& operator=(const VirtualPanel&) = delete;

    // Called on the loop thread after each pass that changed something. Set
    // it before start().
    void set_observer(std::function<void(const PanelEvent&)> observer);

    // Opens the pseudo-terminal, points `link` at it when not empty, and
    // starts the loop. 0, or -1 with nothing started.
    int start(const std::string& link = {});
    // Ends the loop, closes the device and removes the link. Idempotent.
    void stop();

    std::string device_path() const;  // empty while unplugged
    bool plugged() const;
    PanelState state() const;
    std::vector<CommandRecord> commands() const;
    // Commands dropped from the front of the log when it was full.
    std::size_t dropped_commands() const;

    // Waits until `condition` holds, or `timeout` passes; returns whether it
    // held. The condition runs under the panel's lock: keep it short.
    bool wait_for(const std::function<bool(const PanelState&, const CommandLog&)>& condition, Millis timeout) const;
    // Waits until everything the host wrote so far has been read and
    // answered and every answer is on its way: the device holds no unread
    // byte from the host, no answer waits to be written, and the line has
    // been still for `quiet`, counted from this call at the earliest (the
    // kernel hands a write across the pseudo-terminal a moment after it
    // returns). Returns false on time-out.
    bool wait_until_quiet(Millis quiet, Millis timeout) const;

    // Inputs. Each returns 0, or -1 when the panel is unplugged or too much
    // output is waiting.
    int send(std::string_view bytes);
    int turn(Knob knob, int steps);
    int press(int code, long alt_inc_switch = 0);
    void set_knob_mode(KnobMode mode);
    int perform(const InputAction& action);

    // The panel disappears (the device and the link go away), or comes back
    // on a new device with the link re-pointed. 0, or -1 when already in
    // that state or the device cannot be opened.
    int unplug();
    int replug();
    // As replug, but into another socket: `link` names the new device, and
    // later replugs, while the old link is left gone.
    int replug(const std::string& link);
    // A silent panel applies what it is sent and answers no request, as one
    // whose firmware hangs while it stays plugged in.
    void set_silent(bool silent);

private:
    using Clock = std::chrono::steady_clock;

    void loop();
    void wake() const;
    int run_on_loop(std::function<int()> job);
    void run_pending_job();
    bool poll_once();
    void read_host(std::vector<CommandRecord>& fresh);
    void write_host(std::string& sent);
    void record(std::string_view text, CommandStatus status, std::vector<CommandRecord>& fresh);
    int queue_output(std::string_view bytes);
    int open_device();
    void close_device();
    void notify(const std::vector<CommandRecord>& fresh, const std::string& sent);
    bool host_bytes_unread() const;

    std::mutex job_mutex_;  // one unplug or replug at a time
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    PanelConfig config_;
    PanelState state_;
    CommandLog log_;
    std::size_t dropped_ = 0;
    std::string output_;
    Clock::time_point last_activity_ = Clock::now();
    std::function<int()> job_;
    int job_result_ = 0;
    bool job_done_ = false;
    bool running_ = false;
    bool stopping_ = false;
    bool silent_ = false;
    std::string device_path_;
    int master_ = -1;  // the loop's device, for other threads to look at its queue

    // Owned by the loop thread once it runs.
    PtyDevice pty_;
    CommandFramer framer_;
    std::string link_;
    int wake_pipe_[2] = {-1, -1};
    std::function<void(const PanelEvent&)> observer_;
    std::thread thread_;
};

}  // namespace skarveld::emu
