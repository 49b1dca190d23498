#include "simdouble/inibuilds_cockpit.h"

#include "simdouble/cockpit_units.h"

namespace skarveld::simdouble {
namespace {

// The FCU values the module publishes: the selected speed in knots, or in
// Mach as a fraction; heading and track in degrees, feet, ft/min, and the
// flight path angle in degrees.
constexpr std::string_view kSpeed = "Brindlecove_A320v2_SPD";
constexpr std::string_view kHeading = "Brindlecove_A320v2_HDG";
constexpr std::string_view kVertical = "Brindlecove_A320v2_VS";
constexpr std::string_view kPathAngle = "Brindlecove_A320v2_FPA";
constexpr std::string_view kMachMode = "Brindlecove_A320v2_ISINMACH";
constexpr std::string_view kTrackMode = "Brindlecove_A320v2_HDGTRK";  // 1 TRK-FPA
constexpr std::string_view kLocalizer = "Brindlecove_A320v2_LOC";
constexpr std::string_view kApproach = "Brindlecove_A320v2_APPR";
// The baro mode areas: 3 STD, 1 the setting shown (QNH).
constexpr std::string_view kCaptainBaroMode = "Brindlecove_INI_EFIS_BAROMODE_OUT";
constexpr std::string_view kFirstOfficerBaroMode = "Brindlecove_INI_ECAM_BAROMODE_OUT";
constexpr double kStandardPressure = 3;
constexpr double kQnh = 1;

constexpr Condition kInKnots{Store::module, kMachMode, 0};
constexpr Condition kInMach{Store::module, kMachMode, 1};
constexpr Condition kInHdgVs{Store::module, kTrackMode, 0};
constexpr Condition kInTrkFpa{Store::module, kTrackMode, 1};

// The set events' words: Mach x 100, the angle in degrees x 1000.
constexpr double kMachPerWord = 0.01;
constexpr double kDegreesPerAngleWord = 0.001;
// One detent of a dashed window's knob.
constexpr double kMachDetent = 0.01;
constexpr double kPathAngleDetent = 0.1;

// The metric altitude and chrono buttons, the V/S knob pull, the side
// synchronisation and the take-off configuration change nothing the bridge
// reads.
constexpr Reaction kIniBuildsReactions[] = {
    // Set events: the data word (signed) is the window's new value.
    {"Brindlecove-lvar_access.A320v2_setSPD", Effect::from_data, Store::module, kSpeed, 1, 0, 0, kInKnots},
    {"Brindlecove-lvar_access.A320v2_setSPD", Effect::from_data, Store::module, kSpeed, kMachPerWord, 0, 0, kInMach},
    // The preset the speed window shows while the speed is managed.
    {"Brindlecove-lvar_access.A320v2_setSPDDASH", Effect::from_data, Store::module, "Brindlecove_A320v2_SPDDASH", 1},
    {"Brindlecove-lvar_access.A320v2_setHDG", Effect::from_data, Store::module, kHeading, 1},
    {"Brindlecove-lvar_access.A320v2_setTRK", Effect::from_data, Store::module, "Brindlecove_A320v2_TRK", 1},
    {"Brindlecove-lvar_access.A320v2_setALT", Effect::from_data, Store::module, "Brindlecove_A320v2_ALT", 1},
    {"Brindlecove-lvar_access.A320v2_setVS", Effect::from_data, Store::module, kVertical, 1},
    {"Brindlecove-lvar_access.A320v2_setFPA", Effect::from_data, Store::module, kPathAngle, kDegreesPerAngleWord},
    // Increments, for the windows the bridge cannot set while dashed.
    {"Brindlecove-lvar_access.A320v2_HDGINC", Effect::add_wrap, Store::module, kHeading, 1, 0, kDegrees},
    {"Brindlecove-lvar_access.A320v2_HDGDEC", Effect::add_wrap, Store::module, kHeading, -1, 0, kDegrees},
    {"Brindlecove-lvar_access.A320v2_SPDINC", Effect::add, Store::module, kSpeed, 1, kMinKnots, kMaxKnots, kInKnots},
    {"Brindlecove-lvar_access.A320v2_SPDINC", Effect::add, Store::module, kSpeed, kMachDetent, kMinMach, kMaxMach,
     kInMach},
    {"Brindlecove-lvar_access.A320v2_SPDDEC", Effect::add, Store::module, kSpeed, -1, kMinKnots, kMaxKnots, kInKnots},
    {"Brindlecove-lvar_access.A320v2_SPDDEC", Effect::add, Store::module, kSpeed, -kMachDetent, kMinMach, kMaxMach,
     kInMach},
    {"Brindlecove-lvar_access.A320v2_VSINC", Effect::add, Store::module, kVertical, 100, -kMaxFeetPerMinute,
     kMaxFeetPerMinute, kInHdgVs},
    {"Brindlecove-lvar_access.A320v2_VSINC", Effect::add, Store::module, kPathAngle, kPathAngleDetent,
     -kMaxPathAngle, kMaxPathAngle, kInTrkFpa},
    {"Brindlecove-lvar_access.A320v2_VSDEC", Effect::add, Store::module, kVertical, -100, -kMaxFeetPerMinute,
     kMaxFeetPerMinute, kInHdgVs},
    {"Brindlecove-lvar_access.A320v2_VSDEC", Effect::add, Store::module, kPathAngle, -kPathAngleDetent,
     -kMaxPathAngle, kMaxPathAngle, kInTrkFpa},
    // FCU buttons. LOC and APPR are exclusive: each clears the other's lamp.
    {"Brindlecove-lvar_access.A320v2_AP1TOGGLE", Effect::toggle, Store::module, "Brindlecove_A320v2_AP1"},
    {"Brindlecove-lvar_access.A320v2_AP2TOGGLE", Effect::toggle, Store::module, "Brindlecove_A320v2_AP2"},
    {"Brindlecove-lvar_access.A320v2_ATHRTOGGLE", Effect::toggle, Store::module, "Brindlecove_A320v2_ATHR"},
    {"Brindlecove-lvar_access.A320v2_LOCTOGGLE", Effect::toggle, Store::module, kLocalizer},
    {"Brindlecove-lvar_access.A320v2_LOCTOGGLE", Effect::set, Store::module, kApproach, 0},
    {"Brindlecove-lvar_access.A320v2_APPRTOGGLE", Effect::toggle, Store::module, kApproach},
    {"Brindlecove-lvar_access.A320v2_APPRTOGGLE", Effect::set, Store::module, kLocalizer, 0},
    {"Brindlecove-lvar_access.A320v2_EXPEDTOGGLE", Effect::toggle, Store::module, "Brindlecove_A320v2_EXPED"},
    // The speed window keeps its number when it changes unit.
    {"Brindlecove-lvar_access.A320v2_SPDMACHTOGGLE", Effect::toggle, Store::module, kMachMode},
    {"Brindlecove-lvar_access.A320v2_TRKHDGTOGGLE", Effect::toggle, Store::module, kTrackMode},
    // 0: steps of 100 ft, 1: steps of 1000 ft.
    {"Brindlecove-lvar_access.A320v2_ALTINCTOGGLE", Effect::toggle, Store::module, "Brindlecove_A320v2_ALTINC"},
    // Knobs: a push hands the value to the flight plan (managed), a pull
    // selects it; the V/S push levels off.
    {"Brindlecove-lvar_access.A320v2_SPDPUSH", Effect::set, Store::module, "Brindlecove_A320v2_MANAGEDSPD", 1},
    {"Brindlecove-lvar_access.A320v2_SPDPULL", Effect::set, Store::module, "Brindlecove_A320v2_MANAGEDSPD", 0},
    {"Brindlecove-lvar_access.A320v2_HDGPUSH", Effect::set, Store::module, "Brindlecove_INI_FCU_HDGDOT_OUT", 1},
    {"Brindlecove-lvar_access.A320v2_HDGPULL", Effect::set, Store::module, "Brindlecove_INI_FCU_HDGDOT_OUT", 0},
    {"Brindlecove-lvar_access.A320v2_ALTPUSH", Effect::set, Store::module, "Brindlecove_INI_FCU_ALTDOT_OUT", 1},
    {"Brindlecove-lvar_access.A320v2_ALTPULL", Effect::set, Store::module, "Brindlecove_INI_FCU_ALTDOT_OUT", 0},
    {"Brindlecove-lvar_access.A320v2_VSPUSH", Effect::set, Store::module, kVertical, 0},
    // Flight directors and LS: one event to switch on, one to switch off.
    {"Brindlecove-lvar_access.A320v2_FD1ON", Effect::set, Store::module, "Brindlecove_A320v2_FD1", 1},
    {"Brindlecove-lvar_access.A320v2_FD1OFF", Effect::set, Store::module, "Brindlecove_A320v2_FD1", 0},
    {"Brindlecove-lvar_access.A320v2_FD2ON", Effect::set, Store::module, "Brindlecove_A320v2_FD2", 1},
    {"Brindlecove-lvar_access.A320v2_FD2OFF", Effect::set, Store::module, "Brindlecove_A320v2_FD2", 0},
    {"Brindlecove-lvar_access.A320v2_LS1ON", Effect::set, Store::module, "Brindlecove_A320v2_LS1", 1},
    {"Brindlecove-lvar_access.A320v2_LS1OFF", Effect::set, Store::module, "Brindlecove_A320v2_LS1", 0},
    {"Brindlecove-lvar_access.A320v2_LS2ON", Effect::set, Store::module, "Brindlecove_A320v2_LS2", 1},
    {"Brindlecove-lvar_access.A320v2_LS2OFF", Effect::set, Store::module, "Brindlecove_A320v2_LS2", 0},
    // EFIS control panels: EFIS is the captain's, ECAM the first officer's.
    // A filter press (data 1) toggles that filter; pulling the baro knob
    // selects STD, pushing it QNH; the selectors' events carry the new
    // position, the unit's 0 inHg or 1 hPa.
    {"Brindlecove-lvar_access.EVENT_INI_EFIS_CSTR", Effect::toggle, Store::module, "Brindlecove_INI_EFIS_CSTR_OUT"},
    {"Brindlecove-lvar_access.EVENT_INI_ECAM_CSTR", Effect::toggle, Store::module, "Brindlecove_INI_ECAM_CSTR_OUT"},
    {"Brindlecove-lvar_access.EVENT_INI_EFIS_WPT", Effect::toggle, Store::module, "Brindlecove_INI_EFIS_WPT_OUT"},
    {"Brindlecove-lvar_access.EVENT_INI_ECAM_WPT", Effect::toggle, Store::module, "Brindlecove_INI_ECAM_WPT_OUT"},
    {"Brindlecove-lvar_access.EVENT_INI_EFIS_VORD", Effect::toggle, Store::module, "Brindlecove_INI_EFIS_VORD_OUT"},
    {"Brindlecove-lvar_access.EVENT_INI_ECAM_VORD", Effect::toggle, Store::module, "Brindlecove_INI_ECAM_VORD_OUT"},
    {"Brindlecove-lvar_access.EVENT_INI_EFIS_NDB", Effect::toggle, Store::module, "Brindlecove_INI_EFIS_NDB_OUT"},
    {"Brindlecove-lvar_access.EVENT_INI_ECAM_NDB", Effect::toggle, Store::module, "Brindlecove_INI_ECAM_NDB_OUT"},
    {"Brindlecove-lvar_access.EVENT_INI_EFIS_ARPT", Effect::toggle, Store::module, "Brindlecove_INI_EFIS_ARPT_OUT"},
    {"Brindlecove-lvar_access.EVENT_INI_ECAM_ARPT", Effect::toggle, Store::module, "Brindlecove_INI_ECAM_ARPT_OUT"},
    {"Brindlecove-lvar_access.EVENT_INI_EFIS_STDPULL", Effect::set, Store::module, kCaptainBaroMode,
     kStandardPressure},
    {"Brindlecove-lvar_access.EVENT_INI_ECAM_STDPULL", Effect::set, Store::module, kFirstOfficerBaroMode,
     kStandardPressure},
    {"Brindlecove-lvar_access.EVENT_INI_EFIS_STDPUSH", Effect::set, Store::module, kCaptainBaroMode, kQnh},
    {"Brindlecove-lvar_access.EVENT_INI_ECAM_STDPUSH", Effect::set, Store::module, kFirstOfficerBaroMode, kQnh},
    {"Brindlecove-lvar_access.EVENT_INI_EFIS_NDMODE", Effect::from_data, Store::module,
     "Brindlecove_INI_EFIS_NDMODE_OUT", 1},
    {"Brindlecove-lvar_access.EVENT_INI_ECAM_NDMODE", Effect::from_data, Store::module,
     "Brindlecove_INI_ECAM_NDMODE_OUT", 1},
    {"Brindlecove-lvar_access.EVENT_INI_EFIS_NDRANGE", Effect::from_data, Store::module,
     "Brindlecove_INI_EFIS_NDRANGE_OUT", 1},
    {"Brindlecove-lvar_access.EVENT_INI_ECAM_NDRANGE", Effect::from_data, Store::module,
     "Brindlecove_INI_ECAM_NDRANGE_OUT", 1},
    {"Brindlecove-lvar_access.EVENT_INI_EFIS_NAVAID1", Effect::from_data, Store::module,
     "Brindlecove_INI_EFIS_NAVAID1_OUT", 1},
    {"Brindlecove-lvar_access.EVENT_INI_ECAM_NAVAID1", Effect::from_data, Store::module,
     "Brindlecove_INI_ECAM_NAVAID1_OUT", 1},
    {"Brindlecove-lvar_access.EVENT_INI_EFIS_NAVAID2", Effect::from_data, Store::module,
     "Brindlecove_INI_EFIS_NAVAID2_OUT", 1},
    {"Brindlecove-lvar_access.EVENT_INI_ECAM_NAVAID2", Effect::from_data, Store::module,
     "Brindlecove_INI_ECAM_NAVAID2_OUT", 1},
    {"Brindlecove-lvar_access.EVENT_INI_EFIS_HGHPA", Effect::from_data, Store::module,
     "Brindlecove_INI_EFIS_HGHPA_OUT", 1},
    {"Brindlecove-lvar_access.EVENT_INI_ECAM_HGHPA", Effect::from_data, Store::module,
     "Brindlecove_INI_ECAM_HGHPA_OUT", 1},
    // The first officer's barometer, hPa x 16, in the simulator's second
    // altimeter; the captain's takes the FlyByWire event, in the main table.
    {"Brindlecove-lvar_access.EVENT_INI_ECAM_BARO_SET", Effect::from_data, Store::simvar, "KOHLSMAN SETTING MB:2",
     1 / kBaroWordPerHpa},
    {"Brindlecove-lvar_access.EVENT_INI_ECAM_BARO_SET", Effect::from_data, Store::simvar, "KOHLSMAN SETTING HG:2",
     1 / kBaroWordPerHpa / kHpaPerInHg},
    // The module's ND function: the bridge sends the new setting.
    {"Brindlecove-lvar_access.EVENT_INI_ND", Effect::from_data, Store::module, "Brindlecove_INI_ND_OUT", 1},
    // The Beluga's own lamp on the EXPED key: a press (data 1) toggles it.
    {"Brindlecove-lvar_access.EVENT_INI_BEL_ALT", Effect::toggle, Store::module, "Brindlecove_INI_BEL_ALT_OUT"},
};

}  // namespace

std::span<const Reaction> inibuilds_reactions() { return kIniBuildsReactions; }

}  // namespace skarveld::simdouble
