/*
 * Applies cockpit events to a fresh default aircraft and checks the value each should move. State
 * lives in two maps, the simulator's variables and the add-on module's values, and apply_event
 * gets both because a module command may change either. The first table sets one value, sends one
 * event and reads the value back; the second follows the two approach modes through one or two
 * events. Each case starts from new state, so the order of the cases does not matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "simdouble/cockpit.h"

namespace skarveld::simdouble {
namespace {

// Tells which map holds the target, not where the event comes from: the VSZERO command changes
// VSSTATE in the module and the vertical speed target in the simulator, so it has one case for
// each.
enum class Where { simvar, module };

struct Case {
    const char* id;
    const char* event;
    // Signed so that a case can hold a negative setting; it is converted to the unsigned DWORD of
    // the event call.
    std::int32_t data;
    Where where;
    const char* target;
    // Written over the default before the event, so a case does not depend on what the default
    // aircraft holds. Where it equals the expected value, the event must change nothing.
    double start;
    double expected;
    // Last and defaulted, so only the cases without the module name it. Without the module its
    // commands and settings do nothing, while stock events still work.
    bool module_installed = true;
};

// Steps and settings obey different rules. Heading steps wrap (359 up gives 0), while speed steps
// stop at 100 and 399; a speed setting is not held to that range, so -5 is stored as it is.
// Settings may be scaled: Mach 80 becomes 0.80, and pressure comes in sixteenths of a hectopascal,
// so 16208 / 16 = 1013 and 16211 / 16 / 33.86389 is about 29.92 inches.
constexpr Case kCases[] = {
    {"heading-up", "HEADING_BUG_INC", 0, Where::simvar, "AUTOPILOT HEADING LOCK DIR:3", 275, 276},
    {"heading-up-wraps", "HEADING_BUG_INC", 0, Where::simvar, "AUTOPILOT HEADING LOCK DIR:3", 359, 0},
    {"heading-down-wraps", "HEADING_BUG_DEC", 0, Where::simvar, "AUTOPILOT HEADING LOCK DIR:3", 0, 359},
    {"speed-up", "AP_SPD_VAR_INC", 0, Where::simvar, "AUTOPILOT AIRSPEED HOLD VAR:1", 250, 251},
    {"speed-stops-at-top", "AP_SPD_VAR_INC", 0, Where::simvar, "AUTOPILOT AIRSPEED HOLD VAR:1", 399, 399},
    {"speed-stops-at-bottom", "AP_SPD_VAR_DEC", 0, Where::simvar, "AUTOPILOT AIRSPEED HOLD VAR:1", 100, 100},
    {"mach-up", "AP_MACH_VAR_INC", 0, Where::simvar, "AUTOPILOT MACH HOLD VAR:1", 0.78, 0.79},
    {"mach-down", "AP_MACH_VAR_DEC", 0, Where::simvar, "AUTOPILOT MACH HOLD VAR:1", 0.78, 0.77},
    {"altitude-up", "AP_ALT_VAR_INC", 0, Where::simvar, "AUTOPILOT ALTITUDE LOCK VAR:3", 10000, 10100},
    {"altitude-stops-at-bottom", "AP_ALT_VAR_DEC", 0, Where::simvar, "AUTOPILOT ALTITUDE LOCK VAR:3", 100, 100},
    {"vs-up", "AP_VS_VAR_INC", 0, Where::simvar, "AUTOPILOT VERTICAL HOLD VAR:3", -1800, -1700},
    {"vs-stops-at-bottom", "AP_VS_VAR_DEC", 0, Where::simvar, "AUTOPILOT VERTICAL HOLD VAR:3", -6000, -6000},
    {"athr-on", "AUTO_THROTTLE_ARM", 0, Where::simvar, "AUTOPILOT THROTTLE ARM", 0, 1},
    {"athr-off", "AUTO_THROTTLE_ARM", 0, Where::simvar, "AUTOPILOT THROTTLE ARM", 1, 0},
    {"fd-off", "TOGGLE_FLIGHT_DIRECTOR", 1, Where::simvar, "AUTOPILOT FLIGHT DIRECTOR ACTIVE:1", 1, 0},
    {"exped-attitude", "AP_ATT_HOLD", 0, Where::simvar, "AUTOPILOT ATTITUDE HOLD", 0, 1},
    {"autopilot-master", "AP_MASTER", 0, Where::simvar, "AUTOPILOT MASTER", 0, 1},
    {"ap1-on", "Halcyonwerk-lvar_access.AP1", 0, Where::module, "Halcyonwerk-AP1def", 0, 1},
    {"ap2-off", "Halcyonwerk-lvar_access.ap2", 0, Where::module, "Halcyonwerk-AP2def", 1, 0},
    {"trk-fpa", "Halcyonwerk-lvar_access.trk", 0, Where::module, "Halcyonwerk-APdef", 0, 1},
    {"ls", "Halcyonwerk-lvar_access.LS", 0, Where::module, "Halcyonwerk-LS", 0, 1},
    {"increment-1000", "Halcyonwerk-lvar_access.apinc1000", 0, Where::module, "Halcyonwerk-INC", 100, 1000},
    {"increment-100", "Halcyonwerk-lvar_access.apinc100", 0, Where::module, "Halcyonwerk-INC", 1000, 100},
    {"show-heading", "Halcyonwerk-lvar_access.showh", 0, Where::module, "Halcyonwerk-SHOWHDG", 0, 1},
    {"show-speed", "Halcyonwerk-lvar_access.shows", 0, Where::module, "Halcyonwerk-SHOWSPD", 0, 1},
    {"vs-push-levels-off", "Halcyonwerk-lvar_access.VSZERO", 0, Where::module, "Halcyonwerk-VSSTATE", 2, 1},
    {"vs-push-zeroes-target", "Halcyonwerk-lvar_access.VSZERO", 0, Where::simvar, "AUTOPILOT VERTICAL HOLD VAR:3",
     -1500, 0},
    {"vs-pull", "Halcyonwerk-lvar_access.VSHOLD", 0, Where::module, "Halcyonwerk-VSSTATE", 1, 2},
    {"heading-managed", "Halcyonwerk-lvar_access.MANAGEDHDG", 0, Where::simvar, "AUTOPILOT HEADING SLOT INDEX", 1, 2},
    {"heading-selected", "Halcyonwerk-lvar_access.SELECTEDHDG", 0, Where::simvar, "AUTOPILOT HEADING SLOT INDEX", 2,
     1},
    {"speed-managed", "Halcyonwerk-lvar_access.MANAGEDSPEED", 0, Where::simvar, "AUTOPILOT SPEED SLOT INDEX", 1, 2},
    {"altitude-selected", "Halcyonwerk-lvar_access.SELECTEDALT", 0, Where::simvar, "AUTOPILOT ALTITUDE SLOT INDEX",
     2, 1},
    {"speed-mach-toggle", "Halcyonwerk-lvar_access.mach", 0, Where::simvar, "AUTOPILOT MANAGED SPEED IN MACH", 0, 1},
    {"speed-set", "Brindlecove-lvar_access.EVENT_SPDSETDEF", 275, Where::simvar, "AUTOPILOT AIRSPEED HOLD VAR:1", 250,
     275},
    {"speed-set-signed", "Brindlecove-lvar_access.EVENT_SPDSETDEF", -5, Where::simvar,
     "AUTOPILOT AIRSPEED HOLD VAR:1", 250, -5},
    {"mach-set", "Brindlecove-lvar_access.EVENT_MACHSETDEF", 80, Where::simvar, "AUTOPILOT MACH HOLD VAR:1", 0.78,
     0.80},
    {"baro-set-hpa", "Brindlecove-lvar_access.EVENT_FBW_EFIS_BARO_SET", 16208, Where::simvar, "KOHLSMAN SETTING MB:1",
     1013.25, 1013},
    {"baro-set-inhg", "Brindlecove-lvar_access.EVENT_FBW_EFIS_BARO_SET", 16211, Where::simvar,
     "KOHLSMAN SETTING HG:1", 29.92, 16211 / 16.0 / 33.86389},
    {"baro-mode-std", "Brindlecove-lvar_access.EVENT_FBW_EFIS_BAROMODE", 2, Where::module,
     "Brindlecove_FBW_EFIS_BAROMODE_OUT", 0, 2},
    {"baro-unit-inhg", "Brindlecove-lvar_access.EVENT_FBW_EFIS_BAROSELECTOR", 0, Where::module,
     "Brindlecove_FBW_EFIS_BAROSELECTOR_OUT", 1, 0},
    {"cstr-on", "Brindlecove-lvar_access.EVENT_STOCK_EFIS_CSTR", 1, Where::module, "Brindlecove_STOCK_EFIS_CSTR_OUT",
     0, 1},
    {"wpt-off", "Brindlecove-lvar_access.EVENT_STOCK_EFIS_WPT", 0, Where::module, "Brindlecove_STOCK_EFIS_WPT_OUT", 1,
     0},
    {"nd-mode", "Brindlecove-lvar_access.EVENT_STOCK_EFIS_NDMODE", 3, Where::module,
     "Brindlecove_STOCK_EFIS_NDMODE_OUT", 0, 3},
    {"nd-range", "Brindlecove-lvar_access.EVENT_STOCK_EFIS_NDRANGE", 9, Where::module,
     "Brindlecove_STOCK_EFIS_NDRANGE_OUT", 0, 9},
    {"captain-navaid-2", "Brindlecove-lvar_access.EVENT_STOCK_EFIS_NAVAID_2", 2, Where::module,
     "Brindlecove_STOCK_EFIS_NAVAID_2_OUT", 0, 2},
    {"fo-navaid-1", "Brindlecove-lvar_access.EVENT_STOCK_ECAM_NAVAID_1", 1, Where::module,
     "Brindlecove_STOCK_ECAM_NAVAID_1_OUT", 0, 1},
    {"unknown-event-changes-nothing", "A32NX.FCU_HDG_INC", 0, Where::simvar, "AUTOPILOT HEADING LOCK DIR:3", 90, 90},
    {"event-names-are-exact", "heading_bug_inc", 0, Where::simvar, "AUTOPILOT HEADING LOCK DIR:3", 90, 90},
    {"module-command-needs-module", "Halcyonwerk-lvar_access.AP1", 0, Where::module, "Halcyonwerk-AP1def", 0, 0,
     false},
    {"module-setting-needs-module", "Brindlecove-lvar_access.EVENT_SPDSETDEF", 275, Where::simvar,
     "AUTOPILOT AIRSPEED HOLD VAR:1", 250, 250, false},
    {"stock-event-without-module", "HEADING_BUG_INC", 0, Where::simvar, "AUTOPILOT HEADING LOCK DIR:3", 90, 91,
     false},
};

TEST(Cockpit, EventsMoveTheirValues)
{
    for (const Case& c : kCases) {
        SimVars vars = default_aircraft();
        ModuleState module = default_module();
        module.installed = c.module_installed;
        // Must be a reference: the start value has to land in the map that apply_event works on,
        // not in a copy.
        auto& values = c.where == Where::simvar ? vars.numbers : module.values;
        // Indexing creates the entry if it is absent, so a module value can be set up even when
        // the module is marked as not installed.
        values[c.target] = c.start;
        // The cast wraps a negative setting modulo 2^32: -5 travels as 4294967291 and has to be
        // read as signed again to give -5.
        apply_event(c.event, static_cast<sc::DWORD>(c.data), vars, module);
        // Mach steps of 0.01 have no exact binary form, so 0.78 + 0.01 need not equal 0.79 to the
        // last bit. The tolerance is far below the smallest step and still catches a missed one.
        EXPECT_NEAR(values[c.target], c.expected, 1e-9) << c.id;
    }
}

// LOC and APPR as the Airbus shows them: localizer alone is approach hold
// without glideslope hold, and the bridge's LOC/APPR logic relies on the
// mode changing between the two.
struct ApproachCase {
    const char* id;
    double approach;
    double glideslope;
    // Sent in order, with nullptr for an unused second place. The second event acts on the state
    // the first one left.
    const char* events[2];
    double expected_approach;
    double expected_glideslope;
};

// Each event switches its own mode off when that mode is active. From approach (1, 1), AP_APR_HOLD
// gives (0, 0) and AP_LOC_HOLD then gives (1, 0). AP_LOC_HOLD alone also takes (1, 1) to (1, 0),
// because it turns localizer off only when glideslope hold is not set.
constexpr ApproachCase kApproachCases[] = {
    {"loc-on", 0, 0, {"AP_LOC_HOLD", nullptr}, 1, 0},
    {"loc-off", 1, 0, {"AP_LOC_HOLD", nullptr}, 0, 0},
    {"appr-on", 0, 0, {"AP_APR_HOLD", nullptr}, 1, 1},
    {"appr-off", 1, 1, {"AP_APR_HOLD", nullptr}, 0, 0},
    {"loc-replaces-appr", 1, 1, {"AP_APR_HOLD", "AP_LOC_HOLD"}, 1, 0},
    {"appr-replaces-loc", 1, 0, {"AP_LOC_HOLD", "AP_APR_HOLD"}, 1, 1},
    {"loc-from-appr-directly", 1, 1, {"AP_LOC_HOLD", nullptr}, 1, 0},
};

TEST(Cockpit, LocalizerAndApproachModes)
{
    for (const ApproachCase& c : kApproachCases) {
        SimVars vars = default_aircraft();
        ModuleState module = default_module();
        // Both values are set, since approach hold is 1 in either mode and only glideslope hold
        // tells them apart.
        vars.numbers["AUTOPILOT APPROACH HOLD"] = c.approach;
        vars.numbers["AUTOPILOT GLIDESLOPE HOLD"] = c.glideslope;
        for (const char* event : c.events) {
            if (event != nullptr) {
                apply_event(event, 0, vars, module);
            }
        }
        // Exact comparison is enough here, as the modes are stored as whole 0 and 1. Both values
        // are checked, so a mode that is only half switched fails.
        EXPECT_EQ(vars.numbers["AUTOPILOT APPROACH HOLD"], c.expected_approach) << c.id;
        EXPECT_EQ(vars.numbers["AUTOPILOT GLIDESLOPE HOLD"], c.expected_glideslope) << c.id;
    }
}

}  // namespace
}  // namespace skarveld::simdouble
