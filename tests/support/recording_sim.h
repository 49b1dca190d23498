/*
 * Stands in for the simulator's sink in tests: transmitted events and float writes go into two
 * separate lists that tests compare with expected ones. The order between an event and a write is
 * therefore not kept.
 */
#pragma once
#include <cstdint>
#include <ostream>
#include <vector>

#include "sim/sim_sink.h"

namespace skarveld::test {

// Keeps every event and variable write, in order.
class RecordingSim final : public SimSink {
public:
    struct Event {
        std::uint32_t event;
        std::int32_t data;
        bool operator==(const Event&) const = default;
    };
    // Equality compares the float exactly, with no tolerance, so expected values must match to the
    // bit apart from signed zero.
    struct Write {
        std::uint32_t definition;
        float value;
        bool operator==(const Write&) const = default;
    };
    void transmit(std::uint32_t event, std::int32_t data) override { events.push_back({event, data}); }
    void set_float(std::uint32_t definition, float value) override { writes.push_back({definition, value}); }
    std::vector<Event> events;
    std::vector<Write> writes;
};

// Readable failure messages for recorded events and writes.
inline void PrintTo(const RecordingSim::Event& e, std::ostream* os)
{
    *os << "{" << e.event << ", " << e.data << "}";
}

inline void PrintTo(const RecordingSim::Write& w, std::ostream* os)
{
    *os << "{" << w.definition << ", " << w.value << "}";
}

}  // namespace skarveld::test
