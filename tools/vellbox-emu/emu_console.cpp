/*
 * Drives the virtual panel from a script and from typed lines, and reports what happens to it.
 * Both sources feed one schedule ordered by time, whose earliest entry decides how long the poll
 * loop may sleep. Reporter writes the log, the state file and the console; its mutex guards
 * standard output and the last text shown, so that lines and panels do not mix.
 */
#include "emu_console.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <map>

#include "panel_render.h"
#include "state_files.h"

namespace skarveld::emu {
namespace {

using Clock = std::chrono::steady_clock;
using Schedule = std::multimap<Clock::time_point, InputAction>;

constexpr std::size_t kMaxTypedLine = 4096;

std::string shown(const PanelState& state, ShowMode show)
{
    switch (show) {
    case ShowMode::full: return render_panel(state);
    case ShowMode::line: return render_line(state) + "\n";
    case ShowMode::none: return {};
    }
    return {};
}

void perform(VirtualPanel& panel, const InputAction& action, Reporter& reporter)
{
    if (panel.perform(action) != 0) {
        reporter.say("vellbox-emu: input not sent (panel unplugged, or too much waiting)");
    } else if (action.kind == InputAction::Kind::unplug) {
        reporter.say("vellbox-emu: unplugged");
    } else if (action.kind == InputAction::Kind::replug) {
        reporter.say("vellbox-emu: pty " + panel.device_path());
    }
}

void run_due(VirtualPanel& panel, Schedule& schedule, Reporter& reporter)
{
    // Read once, so actions that fall due during this round wait for the next. Actions with equal
    // times run in the order they were added, which multimap preserves.
    const auto now = Clock::now();
    while (!schedule.empty() && schedule.begin()->first <= now) {
        const InputAction action = schedule.begin()->second;
        schedule.erase(schedule.begin());
        perform(panel, action, reporter);
    }
}

int poll_timeout(const Schedule& schedule)
{
    if (schedule.empty()) {
        // A negative timeout lets poll() wait until a descriptor is ready.
        return -1;
    }
    // Rounded up, because 0.4 ms cut down to 0 would make the loop spin until the action is due.
    // An overdue action gives a negative wait, which the clamp turns into 0.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(schedule.begin()->first - Clock::now()).count();
    return static_cast<int>(std::clamp<long long>(wait, 0, INT_MAX));
}

// Takes the complete lines typed so far; an endless line is dropped.
void take_typed(std::string& typed, Schedule& schedule, Reporter& reporter)
{
    std::size_t end = 0;
    while ((end = typed.find('\n')) != std::string::npos) {
        InputLine line;
        std::string error;
        const LineStatus status = parse_input_line(typed.substr(0, end), line, error);
        if (status == LineStatus::error) {
            reporter.say("vellbox-emu: " + error);
        } else if (status == LineStatus::action) {
            // A typed delay counts from now, while delays in a script add up from line to line.
            schedule.emplace(Clock::now() + line.delay, line.action);
        }
        typed.erase(0, end + 1);
    }
    // Only the unfinished rest is measured, after the complete lines are gone, so many short lines
    // arriving together do not trip the limit.
    if (typed.size() > kMaxTypedLine) {
        reporter.say("vellbox-emu: typed line too long, dropped");
        typed.clear();
    }
}

}  // namespace

int Reporter::begin(const PanelState& state)
{
    if (!options_.log_file.empty()) {
        // Opening for writing empties the log of an earlier run and shows at the start whether the
        // file can be written; report() only appends to it.
        std::FILE* file = std::fopen(options_.log_file.c_str(), "w");
        if (file == nullptr) {
            return -1;
        }
        std::fclose(file);
    }
    write_state(state);
    return 0;
}

void Reporter::report(const PanelEvent& event)
{
    if (!options_.log_file.empty() && !event.received.empty()) {
        append_log(options_.log_file, event.received);
    }
    write_state(event.state);
    for (const CommandRecord& record : event.received) {
        // Commands that were not applied are shown even without tracing, and on stderr, apart from
        // the panel output.
        if (record.status != CommandStatus::applied) {
            std::fprintf(stderr, "vellbox-emu: ignored %s\n", log_line(record).c_str());
        } else if (options_.trace) {
            say("<- " + log_line(record));
        }
    }
    if (options_.trace && !event.sent.empty()) {
        say("-> " + log_line({std::string(event.sent), CommandStatus::applied}));
    }
}

void Reporter::write_state(const PanelState& state)
{
    if (!options_.state_file.empty() && write_state_file(options_.state_file, state) != 0) {
        std::fprintf(stderr, "vellbox-emu: cannot write %s\n", options_.state_file.c_str());
    }
    std::lock_guard lock(mutex_);
    std::string text = shown(state, options_.show);
    if (text.empty() || text == last_shown_) {
        return;
    }
    // Kept without the escape codes added below, so that the next comparison sees only the panel
    // text.
    last_shown_ = text;
    // The codes move the cursor home and clear the screen, so the panel is redrawn in place.
    // Output to a file or pipe gets the plain text.
    if (options_.show == ShowMode::full && isatty(STDOUT_FILENO)) {
        text = "\x1b[H\x1b[2J" + text;
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

void Reporter::say(const std::string& line)
{
    std::lock_guard lock(mutex_);
    std::fprintf(stdout, "%s\n", line.c_str());
    std::fflush(stdout);
}

void run_inputs(VirtualPanel& panel, const std::vector<InputLine>& script, int stop_fd, Reporter& reporter)
{
    Schedule schedule;
    auto due = Clock::now();
    for (const InputLine& line : script) {
        // Each delay counts from the line before: delays of 100 ms and 50 ms fall due 100 ms and
        // 150 ms after the start.
        due += line.delay;
        schedule.emplace(due, line.action);
    }
    bool typing = true;
    std::string typed;
    for (;;) {
        run_due(panel, schedule, reporter);
        pollfd fds[2] = {{stop_fd, POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
        // Once typing has ended, stdin is left out, as a closed input would be ready at once each
        // time and keep the loop busy. A failed poll(), such as one interrupted by a signal, just
        // starts another round.
        if (poll(fds, typing ? 2 : 1, poll_timeout(schedule)) < 0) {
            continue;
        }
        // Any event on `stop_fd`, a hang-up included, ends the loop, and actions still scheduled
        // are not performed.
        if (fds[0].revents != 0) {
            return;
        }
        if (typing && fds[1].revents != 0) {
            char chunk[512];
            const ssize_t count = read(STDIN_FILENO, chunk, sizeof chunk);
            // End of input or a read error only ends typing; the schedule runs on until `stop_fd`
            // reports.
            typing = count > 0;
            typed.append(chunk, count > 0 ? static_cast<std::size_t>(count) : 0);
            take_typed(typed, schedule, reporter);
        }
    }
}

}  // namespace skarveld::emu
