/*
 * Plays the aircraft's side of an event: apply_event takes an event name and its data word and
 * changes simulator variables and module areas as the cockpit would. The behaviour is held in
 * table rows that tie an event to an effect and a target, some with a scale, limits or a mode that
 * must hold. One event may have several rows, as AUTO_THROTTLE_ARM has three, so matching must not
 * stop at the first. The modes live in the same state the rows change, so an earlier event decides
 * how a later data word is scaled.
 */
#include "simdouble/cockpit.h"

#include "simdouble/cockpit_units.h"
#include "simdouble/fenix_cockpit.h"
#include "simdouble/inibuilds_cockpit.h"
#include "simdouble/reactions.h"

namespace skarveld::simdouble {
namespace {

// The index after the colon is part of the variable's name, so a row without it would address
// another variable. The heading rows use add_wrap where speed and altitude use add: a turn past
// north goes on round the compass instead of stopping at a limit.
constexpr std::string_view kHeading = "AUTOPILOT HEADING LOCK DIR:3";
// Two kinds of event reach this variable. The INC and DEC rows move it by one knot between
// kMinKnots and kMaxKnots, while EVENT_SPDSETDEF replaces it with the data word at scale 1 and
// gives no limits, so 250 becomes 250 knots.
constexpr std::string_view kSpeed = "AUTOPILOT AIRSPEED HOLD VAR:1";
// Kept as a fraction, while the set event carries hundredths: EVENT_MACHSETDEF with 78 gives 78 x
// 0.01 = 0.78. The INC and DEC rows use the same 0.01 as their step, so one click equals one unit
// of the data word.
constexpr std::string_view kMach = "AUTOPILOT MACH HOLD VAR:1";
// The rows for this variable carry a step of 100 ft, up or down, and share the limits kMinFeet and
// kMaxFeet. The separate altitude area of the development build is written by its own set event
// instead.
constexpr std::string_view kAltitude = "AUTOPILOT ALTITUDE LOCK VAR:3";
// The limits are the same size either side of zero, since a descent is a negative rate. VSZERO has
// two rows for one press: it puts Halcyonwerk-VSSTATE at 1 and this variable at 0, and both are
// needed for the window and the rate to agree.
constexpr std::string_view kVerticalSpeed = "AUTOPILOT VERTICAL HOLD VAR:3";
// AP_LOC_HOLD and AP_APR_HOLD both act on this one variable, so a plain toggle could not tell the
// two buttons apart. Each has an effect of its own, and the difference lies there, not in the row.
// The FlyByWire rows need no such effects because LOC and APPR have an area each.
constexpr std::string_view kApproach = "AUTOPILOT APPROACH HOLD";
// This is a simulator variable even for the FlyByWire speed window, whose value is a module area.
// The event Halcyonwerk-lvar_access.mach toggles it, and the next SPDDEC word is then read in the
// other unit. Toggling does not convert the speed already stored.
constexpr std::string_view kMachMode = "AUTOPILOT MANAGED SPEED IN MACH";
// Toggled by Halcyonwerk-lvar_access_fbw.trk, which toggles kFcuTrackMode as well. Because both
// are flipped rather than set, they must start out equal: if one began at 0 and the other at 1,
// each press would keep them opposed.
constexpr std::string_view kTrackMode = "Halcyonwerk-TRK";
// This and kInMach split SPDDEC between two rows that write the same area, Halcyonwerk-SPD. With
// the mode at 0 a word of 250 is stored as 250; with it at 1 a word of 78 is stored as 0.78. The
// pair must stay exclusive, or one row would overwrite the other's result.
constexpr Condition kInKnots{Store::simvar, kMachMode, 0};
constexpr Condition kInMach{Store::simvar, kMachMode, 1};
// Here the pair also chooses the target. In HDG-VS the word goes to Halcyonwerk-VS at scale 1, and
// in TRK-FPA to Halcyonwerk-FPA at scale 0.1, so 15 becomes 1.5 degrees. The area not chosen keeps
// its earlier value, so a reader has to look at the mode to know which one counts.
constexpr Condition kInHdgVs{Store::module, kTrackMode, 0};
constexpr Condition kInTrkFpa{Store::module, kTrackMode, 1};
// The A32NX development build's FCU: one area per value.
constexpr std::string_view kFcuMachMode = "Brindlecove_FBW_FCU_SPD_MACH_OUT";
// Holds the same mode as kTrackMode for readers of the development build's areas. The trk event
// has a row for each, and dropping one would leave half of the V/S rows scaling by the old mode.
constexpr std::string_view kFcuTrackMode = "Brindlecove_FBW_FCU_HDG_TRK_OUT";
// The speed mode of these areas is itself a module area, while kInKnots tests a simulator
// variable. SPDDEC therefore makes two separate choices, one for each speed area. The two modes
// must agree for both to show the same speed: with a word of 78, a mode of 1 gives 0.78 and a mode
// of 0 gives 78.
constexpr Condition kFcuInKnots{Store::module, kFcuMachMode, 0};
constexpr Condition kFcuInMach{Store::module, kFcuMachMode, 1};
// Both V/S rows of this build write one area, so the mode changes only the scale: 700 stays 700
// ft/min in HDG-VS, and 15 becomes 1.5 degrees in TRK-FPA. Without the condition, the second row
// would also shrink the rate, from 700 to 70.
constexpr Condition kFcuInHdgVs{Store::module, kFcuTrackMode, 0};
constexpr Condition kFcuInTrkFpa{Store::module, kFcuTrackMode, 1};
// Its barometer unit areas: 1 hPa, 2 inHg; their set events send 0 for hPa
// and 1 for inHg.
constexpr double kUnitAreaFromWord = 1;
// The HGHPA set rows scale the word by 1 and add kUnitAreaFromWord, so a word of 1 becomes 1 x 1 +
// 1 = 2, this value, and a word of 0 becomes 1 for hPa. The conditions below compare with the
// area's number, not with the event's word.
constexpr double kInHgUnit = 2;
// Written by a pull of the barometer knob whatever its data word, so a second pull changes
// nothing, unlike the lamp buttons, which toggle. It equals kInHgUnit only by number: this one
// goes to the BAROMODE areas, the other belongs to the HGHPA areas.
constexpr double kStandardPressure = 2;
// Written by a push of the knob. Only the mode changes: the pressure area keeps its number, and
// BARO_SET in turn leaves the mode alone.
constexpr double kQnh = 1;
// Each side tests its own unit area, so the captain may read inHg while the first officer reads
// hPa. BARO_SET has an unconditional hPa row followed by this conditional one, and the inHg result
// stands only if it is written last. A word of 16212 gives 16212 / 16 = 1013.25 hPa first, then
// about 29.92 inHg over it. Swapping the two rows would leave hPa in an area marked inHg.
constexpr Condition kLeftInInHg{Store::module, "Brindlecove_FBW_EFIS_L_HGHPA_OUT", kInHgUnit};
constexpr Condition kRightInInHg{Store::module, "Brindlecove_FBW_EFIS_R_HGHPA_OUT", kInHgUnit};

// The default Airbus's and the FlyByWire aircraft's cockpits.
constexpr Reaction kReactions[] = {
    {"HEADING_BUG_INC", Effect::add_wrap, Store::simvar, kHeading, 1, 0, kDegrees},
    {"HEADING_BUG_DEC", Effect::add_wrap, Store::simvar, kHeading, -1, 0, kDegrees},
    {"AP_SPD_VAR_INC", Effect::add, Store::simvar, kSpeed, 1, kMinKnots, kMaxKnots},
    {"AP_SPD_VAR_DEC", Effect::add, Store::simvar, kSpeed, -1, kMinKnots, kMaxKnots},
    {"AP_MACH_VAR_INC", Effect::add, Store::simvar, kMach, 0.01, kMinMach, kMaxMach},
    {"AP_MACH_VAR_DEC", Effect::add, Store::simvar, kMach, -0.01, kMinMach, kMaxMach},
    {"AP_ALT_VAR_INC", Effect::add, Store::simvar, kAltitude, 100, kMinFeet, kMaxFeet},
    {"AP_ALT_VAR_DEC", Effect::add, Store::simvar, kAltitude, -100, kMinFeet, kMaxFeet},
    {"AP_VS_VAR_INC", Effect::add, Store::simvar, kVerticalSpeed, 100, -kMaxFeetPerMinute, kMaxFeetPerMinute},
    {"AP_VS_VAR_DEC", Effect::add, Store::simvar, kVerticalSpeed, -100, -kMaxFeetPerMinute, kMaxFeetPerMinute},
    {"AUTO_THROTTLE_ARM", Effect::toggle, Store::simvar, "AUTOPILOT THROTTLE ARM", 0, 0, 0},
    {"TOGGLE_FLIGHT_DIRECTOR", Effect::toggle, Store::simvar, "AUTOPILOT FLIGHT DIRECTOR ACTIVE:1", 0, 0, 0},
    {"AP_ATT_HOLD", Effect::toggle, Store::simvar, "AUTOPILOT ATTITUDE HOLD", 0, 0, 0},
    {"AP_MASTER", Effect::toggle, Store::simvar, "AUTOPILOT MASTER", 0, 0, 0},
    {"AP_LOC_HOLD", Effect::loc_hold, Store::simvar, kApproach, 0, 0, 0},
    {"AP_APR_HOLD", Effect::apr_hold, Store::simvar, kApproach, 0, 0, 0},
    {"Halcyonwerk-lvar_access.AP1", Effect::toggle, Store::module, "Halcyonwerk-AP1def", 0, 0, 0},
    {"Halcyonwerk-lvar_access.ap2", Effect::toggle, Store::module, "Halcyonwerk-AP2def", 0, 0, 0},
    {"Halcyonwerk-lvar_access.trk", Effect::toggle, Store::module, "Halcyonwerk-APdef", 0, 0, 0},
    {"Halcyonwerk-lvar_access.LS", Effect::toggle, Store::module, "Halcyonwerk-LS", 0, 0, 0},
    {"Halcyonwerk-lvar_access.apinc100", Effect::set, Store::module, "Halcyonwerk-INC", 100, 0, 0},
    {"Halcyonwerk-lvar_access.apinc1000", Effect::set, Store::module, "Halcyonwerk-INC", 1000, 0, 0},
    {"Halcyonwerk-lvar_access.showh", Effect::set, Store::module, "Halcyonwerk-SHOWHDG", 1, 0, 0},
    {"Halcyonwerk-lvar_access.shows", Effect::set, Store::module, "Halcyonwerk-SHOWSPD", 1, 0, 0},
    {"Halcyonwerk-lvar_access.VSZERO", Effect::set, Store::module, "Halcyonwerk-VSSTATE", 1, 0, 0},
    {"Halcyonwerk-lvar_access.VSZERO", Effect::set, Store::simvar, kVerticalSpeed, 0, 0, 0},
    {"Halcyonwerk-lvar_access.VSHOLD", Effect::set, Store::module, "Halcyonwerk-VSSTATE", 2, 0, 0},
    {"Halcyonwerk-lvar_access.MANAGEDHDG", Effect::set, Store::simvar, "AUTOPILOT HEADING SLOT INDEX", 2, 0, 0},
    {"Halcyonwerk-lvar_access.SELECTEDHDG", Effect::set, Store::simvar, "AUTOPILOT HEADING SLOT INDEX", 1, 0, 0},
    {"Halcyonwerk-lvar_access.MANAGEDSPEED", Effect::set, Store::simvar, "AUTOPILOT SPEED SLOT INDEX", 2, 0, 0},
    {"Halcyonwerk-lvar_access.SELECTEDSPEED", Effect::set, Store::simvar, "AUTOPILOT SPEED SLOT INDEX", 1, 0, 0},
    {"Halcyonwerk-lvar_access.MANAGEDALT", Effect::set, Store::simvar, "AUTOPILOT ALTITUDE SLOT INDEX", 2, 0, 0},
    {"Halcyonwerk-lvar_access.SELECTEDALT", Effect::set, Store::simvar, "AUTOPILOT ALTITUDE SLOT INDEX", 1, 0, 0},
    {"Halcyonwerk-lvar_access.mach", Effect::toggle, Store::simvar, kMachMode, 0, 0, 0},
    {"Brindlecove-lvar_access.EVENT_SPDSETDEF", Effect::from_data, Store::simvar, kSpeed, 1, 0, 0},
    {"Brindlecove-lvar_access.EVENT_MACHSETDEF", Effect::from_data, Store::simvar, kMach, 0.01, 0, 0},
    {"Brindlecove-lvar_access.EVENT_FBW_EFIS_BARO_SET", Effect::from_data, Store::simvar, "KOHLSMAN SETTING MB:1",
     1 / kBaroWordPerHpa, 0, 0},
    {"Brindlecove-lvar_access.EVENT_FBW_EFIS_BARO_SET", Effect::from_data, Store::simvar, "KOHLSMAN SETTING HG:1",
     1 / kBaroWordPerHpa / kHpaPerInHg, 0, 0},
    {"Brindlecove-lvar_access.EVENT_FBW_EFIS_BAROMODE", Effect::from_data, Store::module,
     "Brindlecove_FBW_EFIS_BAROMODE_OUT", 1, 0, 0},
    {"Brindlecove-lvar_access.EVENT_FBW_EFIS_BAROSELECTOR", Effect::from_data, Store::module,
     "Brindlecove_FBW_EFIS_BAROSELECTOR_OUT", 1, 0, 0},
    {"Brindlecove-lvar_access.EVENT_STOCK_EFIS_CSTR", Effect::from_data, Store::module,
     "Brindlecove_STOCK_EFIS_CSTR_OUT", 1, 0, 0},
    {"Brindlecove-lvar_access.EVENT_STOCK_EFIS_WPT", Effect::from_data, Store::module, "Brindlecove_STOCK_EFIS_WPT_OUT",
     1, 0, 0},
    {"Brindlecove-lvar_access.EVENT_STOCK_EFIS_ARPT", Effect::from_data, Store::module,
     "Brindlecove_STOCK_EFIS_ARPT_OUT", 1, 0, 0},
    {"Brindlecove-lvar_access.EVENT_STOCK_EFIS_VORD", Effect::from_data, Store::module,
     "Brindlecove_STOCK_EFIS_VORD_OUT", 1, 0, 0},
    {"Brindlecove-lvar_access.EVENT_STOCK_EFIS_NDB", Effect::from_data, Store::module, "Brindlecove_STOCK_EFIS_NDB_OUT",
     1, 0, 0},
    {"Brindlecove-lvar_access.EVENT_STOCK_EFIS_NDMODE", Effect::from_data, Store::module,
     "Brindlecove_STOCK_EFIS_NDMODE_OUT", 1, 0, 0},
    {"Brindlecove-lvar_access.EVENT_STOCK_EFIS_NDRANGE", Effect::from_data, Store::module,
     "Brindlecove_STOCK_EFIS_NDRANGE_OUT", 1, 0, 0},
    {"Brindlecove-lvar_access.EVENT_STOCK_EFIS_NAVAID_1", Effect::from_data, Store::module,
     "Brindlecove_STOCK_EFIS_NAVAID_1_OUT", 1, 0, 0},
    {"Brindlecove-lvar_access.EVENT_STOCK_EFIS_NAVAID_2", Effect::from_data, Store::module,
     "Brindlecove_STOCK_EFIS_NAVAID_2_OUT", 1, 0, 0},
    {"Brindlecove-lvar_access.EVENT_STOCK_ECAM_NAVAID_1", Effect::from_data, Store::module,
     "Brindlecove_STOCK_ECAM_NAVAID_1_OUT", 1, 0, 0},
    {"Brindlecove-lvar_access.EVENT_STOCK_ECAM_NAVAID_2", Effect::from_data, Store::module,
     "Brindlecove_STOCK_ECAM_NAVAID_2_OUT", 1, 0, 0},
    // The FlyByWire cockpit. The set events carry the window's new value:
    // knots, or Mach x 100; ft/min, or degrees x 10 in TRK-FPA.
    {"Halcyonwerk-lvar_access_fbw.SPDDEC", Effect::from_data, Store::module, "Halcyonwerk-SPD", 1, 0, 0, kInKnots},
    {"Halcyonwerk-lvar_access_fbw.SPDDEC", Effect::from_data, Store::module, "Halcyonwerk-SPD", 0.01, 0, 0, kInMach},
    {"Halcyonwerk-lvar_access_fbw.HDGDEC", Effect::from_data, Store::module, "Halcyonwerk-HDG", 1},
    {"Halcyonwerk-lvar_access_fbw.VSDEC", Effect::from_data, Store::module, "Halcyonwerk-VS", 1, 0, 0, kInHdgVs},
    {"Halcyonwerk-lvar_access_fbw.VSDEC", Effect::from_data, Store::module, "Halcyonwerk-FPA", 0.1, 0, 0, kInTrkFpa},
    {"Halcyonwerk-lvar_access_fbw.AP1", Effect::toggle, Store::module, "Halcyonwerk-AP1"},
    {"Halcyonwerk-lvar_access_fbw.ap2", Effect::toggle, Store::module, "Halcyonwerk-AP2"},
    // The FlyByWire aircraft takes the simulator's own A/THR event.
    {"AUTO_THROTTLE_ARM", Effect::toggle, Store::module, "Halcyonwerk-THR"},
    // LOC and APPR are exclusive: each button clears the other's lamp.
    {"Halcyonwerk-lvar_access_fbw.LOC", Effect::toggle, Store::module, "Halcyonwerk-LOC"},
    {"Halcyonwerk-lvar_access_fbw.LOC", Effect::set, Store::module, "Halcyonwerk-APPR", 0},
    {"Halcyonwerk-lvar_access_fbw.APPROACH", Effect::toggle, Store::module, "Halcyonwerk-APPR"},
    {"Halcyonwerk-lvar_access_fbw.APPROACH", Effect::set, Store::module, "Halcyonwerk-LOC", 0},
    {"Halcyonwerk-lvar_access_fbw.EXPED", Effect::toggle, Store::module, "Halcyonwerk-EXPD"},
    {"Halcyonwerk-lvar_access_fbw.trk", Effect::toggle, Store::module, kTrackMode},
    {"Halcyonwerk-lvar_access.LS1", Effect::toggle, Store::module, "Halcyonwerk-LS1"},
    {"Halcyonwerk-lvar_access.LS2", Effect::toggle, Store::module, "Halcyonwerk-LS2"},
    // FlyByWire EFIS: EFIS is the captain's side, ECAM the first officer's.
    {"Brindlecove-lvar_access.EVENT_FBW_EFIS_NDFILTER", Effect::from_data, Store::module,
     "Brindlecove_FBW_EFIS_NDFILTER_OUT", 1},
    {"Brindlecove-lvar_access.EVENT_FBW_EFIS_NDMODE", Effect::from_data, Store::module,
     "Brindlecove_FBW_EFIS_NDMODE_OUT", 1},
    {"Brindlecove-lvar_access.EVENT_FBW_EFIS_NDRANGE", Effect::from_data, Store::module,
     "Brindlecove_FBW_EFIS_NDRANGE_OUT", 1},
    {"Brindlecove-lvar_access.EVENT_FBW_EFIS_NAVAID_1", Effect::from_data, Store::module,
     "Brindlecove_FBW_EFIS_NAVAID_1_OUT", 1},
    {"Brindlecove-lvar_access.EVENT_FBW_EFIS_NAVAID_2", Effect::from_data, Store::module,
     "Brindlecove_FBW_EFIS_NAVAID_2_OUT", 1},
    {"Brindlecove-lvar_access.EVENT_FBW_ECAM_NDFILTER", Effect::from_data, Store::module,
     "Brindlecove_FBW_ECAM_NDFILTER_OUT", 1},
    {"Brindlecove-lvar_access.EVENT_FBW_ECAM_NDMODE", Effect::from_data, Store::module,
     "Brindlecove_FBW_ECAM_NDMODE_OUT", 1},
    {"Brindlecove-lvar_access.EVENT_FBW_ECAM_NDRANGE", Effect::from_data, Store::module,
     "Brindlecove_FBW_ECAM_NDRANGE_OUT", 1},
    {"Brindlecove-lvar_access.EVENT_FBW_ECAM_NAVAID_1", Effect::from_data, Store::module,
     "Brindlecove_FBW_ECAM_NAVAID_1_OUT", 1},
    {"Brindlecove-lvar_access.EVENT_FBW_ECAM_NAVAID_2", Effect::from_data, Store::module,
     "Brindlecove_FBW_ECAM_NAVAID_2_OUT", 1},
    // The A32NX development build publishes its FCU once more, one area per
    // value, from the same cockpit: the set events and buttons move both.
    {"Halcyonwerk-lvar_access_fbw.SPDDEC", Effect::from_data, Store::module, "Brindlecove_FBW_FCU_SPD_OUT", 1, 0, 0,
     kFcuInKnots},
    {"Halcyonwerk-lvar_access_fbw.SPDDEC", Effect::from_data, Store::module, "Brindlecove_FBW_FCU_SPD_OUT", 0.01, 0, 0,
     kFcuInMach},
    {"Halcyonwerk-lvar_access_fbw.HDGDEC", Effect::from_data, Store::module, "Brindlecove_FBW_FCU_HDG_OUT", 1},
    // One V/S window: ft/min, or the angle in degrees in TRK-FPA.
    {"Halcyonwerk-lvar_access_fbw.VSDEC", Effect::from_data, Store::module, "Brindlecove_FBW_FCU_VS_OUT", 1, 0, 0,
     kFcuInHdgVs},
    {"Halcyonwerk-lvar_access_fbw.VSDEC", Effect::from_data, Store::module, "Brindlecove_FBW_FCU_VS_OUT", 0.1, 0, 0,
     kFcuInTrkFpa},
    {"Brindlecove-lvar_access.EVENT_FBW_FCU_ALT_SET", Effect::from_data, Store::module, "Brindlecove_FBW_FCU_ALT_OUT",
     1},
    // 0: steps of 100 ft, 1: steps of 1000 ft.
    {"Brindlecove-lvar_access.EVENT_FBW_FCU_ALT_INC_SET", Effect::from_data, Store::module,
     "Brindlecove_FBW_FCU_ALT_INC_OUT", 1},
    {"Halcyonwerk-lvar_access_fbw.AP1", Effect::toggle, Store::module, "Brindlecove_FBW_FCU_AP1_OUT"},
    {"Halcyonwerk-lvar_access_fbw.ap2", Effect::toggle, Store::module, "Brindlecove_FBW_FCU_AP2_OUT"},
    {"AUTO_THROTTLE_ARM", Effect::toggle, Store::module, "Brindlecove_FBW_FCU_ATHR_OUT"},
    {"Halcyonwerk-lvar_access_fbw.LOC", Effect::toggle, Store::module, "Brindlecove_FBW_FCU_LOC_OUT"},
    {"Halcyonwerk-lvar_access_fbw.LOC", Effect::set, Store::module, "Brindlecove_FBW_FCU_APPR_OUT", 0},
    {"Halcyonwerk-lvar_access_fbw.APPROACH", Effect::toggle, Store::module, "Brindlecove_FBW_FCU_APPR_OUT"},
    {"Halcyonwerk-lvar_access_fbw.APPROACH", Effect::set, Store::module, "Brindlecove_FBW_FCU_LOC_OUT", 0},
    {"Halcyonwerk-lvar_access_fbw.EXPED", Effect::toggle, Store::module, "Brindlecove_FBW_FCU_EXPED_OUT"},
    {"Halcyonwerk-lvar_access_fbw.trk", Effect::toggle, Store::module, kFcuTrackMode},
    // Its EFIS, L the captain's and R the first officer's. The barometer
    // word is hPa x 16; a side set to inHg publishes inHg.
    {"Brindlecove-lvar_access.EVENT_FBW_EFIS_L_BARO_SET", Effect::from_data, Store::module,
     "Brindlecove_FBW_EFIS_L_BARO_OUT", 1 / kBaroWordPerHpa},
    {"Brindlecove-lvar_access.EVENT_FBW_EFIS_L_BARO_SET", Effect::from_data, Store::module,
     "Brindlecove_FBW_EFIS_L_BARO_OUT", 1 / kBaroWordPerHpa / kHpaPerInHg, 0, 0, kLeftInInHg},
    {"Brindlecove-lvar_access.EVENT_FBW_EFIS_R_BARO_SET", Effect::from_data, Store::module,
     "Brindlecove_FBW_EFIS_R_BARO_OUT", 1 / kBaroWordPerHpa},
    {"Brindlecove-lvar_access.EVENT_FBW_EFIS_R_BARO_SET", Effect::from_data, Store::module,
     "Brindlecove_FBW_EFIS_R_BARO_OUT", 1 / kBaroWordPerHpa / kHpaPerInHg, 0, 0, kRightInInHg},
    {"Brindlecove-lvar_access.EVENT_FBW_EFIS_L_HGHPA_SET", Effect::from_data, Store::module,
     "Brindlecove_FBW_EFIS_L_HGHPA_OUT", 1, 0, 0, {}, kUnitAreaFromWord},
    {"Brindlecove-lvar_access.EVENT_FBW_EFIS_R_HGHPA_SET", Effect::from_data, Store::module,
     "Brindlecove_FBW_EFIS_R_HGHPA_OUT", 1, 0, 0, {}, kUnitAreaFromWord},
    {"Brindlecove-lvar_access.EVENT_FBW_EFIS_L_BARO_PULL", Effect::set, Store::module,
     "Brindlecove_FBW_EFIS_L_BAROMODE_OUT", kStandardPressure},
    {"Brindlecove-lvar_access.EVENT_FBW_EFIS_R_BARO_PULL", Effect::set, Store::module,
     "Brindlecove_FBW_EFIS_R_BAROMODE_OUT", kStandardPressure},
    {"Brindlecove-lvar_access.EVENT_FBW_EFIS_L_BARO_PUSH", Effect::set, Store::module,
     "Brindlecove_FBW_EFIS_L_BAROMODE_OUT", kQnh},
    {"Brindlecove-lvar_access.EVENT_FBW_EFIS_R_BARO_PUSH", Effect::set, Store::module,
     "Brindlecove_FBW_EFIS_R_BAROMODE_OUT", kQnh},
    // The bridge sends these buttons' presses with data 0: each press
    // toggles that side's lamp.
    {"Brindlecove-lvar_access.EVENT_FBW_EFIS_L_FD_SET", Effect::toggle, Store::module, "Brindlecove_FBW_EFIS_L_FD_OUT"},
    {"Brindlecove-lvar_access.EVENT_FBW_EFIS_R_FD_SET", Effect::toggle, Store::module, "Brindlecove_FBW_EFIS_R_FD_OUT"},
    {"Brindlecove-lvar_access.EVENT_FBW_EFIS_L_LS_SET", Effect::toggle, Store::module, "Brindlecove_FBW_EFIS_L_LS_OUT"},
    {"Brindlecove-lvar_access.EVENT_FBW_EFIS_R_LS_SET", Effect::toggle, Store::module, "Brindlecove_FBW_EFIS_R_LS_OUT"},
    {"Brindlecove-lvar_access.EVENT_FBW_EFIS_L_CSTR_SET", Effect::toggle, Store::module,
     "Brindlecove_FBW_EFIS_L_CSTR_OUT"},
    {"Brindlecove-lvar_access.EVENT_FBW_EFIS_R_CSTR_SET", Effect::toggle, Store::module,
     "Brindlecove_FBW_EFIS_R_CSTR_OUT"},
    {"Brindlecove-lvar_access.EVENT_FBW_EFIS_L_WPT_SET", Effect::toggle, Store::module,
     "Brindlecove_FBW_EFIS_L_WPT_OUT"},
    {"Brindlecove-lvar_access.EVENT_FBW_EFIS_R_WPT_SET", Effect::toggle, Store::module,
     "Brindlecove_FBW_EFIS_R_WPT_OUT"},
    {"Brindlecove-lvar_access.EVENT_FBW_EFIS_L_VORD_SET", Effect::toggle, Store::module,
     "Brindlecove_FBW_EFIS_L_VOR_OUT"},
    {"Brindlecove-lvar_access.EVENT_FBW_EFIS_R_VORD_SET", Effect::toggle, Store::module,
     "Brindlecove_FBW_EFIS_R_VOR_OUT"},
    {"Brindlecove-lvar_access.EVENT_FBW_EFIS_L_NDB_SET", Effect::toggle, Store::module,
     "Brindlecove_FBW_EFIS_L_NDB_OUT"},
    {"Brindlecove-lvar_access.EVENT_FBW_EFIS_R_NDB_SET", Effect::toggle, Store::module,
     "Brindlecove_FBW_EFIS_R_NDB_OUT"},
    {"Brindlecove-lvar_access.EVENT_FBW_EFIS_L_ARPT_SET", Effect::toggle, Store::module,
     "Brindlecove_FBW_EFIS_L_ARPT_OUT"},
    {"Brindlecove-lvar_access.EVENT_FBW_EFIS_R_ARPT_SET", Effect::toggle, Store::module,
     "Brindlecove_FBW_EFIS_R_ARPT_OUT"},
    // The selectors: the data word is the new position.
    {"Brindlecove-lvar_access.EVENT_FBW_EFIS_L_NDMODE_SET", Effect::from_data, Store::module,
     "Brindlecove_FBW_EFIS_L_NDMODE_OUT", 1},
    {"Brindlecove-lvar_access.EVENT_FBW_EFIS_R_NDMODE_SET", Effect::from_data, Store::module,
     "Brindlecove_FBW_EFIS_R_NDMODE_OUT", 1},
    {"Brindlecove-lvar_access.EVENT_FBW_EFIS_L_RANGE_SET", Effect::from_data, Store::module,
     "Brindlecove_FBW_EFIS_L_NDRANGE_OUT", 1},
    {"Brindlecove-lvar_access.EVENT_FBW_EFIS_R_RANGE_SET", Effect::from_data, Store::module,
     "Brindlecove_FBW_EFIS_R_NDRANGE_OUT", 1},
    {"Brindlecove-lvar_access.EVENT_FBW_EFIS_L_NAVAID1_SET", Effect::from_data, Store::module,
     "Brindlecove_FBW_EFIS_L_NAVAID1_OUT", 1},
    {"Brindlecove-lvar_access.EVENT_FBW_EFIS_R_NAVAID1_SET", Effect::from_data, Store::module,
     "Brindlecove_FBW_EFIS_R_NAVAID1_OUT", 1},
    {"Brindlecove-lvar_access.EVENT_FBW_EFIS_L_NAVAID2_SET", Effect::from_data, Store::module,
     "Brindlecove_FBW_EFIS_L_NAVAID2_OUT", 1},
    {"Brindlecove-lvar_access.EVENT_FBW_EFIS_R_NAVAID2_SET", Effect::from_data, Store::module,
     "Brindlecove_FBW_EFIS_R_NAVAID2_OUT", 1},
    // The A380's own switches: the bridge sends the position it wants.
    {"Brindlecove-lvar_access.EVENT_FBW_VV1", Effect::from_data, Store::module, "Brindlecove_FBW_VV1_OUT", 1},
    {"Brindlecove-lvar_access.EVENT_FBW_VV2", Effect::from_data, Store::module, "Brindlecove_FBW_VV2_OUT", 1},
    {"Brindlecove-lvar_access.EVENT_FBW_380_LS_CAPT", Effect::from_data, Store::module,
     "Brindlecove_FBW_380_LS_CAPT_OUT", 1},
    {"Brindlecove-lvar_access.EVENT_FBW_380_CSTR_CAPT", Effect::from_data, Store::module,
     "Brindlecove_FBW_380_CSTR_CAPT_OUT", 1},
    {"Brindlecove-lvar_access.EVENT_FBW_380_ARPT_CAPT", Effect::from_data, Store::module,
     "Brindlecove_FBW_380_ARPT_CAPT_OUT", 1},
    {"Brindlecove-lvar_access.EVENT_FBW_380_NDFILTER_CAPT", Effect::from_data, Store::module,
     "Brindlecove_FBW_380_NDFILTER_CAPT_OUT", 1},
    {"Brindlecove-lvar_access.EVENT_FBW_380_LS_FO", Effect::from_data, Store::module, "Brindlecove_FBW_380_LS_FO_OUT",
     1},
    {"Brindlecove-lvar_access.EVENT_FBW_380_CSTR_FO", Effect::from_data, Store::module,
     "Brindlecove_FBW_380_CSTR_FO_OUT", 1},
    {"Brindlecove-lvar_access.EVENT_FBW_380_ARPT_FO", Effect::from_data, Store::module,
     "Brindlecove_FBW_380_ARPT_FO_OUT", 1},
    {"Brindlecove-lvar_access.EVENT_FBW_380_NDFILTER_FO", Effect::from_data, Store::module,
     "Brindlecove_FBW_380_NDFILTER_FO_OUT", 1},
};

}  // namespace

// Changes `vars` and `module` in place and reports nothing, so a caller cannot tell from it
// whether an event was known. The data word matters only to some rows: the lamp buttons toggle on
// a press sent with data 0, while selectors take the word as their new position. In the table
// above, no row changes a mode that another row of the same event tests, so a mode holds still
// while one event is worked through. Keep it so when adding rows.
void apply_event(std::string_view event_name, sc::DWORD data, SimVars& vars, ModuleState& module)
{
    // LOC and APPROACH show why an event needs all its rows: with LOC at 0 and APPR at 1, a LOC
    // press toggles LOC to 1 and sets APPR to 0. The same press does this again for the
    // development build's two areas.
    apply_reactions(kReactions, event_name, data, vars, module);
    // No aircraft is chosen here: each table is offered every event, and the event's name alone
    // picks the rows. A name used in two tables would act twice, and two toggles of one target
    // would cancel out, so names and targets need checking across the tables.
    apply_reactions(fenix_reactions(), event_name, data, vars, module);
    // Runs last, on state the two earlier tables may already have changed for this event.
    apply_reactions(inibuilds_reactions(), event_name, data, vars, module);
}

}  // namespace skarveld::simdouble
