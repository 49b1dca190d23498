#pragma once
#include <cstdint>
#include <string_view>

namespace skarveld::simdouble {

// The Fenix aircraft drops knob steps that come in quick succession; the
// double loses a fixed share of them instead, so that runs repeat: of the
// step events it receives, every `every`th is lost, counted from the
// scenario statement that set the share; 0 loses none. Update events and
// buttons always get through.
struct StepLoss {
    std::uint64_t every = 0;
    std::uint64_t counted = 0;
};

// Counts `event_name` if it is a step; tells whether the aircraft loses it.
bool lose_step(StepLoss& loss, std::string_view event_name);

}  // namespace skarveld::simdouble
