#pragma once
// Every family's own state, owned together by SimulatorState; a family's code
// includes this to reach its own state by its type and reads no other.
#include <tuple>

#include "profiles/families.h"

namespace skarveld {

struct ProfileStates {
    template <class State>
    State& of()
    {
        return std::get<State>(states);
    }
    template <class State>
    const State& of() const
    {
        return std::get<State>(states);
    }

    Families::States states;
};

}  // namespace skarveld
