/*
 * Tails a growing text file on a thread of its own and keeps its complete lines for other threads
 * to search. follow() reads the new bytes and hands them to take(), which cuts them into lines
 * under the mutex and wakes wait_for(); size() and line() read the same list under that mutex. The
 * free functions at the end pick a single line apart.
 */
#include "record_follower.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <charconv>

namespace skarveld::bench {

// An early return leaves thread_ empty, which is what running() reports; the destructor still
// closes whatever was opened.
RecordFollower::RecordFollower(std::string path) : path_(std::move(path))
{
    if (pipe2(stop_pipe_, O_CLOEXEC) != 0) {
        return;
    }
    notify_ = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    if (notify_ < 0) {
        return;
    }
    thread_ = std::thread([this] { follow(); });
}

RecordFollower::~RecordFollower()
{
    // The byte ends the thread's poll() at once. The join has to come before the closes, because
    // the thread uses these descriptors until it returns.
    if (thread_.joinable()) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t ignored = write(stop_pipe_[1], &byte, 1);
        thread_.join();
    }
    for (const int fd : {notify_, stop_pipe_[0], stop_pipe_[1]}) {
        if (fd >= 0) {
            close(fd);
        }
    }
}

// Reads whatever the file has grown by at each change; until the file exists
// it looks again every few milliseconds.
void RecordFollower::follow()
{
    int file = -1;
    char buffer[65536];
    for (;;) {
        if (file < 0) {
            file = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
            // The watch is set before the first read, so a write landing after that read still
            // wakes poll().
            if (file >= 0 && inotify_add_watch(notify_, path_.c_str(), IN_MODIFY) < 0) {
                close(file);
                file = -1;
            }
        }
        if (file >= 0) {
            ssize_t count = 0;
            while ((count = read(file, buffer, sizeof buffer)) > 0) {
                take(buffer, static_cast<std::size_t>(count), std::chrono::steady_clock::now());
            }
        }
        pollfd waits[2] = {{stop_pipe_[0], POLLIN, 0}, {notify_, POLLIN, 0}};
        if (poll(waits, 2, file < 0 ? 5 : 100) > 0 && (waits[0].revents & POLLIN) != 0) {
            break;
        }
        // Events are drained before the file is read again, so a write during that read leaves a
        // fresh event behind.
        char events[4096];
        while (read(notify_, events, sizeof events) > 0) {
        }
    }
    if (file >= 0) {
        close(file);
    }
}

void RecordFollower::take(const char* bytes, std::size_t count, SteadyTime seen)
{
    std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < count; ++i) {
        if (bytes[i] != '\n') {
            partial_ += bytes[i];
            continue;
        }
        // A line split over two reads gets the time of the read that brought its newline.
        lines_.push_back({std::move(partial_), seen});
        partial_.clear();
    }
    grown_.notify_all();
}

long RecordFollower::wait_for(std::size_t from, const std::function<bool(std::string_view)>& match,
                              std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // match runs with the mutex held, so it must not call size() or line().
    std::unique_lock lock(mutex_);
    for (std::size_t index = from;;) {
        for (; index < lines_.size(); ++index) {
            if (match(lines_[index].text)) {
                return static_cast<long>(index);
            }
        }
        // A timeout alone is not enough to give up: lines may have come in before the lock was
        // regained, and those are searched first.
        if (grown_.wait_until(lock, deadline) == std::cv_status::timeout && index == lines_.size()) {
            return -1;
        }
    }
}

std::size_t RecordFollower::size() const
{
    std::lock_guard lock(mutex_);
    return lines_.size();
}

RecordLine RecordFollower::line(std::size_t index) const
{
    std::lock_guard lock(mutex_);
    return index < lines_.size() ? lines_[index] : RecordLine{};
}

bool is_call(std::string_view line, std::string_view function)
{
    return line.size() > function.size() && line.substr(0, function.size()) == function &&
           line[function.size()] == ' ';
}

std::string_view field(std::string_view line, std::string_view key)
{
    // The space and "=" keep a key from matching the tail of a longer one: in "f define=57
    // value=300", "define" gives "57". The result points into line's text.
    const std::string marker = " " + std::string(key) + "=";
    const std::size_t at = line.find(marker);
    if (at == std::string_view::npos) {
        return {};
    }
    const std::string_view rest = line.substr(at + marker.size());
    return rest.substr(0, rest.find(' '));
}

bool succeeded(std::string_view line)
{
    return line.find(" -> 0x00000000") != std::string_view::npos;
}

bool is_altitude_write(std::string_view line)
{
    return is_call(line, "SimConnect_SetDataOnSimObject") && field(line, "define") == "57";
}

long written_value(std::string_view line)
{
    // from_chars leaves value untouched when there are no digits or the number overflows, so -1
    // stands in both cases.
    const std::string_view text = field(line, "value");
    long value = -1;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace skarveld::bench
