/*
 * Keeps recent traffic in a fixed vector of strings that is written in rotation. add() formats
 * into the slot at next_ and moves next_ on; lines() goes back count_ slots from there to find the
 * oldest line and copies forward. Both hold the mutex while they touch the slots and the two
 * counters.
 */
#include "base/traffic_ring.h"

#include <cstdio>

namespace skarveld {
namespace {

void append_printable(std::string& line, std::string_view text)
{
    for (const char c : text.substr(0, kTrafficTextLength)) {
        // Where char is signed, a byte such as 0xE9 would be negative and print as more than two
        // hex digits.
        const auto byte = static_cast<unsigned char>(c);
        // The backslash is escaped too, so a \x in a line stands for an escaped byte.
        if (byte >= 0x20 && byte < 0x7F && c != '\\') {
            line += c;
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            line += escaped;
        }
    }
    if (text.size() > kTrafficTextLength) {
        line += "...";
    }
}

}  // namespace

// At least one slot, since the counters are taken modulo the size.
TrafficRing::TrafficRing(std::size_t capacity) : slots_(capacity == 0 ? 1 : capacity) {}

void TrafficRing::add(std::string_view tag, std::string_view text)
{
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_).count();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%lld.%03lld ", static_cast<long long>(elapsed / 1000),
                  static_cast<long long>(elapsed % 1000));
    const std::lock_guard lock(mutex_);
    std::string& line = slots_[next_];
    line.assign(stamp);
    line.append(tag);
    line += ' ';
    append_printable(line, text);
    next_ = (next_ + 1) % slots_.size();
    if (count_ < slots_.size()) {
        ++count_;
    }
}

std::vector<std::string> TrafficRing::lines() const
{
    const std::lock_guard lock(mutex_);
    std::vector<std::string> kept;
    kept.reserve(count_);
    // With 4 slots, 3 lines and next_ 3 this gives 0; once full with next_ 1 it gives 1, the slot
    // due to be overwritten.
    const std::size_t first = (next_ + slots_.size() - count_) % slots_.size();
    for (std::size_t i = 0; i < count_; ++i) {
        kept.push_back(slots_[(first + i) % slots_.size()]);
    }
    return kept;
}

}  // namespace skarveld
