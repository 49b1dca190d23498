#pragma once
// Where a profile keeps the values the simulator and the module report: one
// row per data definition or area, naming the member that takes the value,
// walked by one loop.
#include <cstdint>
#include <span>

#include "base/numbers.h"

namespace skarveld {

// A float member takes the value narrowed, an int member truncated toward zero.
template <typename State>
struct FieldRow {
    std::uint32_t id;  // data definition, or area
    float State::*real = nullptr;
    int State::*whole = nullptr;
};

template <typename State>
constexpr FieldRow<State> real(std::uint32_t id, float State::*member)
{
    return {id, member, nullptr};
}

template <typename State>
constexpr FieldRow<State> whole(std::uint32_t id, int State::*member)
{
    return {id, nullptr, member};
}

// Stores `value` in the row of `id`; false when no row has it.
template <typename State>
bool store_field(State& state, std::span<const FieldRow<State>> rows, std::uint32_t id, double value)
{
    for (const FieldRow<State>& row : rows) {
        if (row.id != id) {
            continue;
        }
        if (row.real != nullptr) {
            state.*row.real = narrow_to_float(value);
        } else {
            state.*row.whole = truncate_to_int(value);
        }
        return true;
    }
    return false;
}

}  // namespace skarveld
