/*
 * Works out the message for one knob step and, in value mode, the new value it carries. turn_knob
 * reduces the direction to a single step, picks the code, and calls turn_window only when the
 * value is to be sent; turn_window changes the panel state and returns the number it stored.
 * Heading wraps around, while the other knobs stop at the limits held in the state.
 */
#include "knob_turn.h"

#include <algorithm>

namespace skarveld::emu {
namespace {

struct KnobCodes {
    int up;
    int down;
};

// Indexed by the Knob value, so the rows must stay in the order of that enum.
constexpr KnobCodes kCodes[] = {
    {3, 4},      // heading
    {13, 14},    // speed or Mach
    {17, 18},    // altitude
    {21, 22},    // vertical speed or flight path angle
    {101, 102},  // baro
};

constexpr long kVerticalStep = 100;  // ft/min, or FPA degrees times 1000
constexpr long kDefaultAltStep = 100;

// The limits come from the host; a pair sent the wrong way round still bounds.
long bounded(long value, long low, long high)
{
    // std::clamp is undefined when its low bound exceeds the high one, hence the min and max. A
    // value already outside moves straight to the nearest limit: 50 turned up with limits 100 and
    // 399 gives 100.
    return std::clamp(value, std::min(low, high), std::max(low, high));
}

// Rounds toward minus infinity, where plain division rounds toward zero: -12300 / 1000 is -12, but
// this gives -13.
long floor_div(long a, long b)
{
    const long q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// With rounding the knob moves to the next multiple of its step, as the
// aircraft's own FCU does in 1000 ft mode.
long next_altitude(long altitude, int direction, long step, bool rounding)
{
    if (!rounding) {
        return altitude + direction * step;
    }
    if (direction > 0) {
        return (floor_div(altitude, step) + 1) * step;
    }
    // Rounds up to a multiple and then goes one step down, so with a step of 1000 an altitude of
    // 12300 becomes 12000 and an exact 12000 becomes 11000.
    return -floor_div(-altitude, step) * step - step;
}

long turn_window(PanelState& state, Knob knob, int direction)
{
    const KnobLimits& limits = state.limits;
    switch (knob) {
    case Knob::heading: {
        Window& window = state.windows[heading_window];
        // Adding 360 before the last remainder brings a negative result back into 0..359: 0 turned
        // down is -1, then 359. Turning up from 359 gives 0.
        window.value = ((window.value % 360 + direction) % 360 + 360) % 360;
        return window.value;
    }
    case Knob::speed: {
        Window& window = state.windows[speed_window];
        if (window.second_format) {
            window.second_value = bounded(window.second_value + direction, limits.machlimitm, limits.machlimit);
            return window.second_value;
        }
        window.value = bounded(window.value + direction, limits.speedlimitm, limits.speedlimit);
        return window.value;
    }
    case Knob::altitude: {
        Window& window = state.windows[altitude_window];
        // A step of zero or less falls back to 100, which also keeps floor_div from dividing by
        // zero.
        const long step = state.altinc > 0 ? state.altinc : kDefaultAltStep;
        window.value = bounded(next_altitude(window.value, direction, step, state.alt_rounding), limits.altlimitm,
                               limits.altlimit);
        return window.value;
    }
    case Knob::vertical: {
        Window& window = state.windows[vertical_window];
        if (window.second_format) {
            window.second_value =
                bounded(window.second_value + direction * kVerticalStep, limits.fpalimitm, limits.fpalimit);
            return window.second_value;
        }
        window.value = bounded(window.value + direction * kVerticalStep, limits.vslimitm, limits.vslimit);
        return window.value;
    }
    case Knob::baro: {
        Baro& baro = state.baro;
        if (baro.shows_hpa) {
            baro.baro_hpa = bounded(baro.baro_hpa + direction, limits.baro_minhpa, limits.baro_maxhpa);
            return baro.baro_hpa;
        }
        baro.baro_hg = bounded(baro.baro_hg + direction, limits.baro_minhg, limits.baro_maxhg);
        return baro.baro_hg;
    }
    }
    return 0;
}

}  // namespace

std::string turn_knob(PanelState& state, Knob knob, int direction, KnobMode mode)
{
    direction = direction < 0 ? -1 : 1;
    const KnobCodes codes = kCodes[static_cast<int>(knob)];
    const std::string code = std::to_string(direction > 0 ? codes.up : codes.down);
    if (mode == KnobMode::step) {
        return code + ";";
    }
    return code + "," + std::to_string(turn_window(state, knob, direction)) + ";";
}

}  // namespace skarveld::emu
