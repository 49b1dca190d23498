#pragma once
#include <string_view>

namespace skarveld {

// What the panel reported with its knob turns: the new window values that
// recent firmware sends, and which windows reported one. The profiles step
// or set the aircraft from them and the encoders time their hold-back by them.
struct ValueFeedback {
    int LLH = 777;         // last user-input code: at most 89, or 100 to 899
    int NEW_FIRMWARE = 0;  // 1 once a value-carrying code arrived with a value
    float HDG_value = 0;   // degrees
    float SPD_value = 0;   // knots, or Mach times 100
    float ALT_value = 0;   // feet
    float VS_value = 0;    // feet per minute, or flight path angle in degrees times 1000
    float baro_value = 0;  // hPa, or inHg times 100
    int HDG_value_dash = 0;
    int SPD_value_dash = 0;
    int VS_value_dash = 0;
    // 1 once the window reported a value; the Fenix reconciliation compares
    // only such windows, and the blank-display reset forgets them.
    int hdg_initial_brute = 0;
    int spd_initial_brute = 0;
    int alt_initial_brute = 0;
    int vs_initial_brute = 0;
    int baro_initial_brute = 0;
    // 1 once something besides the panel may have set the barometer since
    // the last baro report (a set-up, a flight start, or the aircraft's own
    // setting moving): the report no longer says what the aircraft should
    // have. The next report clears it.
    int baro_superseded = 0;
};

// Records the value feedback of one message (without its ';').
void value_feedback(ValueFeedback& feedback, std::string_view message);

}  // namespace skarveld
