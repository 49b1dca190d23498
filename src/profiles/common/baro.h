#pragma once
// Barometer settings as the module's baro events take them: hectopascals
// times 16. Each source writes its settings in hPa or inHg by a split of
// its own.
namespace skarveld {

struct BaroUnits {
    double split;         // values above it are in the `above` unit
    bool hpa_above;       // above the split hPa and at or below it inHg; or the reverse
    double inhg_divisor;  // 100 for inHg times 100, 1 for plain inHg
    double hpa_per_inhg;
};

// The setting in hPa, in double precision.
constexpr double baro_hpa(double value, const BaroUnits& units)
{
    const bool hpa = (value > units.split) == units.hpa_above;
    return hpa ? value : value / units.inhg_divisor * units.hpa_per_inhg;
}

// Computed in double precision; the caller truncates to its data type.
constexpr double baro_hpa16(double value, const BaroUnits& units)
{
    return baro_hpa(value, units) * 16.0;
}

// The settings the panel's baro knob reports: above 2000 inHg times 100,
// otherwise hPa.
inline constexpr BaroUnits kPanelBaroReport{2000.0, false, 100.0, 33.86389};

// The EFIS slots' barometer codes.
inline constexpr int kBaroModeSetting = 1;   // baro_mode: the setting
inline constexpr int kBaroModeStandard = 2;  // baro_mode: STD
inline constexpr int kBaroUnitInhg = 0;      // baro_unit
inline constexpr int kBaroUnitHpa = 1;
inline constexpr int kBaroUnitNone = -1;  // a unit the module does not know: neither number

}  // namespace skarveld
