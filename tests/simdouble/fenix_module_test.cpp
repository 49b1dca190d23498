/*
 * Checks how the double's A320 cockpit module reacts to the bridge's events, how it can lose knob
 * steps on purpose, and whether the shipped scenarios describe it fully. The tests work at two
 * levels: some call apply_event or transmit_event on plain state, others go through a Session to
 * see the delivered messages and the record. Ids from the bridge's numbering are turned into names
 * by bridge_event and bridge_area, and those names are the keys of the module's values. Step
 * losses depend on a running count, so each loss case starts from a fresh world or session.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "double_session.h"
#include "event_case.h"
#include "refresh_coverage.h"
#include "sim/aircraft_identification.h"
#include "sim/checked_ids.h"
#include "simdouble/cockpit.h"
#include "simdouble/module.h"
#include "simdouble/world.h"

namespace skarveld::simdouble {
namespace {

using test::AreaRange;
using test::bridge_area;
using test::bridge_event;
using test::map_areas;
using test::refresh_word;
using test::scenario_text;

// The numbers are the bridge's area ids, which bridge_area() turns back into the names under which
// the module keeps its values.
constexpr std::uint32_t kSpeed = area_id(49, "Brindlecove_FENIX_SPD_RETURN");
constexpr std::uint32_t kHeading = area_id(50, "Brindlecove_FENIX_HDG_RETURN");
constexpr std::uint32_t kAltitude = area_id(51, "Brindlecove_FENIX_ALT_RETURN");
constexpr std::uint32_t kVertical = area_id(52, "Brindlecove_FENIX_VS_RETURN");
// Selects the size of an altitude step: 0 for 100 feet, 1 for 1000. Altitude updates ignore it and
// count in hundreds.
constexpr std::uint32_t kAltitudeStep = area_id(53, "Brindlecove_FENIX_ALT_INC_RETURN");
constexpr std::uint32_t kLocalizer = area_id(26, "Halcyonwerk-loc_fenix");
// At 0 the vertical window holds a vertical speed limited to 6000 either way; at 1 it holds a
// flight path angle limited to 9900. Both move by 100 per detent.
constexpr std::uint32_t kTrackMode = area_id(27, "Halcyonwerk-trk_fenix");
constexpr std::uint32_t kExpedite = area_id(28, "Halcyonwerk-EXPED_fenix");
constexpr std::uint32_t kAutothrust = area_id(30, "Halcyonwerk-ATHR_fenix");
constexpr std::uint32_t kAutopilot2 = area_id(31, "Halcyonwerk-AP2_fenix");
constexpr std::uint32_t kApproach = area_id(34, "Halcyonwerk-approach_fenix");
// At 1 the speed window is limited to 10 to 99 instead of 100 to 399. Switching it leaves the
// number in the window as it was.
constexpr std::uint32_t kMachMode = area_id(35, "Halcyonwerk-mach_fenix");
constexpr std::uint32_t kAutopilot1 = area_id(36, "Halcyonwerk-AP1_fenix");
constexpr std::uint32_t kLs1 = area_id(40, "Halcyonwerk-LS1-fenix");
constexpr std::uint32_t kLs2 = area_id(41, "Halcyonwerk-LS2-fenix");
constexpr std::uint32_t kFd1 = area_id(42, "Halcyonwerk-FD1-fenix");
constexpr std::uint32_t kFd2 = area_id(43, "Halcyonwerk-FD2-fenix");
// EFIS: the captain's side; ECAM: the first officer's.
constexpr std::uint32_t kEfisInHg = area_id(99, "Brindlecove_FENIX_EFIS_BARO_HG_OUT");
// Kept apart from the inHg value: a knob step moves only the one that the unit area selects, and
// the other does not follow.
constexpr std::uint32_t kEfisHpa = area_id(100, "Brindlecove_FENIX_EFIS_BARO_HPA_OUT");
// Reads the opposite way to its name: pulling to standard pressure sets 0, and pushing back to QNH
// sets 1.
constexpr std::uint32_t kEfisStd = area_id(101, "Brindlecove_FENIX_EFIS_BARO_STD_OUT");
// 0 selects inHg and 1 hPa, which also decides the size of a baro detent, 0.01 or 1.
constexpr std::uint32_t kEfisUnit = area_id(102, "Brindlecove_FENIX_EFIS_BARO_MODE_OUT");
constexpr std::uint32_t kEfisCstr = area_id(103, "Brindlecove_FENIX_EFIS_CSTR_OUT");
constexpr std::uint32_t kEfisWpt = area_id(104, "Brindlecove_FENIX_EFIS_WPT_OUT");
constexpr std::uint32_t kEfisArpt = area_id(105, "Brindlecove_FENIX_EFIS_ARPT_OUT");
constexpr std::uint32_t kEfisVord = area_id(106, "Brindlecove_FENIX_EFIS_VORD_OUT");
constexpr std::uint32_t kEfisNdb = area_id(107, "Brindlecove_FENIX_EFIS_NDB_OUT");
constexpr std::uint32_t kEfisNdMode = area_id(108, "Brindlecove_FENIX_EFIS_NDMODE_OUT");
constexpr std::uint32_t kEfisNdRange = area_id(109, "Brindlecove_FENIX_EFIS_NDRANGE_OUT");
constexpr std::uint32_t kEfisNavaid1 = area_id(110, "Brindlecove_FENIX_EFIS_NAVAID_1_OUT");
constexpr std::uint32_t kEfisNavaid2 = area_id(111, "Brindlecove_FENIX_EFIS_NAVAID_2_OUT");
constexpr std::uint32_t kEcamInHg = area_id(129, "Brindlecove_FENIX_ECAM_BARO_HG_OUT");
constexpr std::uint32_t kEcamHpa = area_id(130, "Brindlecove_FENIX_ECAM_BARO_HPA_OUT");
constexpr std::uint32_t kEcamStd = area_id(131, "Brindlecove_FENIX_ECAM_BARO_STD_OUT");
constexpr std::uint32_t kEcamUnit = area_id(132, "Brindlecove_FENIX_ECAM_BARO_MODE_OUT");
constexpr std::uint32_t kEcamCstr = area_id(133, "Brindlecove_FENIX_ECAM_CSTR_OUT");
constexpr std::uint32_t kEcamWpt = area_id(134, "Brindlecove_FENIX_ECAM_WPT_OUT");
constexpr std::uint32_t kEcamArpt = area_id(135, "Brindlecove_FENIX_ECAM_ARPT_OUT");
constexpr std::uint32_t kEcamVord = area_id(136, "Brindlecove_FENIX_ECAM_VORD_OUT");
constexpr std::uint32_t kEcamNdb = area_id(137, "Brindlecove_FENIX_ECAM_NDB_OUT");
constexpr std::uint32_t kEcamNdMode = area_id(138, "Brindlecove_FENIX_ECAM_NDMODE_OUT");
constexpr std::uint32_t kEcamNdRange = area_id(139, "Brindlecove_FENIX_ECAM_NDRANGE_OUT");
constexpr std::uint32_t kEcamNavaid1 = area_id(140, "Brindlecove_FENIX_ECAM_NAVAID_1_OUT");
constexpr std::uint32_t kEcamNavaid2 = area_id(141, "Brindlecove_FENIX_ECAM_NAVAID_2_OUT");
constexpr std::uint32_t kNdFunction = area_id(143, "Brindlecove_FENIX_ND_OUT");

// Indexing adds a missing area with the value 0, so a case can set an area that the module does
// not hold yet. The result is a reference, used both to set up and to read a value.
double& module_value(ModuleState& module, std::uint32_t area)
{
    return module.values[std::string(bridge_area(area))];
}

// Names a module area by number, so the tables can use the constants above. Left empty as a case's
// mode, it stands for a case that depends on no mode.
struct Value {
    std::uint32_t area = 0;  // 0: none
    double value = 0;
};

using Case = test::EventCase<Value>;

// Each row gives event, data word, watched area with its start value, expected value, then
// optionally a mode and whether the module is installed. The watched area need not be the one the
// event acts on: the "leaves" rows watch the other side or unit and expect no change. The heading
// wraps while other windows stop at their limits: 90 - 100 gives 350 and 90 + 275 gives 5, but a
// vertical speed of -8000 is held at -6000.
constexpr Case kCases[] = {
    // Steps move a window by one detent.
    {"heading-step-up", 298, 0, {kHeading, 90}, 91},
    {"heading-step-wraps-at-360", 298, 0, {kHeading, 359}, 0},
    {"heading-step-down-wraps-at-0", 299, 0, {kHeading, 0}, 359},
    {"speed-step-knots", 294, 0, {kSpeed, 250}, 251, {kMachMode, 0}},
    {"speed-step-stops-at-399", 294, 0, {kSpeed, 399}, 399, {kMachMode, 0}},
    {"speed-step-stops-at-100", 295, 0, {kSpeed, 100}, 100, {kMachMode, 0}},
    {"speed-step-mach", 294, 0, {kSpeed, 78}, 79, {kMachMode, 1}},
    {"speed-step-mach-stops-at-99", 294, 0, {kSpeed, 99}, 99, {kMachMode, 1}},
    {"speed-step-mach-stops-at-10", 295, 0, {kSpeed, 10}, 10, {kMachMode, 1}},
    {"altitude-step-100", 304, 0, {kAltitude, 10000}, 10100, {kAltitudeStep, 0}},
    {"altitude-step-1000", 304, 0, {kAltitude, 10000}, 11000, {kAltitudeStep, 1}},
    {"altitude-step-down-1000", 305, 0, {kAltitude, 10000}, 9000, {kAltitudeStep, 1}},
    {"altitude-step-stops-at-49000", 304, 0, {kAltitude, 48500}, 49000, {kAltitudeStep, 1}},
    {"altitude-step-stops-at-100", 305, 0, {kAltitude, 100}, 100, {kAltitudeStep, 0}},
    {"vs-step", 308, 0, {kVertical, 0}, 100, {kTrackMode, 0}},
    {"vs-step-stops-at-6000", 308, 0, {kVertical, 6000}, 6000, {kTrackMode, 0}},
    {"fpa-step-tenth-of-a-degree", 309, 0, {kVertical, 6000}, 5900, {kTrackMode, 1}},
    {"fpa-step-beyond-vs-range", 308, 0, {kVertical, 6000}, 6100, {kTrackMode, 1}},
    {"fpa-step-stops-at-9900", 309, 0, {kVertical, -9900}, -9900, {kTrackMode, 1}},
    {"captain-baro-step-hpa", 476, 0, {kEfisHpa, 1013}, 1014, {kEfisUnit, 1}},
    {"captain-baro-step-hpa-leaves-inhg", 476, 0, {kEfisInHg, 29.92}, 29.92, {kEfisUnit, 1}},
    {"captain-baro-step-inhg", 477, 0, {kEfisInHg, 29.92}, 29.91, {kEfisUnit, 0}},
    {"captain-baro-step-stops-at-1100", 476, 0, {kEfisHpa, 1100}, 1100, {kEfisUnit, 1}},
    {"captain-baro-step-leaves-fo", 476, 0, {kEcamHpa, 1013}, 1013, {kEfisUnit, 1}},
    {"fo-baro-step-hpa", 541, 0, {kEcamHpa, 1013}, 1014, {kEcamUnit, 1}},
    {"fo-baro-step-inhg", 542, 0, {kEcamInHg, 29.92}, 29.91, {kEcamUnit, 0}},
    // Updates move it by the signed number of detents in the data word.
    {"heading-update", 425, 15, {kHeading, 90}, 105},
    {"heading-update-negative-wraps", 425, -100, {kHeading, 90}, 350},
    {"heading-update-wraps-at-360", 425, 275, {kHeading, 90}, 5},
    {"speed-update-negative", 424, -20, {kSpeed, 250}, 230, {kMachMode, 0}},
    {"speed-update-stops-at-399", 424, 200, {kSpeed, 250}, 399, {kMachMode, 0}},
    {"speed-update-mach", 424, -3, {kSpeed, 78}, 75, {kMachMode, 1}},
    {"altitude-update-hundreds-whatever-the-step", 426, -25, {kAltitude, 10000}, 7500, {kAltitudeStep, 1}},
    {"altitude-update-stops-at-49000", 426, 500, {kAltitude, 10000}, 49000},
    {"vs-update-negative", 427, -15, {kVertical, 0}, -1500, {kTrackMode, 0}},
    {"vs-update-stops-at-minus-6000", 427, -80, {kVertical, 0}, -6000, {kTrackMode, 0}},
    {"fpa-update", 427, -25, {kVertical, 0}, -2500, {kTrackMode, 1}},
    {"captain-baro-update-negative", 491, -5, {kEfisHpa, 1013}, 1008, {kEfisUnit, 1}},
    {"captain-baro-update-inhg", 491, 12, {kEfisInHg, 29.92}, 30.04, {kEfisUnit, 0}},
    {"fo-baro-update", 556, -3, {kEcamHpa, 1013}, 1010, {kEcamUnit, 1}},
    {"fo-baro-update-leaves-captain", 556, -3, {kEfisHpa, 1013}, 1013, {kEcamUnit, 1}},
    // FCU buttons toggle their lamps; LOC and APPR exclude each other.
    {"ap1-off", 315, 0, {kAutopilot1, 1}, 0},
    {"ap2-on", 316, 0, {kAutopilot2, 0}, 1},
    {"athr-off", 317, 0, {kAutothrust, 1}, 0},
    {"exped-on", 319, 0, {kExpedite, 0}, 1},
    {"loc-on", 318, 0, {kLocalizer, 0}, 1},
    {"loc-clears-appr", 318, 0, {kApproach, 1}, 0},
    {"appr-on", 320, 0, {kApproach, 0}, 1},
    {"appr-clears-loc", 320, 0, {kLocalizer, 1}, 0},
    {"mach-mode", 313, 0, {kMachMode, 0}, 1},
    {"mach-mode-keeps-the-number", 313, 0, {kSpeed, 250}, 250},
    {"trk-fpa", 312, 0, {kTrackMode, 0}, 1},
    {"steps-of-1000", 302, 0, {kAltitudeStep, 0}, 1},
    {"steps-of-100", 303, 0, {kAltitudeStep, 1}, 0},
    {"ls1-on", 332, 0, {kLs1, 0}, 1},
    {"ls2-on", 333, 0, {kLs2, 0}, 1},
    {"fd1-off", 334, 0, {kFd1, 1}, 0},
    {"fd2-off", 335, 0, {kFd2, 1}, 0},
    // EFIS control panels, each side its own.
    {"captain-baro-pull-std", 479, 0, {kEfisStd, 1}, 0},
    {"captain-baro-push-qnh", 478, 0, {kEfisStd, 0}, 1},
    {"fo-baro-pull-std", 544, 0, {kEcamStd, 1}, 0},
    {"fo-baro-push-qnh", 543, 0, {kEcamStd, 0}, 1},
    {"captain-pull-leaves-fo", 479, 0, {kEcamStd, 1}, 1},
    {"captain-unit-inhg", 480, 0, {kEfisUnit, 1}, 0},
    {"fo-unit-hpa", 545, 1, {kEcamUnit, 0}, 1},
    {"captain-nd-mode", 486, 4, {kEfisNdMode, 3}, 4},
    {"captain-nd-range", 487, 5, {kEfisNdRange, 2}, 5},
    {"captain-navaid-1", 488, 2, {kEfisNavaid1, 1}, 2},
    {"captain-navaid-2", 489, 0, {kEfisNavaid2, 1}, 0},
    {"fo-nd-mode", 551, 0, {kEcamNdMode, 3}, 0},
    {"fo-nd-range", 552, 1, {kEcamNdRange, 2}, 1},
    {"fo-navaid-1", 553, 0, {kEcamNavaid1, 1}, 0},
    {"fo-navaid-2", 554, 2, {kEcamNavaid2, 1}, 2},
    {"fo-nd-mode-leaves-captain", 551, 0, {kEfisNdMode, 3}, 3},
    {"captain-cstr", 481, 0, {kEfisCstr, 0}, 1},
    {"captain-wpt", 482, 0, {kEfisWpt, 1}, 0},
    {"captain-arpt", 483, 0, {kEfisArpt, 0}, 1},
    {"captain-vord", 484, 0, {kEfisVord, 0}, 1},
    {"captain-ndb", 485, 0, {kEfisNdb, 0}, 1},
    {"fo-cstr", 546, 0, {kEcamCstr, 1}, 0},
    {"fo-wpt", 547, 0, {kEcamWpt, 0}, 1},
    {"fo-arpt", 548, 0, {kEcamArpt, 0}, 1},
    {"fo-vord", 549, 0, {kEcamVord, 0}, 1},
    {"fo-ndb", 550, 0, {kEcamNdb, 0}, 1},
    {"captain-ndb-leaves-fo", 485, 0, {kEcamNdb, 0}, 0},
    {"nd-function", 500, 2, {kNdFunction, 1}, 2},
    // Knob pushes and the side synchronisation change nothing.
    {"speed-push-changes-nothing", 297, 0, {kSpeed, 250}, 250},
    {"sync-changes-nothing", 562, 4, {kEcamNdMode, 3}, 3},
    // Without the module nothing moves.
    {"step-needs-module", 298, 0, {kHeading, 90}, 90, {}, false},
    {"update-needs-module", 425, 10, {kHeading, 90}, 90, {}, false},
    {"button-needs-module", 315, 0, {kAutopilot1, 1}, 1, {}, false},
};

TEST(FenixCockpit, BridgeEventsMoveWhatTheModulePublishes)
{
    for (const Case& c : kCases) {
        // New state for every row, so no lamp or mode set by one row reaches the next.
        SimVars vars = default_aircraft();
        ModuleState module = default_module();
        module.installed = c.module_installed;
        // The mode and the start value must both be in place before the event is applied, since
        // the mode decides how far the value moves and where it stops.
        if (c.mode.area != 0) {
            module_value(module, c.mode.area) = c.mode.value;
        }
        module_value(module, c.before.area) = c.before.value;
        // A negative count travels as its unsigned 32-bit pattern, -20 as 0xFFFFFFEC, and has to
        // be read as signed again on the other side.
        apply_event(bridge_event(c.event), static_cast<sc::DWORD>(c.data), vars, module);
        // Inches of mercury move by 0.01, which has no exact binary form, so 29.92 - 0.01 may
        // differ from 29.91 in the last digits.
        EXPECT_NEAR(module_value(module, c.before.area), c.expected, 1e-9) << c.id;
    }
}

// The areas the Fenix cockpit publishes, and the identification areas the
// Fenix profile also asks for, by the bridge's numbering.
constexpr AreaRange kFenixCockpit[] = {{26, 36}, {40, 43}, {45, 45}, {49, 56}, {99, 111}, {129, 141}, {143, 143}};
// Kept apart from the cockpit ranges because the scenario test demands a value for the cockpit
// areas only. Both ends of a range are included.
constexpr AreaRange kIdentification[] = {{19, 19}, {46, 47}, {118, 118}};

TEST(FenixRefresh, EveryAreaTheProfileReadsHasARefreshEvent)
{
    // Both sets go into one registry, as if a client had mapped them all.
    Registry registry;
    map_areas(kFenixCockpit, registry);
    map_areas(kIdentification, registry);
    // Comparing with an empty list, not just a size, makes a failure print the names of the areas
    // that lack a refresh event.
    EXPECT_EQ(test::areas_without_refresh(registry), std::vector<std::string>{});
}

// Knob and button presses by letter, for the lost step cases.
struct Key {
    // A letter stands for one event with its data word, so a whole sequence of presses fits in a
    // short string.
    char key;
    std::uint32_t event;
    std::int32_t data;
};

// 'h', 'd' and 's' are steps and count towards a loss. 'u' and 'a' are an update and a button,
// which are neither counted nor lost.
constexpr Key kKeys[] = {
    {'h', 298, 0},   // heading step up
    {'d', 299, 0},   // heading step down
    {'s', 294, 0},   // speed step up
    {'u', 425, 10},  // heading update, 10 degrees
    {'a', 315, 0},   // AP1
};

// Builds an open connection on a heading of 90, with the given statements appended to the
// scenario. No Session is involved, so events act on the world directly.
World fenix_world(const std::string& statements)
{
    Scenario scenario;
    const auto error = parse_scenario("clock step\narea \"Brindlecove_FENIX_HDG_RETURN\" 90\n" + statements, scenario);
    // GoogleTest's ASSERT macros need a function returning void, so this helper can only record a
    // failure and go on.
    EXPECT_FALSE(error) << (error ? error->message : "");
    World world = make_world(scenario);
    EXPECT_TRUE(open_connection(world));
    for (const Key& key : kKeys) {
        // Enters the names straight into the registry, where a client would use
        // MapClientEventToSimEvent. The transmitted ids are looked up there.
        world.connection.registry.events[key.event] = std::string(bridge_event(key.event));
    }
    return world;
}

// Does nothing for a letter that is not in the table, so a typing error in a case shows up only as
// an unexpected heading.
void press(char letter, World& world)
{
    for (const Key& key : kKeys) {
        if (key.key == letter) {
            transmit_event(key.event, static_cast<sc::DWORD>(key.data), world.sim, world.connection);
        }
    }
}

// Takes the world by non-const reference because module_value() may add an entry.
double heading(World& world) { return module_value(world.sim.module, kHeading); }

struct LossCase {
    const char* id;
    const char* statement;
    const char* presses;
    // The final heading; the world starts at 90.
    double heading;
};

// Losses follow one count shared by all knobs, not chance. In "hhuuuh" two steps give 92, three
// updates add 10 each for 122, and the last step is the third one counted, so it is lost. In "hsd"
// the speed step is the second counted, so the step down is lost and the heading stays at 91.
constexpr LossCase kLossCases[] = {
    {"every-third-step-lost", "lose steps 3", "hhhhhh", 94},
    {"updates-neither-lost-nor-counted", "lose steps 3", "hhuuuh", 122},
    {"buttons-neither-lost-nor-counted", "lose steps 3", "hhaah", 92},
    {"steps-of-all-knobs-count", "lose steps 3", "hsd", 91},
    {"one-loses-every-step", "lose steps 1", "hhdu", 100},
    {"zero-loses-none", "lose steps 0", "hhhhhh", 96},
    {"none-lost-by-default", "", "hhhhhh", 96},
};

TEST(FenixLostSteps, ShareOfStepsIsLostDeterministically)
{
    for (const LossCase& c : kLossCases) {
        // A new world restarts the count; a leftover count from the previous row would shift which
        // press is lost.
        World world = fenix_world(c.statement);
        for (const char* letter = c.presses; *letter != '\0'; ++letter) {
            press(*letter, world);
        }
        EXPECT_EQ(heading(world), c.heading) << c.id;
    }
}

TEST(FenixLostSteps, TimedStatementsSwitchTheLossOnAndOff)
{
    World world = fenix_world("at 2 lose steps 1\nat 4 lose steps 0\n");
    std::vector<double> headings;
    for (int frame = 1; frame <= 5; ++frame) {
        // The frame comes before the press, so a statement timed for this frame already governs
        // it.
        step_frame(world);
        press('h', world);
        headings.push_back(heading(world));
    }
    // The presses in frames 2 and 3 are lost. Frame 4 ends the loss before its press, so the
    // heading moves again to 92.
    EXPECT_EQ(headings, (std::vector<double>{91, 91, 91, 92, 93}));
}

// The lossy scenario end to end: a lost step is still transmitted and heard
// by its notification group; the refresh shows what the aircraft kept, and
// an update event brings the window to the panel's value.
TEST(FenixLostSteps, LossyScenarioPublishesWhatTheAircraftKept)
{
    constexpr sc::DWORD kStep = event_id(298, "Halcyonwerk-lvar_access.HDGINC_FENIX");
    constexpr sc::DWORD kUpdate = event_id(425, "Brindlecove-lvar_access.EVENT_HDGUPDATE_FENIX");
    constexpr sc::DWORD kRefresh = event_id(348, "Brindlecove-lvar_access.FENIX_HDG_RETURN");
    // Uses the shipped file rather than an inline scenario, so the expected headings depend on its
    // start value and its loss setting.
    test::Session s{scenario_text("fenix_a320_lossy.txt")};
    ASSERT_EQ(s.open(), sc::kResultOk);
    // The area is watched on set, so nothing arrives until a refresh event makes the module
    // publish it.
    s.watch_area(kHeading);
    for (sc::DWORD event : {kStep, kUpdate, kRefresh}) {
        s.map_event(event);
    }
    // Only the step event joins the group. The update and the refresh are therefore not echoed,
    // and the event count below is the number of steps.
    ASSERT_EQ(s.sim->AddClientEventToNotificationGroup(s.handle, 1, kStep, 0), sc::kResultOk);

    for (int step = 0; step < 3; ++step) {
        s.transmit(kStep, 0);
    }
    // Sent after the steps and within the same dispatch, so the published value already includes
    // them.
    s.transmit(kRefresh, refresh_word(kHeading));
    ASSERT_EQ(s.dispatch(), sc::kResultOk);
    // Two of three steps were kept: 90 + 2 = 92. The single refresh gives a single value.
    EXPECT_EQ(s.delivered(kHeading), std::vector<double>{92});
    const auto kinds = s.kinds();
    // All three steps come back, the lost one included, so a client cannot tell from the echo that
    // a step had no effect.
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), sc::SIMCONNECT_RECV_ID_EVENT), 3);
    const auto& lines = s.recorder.lines();
    // Matches the event and the result code but not the end of the line, so a line marked as lost
    // is counted too. The space after 298 keeps longer numbers out.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.starts_with("SimConnect_TransmitClientEvent handle=1 object=0 event=298 ") &&
                                       line.find("-> 0x00000000 ") != std::string::npos;
                            }),
              3);

    // Moves the window by the one detent that was lost; updates are exempt from the loss, so 93 is
    // certain.
    s.transmit(kUpdate, 1);
    s.transmit(kRefresh, refresh_word(kHeading));
    ASSERT_EQ(s.dispatch(), sc::kResultOk);
    EXPECT_EQ(s.delivered(kHeading), std::vector<double>{93});
}

// The record marks the steps the aircraft lost, and only those. Presses are
// letters of kKeys, 'x' an event never mapped; marks are 'L' for a line that
// ends in " lost", '-' for any other.
struct MarkCase {
    const char* id;
    const char* statement;
    const char* presses;
    // One character for each press, in the same order.
    const char* marks;
};

// In "xhh" the unmapped event fails and does not advance the count, so the second 'h' is the
// second step and the one lost. Had 'x' been counted, the loss would have fallen on the first 'h'.
constexpr MarkCase kMarkCases[] = {
    {"every-third-step-marked", "lose steps 3", "hhhhhh", "--L--L"},
    {"updates-and-buttons-never-marked", "lose steps 1", "huah", "L--L"},
    {"steps-of-all-knobs-marked", "lose steps 1", "hsd", "LLL"},
    {"no-loss-no-mark", "lose steps 0", "hdh", "---"},
    {"failed-transmit-neither-marked-nor-counted", "lose steps 2", "xhh", "--L"},
};

TEST(FenixLostSteps, RecordMarksEachLostStep)
{
    // Not among the events mapped below, so transmitting it fails.
    constexpr sc::DWORD kUnmapped = 9999;
    for (const MarkCase& c : kMarkCases) {
        // A Session is needed here, unlike in the loss cases above, because its recorder holds the
        // lines to be checked.
        test::Session s{"clock step\n" + std::string(c.statement) + "\n"};
        ASSERT_EQ(s.open(), sc::kResultOk) << c.id;
        for (const Key& key : kKeys) {
            s.map_event(key.event);
        }
        std::string marks;
        for (const char* letter = c.presses; *letter != '\0'; ++letter) {
            // 'x' is not in kKeys, so the search ends at the end of the table, which selects the
            // unmapped id with data 0.
            const Key* key = std::find_if(std::begin(kKeys), std::end(kKeys),
                                          [letter](const Key& k) { return k.key == *letter; });
            const bool mapped = key != std::end(kKeys);
            // Called directly instead of through Session::transmit, which asserts success and
            // would report the intended failure as an error.
            s.sim->TransmitClientEvent(s.handle, 0, mapped ? key->event : kUnmapped,
                                       mapped ? static_cast<sc::DWORD>(key->data) : 0, 1, 16);
            // The last line of the record belongs to the transmit just made, so it has to be read
            // before the next press.
            marks += s.recorder.lines().back().ends_with(" lost") ? 'L' : '-';
        }
        EXPECT_EQ(marks, c.marks) << c.id;
    }

    // The mark follows the line a kept step would have, unchanged.
    test::Session s{"clock step\nlose steps 1\n"};
    ASSERT_EQ(s.open(), sc::kResultOk);
    s.map_event(298);
    s.transmit(298, 0);
    // Spells out the whole line so that a change in field order or wording is noticed. The mark
    // comes after the event name, at the very end.
    EXPECT_EQ(s.recorder.lines().back(),
              "SimConnect_TransmitClientEvent handle=1 object=0 event=298 data=0 group=1 flags=16 -> 0x00000000 "
              "event_name=\"Halcyonwerk-lvar_access.HDGINC_FENIX\" lost");
}

// Both Fenix scenarios stand for the same aircraft, every value spelt out;
// the lossy one only loses steps.
struct ScenarioCase {
    const char* file;
    // The interval between lost steps; 0 means that none is lost.
    std::uint64_t lose_every;
};

constexpr ScenarioCase kScenarioCases[] = {
    {"fenix_a320.txt", 0},
    {"fenix_a320_lossy.txt", 3},
};

// Loads a shipped scenario into a world without opening a connection, which is enough to inspect
// its values. A parse error is reported with file and line, and the world is then built from
// whatever was parsed.
World shipped_world(const std::string& file)
{
    Scenario scenario;
    const auto error = parse_scenario(scenario_text(file), scenario);
    EXPECT_FALSE(error) << file << ": line " << (error ? error->line : 0) << ": " << (error ? error->message : "");
    return make_world(scenario);
}

TEST(FenixScenarios, IdentifiedAsTheFenixWithEveryValueSpeltOut)
{
    // The yardstick for both rows. For the first row the comparison at the end is with the same
    // file, so the second row is the one that can reveal a drift between the two files.
    const World plain = shipped_world("fenix_a320.txt");
    for (const ScenarioCase& c : kScenarioCases) {
        World world = shipped_world(c.file);
        ModuleState& module = world.sim.module;
        AircraftIdentification id;
        // Collects the three hints first, the model text and the values of two probe areas, and
        // lets select_aircraft decide once all are in.
        apply_model(id, world.sim.vars.strings["ATC MODEL"]);
        apply_fbw_probe(id, module_value(module, 19));
        apply_fenix_probe(id, module_value(module, kAltitude));
        select_aircraft(id);
        EXPECT_EQ(id.aircraft, kFenixProfile) << c.file;
        EXPECT_EQ(module_value(module, 45), 1) << c.file << ": annunciator switch";
        for (const AreaRange& range : kFenixCockpit) {
            for (std::uint32_t area = range.first; area <= range.last; ++area) {
                // contains() only looks, whereas module_value() would add a missing area as zero
                // and hide the gap.
                EXPECT_TRUE(module.values.contains(bridge_area(area))) << c.file << ": " << bridge_area(area);
            }
        }
        // Compares names as well as values, so an extra area in one of the files fails too.
        EXPECT_EQ(module.values, plain.sim.module.values) << c.file;
        // The one setting in which the two scenarios are expected to differ.
        EXPECT_EQ(world.sim.step_loss.every, c.lose_every) << c.file;
    }
}

}  // namespace
}  // namespace skarveld::simdouble
