#pragma once

namespace skarveld {

// The default aircraft's state as the simulator and the module report it.
// Integers are the reported values truncated toward zero.
struct StockState {
    // Simulation variables.
    float SPD_STOCK = 0.0f;   // knots
    float MACH_STOCK = 0.0f;  // Mach number
    float HDG_STOCK = 0.0f;   // degrees
    int APPR_STOCK = 0;
    int GLI_STOCK = 0;
    float ALT_STOCK = 0.0f;  // feet
    int ALTDOT_STOCK = 0;
    int SPDDOT_STOCK = 0;
    int HDGDOT_STOCK = 0;
    float VS_STOCK = 0.0f;  // feet per minute
    int ISINMACH_STOCK = 0;
    int ATHR_STOCK = 0;
    int FD_STOCK = 0;
    float STOCK_EFIS_BARO_HPA = 0.0f;  // hPa
    float STOCK_EFIS_BARO_HG = 0.0f;   // inHg
    // Simulator module values.
    int AP1_STOCK = 0;
    int AP2_STOCK = 0;
    int TRK_STOCK = 0;     // 1 TRK-FPA
    int ALTINC_STOCK = 0;  // 100 or 1000
    int SPDDASH_STOCK = 0;
    int HDGDASH_STOCK = 0;
    int VSDASH_STOCK = 0;
    int LS_STOCK = 0;
    float STOCK_EFIS_BARO_STD = 0.0f;    // baro mode; 2 standard pressure
    float STOCK_EFIS_BARO_HGHPA = 0.0f;  // 0 inHg, 1 hPa
    int STOCK_EFIS_CSTR = 0;
    int STOCK_EFIS_WPT = 0;
    int STOCK_EFIS_ARPT = 0;
    int STOCK_EFIS_VORD = 0;
    int STOCK_EFIS_NDB = 0;
    int STOCK_EFIS_NDMODE = 0;
    int STOCK_EFIS_NDRANGE = 0;
    int STOCK_EFIS_NAVAID_1 = 0;
    int STOCK_EFIS_NAVAID_2 = 0;
    int STOCK_ECAM_NAVAID_1 = 0;
    int STOCK_ECAM_NAVAID_2 = 0;
    // From the display derivation, for the LOC and APPR buttons.
    int APPR_STATUS_STOCK = 0;
    int LOC_STATUS_STOCK = 0;
    // Owned by the input handling.
    int A330_range = 0;       // ND range last chosen
    int A330_range_save = 0;  // 1 while the sixth ND mode position holds the range (LVFR A330)
};

}  // namespace skarveld
