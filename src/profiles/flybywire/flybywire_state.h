#pragma once

namespace skarveld {

// The FlyByWire aircraft's state: the FCU and EFIS as the simulator module
// publishes them (captain side EFIS, first officer side ECAM or FO), a few
// simulation variables, and what the profile keeps between passes.
// Integers are the reported values truncated toward zero.
struct FlybywireState {
    // From the A320's build information at every connection; picks the
    // variant.
    int FBW_ver_dev = 0;  // 1 when the installed FlyByWire A320 is not a stable release
    // FCU, from the module.
    float SPD_FBW = 0.0f;  // knots (100 up), Mach as a fraction (below 1), -1 dashed
    float HDG_FBW = 0.0f;  // degrees, -1 dashed
    float VS_FBW = 0.0f;   // ft/min; exactly 0 means no value
    float FPA_FBW = 0.0f;  // degrees; exactly 0 means no value
    int AP1_FBW = 0;
    int AP2_FBW = 0;
    int TRK_FBW = 0;  // 1 TRK-FPA, 0 HDG-V/S
    int ATHR_FBW = 0;
    int LOC_FBW = 0;
    int APPR_FBW = 0;
    int EXPED_FBW = 0;
    int SPDDASH_FBW = 0;
    int SPDDOT_FBW = 0;
    int HDGDASH_FBW = 0;
    int HDGDOT_FBW = 0;
    int ALTDOT_FBW = 0;
    int VSDASH_FBW = 0;
    int ALTINC_FBW = 0;  // feet, 100 or 1000
    int LS_FBW = 0;      // captain
    int LS2_FBW = 0;     // first officer
    int ANN_FBW = 0;     // annunciator switch; 0 lamp test
    // EFIS, from the module.
    int EFIS_BAROMODE_FBW = 0;      // 2 STD
    int EFIS_BAROSELECTOR_FBW = 0;  // 0 inHg, 1 hPa
    int EFIS_NDFILTER_FBW = 0;
    int EFIS_NDMODE_FBW = 0;   // 0 to 4
    int EFIS_NDRANGE_FBW = 0;  // range index
    int EFIS_NAVAID_1_FBW = 0;
    int EFIS_NAVAID_2_FBW = 0;
    int FBW_ECAM_NDFILTER = 0;
    int FBW_ECAM_NDMODE = 0;
    int FBW_ECAM_NDRANGE = 0;
    int FBW_ECAM_NAVAID_1 = 0;
    int FBW_ECAM_NAVAID_2 = 0;
    int FBW_ND = 0;  // the module's ND function, 0, 1 or 2
    int FBW_VV1 = 0;
    int FBW_VV2 = 0;
    int FBW_A380_LS_CAPT = 0;
    int FBW_A380_CSTR_CAPT = 0;
    int FBW_A380_ARPT_CAPT = 0;
    int FBW_A380_NDFILTER_CAPT = 0;  // 0 none, 1 WPT, 2 VOR.D, 3 NDB
    int FBW_A380_LS_FO = 0;
    int FBW_A380_CSTR_FO = 0;
    int FBW_A380_ARPT_FO = 0;
    int FBW_A380_NDFILTER_FO = 0;
    // Simulation variables.
    float ALT_FBW = 0.0f;  // feet
    int ISINMACH_FBW = 0;
    int FD_FBW = 0;   // captain
    int FD2_FBW = 0;  // first officer
    float FBW_EFIS_BARO_HPA = 0.0f;
    float FBW_EFIS_BARO_HG = 0.0f;
    // The development build's EFIS, one value per side: L captain, R first officer.
    float FBW_EFIS_L_BARO = 0.0f;  // captain barometer: hPa above 100, inHg otherwise
    float FBW_EFIS_R_BARO = 0.0f;  // first officer barometer, the same split
    int EFIS_L_BARO_FBW = 0;       // captain barometer, hPa times 16
    int EFIS_R_BARO_FBW = 0;       // first officer barometer, hPa times 16
    int FBW_EFIS_L_BAROMODE = 0;   // 2 STD
    int FBW_EFIS_R_BAROMODE = 0;
    int FBW_EFIS_L_HGHPA = 0;  // 1 hPa, 2 inHg
    int FBW_EFIS_R_HGHPA = 0;
    int FBW_EFIS_L_LS = 0;
    int FBW_EFIS_R_LS = 0;
    int FBW_EFIS_L_FD = 0;
    int FBW_EFIS_R_FD = 0;
    int FBW_EFIS_L_CSTR = 0;
    int FBW_EFIS_R_CSTR = 0;
    int FBW_EFIS_L_VOR = 0;
    int FBW_EFIS_R_VOR = 0;
    int FBW_EFIS_L_WPT = 0;
    int FBW_EFIS_R_WPT = 0;
    int FBW_EFIS_L_NDB = 0;
    int FBW_EFIS_R_NDB = 0;
    int FBW_EFIS_L_ARPT = 0;
    int FBW_EFIS_R_ARPT = 0;
    int FBW_EFIS_L_NDMODE = 0;   // 0 to 4
    int FBW_EFIS_R_NDMODE = 0;
    int FBW_EFIS_L_NDRANGE = 0;  // 0 to 5
    int FBW_EFIS_R_NDRANGE = 0;
    int FBW_EFIS_L_NAVAID1 = 0;  // 0 to 2
    int FBW_EFIS_R_NAVAID1 = 0;
    int FBW_EFIS_L_NAVAID2 = 0;
    int FBW_EFIS_R_NAVAID2 = 0;
    // The development build's FCU.
    float FBW_FCU_SPD = 0.0f;  // knots (100 up) or Mach as a fraction (below 1)
    int FBW_FCU_SPD_DASH = 0;
    int FBW_FCU_SPD_DOT = 0;
    float FBW_FCU_HDG = 0.0f;  // degrees
    int FBW_FCU_HDG_DASH = 0;
    int FBW_FCU_HDG_DOT = 0;
    float FBW_FCU_ALT = 0.0f;  // feet
    int FBW_FCU_ALT_INC = 0;   // 1 1000-ft steps, 0 100-ft steps
    int FBW_FCU_ALT_DOT = 0;
    float FBW_FCU_VS = 0.0f;  // ft/min in HDG-V/S, degrees in TRK-FPA
    int FBW_FCU_VS_DASH = 0;
    int FBW_FCU_LOC = 0;
    int FBW_FCU_EXPED = 0;
    int FBW_FCU_APPR = 0;
    int FBW_FCU_AP1 = 0;
    int FBW_FCU_AP2 = 0;
    int FBW_FCU_ATHR = 0;
    int FBW_FCU_SPD_MACH = 0;
    int FBW_FCU_HDG_TRK = 0;  // 1 TRK-FPA, 0 HDG-V/S
    // 1 while a synchronising event has been sent and the two sides still
    // differ, so that each disagreement sends one event.
    int FBW_FD_SYNC = 0;
    int FBW_LS_SYNC = 0;
    int FBW_VV_SYNC = 0;
    // The A380's ND: ZOOM is the sixth mode position.
    int FBW_ZOOM = 0;         // 1 while the mode selector stands at ZOOM
    int temp_FBW_380_1 = 0;   // set with FBW_ZOOM, cleared by every other mode position
    int FBW_OANS = 0;         // zoom level 0 to 4 the range selector chose
    int FBW_RANGE = 0;        // range position 1 to 6 to restore when ZOOM is left
};

}  // namespace skarveld
