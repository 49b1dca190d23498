#pragma once

namespace skarveld {

// The Fenix aircraft's values published by the simulator module (captain
// side = EFIS, first officer side = ECAM). The altitude, `FENIX_ALT`, is
// kept by aircraft identification, which probes it.
struct FenixState {
    float FENIX_SPD = 0.0f;  // knots, or Mach times 100
    float FENIX_HDG = 0.0f;  // degrees
    float FENIX_VS = 0.0f;   // ft/min, or in TRK-FPA degrees times 1000
    int FENIX_ALT_INC = 0;   // 1 1000-ft steps, 0 100-ft steps
    float FENIX_EFIS_BARO_HG = 0.0f;   // inHg
    float FENIX_EFIS_BARO_HPA = 0.0f;  // hPa
    int FENIX_EFIS_BARO_MODE = 0;      // 0 inHg, 1 hPa
    float FENIX_ECAM_BARO_HG = 0.0f;
    float FENIX_ECAM_BARO_HPA = 0.0f;
    int FENIX_ECAM_BARO_MODE = 0;
    int FENIX_LS1 = 0;
    int FENIX_LS2 = 0;
    int FENIX_FD1 = 0;
    int FENIX_FD2 = 0;
    // 1 while a side toggle has been sent and the two sides still differ.
    int FENIX_LS_SYNC = 0;
    int FENIX_FD_SYNC = 0;
};

}  // namespace skarveld
