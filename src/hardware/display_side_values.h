#pragma once

namespace skarveld {

// What the display encoder last showed, kept for the profiles: their loops
// step from these values when older panel firmware reports knob steps
// without values, and read which windows show a value rather than dashes.
struct DisplaySideValues {
    // iniBuilds.
    float A320v2_SPD_set = 0.0f;          // knots
    float A320v2_SPD_dash_update = 0.0f;  // knots; also the aircraft's preset speed
    float A320v2_MACH_set = 0.0f;         // Mach times 100
    float A320v2_HDG_set = 0.0f;          // degrees
    float A320v2_TRK_set = 0.0f;          // degrees
    float A320v2_ALT_set = 0.0f;          // feet
    float A320v2_VS_set = 0.0f;           // ft/min
    float A320v2_FPA_set = 0.0f;          // degrees times 1000
    // 1 while the window shows a value rather than dashes.
    int A320v2_INITSPD = 0;
    int A320v2_INITMACH = 0;
    int A320v2_INITHDG = 0;
    int A320v2_INITTRK = 0;
    int A320v2_INITVS = 0;
    int A320v2_INITFPA = 0;
    // FlyByWire.
    float FBW_SPD_UPDATE = 0.0f;   // knots
    float FBW_MACH_UPDATE = 0.0f;  // Mach times 100
    float FBW_HDG_UPDATE = 0.0f;   // degrees
    float FBW_VS_UPDATE = 0.0f;    // ft/min, 0 while an angle is shown
    float FBW_FPA_UPDATE = 0.0f;   // tenths of a degree, 0 while a vertical speed is shown
    // Default aircraft (the altitude also for FlyByWire).
    float STOCK_VS_UPDATE = 0.0f;   // ft/min
    float STOCK_ALT_UPDATE = 0.0f;  // feet, the altitude the panel shows
};

}  // namespace skarveld
