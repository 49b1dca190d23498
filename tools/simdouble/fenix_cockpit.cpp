/*
 * Describes the Fenix cockpit as a table: each row ties a command event to one module variable, an
 * effect, and where needed an amount, limits and a condition. Several rows may share an event,
 * either as alternatives picked by a mode variable or as joint effects of one button, so a reader
 * of the table has to consider every matching row. The mode variables are themselves changed by
 * other rows, which is how a button press alters what a later knob turn does. Two functions give
 * access to the table: one hands it out whole, the other tells fixed-amount knob events from the
 * rest.
 */
#include "simdouble/fenix_cockpit.h"

#include <algorithm>

#include "simdouble/cockpit_units.h"

namespace skarveld::simdouble {
namespace {

// The FCU windows the module publishes: knots or Mach x 100, degrees, feet,
// and ft/min or in TRK-FPA the flight path angle in degrees x 1000.
constexpr std::string_view kSpeed = "Brindlecove_FENIX_SPD_RETURN";
// The heading is the one window with the wrapping effects, with 0 and 360 as the ends of its
// circle. The other windows and the barometers use the plain adding effects between a lower and an
// upper limit.
constexpr std::string_view kHeading = "Brindlecove_FENIX_HDG_RETURN";
// The single-detent events have one row for each step size, but the update event has a single row
// without a condition. Its data word counts hundreds of feet whatever the step selector says: a
// word of 5 asks for 500 ft even when the selector is at 1000.
constexpr std::string_view kAltitude = "Brindlecove_FENIX_ALT_RETURN";
// Both modes step this number by 100, which means different things: three detents up from 0 give
// 300, read as 300 ft/min in HDG-VS and as 0.3 degrees in TRK-FPA. What differs between the rows
// is the pair of limits.
constexpr std::string_view kVertical = "Brindlecove_FENIX_VS_RETURN";
// Written by the ALT100 and ALT1000 rows as 0 and 1, and read through the two conditions on
// altitude steps.
constexpr std::string_view kAltitudeStep = "Brindlecove_FENIX_ALT_INC_RETURN";  // 0 100 ft, 1 1000 ft
// Toggled by the MACH button. It selects the limits for the speed rows, while the amount stays 1:
// one knot, or 0.01 Mach because the window holds Mach x 100.
constexpr std::string_view kMachMode = "Halcyonwerk-mach_fenix";
// Toggled by the TRK button, and decides which limits the vertical rows use. The heading rows do
// not depend on it.
constexpr std::string_view kTrackMode = "Halcyonwerk-trk_fenix";
// A LOC press matches two rows: one toggles this lamp, the other clears the approach lamp. With
// APPR lit and LOC dark, a press leaves LOC lit and APPR dark; a second press leaves both dark.
// Applying just the first matching row would let both stay lit.
constexpr std::string_view kLocalizer = "Halcyonwerk-loc_fenix";
// The APPR press mirrors the LOC one. Its two rows write different variables, so their order does
// not matter.
constexpr std::string_view kApproach = "Halcyonwerk-approach_fenix";
// Barometers: EFIS is the captain's side, ECAM the first officer's. Each
// side publishes its setting in both units; its unit switch (0 inHg, 1 hPa)
// decides which one the knob moves.
constexpr std::string_view kCaptainHpa = "Brindlecove_FENIX_EFIS_BARO_HPA_OUT";
constexpr std::string_view kCaptainInHg = "Brindlecove_FENIX_EFIS_BARO_HG_OUT";
// The first officer's rows repeat the captain's with separate variables and a separate unit
// switch, so one side can work in hPa while the other works in inHg.
constexpr std::string_view kFirstOfficerHpa = "Brindlecove_FENIX_ECAM_BARO_HPA_OUT";
constexpr std::string_view kFirstOfficerInHg = "Brindlecove_FENIX_ECAM_BARO_HG_OUT";

// Conditions come in pairs that test one variable for 0 and for 1, so at most one of two
// alternative rows applies to an event. Without them a single SPDINC would match both speed rows
// and step twice, once under each set of limits.
constexpr Condition kInKnots{Store::module, kMachMode, 0};
constexpr Condition kInMach{Store::module, kMachMode, 1};
// Selects the limits of 6000 ft/min up and down for the vertical window.
constexpr Condition kInHdgVs{Store::module, kTrackMode, 0};
// Selects the limits of the flight path angle, which are in the window's scaled units and not in
// degrees.
constexpr Condition kInTrkFpa{Store::module, kTrackMode, 1};
// Used by the ALTINC and ALTDEC rows, where it goes with an amount of 100 or -100.
constexpr Condition kBy100Feet{Store::module, kAltitudeStep, 0};
constexpr Condition kBy1000Feet{Store::module, kAltitudeStep, 1};
// The variable's name is spelled out again in the HGHPA row that writes it. Both spellings must
// stay identical, or the unit switch would no longer steer the knob.
constexpr Condition kCaptainInInHg{Store::module, "Brindlecove_FENIX_EFIS_BARO_MODE_OUT", 0};
constexpr Condition kCaptainInHpa{Store::module, "Brindlecove_FENIX_EFIS_BARO_MODE_OUT", 1};
// Tied in the same way to the first officer's HGHPA row, whose data word becomes the switch
// position: 0 enables the inHg rows and 1 the hPa rows.
constexpr Condition kFirstOfficerInInHg{Store::module, "Brindlecove_FENIX_ECAM_BARO_MODE_OUT", 0};
constexpr Condition kFirstOfficerInHpa{Store::module, "Brindlecove_FENIX_ECAM_BARO_MODE_OUT", 1};

// The speed window shows Mach x 100, the vertical one the angle x 1000.
constexpr double kMinMachShown = kMinMach * 100;
// Mach 0.10 to 0.99 becomes 10 to 99 in the window's units. Limits in plain Mach would not fit a
// number that moves by 1 for each detent.
constexpr double kMaxMachShown = kMaxMach * 100;
// 9.9 degrees becomes 9900, which is 99 detents of 100 away from level.
constexpr double kMaxPathAngleShown = kMaxPathAngle * 1000;
// The EFIS control panels' barometer ranges.
constexpr double kMinHpa = 745;
// One detent is 1 hPa, so the amounts in the hPa rows are written as plain 1 and -1.
constexpr double kMaxHpa = 1100;
constexpr double kMinInHg = 22.00;
// The two ranges describe nearly the same pressures: at 33.86389 hPa to the inch, 22.00 is about
// 745.0 hPa and 32.48 about 1099.9 hPa. One detent more, 32.49, would already be past 1100 hPa.
// Change both ranges together.
constexpr double kMaxInHg = 32.48;
constexpr double kInHgDetent = 0.01;

// Knob push and pull, the chrono and metric buttons and the side
// synchronisation events change nothing the bridge reads.
constexpr Reaction kFenixReactions[] = {
    // Steps: one detent of the knob, a fixed amount.
    {"Halcyonwerk-lvar_access.HDGINC_FENIX", Effect::add_wrap, Store::module, kHeading, 1, 0, kDegrees},
    {"Halcyonwerk-lvar_access.HDGDEC_FENIX", Effect::add_wrap, Store::module, kHeading, -1, 0, kDegrees},
    {"Halcyonwerk-lvar_access.SPDINC_FENIX", Effect::add, Store::module, kSpeed, 1, kMinKnots, kMaxKnots, kInKnots},
    {"Halcyonwerk-lvar_access.SPDINC_FENIX", Effect::add, Store::module, kSpeed, 1, kMinMachShown, kMaxMachShown,
     kInMach},
    {"Halcyonwerk-lvar_access.SPDDEC_FENIX", Effect::add, Store::module, kSpeed, -1, kMinKnots, kMaxKnots, kInKnots},
    {"Halcyonwerk-lvar_access.SPDDEC_FENIX", Effect::add, Store::module, kSpeed, -1, kMinMachShown, kMaxMachShown,
     kInMach},
    {"Halcyonwerk-lvar_access.ALTINC_FENIX", Effect::add, Store::module, kAltitude, 100, kMinFeet, kMaxFeet,
     kBy100Feet},
    {"Halcyonwerk-lvar_access.ALTINC_FENIX", Effect::add, Store::module, kAltitude, 1000, kMinFeet, kMaxFeet,
     kBy1000Feet},
    {"Halcyonwerk-lvar_access.ALTDEC_FENIX", Effect::add, Store::module, kAltitude, -100, kMinFeet, kMaxFeet,
     kBy100Feet},
    {"Halcyonwerk-lvar_access.ALTDEC_FENIX", Effect::add, Store::module, kAltitude, -1000, kMinFeet, kMaxFeet,
     kBy1000Feet},
    {"Halcyonwerk-lvar_access.VSINC_FENIX", Effect::add, Store::module, kVertical, 100, -kMaxFeetPerMinute,
     kMaxFeetPerMinute, kInHdgVs},
    {"Halcyonwerk-lvar_access.VSINC_FENIX", Effect::add, Store::module, kVertical, 100, -kMaxPathAngleShown,
     kMaxPathAngleShown, kInTrkFpa},
    {"Halcyonwerk-lvar_access.VSDEC_FENIX", Effect::add, Store::module, kVertical, -100, -kMaxFeetPerMinute,
     kMaxFeetPerMinute, kInHdgVs},
    {"Halcyonwerk-lvar_access.VSDEC_FENIX", Effect::add, Store::module, kVertical, -100, -kMaxPathAngleShown,
     kMaxPathAngleShown, kInTrkFpa},
    {"Brindlecove-lvar_access.EVENT_FENIX_EFIS_BARO_INC", Effect::add, Store::module, kCaptainHpa, 1, kMinHpa, kMaxHpa,
     kCaptainInHpa},
    {"Brindlecove-lvar_access.EVENT_FENIX_EFIS_BARO_INC", Effect::add, Store::module, kCaptainInHg, kInHgDetent,
     kMinInHg, kMaxInHg, kCaptainInInHg},
    {"Brindlecove-lvar_access.EVENT_FENIX_EFIS_BARO_DEC", Effect::add, Store::module, kCaptainHpa, -1, kMinHpa, kMaxHpa,
     kCaptainInHpa},
    {"Brindlecove-lvar_access.EVENT_FENIX_EFIS_BARO_DEC", Effect::add, Store::module, kCaptainInHg, -kInHgDetent,
     kMinInHg, kMaxInHg, kCaptainInInHg},
    {"Brindlecove-lvar_access.EVENT_FENIX_ECAM_BARO_INC", Effect::add, Store::module, kFirstOfficerHpa, 1, kMinHpa,
     kMaxHpa, kFirstOfficerInHpa},
    {"Brindlecove-lvar_access.EVENT_FENIX_ECAM_BARO_INC", Effect::add, Store::module, kFirstOfficerInHg, kInHgDetent,
     kMinInHg, kMaxInHg,
     kFirstOfficerInInHg},
    {"Brindlecove-lvar_access.EVENT_FENIX_ECAM_BARO_DEC", Effect::add, Store::module, kFirstOfficerHpa, -1, kMinHpa,
     kMaxHpa, kFirstOfficerInHpa},
    {"Brindlecove-lvar_access.EVENT_FENIX_ECAM_BARO_DEC", Effect::add, Store::module, kFirstOfficerInHg, -kInHgDetent,
     kMinInHg, kMaxInHg,
     kFirstOfficerInInHg},
    // Updates: the data word is a signed number of detents, hundreds of
    // feet and of ft/min for the altitude and the vertical window.
    {"Brindlecove-lvar_access.EVENT_HDGUPDATE_FENIX", Effect::add_data_wrap, Store::module, kHeading, 1, 0, kDegrees},
    {"Brindlecove-lvar_access.EVENT_SPDUPDATE_FENIX", Effect::add_data, Store::module, kSpeed, 1, kMinKnots, kMaxKnots,
     kInKnots},
    {"Brindlecove-lvar_access.EVENT_SPDUPDATE_FENIX", Effect::add_data, Store::module, kSpeed, 1, kMinMachShown,
     kMaxMachShown, kInMach},
    {"Brindlecove-lvar_access.EVENT_ALTUPDATE_FENIX", Effect::add_data, Store::module, kAltitude, 100, kMinFeet,
     kMaxFeet},
    {"Brindlecove-lvar_access.EVENT_VSUPDATE_FENIX", Effect::add_data, Store::module, kVertical, 100,
     -kMaxFeetPerMinute, kMaxFeetPerMinute, kInHdgVs},
    {"Brindlecove-lvar_access.EVENT_VSUPDATE_FENIX", Effect::add_data, Store::module, kVertical, 100,
     -kMaxPathAngleShown, kMaxPathAngleShown, kInTrkFpa},
    {"Brindlecove-lvar_access.EVENT_FENIX_BARO_BRUTEFORCE", Effect::add_data, Store::module, kCaptainHpa, 1, kMinHpa,
     kMaxHpa, kCaptainInHpa},
    {"Brindlecove-lvar_access.EVENT_FENIX_BARO_BRUTEFORCE", Effect::add_data, Store::module, kCaptainInHg,
     kInHgDetent, kMinInHg, kMaxInHg, kCaptainInInHg},
    {"Brindlecove-lvar_access.EVENT_FENIX_ECAM_BARO_BRUTEFORCE", Effect::add_data, Store::module, kFirstOfficerHpa, 1,
     kMinHpa, kMaxHpa, kFirstOfficerInHpa},
    {"Brindlecove-lvar_access.EVENT_FENIX_ECAM_BARO_BRUTEFORCE", Effect::add_data, Store::module, kFirstOfficerInHg,
     kInHgDetent, kMinInHg, kMaxInHg, kFirstOfficerInInHg},
    // FCU buttons. LOC and APPR are exclusive: each clears the other's lamp.
    {"Halcyonwerk-lvar_access.AP1PUSH_FENIX", Effect::toggle, Store::module, "Halcyonwerk-AP1_fenix"},
    {"Halcyonwerk-lvar_access.AP2PUSH_FENIX", Effect::toggle, Store::module, "Halcyonwerk-AP2_fenix"},
    {"Halcyonwerk-lvar_access.ATHRPUSH_FENIX", Effect::toggle, Store::module, "Halcyonwerk-ATHR_fenix"},
    {"Halcyonwerk-lvar_access.LOCPUSH_FENIX", Effect::toggle, Store::module, kLocalizer},
    {"Halcyonwerk-lvar_access.LOCPUSH_FENIX", Effect::set, Store::module, kApproach, 0},
    {"Halcyonwerk-lvar_access.APPRPUSH_FENIX", Effect::toggle, Store::module, kApproach},
    {"Halcyonwerk-lvar_access.APPRPUSH_FENIX", Effect::set, Store::module, kLocalizer, 0},
    {"Halcyonwerk-lvar_access.EXPEDPUSH_FENIX", Effect::toggle, Store::module, "Halcyonwerk-EXPED_fenix"},
    // The speed window keeps its number when it changes unit.
    {"Halcyonwerk-lvar_access.MACHPUSH_FENIX", Effect::toggle, Store::module, kMachMode},
    {"Halcyonwerk-lvar_access.TRKPUSH_FENIX", Effect::toggle, Store::module, kTrackMode},
    {"Halcyonwerk-lvar_access.ALT100_FENIX", Effect::set, Store::module, kAltitudeStep, 0},
    {"Halcyonwerk-lvar_access.ALT1000_FENIX", Effect::set, Store::module, kAltitudeStep, 1},
    {"Halcyonwerk-lvar_access.FD1_FENIX", Effect::toggle, Store::module, "Halcyonwerk-FD1-fenix"},
    {"Halcyonwerk-lvar_access.FD2_FENIX", Effect::toggle, Store::module, "Halcyonwerk-FD2-fenix"},
    {"Halcyonwerk-lvar_access.LS1_FENIX", Effect::toggle, Store::module, "Halcyonwerk-LS1-fenix"},
    {"Halcyonwerk-lvar_access.LS2_FENIX", Effect::toggle, Store::module, "Halcyonwerk-LS2-fenix"},
    // EFIS control panels. Pulling the baro knob selects STD (0), pushing
    // it shows the setting again (1); the selectors' events carry the new
    // position; the filter buttons toggle.
    {"Brindlecove-lvar_access.EVENT_FENIX_EFIS_BARO_PULL", Effect::set, Store::module,
     "Brindlecove_FENIX_EFIS_BARO_STD_OUT", 0},
    {"Brindlecove-lvar_access.EVENT_FENIX_ECAM_BARO_PULL", Effect::set, Store::module,
     "Brindlecove_FENIX_ECAM_BARO_STD_OUT", 0},
    {"Brindlecove-lvar_access.EVENT_FENIX_EFIS_BARO_PUSH", Effect::set, Store::module,
     "Brindlecove_FENIX_EFIS_BARO_STD_OUT", 1},
    {"Brindlecove-lvar_access.EVENT_FENIX_ECAM_BARO_PUSH", Effect::set, Store::module,
     "Brindlecove_FENIX_ECAM_BARO_STD_OUT", 1},
    {"Brindlecove-lvar_access.EVENT_FENIX_EFIS_BARO_HGHPA", Effect::from_data, Store::module,
     "Brindlecove_FENIX_EFIS_BARO_MODE_OUT", 1},
    {"Brindlecove-lvar_access.EVENT_FENIX_ECAM_BARO_HGHPA", Effect::from_data, Store::module,
     "Brindlecove_FENIX_ECAM_BARO_MODE_OUT", 1},
    {"Brindlecove-lvar_access.EVENT_FENIX_EFIS_NDMODE", Effect::from_data, Store::module,
     "Brindlecove_FENIX_EFIS_NDMODE_OUT", 1},
    {"Brindlecove-lvar_access.EVENT_FENIX_ECAM_NDMODE", Effect::from_data, Store::module,
     "Brindlecove_FENIX_ECAM_NDMODE_OUT", 1},
    {"Brindlecove-lvar_access.EVENT_FENIX_EFIS_NDRANGE", Effect::from_data, Store::module,
     "Brindlecove_FENIX_EFIS_NDRANGE_OUT", 1},
    {"Brindlecove-lvar_access.EVENT_FENIX_ECAM_NDRANGE", Effect::from_data, Store::module,
     "Brindlecove_FENIX_ECAM_NDRANGE_OUT", 1},
    {"Brindlecove-lvar_access.EVENT_FENIX_EFIS_NAVAID_1", Effect::from_data, Store::module,
     "Brindlecove_FENIX_EFIS_NAVAID_1_OUT", 1},
    {"Brindlecove-lvar_access.EVENT_FENIX_ECAM_NAVAID_1", Effect::from_data, Store::module,
     "Brindlecove_FENIX_ECAM_NAVAID_1_OUT", 1},
    {"Brindlecove-lvar_access.EVENT_FENIX_EFIS_NAVAID_2", Effect::from_data, Store::module,
     "Brindlecove_FENIX_EFIS_NAVAID_2_OUT", 1},
    {"Brindlecove-lvar_access.EVENT_FENIX_ECAM_NAVAID_2", Effect::from_data, Store::module,
     "Brindlecove_FENIX_ECAM_NAVAID_2_OUT", 1},
    {"Brindlecove-lvar_access.EVENT_FENIX_EFIS_CSTR", Effect::toggle, Store::module, "Brindlecove_FENIX_EFIS_CSTR_OUT"},
    {"Brindlecove-lvar_access.EVENT_FENIX_ECAM_CSTR", Effect::toggle, Store::module, "Brindlecove_FENIX_ECAM_CSTR_OUT"},
    {"Brindlecove-lvar_access.EVENT_FENIX_EFIS_WPT", Effect::toggle, Store::module, "Brindlecove_FENIX_EFIS_WPT_OUT"},
    {"Brindlecove-lvar_access.EVENT_FENIX_ECAM_WPT", Effect::toggle, Store::module, "Brindlecove_FENIX_ECAM_WPT_OUT"},
    {"Brindlecove-lvar_access.EVENT_FENIX_EFIS_ARPT", Effect::toggle, Store::module, "Brindlecove_FENIX_EFIS_ARPT_OUT"},
    {"Brindlecove-lvar_access.EVENT_FENIX_ECAM_ARPT", Effect::toggle, Store::module, "Brindlecove_FENIX_ECAM_ARPT_OUT"},
    {"Brindlecove-lvar_access.EVENT_FENIX_EFIS_VORD", Effect::toggle, Store::module, "Brindlecove_FENIX_EFIS_VORD_OUT"},
    {"Brindlecove-lvar_access.EVENT_FENIX_ECAM_VORD", Effect::toggle, Store::module, "Brindlecove_FENIX_ECAM_VORD_OUT"},
    {"Brindlecove-lvar_access.EVENT_FENIX_EFIS_NDB", Effect::toggle, Store::module, "Brindlecove_FENIX_EFIS_NDB_OUT"},
    {"Brindlecove-lvar_access.EVENT_FENIX_ECAM_NDB", Effect::toggle, Store::module, "Brindlecove_FENIX_ECAM_NDB_OUT"},
    // The module's ND function: the bridge sends the new setting.
    {"Brindlecove-lvar_access.FENIX_ND", Effect::from_data, Store::module, "Brindlecove_FENIX_ND_OUT", 1},
};

}  // namespace

// The span refers to the constant array itself, which lives as long as the program, so callers may
// keep it.
std::span<const Reaction> fenix_reactions() { return kFenixReactions; }

// True for events whose row carries a fixed amount, such as HDGINC or a BARO_DEC. It is false for
// HDGUPDATE, whose amount comes from the data word, for buttons and selectors, and for names not
// in the table.
bool is_fenix_step(std::string_view event_name)
{
    // Conditions are not evaluated, so ALTINC counts as a step in either selector position. One
    // matching row is enough, which relies on an event not mixing step rows with other effects. A
    // new fixed-amount effect has to be added to this test as well.
    return std::ranges::any_of(kFenixReactions, [event_name](const Reaction& row) {
        return row.event == event_name && (row.effect == Effect::add || row.effect == Effect::add_wrap);
    });
}

}  // namespace skarveld::simdouble
