#pragma once
#include <cstdint>

namespace skarveld::simdouble::test {

// One bridge event's effect on one value: `Value` says where a value lives
// and what it holds.
template <class Value>
struct EventCase {
    const char* id;
    std::uint32_t event;
    std::int32_t data;
    Value before;     // the value the event should move, and where it starts
    double expected;  // that value afterwards
    Value mode = {};  // a mode the event depends on, when set
    bool module_installed = true;
};

}  // namespace skarveld::simdouble::test
