#pragma once
// Follows the simulator double's call record while the program writes it,
// stamping every line with the moment this process saw it. The double writes
// and flushes one line per call, and inotify wakes the follower at each
// write, so a stamp lies within tens of microseconds of the call.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace skarveld::bench {

using SteadyTime = std::chrono::steady_clock::time_point;

struct RecordLine {
    std::string text;
    SteadyTime seen;
};

class RecordFollower {
public:
    // Follows `path` from its first byte; the file may not exist yet.
    explicit RecordFollower(std::string path);
    ~RecordFollower();
    RecordFollower(const RecordFollower&) = delete;
    RecordFollower& operator=(const RecordFollower&) = delete;

    // False when the follower could not start.
    bool running() const { return thread_.joinable(); }

    // Waits until a line at index `from` or later satisfies `match`; returns
    // its index, or -1 after `timeout`.
    long wait_for(std::size_t from, const std::function<bool(std::string_view)>& match,
                  std::chrono::milliseconds timeout);
    // Lines seen so far.
    std::size_t size() const;
    RecordLine line(std::size_t index) const;

private:
    void follow();
    void take(const char* bytes, std::size_t count, SteadyTime seen);

    std::string path_;
    int notify_ = -1;
    int stop_pipe_[2] = {-1, -1};
    std::string partial_;
    mutable std::mutex mutex_;
    std::condition_variable grown_;
    std::vector<RecordLine> lines_;
    std::thread thread_;
};

// True when `line` records the call `function` ("SimConnect_Open").
bool is_call(std::string_view line, std::string_view function);
// The text after " key=" up to the next space, or empty.
std::string_view field(std::string_view line, std::string_view key);
// True when the call recorded in `line` returned S_OK.
bool succeeded(std::string_view line);
// A write of the altitude the knob sets ("AUTOPILOT ALTITUDE LOCK VAR:3").
bool is_altitude_write(std::string_view line);
// The value a write recorded (its "value=" field), or -1.
long written_value(std::string_view line);

}  // namespace skarveld::bench
