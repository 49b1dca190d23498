#pragma once
#include "hardware/encoder_state.h"

namespace skarveld {

// The differences last computed by the value reconciliation and its altitude
// thresholds, which keep their values until the next altitude reconciliation
// with a known increment.
struct FenixBruteForce {
    float delta_SPD = 0.0f;   // knots, or Mach times 100
    float delta_HDG = 0.0f;   // degrees
    float delta_ALT = 0.0f;   // hundreds of feet
    float delta_VS = 0.0f;    // hundreds of ft/min
    float delta_baro = 0.0f;  // hPa, or inHg times 100
    float alt_FENIX_scrollacceleration = 0.0f;   // upper bound of a nudge, hundreds of feet
    float alt_FENIX_scrollacceleration2 = 0.0f;  // lower bound
};

// The Fenix aircraft's values published by the simulator module (captain
// side = EFIS, first officer side = ECAM), and what the profile keeps between
// passes. Integers are the published values truncated toward zero. The FCU
// altitude, `FENIX_ALT`, is kept by aircraft identification, which probes it.
struct FenixState {
    // FCU.
    float FENIX_SPD = 0.0f;  // knots, or Mach times 100
    float FENIX_HDG = 0.0f;  // degrees
    float FENIX_VS = 0.0f;   // ft/min, or in TRK-FPA degrees times 1000
    int FENIX_ALT_INC = 0;   // 1 1000-ft steps, 0 100-ft steps
    int FENIX_SPD_DASH = 0;
    int FENIX_HDG_DASH = 0;
    int FENIX_VS_DASH = 0;
    int FENIX_LOC = 0;
    int FENIX_HDGTRK = 0;  // 0 HDG-V/S, 1 TRK-FPA
    int FENIX_EXPED = 0;
    int FENIX_SPDDOT = 0;
    int FENIX_ATHR = 0;
    int FENIX_AP2 = 0;
    int FENIX_HDGDOT = 0;
    int FENIX_ALTDOT = 0;
    int FENIX_APPR = 0;
    int FENIX_SPDMACH = 0;  // 1 the speed window shows Mach
    int FENIX_AP1 = 0;
    int FENIX_ALLON = 0;  // annunciator light switch; 2 all lamps on
    // EFIS, captain.
    float FENIX_EFIS_BARO_HG = 0.0f;   // inHg
    float FENIX_EFIS_BARO_HPA = 0.0f;  // hPa
    int FENIX_EFIS_BARO_STD = 0;       // 1 shows the setting, anything else STD
    int FENIX_EFIS_BARO_MODE = 0;      // 0 inHg, 1 hPa
    int FENIX_EFIS_CSTR = 0;
    int FENIX_EFIS_WPT = 0;
    int FENIX_EFIS_ARPT = 0;
    int FENIX_EFIS_VORD = 0;
    int FENIX_EFIS_NDB = 0;
    int FENIX_EFIS_NDMODE = 0;   // 0 to 4
    int FENIX_EFIS_NDRANGE = 0;  // 0 to 5
    int FENIX_EFIS_NAVAID_1 = 0;  // 0 to 2
    int FENIX_EFIS_NAVAID_2 = 0;
    // EFIS, first officer.
    float FENIX_ECAM_BARO_HG = 0.0f;
    float FENIX_ECAM_BARO_HPA = 0.0f;
    int FENIX_ECAM_BARO_STD = 0;
    int FENIX_ECAM_BARO_MODE = 0;
    int FENIX_ECAM_CSTR = 0;
    int FENIX_ECAM_WPT = 0;
    int FENIX_ECAM_ARPT = 0;
    int FENIX_ECAM_VORD = 0;
    int FENIX_ECAM_NDB = 0;
    int FENIX_ECAM_NDMODE = 0;
    int FENIX_ECAM_NDRANGE = 0;
    int FENIX_ECAM_NAVAID_1 = 0;
    int FENIX_ECAM_NAVAID_2 = 0;
    // Both sides' flight directors and landing systems.
    int FENIX_LS1 = 0;
    int FENIX_LS2 = 0;
    int FENIX_FD1 = 0;
    int FENIX_FD2 = 0;
    int FENIX_ND = 0;  // the module's ND function: 1 off, 0 captain, 2 first officer

    // 1 while a side toggle has been sent and the two sides still differ.
    int FENIX_LS_SYNC = 0;
    int FENIX_FD_SYNC = 0;
    // 1 once the module published the FCU speed: until then the speed is no
    // reading of the aircraft and warrants no correction.
    int speed_published = 0;
    // 1 once the vertical window's correction above (update_vs) or below
    // (update_vs2) its range was sent, until the value is back in range.
    int update_vs = 0;
    int update_vs2 = 0;

    FenixSchedule schedule;      // the encoder's reconciliation steps
    FenixBruteForce brute_force;  // the reconciliation's last differences
};

}  // namespace skarveld
