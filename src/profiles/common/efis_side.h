#pragma once
// The EFIS slots from one side: each family publishes a barometer and the
// lamps per side. The families differ in which of their state's values those
// are, kept in a table of members per side, and in how their module codes
// the barometer.
#include <array>
#include <cstddef>
#include <optional>

#include "hardware/display_model.h"
#include "hardware/panel_options.h"

namespace skarveld {

// The side the EFIS slots show: the first officer's when the side option
// chooses that side alone, otherwise (both sides too) the captain's.
enum EfisSide : int { kEfisCaptain, kEfisFirstOfficer };

constexpr EfisSide efis_side(int efis_c_status)
{
    return efis_sides(efis_c_status) == EfisSides::first_officer ? kEfisFirstOfficer : kEfisCaptain;
}

// How a module codes its barometer, as functions to the slots' values.
struct EfisBaroCoding {
    int (*hundredths)(float inhg);  // baro_hg, in the module's own rounding
    int (*baro_mode)(int module_mode);
    int (*baro_unit)(int module_unit);
    float hpa_above = 0.0f;  // one value for both units: above it hPa, otherwise inHg
};

// For a module whose code is already the slot's.
constexpr int as_published(int value)
{
    return value;
}

inline constexpr std::size_t kEfisLampCount = efis_slot::efis_arpt - efis_slot::efis_fd + 1;

// The lamps efis_fd to efis_arpt, in slot order; none keeps its slot.
using EfisLamps = std::array<std::optional<int>, kEfisLampCount>;

// One side's values as the module publishes them.
struct EfisReading {
    float hg = 0.0f;           // inHg; without `hpa`, the one value in either unit
    std::optional<float> hpa;  // hPa
    int baro_mode = 0;
    int baro_unit = 0;
    EfisLamps lamps;
};

// The barometer in both numbers, or from one value only the number of its
// own unit (the other keeps what it showed; a value that is not a number
// counts as inHg), the mode and unit as coded, and the lamps as published.
void show_efis_reading(const EfisReading& reading, const EfisBaroCoding& coding, EfisSlots& output_EFIS);

// Where one side's barometer lives in a family's state.
template <class State>
struct EfisBaroFields {
    float State::*hg;
    float State::*hpa;  // null: `hg` holds both units
    int State::*baro_mode;
    int State::*baro_unit;
};

// Where one side's values live; a null lamp is left to the family.
template <class State>
struct EfisSideFields {
    EfisBaroFields<State> baro;
    std::array<int State::*, kEfisLampCount> lamps;  // efis_fd to efis_arpt, in slot order
};

template <class State>
EfisReading efis_reading(const State& state, const EfisSideFields<State>& side)
{
    EfisReading reading;
    reading.hg = state.*side.baro.hg;
    reading.baro_mode = state.*side.baro.baro_mode;
    reading.baro_unit = state.*side.baro.baro_unit;
    if (side.baro.hpa != nullptr) {
        reading.hpa = state.*side.baro.hpa;
    }
    for (std::size_t lamp = 0; lamp < kEfisLampCount; ++lamp) {
        if (side.lamps[lamp] != nullptr) {
            reading.lamps[lamp] = state.*side.lamps[lamp];
        }
    }
    return reading;
}

template <class State>
void show_efis_side(const State& state, const EfisSideFields<State>& side, const EfisBaroCoding& coding,
                    EfisSlots& output_EFIS)
{
    show_efis_reading(efis_reading(state, side), coding, output_EFIS);
}

}  // namespace skarveld
