#pragma once
#include "profiles/common/baro_report.h"

namespace skarveld {

// The iniBuilds aircraft's values: the FCU and EFIS as the simulator module
// publishes them (captain side EFIS, first officer side ECAM), and the
// barometer settings from simulation variables. Integers are the published
// values truncated toward zero. The FCU speed, `A320v2_SPD`, is kept by
// aircraft identification, which probes it.
struct InibuildsState {
    // FCU.
    int A320v2_ISINMACH = 0;    // 1 the speed window shows Mach
    int A320v2_MANAGEDSPD = 0;  // 1 managed speed
    int A320v2_HDG = 0;         // degrees
    int A320v2_HDGTRK = 0;      // 1 TRK-FPA, 0 HDG-V/S
    int A320v2_ALT = 0;         // feet
    int A320v2_ALTINC = 0;      // 1 1000-ft steps, else 100-ft
    int A320v2_VS = 0;          // ft/min
    float A320v2_FPA = 0.0f;    // degrees
    int A320v2_AP1 = 0;
    int A320v2_AP2 = 0;
    int A320v2_ATHR = 0;
    int A320v2_LOC = 0;
    int A320v2_EXPED = 0;
    int A320v2_APPR = 0;
    int A320v2_FD1 = 0;  // 1 on
    int A320v2_FD2 = 0;
    int A320v2_LS1 = 0;
    int A320v2_LS2 = 0;
    int A320v2_TRK = 0;      // degrees
    int A320v2_HDGDASH = 0;  // 1 dashed
    float A320v2_SPD_dash_update = 0.0f;  // knots, the preset speed shown while managed
    int A320v2_ANNLT = 0;                 // annunciator light switch; 0 all lamps on
    float A320v2_SPDDASH = 0.0f;          // nonzero: the speed window dashed
    int A320v2_SPDDOT = 0;
    int A320v2_HDGDOT = 0;
    int A320v2_ALTDOT = 0;
    int A320v2_VSDASH = 0;  // the vertical window: 0 to 3, 3 disabled
    int INI_BEL_ALT = 0;    // the variants' lamp on the EXPED key
    // EFIS, captain.
    int INI_EFIS_CSTR = 0;
    int INI_EFIS_WPT = 0;
    int INI_EFIS_VORD = 0;
    int INI_EFIS_NDB = 0;
    int INI_EFIS_ARPT = 0;
    int INI_EFIS_BAROMODE = 0;  // 3 STD
    int INI_EFIS_NDMODE = 0;    // 0 to 5
    int INI_EFIS_NDRANGE = 0;   // 0 to 5
    int INI_EFIS_NAVAID1 = 0;   // 0 to 2
    int INI_EFIS_NAVAID2 = 0;
    int INI_EFIS_HGHPA = 0;  // 0 inHg, 1 hPa
    float INI_EFIS_BARO_HPA = 0.0f;
    float INI_EFIS_BARO_HG = 0.0f;
    // EFIS, first officer.
    int INI_ECAM_CSTR = 0;
    int INI_ECAM_WPT = 0;
    int INI_ECAM_VORD = 0;
    int INI_ECAM_NDB = 0;
    int INI_ECAM_ARPT = 0;
    int INI_ECAM_BAROMODE = 0;
    int INI_ECAM_NDMODE = 0;
    int INI_ECAM_NDRANGE = 0;
    int INI_ECAM_NAVAID1 = 0;
    int INI_ECAM_NAVAID2 = 0;
    int INI_ECAM_HGHPA = 0;
    float INI_ECAM_BARO_HPA = 0.0f;
    float INI_ECAM_BARO_HG = 0.0f;
    int INI_ND = 0;  // the module's ND function: 1 off, 0 captain, 2 first officer
    // The barometers as they were when the panel last reported its setting.
    BaroSides baro_at_report;
};

}  // namespace skarveld
