#pragma once
// The last panel and simulator traffic, kept while the program runs so that
// a diagnostics report can show what went on just before it. Any thread adds
// a record: what happened, its numbers and a short run of bytes, into a slot
// that is reused. Adding costs one lock and a short copy and never allocates,
// since it happens in every pass of the simulator worker; the text is made
// only when a report asks for it.
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace skarveld {

inline constexpr std::size_t kTrafficLines = 250;       // slots of a ring
inline constexpr std::size_t kTrafficTextLength = 100;  // longer byte runs are cut
inline constexpr std::size_t kTrafficSlotBytes = 32;    // a longer run goes on in the slots after it

// What a record is; its line in the report follows each name.
enum class TrafficKind : std::uint8_t {
    panel_write,      // "panel> <bytes>"
    panel_read,       // "panel< <bytes>"
    event_sent,       // "sim> event <id> data <data>"
    refresh_list,     // "sim> refresh list of <id> events", <data> of them refused
    variable_write,   // "sim> set <id> to <value>"
    connected,        // "sim> connected"
    closed,           // "sim> closed"
    event_received,   // "sim< event <id>"
    quit,             // "sim< quit"
    bytes_continued,  // the bytes of the record before it, continued
};

// How the call behind a record went; anything but `done` is said in its line.
enum class TrafficOutcome : std::uint8_t {
    done,
    done_after_refusal,  // refused once, then made again
    refused,             // the library refused the call
    not_connected,       // no connection to make it on
    write_failed,        // the port write failed or fell short
};

struct TrafficRecord {
    TrafficKind kind = TrafficKind::panel_write;
    TrafficOutcome outcome = TrafficOutcome::done;
    std::uint8_t length = 0;  // bytes held in `bytes`
    bool cut = false;         // the run went on past kTrafficTextLength
    std::uint32_t id = 0;     // the event, the definition, or a refresh list's rows
    std::int32_t data = 0;    // an event's data word, or a refresh list's refused rows
    float value = 0;          // a variable write's value
    // A refresh list goes out several times a second: the same list sent
    // again, with the same outcome, counts here instead of taking a slot.
    std::uint32_t repeats = 1;
    std::chrono::steady_clock::time_point at{};    // when it was added
    std::chrono::steady_clock::time_point last{};  // when it was last repeated
    std::array<char, kTrafficSlotBytes> bytes{};
};

class TrafficRing {
public:
    explicit TrafficRing(std::size_t capacity = kTrafficLines);

    // Keeps `record`, stamped now, with the first kTrafficTextLength of
    // `bytes` in it and in as many slots after it as they need.
    void add(TrafficRecord record, std::string_view bytes = {});
    // The kept records as the report's lines, oldest first: seconds since the
    // ring was made, then the record's line (TrafficKind), with bytes outside
    // printable ASCII written as \xNN, so that a line of the report is one
    // line of traffic.
    std::vector<std::string> lines() const;

private:
    // Whether `record` is the newest one sent again.
    bool repeats_newest(const TrafficRecord& record) const;
    TrafficRecord& take_slot();

    mutable std::mutex mutex_;
    std::vector<TrafficRecord> slots_;  // made once, at the capacity
    std::size_t next_ = 0;              // the slot the next record takes
    std::size_t count_ = 0;             // slots in use, up to the capacity
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace skarveld
