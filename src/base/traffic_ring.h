#pragma once
// The last lines of panel and simulator traffic, kept while the program runs
// so that a diagnostics report can show what went on just before it. Any
// thread adds a line; each line goes into a slot that is reused, so adding
// costs one lock and a short copy and never grows the ring.
#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace skarveld {

inline constexpr std::size_t kTrafficLines = 250;
inline constexpr std::size_t kTrafficTextLength = 100;  // longer texts are cut

class TrafficRing {
public:
    explicit TrafficRing(std::size_t capacity = kTrafficLines);

    // One line: seconds since the ring was made, `tag` ("panel>", "sim<"),
    // and `text`, cut to kTrafficTextLength with bytes outside printable
    // ASCII written as \xNN, so a line of the report is one line of traffic.
    void add(std::string_view tag, std::string_view text);
    // The kept lines, oldest first.
    std::vector<std::string> lines() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> slots_;
    std::size_t next_ = 0;   // the slot the next line takes
    std::size_t count_ = 0;  // lines kept, up to the capacity
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace skarveld
