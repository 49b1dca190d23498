#pragma once
#include <array>

namespace skarveld {

// Slots of `output`, the display model of the default, FlyByWire and
// iniBuilds profiles.
namespace out_slot {
enum Index : int {
    speed,             // knots
    mach,              // Mach number times 100
    heading,           // degrees 0 to 360
    altitude,          // feet
    vertical_speed,    // feet per minute
    fpa,               // degrees times 1000
    speed_dashes,      // 1 dashes
    heading_dashes,    // 1 dashes
    vs_mode,           // 0 value, 1 dashes, 2 value enabled only in TRK-FPA, 3 disabled
    speed_managed,     // 1 dot lit
    heading_managed,   // 1 dot lit
    altitude_managed,  // 1 dot lit
    is_mach,           // 1 Mach
    trk_fpa_mode,      // 1 TRK-FPA, 0 HDG-V/S
    ap1,
    ap2,
    athr,
    loc,
    exped,
    appr,
    alt_increment,  // feet, 100 or 1000
    all_on,         // 1 every segment lit
    count
};
}  // namespace out_slot

// Slots of `output_EFIS`, shared by both encoders.
namespace efis_slot {
enum Index : int {
    baro_hg,    // inHg times 100
    baro_hpa,   // hPa
    baro_mode,  // 2 standard pressure
    efis_fd,
    efis_ls,
    efis_cstr,
    efis_wpt,
    efis_vord,
    efis_ndb,
    efis_arpt,
    baro_unit,  // 0 inHg, 1 hPa
    count
};
}  // namespace efis_slot

// Slots of `blankLCDoutput`, the Fenix display model, in its own order.
namespace blank_slot {
enum Index : int {
    speed_dashes,  // 1 dashes, 0 value
    heading_dashes,
    vs_dashes,
    speed_managed,
    heading_managed,
    altitude_managed,
    is_mach,
    trk_fpa_mode,
    ap1,
    ap2,
    athr,
    loc,
    exped,
    appr,
    speed,           // knots
    mach,            // Mach times 100
    heading,         // degrees
    altitude,        // feet
    vertical_speed,  // ft/min
    fpa,             // degrees times 1000
    alt_increment,   // 1 1000-ft step, anything else 100-ft step
    all_on,
    count
};
}  // namespace blank_slot

using OutputSlots = std::array<int, out_slot::count>;
using EfisSlots = std::array<int, efis_slot::count>;
using BlankSlots = std::array<int, blank_slot::count>;

// Last-sent values that no real display value equals, so that every slot
// counts as changed.
inline constexpr OutputSlots kOutputSentinels = {999, 999, 99999, 9999, 9999, 9, 9, 9, 9, 9, 9,
                                                 9,   9,   9,     9,    9,    9, 9, 9, 9, 9, 9};
inline constexpr EfisSlots kEfisSentinels = {9999, 9999, 9, 9, 9, 9, 9, 9, 9, 9, 9};
inline constexpr BlankSlots kBlankSentinels = {9, 9, 9,   9,   9,   9,     9,    9,    9, 9, 9,
                                               9, 9, 9, 999, 999, 999, 99999, 9999, 9999, 9, 9};

// What the panel should show, written by the profiles, and what was last
// sent, kept by the encoders.
struct DisplayModel {
    OutputSlots output{};
    OutputSlots old_output = kOutputSentinels;
    EfisSlots output_EFIS{};
    EfisSlots old_output_EFIS = kEfisSentinels;
    BlankSlots blankLCDoutput{};
    BlankSlots old_blankLCDoutput = kBlankSentinels;
    // ft/min: the aircraft's selected vertical speed, filled with `output`;
    // the encoder keeps it in ShownValues when it shows an angle.
    float selected_vertical_speed = 0.0f;
};

}  // namespace skarveld
