#pragma once

namespace skarveld {

// What the display encoder last showed in each window, in the panel's own
// units, kept for the profiles: their knob handling steps from these values
// when older panel firmware reports turns without values, and reads which
// windows show a value rather than dashes. Every family reads the same
// values; one that counts in other units converts in its own folder.
struct ShownValues {
    float speed = 0.0f;             // knots
    float mach = 0.0f;              // Mach times 100
    float heading = 0.0f;           // degrees, the heading window's value in HDG-V/S
    float track = 0.0f;             // degrees, its value in TRK-FPA
    float heading_or_track = 0.0f;  // degrees, the last value the heading window was sent in either mode
    float altitude = 0.0f;          // feet, the last altitude the panel shows (never negative)
    float altitude_sent = 0.0f;     // feet, the last altitude sent, negative ones too
    float vertical_speed = 0.0f;    // ft/min, the vertical window's last vertical speed
    float fpa = 0.0f;               // degrees times 1000, its last flight path angle
    // The same two while the window shows that kind of value, 0 once it
    // shows the other kind or dashes.
    float vertical_speed_now = 0.0f;  // ft/min
    float fpa_now = 0.0f;             // degrees times 1000
    // ft/min: the aircraft's selected vertical speed when the window last
    // showed an angle.
    float vertical_speed_at_angle = 0.0f;
    // 1 while the window shows a value rather than dashes.
    int speed_shown = 0;
    int mach_shown = 0;
    int heading_shown = 0;  // the heading window in HDG-V/S
    int track_shown = 0;    // the same window in TRK-FPA
    int vertical_speed_shown = 0;
    int fpa_shown = 0;
};

}  // namespace skarveld
