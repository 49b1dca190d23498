#pragma once
// What the knob reactions of every profile share: which way a knob turned,
// the aircraft's own step events, and stepping a value the bridge keeps
// when older panel firmware reports turns without values.
#include <cmath>
#include <cstdint>

#include "hardware/value_feedback.h"

namespace skarveld {

// Odd codes turn a knob up (clockwise), even codes down.
constexpr bool turned_up(int code)
{
    return code % 2 != 0;
}

// One knob's step events, up and down.
struct Steps {
    std::uint32_t up;
    std::uint32_t down;
};

constexpr std::uint32_t step_event(const Steps& steps, int code)
{
    return turned_up(code) ? steps.up : steps.down;
}

// The panel reported the knob's new value with the turn; `dash` is the
// window's flag.
inline bool value_came_with(const ValueFeedback& feedback, int ValueFeedback::*dash)
{
    return feedback.NEW_FIRMWARE != 0 && feedback.*dash != 0;
}

// One step from `base` in the knob's direction, clamped to the limits; a
// base that is no number (the simulator reported nonsense) counts as 0.
inline float stepped(float base, float step_size, int code, float lowest, float highest)
{
    const float from = std::isfinite(base) ? base : 0.0f;
    if (turned_up(code)) {
        const float up = from + step_size;
        return up > highest ? highest : up;
    }
    const float down = from - step_size;
    return down < lowest ? lowest : down;
}

}  // namespace skarveld
