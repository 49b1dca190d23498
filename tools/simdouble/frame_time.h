#pragma once
#include <cmath>
#include <cstdint>

namespace skarveld::simdouble {

// The realtime clock's frames: frame k begins k * 1000 / fps ms after the
// start, counted in whole milliseconds as the double's Clock counts them.

// The frame reached `elapsed_ms` after the start.
inline std::uint64_t frame_at(std::int64_t elapsed_ms, double frames_per_second)
{
    if (elapsed_ms <= 0) {
        return 0;
    }
    return static_cast<std::uint64_t>(static_cast<double>(elapsed_ms) * frames_per_second / 1000.0);
}

// The first whole millisecond at which frame_at reaches `frame`; searched
// from the exact quotient so that rounding never puts it a millisecond early.
inline std::int64_t frame_start_ms(std::uint64_t frame, double frames_per_second)
{
    auto ms = static_cast<std::int64_t>(std::ceil(static_cast<double>(frame) * 1000.0 / frames_per_second));
    while (ms > 0 && frame_at(ms - 1, frames_per_second) >= frame) {
        --ms;
    }
    while (frame_at(ms, frames_per_second) < frame) {
        ++ms;
    }
    return ms;
}

}  // namespace skarveld::simdouble
