#pragma once
#include <string>

namespace skarveld::emu {

// What a window shows when the displays are on.
enum class Show { blank, value, dashes };

// The four FCU windows, in panel order.
enum WindowId { speed_window, heading_window, altitude_window, vertical_window, window_count };

// One seven-segment window. The speed and vertical windows have a second
// format (Mach, FPA) with a value of its own.
struct Window {
    long value = 0;            // knots, degrees, feet or ft/min
    long second_value = 0;     // Mach times 100 or FPA degrees times 1000
    bool second_format = false;  // Mach or FPA format shown
    Show show = Show::blank;
    bool enabled = true;       // the window's knob sets the value locally
    bool managed = false;      // managed dot lit

    bool operator==(const Window&) const = default;
};

enum LampId { ap1, ap2, athr, loc, exped, appr, lamp_count };
enum EfisLampId { efis_fd, efis_ls, efis_cstr, efis_wpt, efis_vord, efis_ndb, efis_arpt, efis_lamp_count };

struct Baro {
    long baro_mode = 0;     // 2 is standard pressure
    bool enabled = false;   // window shown
    long baro_hg = 0;       // inHg times 100
    long baro_hpa = 0;      // hPa
    bool shows_hpa = false;  // the last value received was in hPa

    bool operator==(const Baro&) const = default;
};

// Where the knobs stop; the host sends its own at profile set-up.
struct KnobLimits {
    long speedlimit = 399;   // knots
    long speedlimitm = 100;
    long machlimit = 99;     // Mach times 100
    long machlimitm = 10;
    long altlimit = 49000;   // feet
    long altlimitm = 100;
    long vslimit = 6000;     // ft/min
    long vslimitm = -6000;
    long fpalimit = 9900;    // degrees times 1000
    long fpalimitm = -9900;
    long baro_maxhg = 3201;  // inHg times 100
    long baro_minhg = 2799;
    long baro_maxhpa = 1084;  // hPa
    long baro_minhpa = 948;

    bool operator==(const KnobLimits&) const = default;
};

// The panel's own switches, which the host cannot set.
struct Switches {
    long alt_inc_switch = 100;  // feet, 100 or 1000

    bool operator==(const Switches&) const = default;
};

enum class AircraftMode { unset, default_aircraft, other_aircraft };

// Everything the panel shows or keeps, as set by the host's commands.
struct PanelState {
    Window windows[window_count];
    bool lamps[lamp_count] = {};
    bool efis_lamps[efis_lamp_count] = {};
    Baro baro;
    KnobLimits limits;
    Switches switches;
    std::string labels;          // last label configuration, '0' and '1' characters
    AircraftMode aircraft_mode = AircraftMode::unset;
    bool alt_rounding = false;   // altitude knob rounds to its step
    long altinc = 100;           // altitude knob step, feet
    bool lcd_on = true;
    bool all_on = false;         // lamp test: every segment and lamp lit
    bool released = false;       // the host released the panel

    bool operator==(const PanelState&) const = default;
};

}  // namespace skarveld::emu
