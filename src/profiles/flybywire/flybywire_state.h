#pragma once

namespace skarveld {

// The FlyByWire aircraft's values published by the simulator module.
struct FlybywireState {
    float FBW_EFIS_L_BARO = 0.0f;  // captain barometer: hPa above 100, inHg otherwise
    float FBW_EFIS_R_BARO = 0.0f;  // first officer barometer, the same split
    int EFIS_L_BARO_FBW = 0;       // captain barometer, hPa times 16
    int EFIS_R_BARO_FBW = 0;       // first officer barometer, hPa times 16
};

}  // namespace skarveld
