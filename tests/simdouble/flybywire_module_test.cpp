/*
 * Checks that numbered cockpit events, each with a data word, move the FlyByWire values a reader
 * would see. Three of the tests are table driven. One sends single events and compares one value
 * afterwards, one applies LOC and APPR presses directly to fresh state, and one parses scenario
 * files and runs aircraft identification on the resulting world. The last goes through a whole
 * session, where a value is changed by one event and published by another, so the order of
 * transmit and dispatch matters there. Expected results are literal numbers in the tables, so a
 * change to an event number, scaling or variable name must be made here too.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "double_session.h"
#include "event_case.h"
#include "sim/aircraft_identification.h"
#include "simdouble/cockpit.h"
#include "simdouble/world.h"

namespace skarveld::simdouble {
namespace {

using test::bridge_event;
using test::scenario_text;
using test::Where;

using Case = test::EventCase<test::NamedValue>;  // a mode is set when it has a name

// A row holds id, event, data word, the watched value with its start, the expected end, an
// optional mode value, and a flag that is false when the module is absent; such rows write {} for
// the mode to reach the flag. The mode decides the scaling: speed data 275 stays 275 in knots, but
// 80 becomes 0.80 in Mach, and -25 becomes -2.5 when the track flag is 1. Pressure arrives in
// sixteenths of a hectopascal, so 16224 / 16 gives 1014. In a "leaves" row the end equals the
// start, so pick a start that a wrong write would change.
constexpr Case kCases[] = {
    // Set events: the data word is the window's new value.
    {"heading-set", 339, 275, {Where::module, "Halcyonwerk-HDG", 90}, 275},
    {"heading-set-north", 339, 0, {Where::module, "Halcyonwerk-HDG", 359}, 0},
    {"speed-set-knots", 338, 275, {Where::module, "Halcyonwerk-SPD", 250}, 275,
     {Where::simvar, "AUTOPILOT MANAGED SPEED IN MACH", 0}},
    {"speed-set-mach", 338, 80, {Where::module, "Halcyonwerk-SPD", 0.78}, 0.80,
     {Where::simvar, "AUTOPILOT MANAGED SPEED IN MACH", 1}},
    {"vs-set", 340, 700, {Where::module, "Halcyonwerk-VS", 0}, 700, {Where::module, "Halcyonwerk-TRK", 0}},
    {"vs-set-descent", 340, -1500, {Where::module, "Halcyonwerk-VS", 0}, -1500, {Where::module, "Halcyonwerk-TRK", 0}},
    {"vs-set-leaves-fpa", 340, 700, {Where::module, "Halcyonwerk-FPA", -2.5}, -2.5,
     {Where::module, "Halcyonwerk-TRK", 0}},
    {"fpa-set", 340, -25, {Where::module, "Halcyonwerk-FPA", 0}, -2.5, {Where::module, "Halcyonwerk-TRK", 1}},
    {"fpa-set-leaves-vs", 340, -25, {Where::module, "Halcyonwerk-VS", 700}, 700,
     {Where::module, "Halcyonwerk-TRK", 1}},
    // Buttons toggle their lamps.
    {"ap1-on", 211, 0, {Where::module, "Halcyonwerk-AP1", 0}, 1},
    {"ap2-off", 210, 0, {Where::module, "Halcyonwerk-AP2", 1}, 0},
    {"athr-on", 221, 0, {Where::module, "Halcyonwerk-THR", 0}, 1},
    {"athr-second-id", 252, 0, {Where::module, "Halcyonwerk-THR", 1}, 0},
    {"exped-on", 224, 0, {Where::module, "Halcyonwerk-EXPD", 0}, 1},
    {"trk-fpa", 225, 0, {Where::module, "Halcyonwerk-TRK", 0}, 1},
    {"captain-ls-on", 326, 0, {Where::module, "Halcyonwerk-LS1", 0}, 1},
    {"fo-ls-off", 327, 0, {Where::module, "Halcyonwerk-LS2", 1}, 0},
    {"increment-100", 222, 0, {Where::module, "Halcyonwerk-INC", 1000}, 100},
    {"increment-1000", 276, 0, {Where::module, "Halcyonwerk-INC", 100}, 1000},
    // The two cockpits' commands do not reach each other's lamps.
    {"fbw-ap1-leaves-default-lamp", 211, 0, {Where::module, "Halcyonwerk-AP1def", 0}, 0},
    {"default-ap1-leaves-fbw-lamp", 242, 0, {Where::module, "Halcyonwerk-AP1", 0}, 0},
    {"default-ls-leaves-fbw-ls", 323, 0, {Where::module, "Halcyonwerk-LS1", 0}, 0},
    // EFIS: the captain's events (4xx) and the first officer's (5xx) set
    // their own side to the data word.
    {"captain-filter-wpt", 435, 4, {Where::module, "Brindlecove_FBW_EFIS_NDFILTER_OUT", 0}, 4},
    {"captain-filter-cleared", 435, 0, {Where::module, "Brindlecove_FBW_EFIS_NDFILTER_OUT", 8}, 0},
    {"captain-nd-mode", 436, 3, {Where::module, "Brindlecove_FBW_EFIS_NDMODE_OUT", 0}, 3},
    {"captain-nd-range", 437, 5, {Where::module, "Brindlecove_FBW_EFIS_NDRANGE_OUT", 2}, 5},
    {"captain-navaid-1", 438, 2, {Where::module, "Brindlecove_FBW_EFIS_NAVAID_1_OUT", 1}, 2},
    {"captain-navaid-2", 439, 0, {Where::module, "Brindlecove_FBW_EFIS_NAVAID_2_OUT", 1}, 0},
    {"fo-filter-arpt", 530, 16, {Where::module, "Brindlecove_FBW_ECAM_NDFILTER_OUT", 0}, 16},
    {"fo-filter-leaves-captain", 530, 16, {Where::module, "Brindlecove_FBW_EFIS_NDFILTER_OUT", 1}, 1},
    {"fo-nd-mode", 531, 4, {Where::module, "Brindlecove_FBW_ECAM_NDMODE_OUT", 3}, 4},
    {"fo-nd-range", 532, 1, {Where::module, "Brindlecove_FBW_ECAM_NDRANGE_OUT", 2}, 1},
    {"fo-navaid-1", 533, 1, {Where::module, "Brindlecove_FBW_ECAM_NAVAID_1_OUT", 0}, 1},
    {"fo-navaid-2", 534, 2, {Where::module, "Brindlecove_FBW_ECAM_NAVAID_2_OUT", 0}, 2},
    {"baro-qnh", 440, 1, {Where::module, "Brindlecove_FBW_EFIS_BAROMODE_OUT", 2}, 1},
    {"baro-unit-hpa", 441, 1, {Where::module, "Brindlecove_FBW_EFIS_BAROSELECTOR_OUT", 0}, 1},
    {"baro-set-999-hpa", 444, 15984, {Where::simvar, "KOHLSMAN SETTING MB:1", 1013}, 999},
    // The A380's switches take the position the bridge sends.
    {"a380-vv1", 626, 1, {Where::module, "Brindlecove_FBW_VV1_OUT", 0}, 1},
    {"a380-vv2", 627, 0, {Where::module, "Brindlecove_FBW_VV2_OUT", 1}, 0},
    {"a380-captain-ls", 636, 1, {Where::module, "Brindlecove_FBW_380_LS_CAPT_OUT", 0}, 1},
    {"a380-captain-cstr", 637, 0, {Where::module, "Brindlecove_FBW_380_CSTR_CAPT_OUT", 1}, 0},
    {"a380-captain-arpt", 638, 1, {Where::module, "Brindlecove_FBW_380_ARPT_CAPT_OUT", 0}, 1},
    {"a380-captain-filter", 639, 3, {Where::module, "Brindlecove_FBW_380_NDFILTER_CAPT_OUT", 1}, 3},
    {"a380-fo-ls", 640, 0, {Where::module, "Brindlecove_FBW_380_LS_FO_OUT", 1}, 0},
    {"a380-fo-cstr", 641, 1, {Where::module, "Brindlecove_FBW_380_CSTR_FO_OUT", 0}, 1},
    {"a380-fo-arpt", 642, 0, {Where::module, "Brindlecove_FBW_380_ARPT_FO_OUT", 1}, 0},
    {"a380-fo-filter", 643, 2, {Where::module, "Brindlecove_FBW_380_NDFILTER_FO_OUT", 0}, 2},
    // The A32NX development build's FCU, one area per value: the same set
    // events and buttons move it, by its own mode flags.
    {"dev-heading-set", 339, 275, {Where::module, "Brindlecove_FBW_FCU_HDG_OUT", 90}, 275},
    {"dev-speed-set-knots", 338, 275, {Where::module, "Brindlecove_FBW_FCU_SPD_OUT", 250}, 275,
     {Where::module, "Brindlecove_FBW_FCU_SPD_MACH_OUT", 0}},
    {"dev-speed-set-mach", 338, 80, {Where::module, "Brindlecove_FBW_FCU_SPD_OUT", 0.78}, 0.80,
     {Where::module, "Brindlecove_FBW_FCU_SPD_MACH_OUT", 1}},
    {"dev-speed-ignores-simvar-mach", 338, 275, {Where::module, "Brindlecove_FBW_FCU_SPD_OUT", 250}, 275,
     {Where::simvar, "AUTOPILOT MANAGED SPEED IN MACH", 1}},
    {"dev-vs-set", 340, -1500, {Where::module, "Brindlecove_FBW_FCU_VS_OUT", 0}, -1500,
     {Where::module, "Brindlecove_FBW_FCU_HDG_TRK_OUT", 0}},
    {"dev-fpa-set", 340, -25, {Where::module, "Brindlecove_FBW_FCU_VS_OUT", 0}, -2.5,
     {Where::module, "Brindlecove_FBW_FCU_HDG_TRK_OUT", 1}},
    {"dev-altitude-set", 727, 10100, {Where::module, "Brindlecove_FBW_FCU_ALT_OUT", 10000}, 10100},
    {"dev-altitude-set-leaves-simvar", 727, 10100, {Where::simvar, "AUTOPILOT ALTITUDE LOCK VAR:3", 10000}, 10000},
    {"dev-increment-1000", 728, 1, {Where::module, "Brindlecove_FBW_FCU_ALT_INC_OUT", 0}, 1},
    {"dev-increment-100", 728, 0, {Where::module, "Brindlecove_FBW_FCU_ALT_INC_OUT", 1}, 0},
    {"dev-ap1-on", 211, 0, {Where::module, "Brindlecove_FBW_FCU_AP1_OUT", 0}, 1},
    {"dev-ap2-off", 210, 0, {Where::module, "Brindlecove_FBW_FCU_AP2_OUT", 1}, 0},
    {"dev-athr-on", 221, 0, {Where::module, "Brindlecove_FBW_FCU_ATHR_OUT", 0}, 1},
    {"dev-exped-on", 224, 0, {Where::module, "Brindlecove_FBW_FCU_EXPED_OUT", 0}, 1},
    {"dev-trk-fpa", 225, 0, {Where::module, "Brindlecove_FBW_FCU_HDG_TRK_OUT", 0}, 1},
    // Its EFIS, per side: L the captain's, R the first officer's.
    {"dev-captain-baro-set", 701, 16224, {Where::module, "Brindlecove_FBW_EFIS_L_BARO_OUT", 1013}, 1014},
    {"dev-fo-baro-set", 702, 15984, {Where::module, "Brindlecove_FBW_EFIS_R_BARO_OUT", 1013}, 999},
    {"dev-captain-baro-leaves-fo", 701, 16224, {Where::module, "Brindlecove_FBW_EFIS_R_BARO_OUT", 1013}, 1013},
    {"dev-fo-baro-leaves-simvar", 702, 16224, {Where::simvar, "KOHLSMAN SETTING MB:1", 1013}, 1013},
    {"dev-fo-baro-set-in-inhg", 702, 16213, {Where::module, "Brindlecove_FBW_EFIS_R_BARO_OUT", 29.92},
     16213 / 16.0 / 33.86389, {Where::module, "Brindlecove_FBW_EFIS_R_HGHPA_OUT", 2}},
    {"dev-captain-unit-hpa", 703, 0, {Where::module, "Brindlecove_FBW_EFIS_L_HGHPA_OUT", 2}, 1},
    {"dev-fo-unit-inhg", 704, 1, {Where::module, "Brindlecove_FBW_EFIS_R_HGHPA_OUT", 1}, 2},
    {"dev-captain-pull-std", 736, 0, {Where::module, "Brindlecove_FBW_EFIS_L_BAROMODE_OUT", 1}, 2},
    {"dev-fo-pull-std", 738, 0, {Where::module, "Brindlecove_FBW_EFIS_R_BAROMODE_OUT", 1}, 2},
    {"dev-captain-pull-leaves-fo", 736, 0, {Where::module, "Brindlecove_FBW_EFIS_R_BAROMODE_OUT", 1}, 1},
    {"dev-captain-push-qnh", 737, 0, {Where::module, "Brindlecove_FBW_EFIS_L_BAROMODE_OUT", 2}, 1},
    {"dev-fo-push-qnh", 739, 0, {Where::module, "Brindlecove_FBW_EFIS_R_BAROMODE_OUT", 2}, 1},
    // Buttons come with data 0: a press toggles that side's lamp.
    {"dev-captain-fd-off", 705, 0, {Where::module, "Brindlecove_FBW_EFIS_L_FD_OUT", 1}, 0},
    {"dev-fo-fd-on", 706, 0, {Where::module, "Brindlecove_FBW_EFIS_R_FD_OUT", 0}, 1},
    {"dev-captain-fd-leaves-fo", 705, 0, {Where::module, "Brindlecove_FBW_EFIS_R_FD_OUT", 1}, 1},
    {"dev-captain-ls-on", 707, 0, {Where::module, "Brindlecove_FBW_EFIS_L_LS_OUT", 0}, 1},
    {"dev-fo-ls-off", 708, 0, {Where::module, "Brindlecove_FBW_EFIS_R_LS_OUT", 1}, 0},
    {"dev-captain-cstr", 709, 0, {Where::module, "Brindlecove_FBW_EFIS_L_CSTR_OUT", 0}, 1},
    {"dev-fo-cstr", 710, 0, {Where::module, "Brindlecove_FBW_EFIS_R_CSTR_OUT", 0}, 1},
    {"dev-captain-wpt", 711, 0, {Where::module, "Brindlecove_FBW_EFIS_L_WPT_OUT", 0}, 1},
    {"dev-fo-wpt", 712, 0, {Where::module, "Brindlecove_FBW_EFIS_R_WPT_OUT", 1}, 0},
    {"dev-captain-vord", 713, 0, {Where::module, "Brindlecove_FBW_EFIS_L_VOR_OUT", 0}, 1},
    {"dev-fo-vord", 714, 0, {Where::module, "Brindlecove_FBW_EFIS_R_VOR_OUT", 0}, 1},
    {"dev-captain-ndb", 715, 0, {Where::module, "Brindlecove_FBW_EFIS_L_NDB_OUT", 0}, 1},
    {"dev-fo-ndb", 716, 0, {Where::module, "Brindlecove_FBW_EFIS_R_NDB_OUT", 0}, 1},
    {"dev-fo-ndb-leaves-fo-wpt", 716, 0, {Where::module, "Brindlecove_FBW_EFIS_R_WPT_OUT", 1}, 1},
    {"dev-captain-arpt", 717, 0, {Where::module, "Brindlecove_FBW_EFIS_L_ARPT_OUT", 1}, 0},
    {"dev-fo-arpt", 718, 0, {Where::module, "Brindlecove_FBW_EFIS_R_ARPT_OUT", 0}, 1},
    // Selectors: the data word is the new position.
    {"dev-captain-nd-mode", 719, 4, {Where::module, "Brindlecove_FBW_EFIS_L_NDMODE_OUT", 3}, 4},
    {"dev-fo-nd-mode", 720, 0, {Where::module, "Brindlecove_FBW_EFIS_R_NDMODE_OUT", 3}, 0},
    {"dev-fo-nd-mode-leaves-captain", 720, 0, {Where::module, "Brindlecove_FBW_EFIS_L_NDMODE_OUT", 3}, 3},
    {"dev-captain-nd-range", 721, 5, {Where::module, "Brindlecove_FBW_EFIS_L_NDRANGE_OUT", 2}, 5},
    {"dev-fo-nd-range", 722, 0, {Where::module, "Brindlecove_FBW_EFIS_R_NDRANGE_OUT", 2}, 0},
    {"dev-captain-navaid-1", 723, 2, {Where::module, "Brindlecove_FBW_EFIS_L_NAVAID1_OUT", 1}, 2},
    {"dev-fo-navaid-1", 724, 0, {Where::module, "Brindlecove_FBW_EFIS_R_NAVAID1_OUT", 1}, 0},
    {"dev-captain-navaid-2", 725, 0, {Where::module, "Brindlecove_FBW_EFIS_L_NAVAID2_OUT", 1}, 0},
    {"dev-fo-navaid-2", 726, 2, {Where::module, "Brindlecove_FBW_EFIS_R_NAVAID2_OUT", 1}, 2},
    // The older build's captain events leave the development build's areas.
    {"older-filter-leaves-dev-cstr", 435, 1, {Where::module, "Brindlecove_FBW_EFIS_L_CSTR_OUT", 0}, 0},
    {"older-baro-leaves-dev-baro", 444, 16224, {Where::module, "Brindlecove_FBW_EFIS_L_BARO_OUT", 1013}, 1013},
    // Without the module its values stay; the simulator's own A/THR still arms.
    {"dev-baro-set-needs-module", 701, 16224, {Where::module, "Brindlecove_FBW_EFIS_L_BARO_OUT", 1013}, 1013, {},
     false},
    {"dev-altitude-set-needs-module", 727, 10100, {Where::module, "Brindlecove_FBW_FCU_ALT_OUT", 10000}, 10000, {},
     false},
    {"dev-athr-lamp-needs-module", 221, 0, {Where::module, "Brindlecove_FBW_FCU_ATHR_OUT", 0}, 0, {}, false},
    {"heading-set-needs-module", 339, 275, {Where::module, "Halcyonwerk-HDG", 90}, 90, {}, false},
    {"athr-lamp-needs-module", 221, 0, {Where::module, "Halcyonwerk-THR", 0}, 0, {}, false},
    {"athr-arms-without-module", 221, 0, {Where::simvar, "AUTOPILOT THROTTLE ARM", 0}, 1, {}, false},
};

// Runs the whole table through one comparison, so a new event usually needs just a new row. Rows
// that expect no change matter as much as the others: they catch an event that writes to the other
// side, the other build or the simulator variable.
TEST(FlyByWireCockpit, BridgeEventsMoveWhatTheModulePublishes)
{
    // The expectation inside is non-fatal, so one failing row does not hide the rows after it.
    for (const Case& c : kCases) {
        // The tolerance absorbs rounding in scaled values such as 80 / 100 or -25 / 10. It is
        // still tight enough to pin the conversion factor: 16213 / 16 / 33.86389 is about 29.923
        // inHg, and rounding the factor to 33.8639 would shift that by roughly 9e-6 and fail.
        EXPECT_NEAR(test::value_after(c), c.expected, 1e-9) << c.id;
    }
}

// LOC and APPR are exclusive modes: each button clears the other's lamp,
// in both builds' areas.
struct ApproachLamps {
    // Used just in failure messages, to tell which build's lamps were wrong, since the case ids
    // repeat for both.
    const char* build;
    // Both names in a row must belong to the same build, because a press clears the other lamp of
    // its own pair.
    const char* loc;
    const char* appr;
};

// Each pair is combined with every row of kApproachCases, so two builds and five cases give ten
// checks, and a third build would add five more.
constexpr ApproachLamps kApproachLamps[] = {
    {"older", "Halcyonwerk-LOC", "Halcyonwerk-APPR"},
    {"development", "Brindlecove_FBW_FCU_LOC_OUT", "Brindlecove_FBW_FCU_APPR_OUT"},
};

// One button press: the two lamps before it, the event, and the two lamps expected after it. Both
// lamps are listed because a press may change the one it does not belong to.
struct ApproachCase {
    const char* id;
    // The starting lamps, 0 for dark and 1 for lit. No row starts with both lit, as the modes
    // exclude each other.
    double loc;
    double appr;
    // 209 is the LOC button and 220 the APPR button, the same numbers for both builds.
    std::uint32_t event;
    double expected_loc;
    double expected_appr;
};

// Pressing a lit button turns its mode off and lights nothing else, while pressing the dark one
// moves the light across. For example "appr-replaces-loc" starts at 1 and 0, sends 220, and must
// end at 0 and 1.
constexpr ApproachCase kApproachCases[] = {
    {"loc-on", 0, 0, 209, 1, 0},
    {"loc-off", 1, 0, 209, 0, 0},
    {"appr-replaces-loc", 1, 0, 220, 0, 1},
    {"loc-replaces-appr", 0, 1, 209, 1, 0},
    {"appr-off", 0, 1, 220, 0, 0},
};

// Writes the lamps into the module state, applies one event without a session, and reads the same
// two entries back.
TEST(FlyByWireCockpit, LocalizerAndApproachExcludeEachOther)
{
    for (const ApproachLamps& lamps : kApproachLamps) {
        for (const ApproachCase& c : kApproachCases) {
            // State is built anew for each combination, so a lamp left lit by the previous case
            // cannot affect this one.
            SimVars vars = default_aircraft();
            ModuleState module = default_module();
            // Both lamps are written after the defaults are made, so the case does not depend on
            // what the default module starts with.
            module.values[lamps.loc] = c.loc;
            module.values[lamps.appr] = c.appr;
            // The data word is 0 because these are buttons: the result follows from the lamps'
            // current state and not from the data.
            apply_event(bridge_event(c.event), 0, vars, module);
            // Exact comparison is fine here, since the lamps hold just 0 or 1 and no scaling is
            // involved.
            EXPECT_EQ(module.values[lamps.loc], c.expected_loc) << lamps.build << " " << c.id;
            EXPECT_EQ(module.values[lamps.appr], c.expected_appr) << lamps.build << " " << c.id;
        }
    }
}

// Each FlyByWire scenario is identified as the aircraft it stands for, and
// its annunciator switch is not at the lamp test (which lights every segment).
struct ScenarioCase {
    // Name of the scenario file, given to scenario_text and repeated in each failure message.
    const char* file;
    // Expected identification flags, 1 or 0. At most one of the two is set in a row.
    int fbw_320;
    int fbw_380;
};

// "flybywire_other.txt" is the case between the models: it must still get the FlyByWire profile,
// yet neither the A320 nor the A380 flag.
constexpr ScenarioCase kScenarioCases[] = {
    {"flybywire_a320_stable.txt", 1, 0},
    {"flybywire_a320_dev.txt", 1, 0},
    {"flybywire_a380.txt", 0, 1},
    {"flybywire_other.txt", 0, 0},
    {"demo_a32nx.txt", 1, 0},
};

// Takes each file the full way from text to scenario to world, then feeds the world's own values
// to the identification code. A scenario whose model string or probe value is edited wrongly
// therefore fails here.
TEST(FlyByWireScenarios, IdentifiedAsTheirAircraftWithLightsOn)
{
    for (const ScenarioCase& c : kScenarioCases) {
        // A new scenario for each file, so settings parsed from one cannot remain in the next.
        Scenario scenario;
        const auto error = parse_scenario(scenario_text(c.file), scenario);
        // The parser's result tests true on failure and carries the line and message. This check
        // is fatal because a world made from a partly parsed scenario would only give misleading
        // failures; it also ends the test, so later files are not checked.
        ASSERT_FALSE(error) << c.file << ": line " << error->line << ": " << error->message;
        World world = make_world(scenario);
        AircraftIdentification id;
        // Identification has two inputs, the model string from the simulator variables and the
        // probe value from the module. Both must be applied before select_aircraft, which settles
        // the result that the expectations read.
        apply_model(id, world.sim.vars.strings["ATC MODEL"]);
        apply_fbw_probe(id, world.sim.module.values["Halcyonwerk-fbw"]);
        select_aircraft(id);
        EXPECT_EQ(id.aircraft, kFlyByWireProfile) << c.file;
        EXPECT_EQ(id.FBW_320, c.fbw_320) << c.file;
        EXPECT_EQ(id.FBW_380, c.fbw_380) << c.file;
        // Position 0 of this switch is the lamp test, so any other value passes.
        EXPECT_NE(world.sim.module.values["Halcyonwerk-announ-fbw"], 0) << c.file;
    }
}

// The bridge's way round: it sets a value with one event and reads it back
// with the refresh request of its area, whose data word is the area id.
struct RefreshCase {
    const char* id;
    const char* scenario;
    // Serves three purposes in the test: the area to watch, the data word of the refresh request,
    // and the key for reading what was delivered.
    sc::DWORD area_id;
    sc::DWORD set_event;
    sc::DWORD data;
    sc::DWORD refresh_event;
    // Must match the value stored in the scenario file, so editing that file can break a row here.
    double before;  // the scenario's value
    double after;
};

// Set events may be shared between builds while areas and refresh events are not: 339 sets the
// heading in both, but it is read back through area 2 with event 267 in one and area 211 with
// event 685 in the other. The pressure rows show the scaling again, 15984 / 16 = 999.
constexpr RefreshCase kRefreshCases[] = {
    {"older-heading", "flybywire_a320_stable.txt", 2, 339, 275, 267, 90, 275},
    {"dev-heading", "flybywire_a320_dev.txt", 211, 339, 275, 685, 90, 275},
    {"dev-altitude", "flybywire_a320_dev.txt", 214, 727, 10100, 688, 10000, 10100},
    {"dev-captain-baro", "flybywire_a320_dev.txt", 180, 701, 16224, 654, 1013, 1014},
    {"dev-fo-baro", "flybywire_a320_dev.txt", 181, 702, 15984, 655, 1013, 999},
};

// Proves that a set event changes the value without publishing it, and that a refresh publishes
// the value as it stands at its turn in the queue.
TEST(FlyByWireRefresh, SetValueIsPublishedOnTheNextRefresh)
{
    for (const RefreshCase& c : kRefreshCases) {
        // Adds the case id to every failure in this iteration, which is why the assertions below
        // carry no message of their own.
        SCOPED_TRACE(c.id);
        // Each case opens its own session, so values set by an earlier case do not reach the next
        // one's "before".
        test::Session s{scenario_text(c.scenario)};
        ASSERT_EQ(s.open(), sc::kResultOk);
        // The area and both events are registered before anything is transmitted, as the steps
        // below refer to them by number.
        s.watch_area(c.area_id);
        s.map_event(c.set_event);
        s.map_event(c.refresh_event);

        // Asked before the set: the scenario's value; asked after: the new one.
        s.transmit(c.refresh_event, c.area_id);
        // Sent after the refresh but before the dispatch, so both wait in the same batch. For
        // "dev-altitude" the refresh must still deliver 10000, although 10100 is already queued
        // behind it.
        s.transmit(c.set_event, c.data);
        ASSERT_EQ(s.dispatch(), sc::kResultOk);
        // The list must hold exactly one value, so a set event that published by itself would fail
        // here. The braces matter: they make a vector with this one element, where parentheses
        // would take the number as a size.
        EXPECT_EQ(s.delivered(c.area_id), std::vector<double>{c.before});

        // The same request as before, now with the set event already processed, so the delivered
        // value must be the new one.
        s.transmit(c.refresh_event, c.area_id);
        ASSERT_EQ(s.dispatch(), sc::kResultOk);
        // Again exactly one value: the earlier delivery must not show up a second time.
        EXPECT_EQ(s.delivered(c.area_id), std::vector<double>{c.after});
    }
}

}  // namespace
}  // namespace skarveld::simdouble
