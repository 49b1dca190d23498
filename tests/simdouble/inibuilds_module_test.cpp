/*
 * Drives the simulator double with the events the bridge sends and checks the values the cockpit
 * module or the simulation variables hold afterwards. Most of the checking is done by a table:
 * each row names an event, its data word and a value before and after, and test::value_after plays
 * it. The other tests check that the areas the profile reads can be refreshed, that set values
 * travel back through a real dispatch, and that the shipped scenario files are identified as the
 * right aircraft. The area constants and the kIniBuildsCockpit ranges are shared between these
 * tests, so a change to the numbering reaches more than one of them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "double_session.h"
#include "event_case.h"
#include "refresh_coverage.h"
#include "sim/aircraft_identification.h"
#include "sim/checked_ids.h"
#include "sim/simvar_names.h"
#include "simdouble/world.h"

namespace skarveld::simdouble {
namespace {

using test::AreaRange;
using test::bridge_area;
using test::NamedValue;
using test::scenario_text;
using test::Where;

// An area's name, checked against the bridge's numbering while compiling.
constexpr const char* area_name(std::uint32_t area) { return lvardataname[area - kFirstArea]; }

// The constants point at the strings in lvardataname, so the rows below use the bridge's own
// spelling and not a second copy of it.
constexpr const char* kSpeed = area_name(area_id(57, "Brindlecove_A320v2_SPD"));
constexpr const char* kMachMode = area_name(area_id(58, "Brindlecove_A320v2_ISINMACH"));
constexpr const char* kManagedSpeed = area_name(area_id(59, "Brindlecove_A320v2_MANAGEDSPD"));
constexpr const char* kHeading = area_name(area_id(60, "Brindlecove_A320v2_HDG"));
constexpr const char* kTrackMode = area_name(area_id(61, "Brindlecove_A320v2_HDGTRK"));
constexpr const char* kAltitude = area_name(area_id(62, "Brindlecove_A320v2_ALT"));
constexpr const char* kAltitudeStep = area_name(area_id(63, "Brindlecove_A320v2_ALTINC"));
constexpr const char* kVertical = area_name(area_id(64, "Brindlecove_A320v2_VS"));
constexpr const char* kPathAngle = area_name(area_id(65, "Brindlecove_A320v2_FPA"));
constexpr const char* kAutopilot1 = area_name(area_id(66, "Brindlecove_A320v2_AP1"));
constexpr const char* kAutopilot2 = area_name(area_id(67, "Brindlecove_A320v2_AP2"));
constexpr const char* kAutothrust = area_name(area_id(68, "Brindlecove_A320v2_ATHR"));
constexpr const char* kLocalizer = area_name(area_id(69, "Brindlecove_A320v2_LOC"));
constexpr const char* kExpedite = area_name(area_id(70, "Brindlecove_A320v2_EXPED"));
constexpr const char* kApproach = area_name(area_id(71, "Brindlecove_A320v2_APPR"));
constexpr const char* kFd1 = area_name(area_id(72, "Brindlecove_A320v2_FD1"));
constexpr const char* kFd2 = area_name(area_id(73, "Brindlecove_A320v2_FD2"));
constexpr const char* kLs1 = area_name(area_id(74, "Brindlecove_A320v2_LS1"));
constexpr const char* kLs2 = area_name(area_id(75, "Brindlecove_A320v2_LS2"));
constexpr const char* kTrack = area_name(area_id(76, "Brindlecove_A320v2_TRK"));
// The numbers jump from 76 to 81 here. Areas 77 to 80 have no event row, but they lie inside
// kIniBuildsCockpit, so the refresh and scenario tests still cover them.
constexpr const char* kSpeedPreset = area_name(area_id(81, "Brindlecove_A320v2_SPDDASH"));
constexpr const char* kHeadingDot = area_name(area_id(115, "Brindlecove_INI_FCU_HDGDOT_OUT"));
constexpr const char* kAltitudeDot = area_name(area_id(116, "Brindlecove_INI_FCU_ALTDOT_OUT"));
// EFIS: the captain's side; ECAM: the first officer's.
constexpr const char* kEfisCstr = area_name(area_id(144, "Brindlecove_INI_EFIS_CSTR_OUT"));
constexpr const char* kEfisWpt = area_name(area_id(145, "Brindlecove_INI_EFIS_WPT_OUT"));
constexpr const char* kEfisVord = area_name(area_id(146, "Brindlecove_INI_EFIS_VORD_OUT"));
constexpr const char* kEfisNdb = area_name(area_id(147, "Brindlecove_INI_EFIS_NDB_OUT"));
constexpr const char* kEfisArpt = area_name(area_id(148, "Brindlecove_INI_EFIS_ARPT_OUT"));
constexpr const char* kEfisBaroMode = area_name(area_id(149, "Brindlecove_INI_EFIS_BAROMODE_OUT"));
constexpr const char* kEfisNdMode = area_name(area_id(150, "Brindlecove_INI_EFIS_NDMODE_OUT"));
constexpr const char* kEfisNdRange = area_name(area_id(151, "Brindlecove_INI_EFIS_NDRANGE_OUT"));
constexpr const char* kEfisNavaid1 = area_name(area_id(152, "Brindlecove_INI_EFIS_NAVAID1_OUT"));
constexpr const char* kEfisNavaid2 = area_name(area_id(153, "Brindlecove_INI_EFIS_NAVAID2_OUT"));
constexpr const char* kEfisUnit = area_name(area_id(154, "Brindlecove_INI_EFIS_HGHPA_OUT"));
// The first officer's block repeats the captain's in the same order, eleven numbers higher: CSTR
// is 144 and 155, HGHPA 154 and 165. Rows whose id says "leaves" use one side's constant with the
// other side's event to show that the two do not mix.
constexpr const char* kEcamCstr = area_name(area_id(155, "Brindlecove_INI_ECAM_CSTR_OUT"));
constexpr const char* kEcamWpt = area_name(area_id(156, "Brindlecove_INI_ECAM_WPT_OUT"));
constexpr const char* kEcamVord = area_name(area_id(157, "Brindlecove_INI_ECAM_VORD_OUT"));
constexpr const char* kEcamNdb = area_name(area_id(158, "Brindlecove_INI_ECAM_NDB_OUT"));
constexpr const char* kEcamArpt = area_name(area_id(159, "Brindlecove_INI_ECAM_ARPT_OUT"));
constexpr const char* kEcamBaroMode = area_name(area_id(160, "Brindlecove_INI_ECAM_BAROMODE_OUT"));
constexpr const char* kEcamNdMode = area_name(area_id(161, "Brindlecove_INI_ECAM_NDMODE_OUT"));
constexpr const char* kEcamNdRange = area_name(area_id(162, "Brindlecove_INI_ECAM_NDRANGE_OUT"));
constexpr const char* kEcamNavaid1 = area_name(area_id(163, "Brindlecove_INI_ECAM_NAVAID1_OUT"));
constexpr const char* kEcamNavaid2 = area_name(area_id(164, "Brindlecove_INI_ECAM_NAVAID2_OUT"));
constexpr const char* kEcamUnit = area_name(area_id(165, "Brindlecove_INI_ECAM_HGHPA_OUT"));
constexpr const char* kNdFunction = area_name(area_id(166, "Brindlecove_INI_ND_OUT"));
constexpr const char* kBelugaLamp = area_name(area_id(179, "Brindlecove_INI_BEL_ALT_OUT"));
// The barometers: the captain's altimeter 1, the first officer's 2.
constexpr const char* kCaptainHpa = "KOHLSMAN SETTING MB:1";
// One baro event has to write both units of its own altimeter, so each side needs an hPa and an
// inHg name, and the rows check them separately.
constexpr const char* kCaptainInHg = "KOHLSMAN SETTING HG:1";
constexpr const char* kFirstOfficerHpa = "KOHLSMAN SETTING MB:2";
constexpr const char* kFirstOfficerInHg = "KOHLSMAN SETTING HG:2";

// The Where tag keeps module areas apart from simulation variables, so a row can start and read
// back either kind through the same table.
constexpr NamedValue at(const char* area, double value) { return {Where::module, area, value}; }
constexpr NamedValue simvar(const char* name, double value) { return {Where::simvar, name, value}; }

// Starting modes for rows whose event depends on the mode. Event 382 takes 275 as 275 knots under
// kKnots but 80 as Mach 0.80 under kMach, and event 388 steps by 1 knot or by 0.01 Mach.
constexpr NamedValue kKnots = at(kMachMode, 0);
constexpr NamedValue kMach = at(kMachMode, 1);
// Events 394 and 395 move the vertical speed by 100 in the first mode and the path angle by 0.1 in
// the second; the value that does not belong to the mode must stay put.
constexpr NamedValue kHdgVs = at(kTrackMode, 0);
constexpr NamedValue kTrkFpa = at(kTrackMode, 1);

// The baro word is hPa x 16.
constexpr double kInHg(std::int32_t word) { return word / 16.0 / 33.86389; }

using Case = test::EventCase<NamedValue>;

constexpr Case kCases[] = {
    // Set events: the signed data word is the window's new value.
    {"speed-set-knots", 382, 275, at(kSpeed, 250), 275, kKnots},
    {"speed-set-mach-hundredths", 382, 80, at(kSpeed, 0.78), 0.80, kMach},
    {"speed-preset", 381, 210, at(kSpeedPreset, 0), 210},
    {"heading-set", 383, 275, at(kHeading, 90), 275},
    {"track-set", 385, 15, at(kTrack, 90), 15},
    {"altitude-set", 384, 35000, at(kAltitude, 10000), 35000},
    {"vs-set-descent", 386, -1500, at(kVertical, 0), -1500},
    {"fpa-set-thousandths", 387, -2500, at(kPathAngle, 0), -2.5},
    {"fpa-set-leaves-vs", 387, -2500, at(kVertical, 700), 700},
    // Increments move a dashed window by one unit, within its range.
    {"heading-inc", 390, 0, at(kHeading, 90), 91},
    {"heading-inc-wraps-at-360", 390, 0, at(kHeading, 359), 0},
    {"heading-dec-wraps-at-0", 391, 0, at(kHeading, 0), 359},
    {"speed-inc-knots", 388, 0, at(kSpeed, 250), 251, kKnots},
    {"speed-inc-stops-at-399", 388, 0, at(kSpeed, 399), 399, kKnots},
    {"speed-dec-stops-at-100", 389, 0, at(kSpeed, 100), 100, kKnots},
    {"speed-inc-mach", 388, 0, at(kSpeed, 0.78), 0.79, kMach},
    {"speed-inc-mach-stops-at-0.99", 388, 0, at(kSpeed, 0.99), 0.99, kMach},
    {"speed-dec-mach-stops-at-0.10", 389, 0, at(kSpeed, 0.10), 0.10, kMach},
    {"vs-inc", 394, 0, at(kVertical, 0), 100, kHdgVs},
    {"vs-dec-stops-at-minus-6000", 395, 0, at(kVertical, -6000), -6000, kHdgVs},
    {"fpa-inc-tenth", 394, 0, at(kPathAngle, -2.5), -2.4, kTrkFpa},
    {"fpa-dec-stops-at-minus-9.9", 395, 0, at(kPathAngle, -9.9), -9.9, kTrkFpa},
    {"fpa-inc-leaves-vs", 394, 0, at(kVertical, 0), 0, kTrkFpa},
    // FCU buttons toggle their lamps; LOC and APPR exclude each other.
    {"ap1-off", 407, 0, at(kAutopilot1, 1), 0},
    {"ap2-on", 408, 0, at(kAutopilot2, 0), 1},
    {"athr-off", 409, 0, at(kAutothrust, 1), 0},
    {"exped-on", 413, 0, at(kExpedite, 0), 1},
    {"loc-on", 410, 0, at(kLocalizer, 0), 1},
    {"loc-clears-appr", 410, 0, at(kApproach, 1), 0},
    {"appr-on", 411, 0, at(kApproach, 0), 1},
    {"appr-clears-loc", 411, 0, at(kLocalizer, 1), 0},
    {"mach-mode", 406, 0, at(kMachMode, 0), 1},
    {"mach-mode-keeps-the-number", 406, 0, at(kSpeed, 250), 250},
    {"trk-fpa", 405, 0, at(kTrackMode, 0), 1},
    {"steps-of-1000", 412, 0, at(kAltitudeStep, 0), 1},
    {"steps-of-100", 412, 0, at(kAltitudeStep, 1), 0},
    {"metric-changes-nothing", 404, 0, at(kAltitude, 10000), 10000},
    // Knob pushes and pulls.
    {"speed-push-managed", 399, 0, at(kManagedSpeed, 0), 1},
    {"speed-pull-selected", 398, 0, at(kManagedSpeed, 1), 0},
    {"heading-push-managed", 397, 0, at(kHeadingDot, 0), 1},
    {"heading-pull-selected", 396, 0, at(kHeadingDot, 1), 0},
    {"altitude-push-managed", 401, 0, at(kAltitudeDot, 0), 1},
    {"altitude-pull-selected", 400, 0, at(kAltitudeDot, 1), 0},
    {"vs-push-levels-off", 403, 0, at(kVertical, -1500), 0},
    {"vs-pull-changes-nothing", 402, 0, at(kVertical, -1500), -1500},
    // FD and LS: absolute, a second "on" leaves them on.
    {"fd1-on", 414, 0, at(kFd1, 0), 1},
    {"fd1-on-stays-on", 414, 0, at(kFd1, 1), 1},
    {"fd1-off", 418, 0, at(kFd1, 1), 0},
    {"fd2-on", 415, 0, at(kFd2, 0), 1},
    {"fd2-off", 419, 0, at(kFd2, 1), 0},
    {"ls1-on", 416, 0, at(kLs1, 0), 1},
    {"ls1-off-stays-off", 420, 0, at(kLs1, 0), 0},
    {"ls2-on", 417, 0, at(kLs2, 0), 1},
    {"ls2-off", 421, 0, at(kLs2, 1), 0},
    // EFIS control panels, each side its own: filter presses toggle,
    // selectors take the position in the data word.
    {"captain-cstr", 591, 1, at(kEfisCstr, 0), 1},
    {"captain-wpt", 592, 1, at(kEfisWpt, 1), 0},
    {"captain-vord", 593, 1, at(kEfisVord, 0), 1},
    {"captain-ndb", 594, 1, at(kEfisNdb, 0), 1},
    {"captain-arpt", 595, 1, at(kEfisArpt, 0), 1},
    {"fo-cstr", 604, 1, at(kEcamCstr, 1), 0},
    {"fo-wpt", 605, 1, at(kEcamWpt, 0), 1},
    {"fo-vord", 606, 1, at(kEcamVord, 0), 1},
    {"fo-ndb", 607, 1, at(kEcamNdb, 0), 1},
    {"fo-arpt", 608, 1, at(kEcamArpt, 0), 1},
    {"captain-ndb-leaves-fo", 594, 1, at(kEcamNdb, 0), 0},
    {"captain-std", 600, 0, at(kEfisBaroMode, 1), 3},
    {"captain-qnh", 601, 0, at(kEfisBaroMode, 3), 1},
    {"fo-std", 613, 0, at(kEcamBaroMode, 1), 3},
    {"fo-qnh", 614, 0, at(kEcamBaroMode, 3), 1},
    {"captain-std-leaves-fo", 600, 0, at(kEcamBaroMode, 1), 1},
    {"captain-nd-mode", 596, 5, at(kEfisNdMode, 3), 5},
    {"captain-nd-range", 597, 4, at(kEfisNdRange, 2), 4},
    {"captain-navaid-1", 598, 2, at(kEfisNavaid1, 1), 2},
    {"captain-navaid-2", 599, 0, at(kEfisNavaid2, 1), 0},
    {"captain-unit-inhg", 602, 0, at(kEfisUnit, 1), 0},
    {"fo-nd-mode", 609, 0, at(kEcamNdMode, 3), 0},
    {"fo-nd-range", 610, 5, at(kEcamNdRange, 2), 5},
    {"fo-navaid-1", 611, 0, at(kEcamNavaid1, 1), 0},
    {"fo-navaid-2", 612, 2, at(kEcamNavaid2, 1), 2},
    {"fo-unit-hpa", 615, 1, at(kEcamUnit, 0), 1},
    {"fo-nd-mode-leaves-captain", 609, 0, at(kEfisNdMode, 3), 3},
    {"nd-function", 617, 0, at(kNdFunction, 1), 0},
    {"beluga-lamp-on", 653, 1, at(kBelugaLamp, 0), 1},
    {"beluga-lamp-off", 653, 1, at(kBelugaLamp, 1), 0},
    // Barometers, hPa x 16, into each side's altimeter in both units.
    {"captain-baro-set", 444, 15984, simvar(kCaptainHpa, 1013), 999},
    {"captain-baro-set-inhg", 444, 16211, simvar(kCaptainInHg, 29.92), kInHg(16211)},
    {"captain-baro-leaves-fo", 444, 15984, simvar(kFirstOfficerHpa, 1013), 1013},
    {"fo-baro-set", 623, 15984, simvar(kFirstOfficerHpa, 1013), 999},
    {"fo-baro-set-inhg", 623, 16211, simvar(kFirstOfficerInHg, 29.92), kInHg(16211)},
    {"fo-baro-leaves-captain", 623, 15984, simvar(kCaptainHpa, 1013), 1013},
    // Chrono, side synchronisation and take-off configuration change nothing.
    {"chrono-changes-nothing", 603, 1, at(kEfisNdMode, 3), 3},
    {"sync-changes-nothing", 622, 0, at(kFd2, 0), 0},
    {"toconf-changes-nothing", 619, 1, at(kFd1, 1), 1},
    // Without the module nothing moves.
    {"set-needs-module", 383, 275, at(kHeading, 90), 90, {}, false},
    {"button-needs-module", 407, 0, at(kAutopilot1, 1), 1, {}, false},
    {"fo-baro-needs-module", 623, 15984, simvar(kFirstOfficerHpa, 1013), 1013, {}, false},
};

TEST(IniBuildsCockpit, BridgeEventsMoveWhatTheModulePublishes)
{
    // The rows are independent: each carries its own starting value, so their order does not
    // matter and a failing row does not hide the ones after it.
    for (const Case& c : kCases) {
        // The tolerance absorbs binary rounding, since 0.78 + 0.01 need not equal 0.79 to the last
        // bit. It is still far below the smallest step in the table, 0.01, so a missed step cannot
        // slip through.
        EXPECT_NEAR(test::value_after(c), c.expected, 1e-9) << c.id;
    }
}

// The areas the iniBuilds profile reads, and the identification areas it
// also asks for, by the bridge's numbering.
constexpr AreaRange kIniBuildsCockpit[] = {{57, 82}, {112, 117}, {119, 121}, {144, 166}, {179, 179}};
// Kept apart from kIniBuildsCockpit because the scenario test demands that a file spell out the
// cockpit ranges only. Area 118 fills the gap those ranges leave between 117 and 119.
constexpr AreaRange kIdentification[] = {{19, 19}, {46, 47}, {118, 118}};

TEST(IniBuildsRefresh, EveryAreaTheProfileReadsHasARefreshEvent)
{
    // Both groups go into one registry, so a single query covers them together.
    Registry registry;
    test::map_areas(kIniBuildsCockpit, registry);
    test::map_areas(kIdentification, registry);
    // Comparing with an empty list, and not just its size, makes a failure print the areas that
    // lack a refresh event.
    EXPECT_EQ(test::areas_without_refresh(registry), std::vector<std::string>{});
}

// The bridge's way round: it sets a value and reads it back, an FCU value
// with the refresh request of its area (the module's word 9 below the
// area), the first officer's barometer as a simulation variable.
TEST(IniBuildsRefresh, SetValuesComeBackAsTheBridgeReadsThem)
{
    // These ids pair a number with its name in constexpr initialisers, like the area constants
    // above, so the test uses the same numbering as the bridge.
    constexpr std::uint32_t kHeadingArea = area_id(60, "Brindlecove_A320v2_HDG");
    constexpr sc::DWORD kSetHeading = event_id(383, "Brindlecove-lvar_access.A320v2_setHDG");
    constexpr sc::DWORD kRefreshHeading = event_id(358, "Brindlecove-lvar_access.A320v2_HDG");
    constexpr sc::DWORD kSetFirstOfficerBaro = event_id(623, "Brindlecove-lvar_access.EVENT_INI_ECAM_BARO_SET");
    constexpr sc::DWORD kHpaDefinition = definition_id(69, "KOHLSMAN SETTING MB:2");
    constexpr sc::DWORD kInHgDefinition = definition_id(70, "KOHLSMAN SETTING HG:2");
    // The added statement selects the stepped clock, under which a dispatch and not elapsed time
    // brings the next frame. It is appended as plain text, so the scenario file has to end with a
    // line break or the two statements would run together.
    test::Session s{scenario_text("inibuilds_a321.txt") + "clock step\n"};
    ASSERT_EQ(s.open(), sc::kResultOk);
    // The area is watched, the events mapped and the data requested before anything is sent, so
    // that the one dispatch below can deliver all the answers.
    s.watch_area(kHeadingArea);
    for (sc::DWORD event : {kSetHeading, kRefreshHeading, kSetFirstOfficerBaro}) {
        s.map_event(event);
    }
    for (sc::DWORD definition : {kHpaDefinition, kInHgDefinition}) {
        // One number serves as definition, request and datum id, and also finds the variable's
        // name by its distance from kFirstAutopilotDefinition. The type must stay FLOAT32, because
        // the loop below copies each value out as a four-byte float.
        ASSERT_EQ(s.sim->AddToDataDefinition(s.handle, definition, simvarname[definition - kFirstAutopilotDefinition],
                                             nullptr, sc::SIMCONNECT_DATATYPE_FLOAT32, 0, definition),
                  sc::kResultOk);
        // With flags 0 the data come untagged, so the float lies directly at kObjectDataOffset.
        // Tagged data would put a four-byte datum id in front of it.
        ASSERT_EQ(s.sim->RequestDataOnSimObject(s.handle, definition, definition, sc::SIMCONNECT_OBJECT_ID_USER,
                                                sc::SIMCONNECT_PERIOD_SIM_FRAME, 0, 0, 0, 0),
                  sc::kResultOk);
    }

    s.transmit(kSetHeading, 275);
    // Sent after the set event, so that the value read back is the new one. The refresh word for
    // heading, area 60, is 60 - 9 = 51.
    s.transmit(kRefreshHeading, test::refresh_word(kHeadingArea));
    s.transmit(kSetFirstOfficerBaro, 15984);
    ASSERT_EQ(s.dispatch(), sc::kResultOk);
    // The whole list is compared, so an old heading or a second delivery fails the test as well as
    // a wrong number.
    EXPECT_EQ(s.delivered(kHeadingArea), std::vector<double>{275});
    // Collects the floats in the order of arrival, which the check below expects to be the order
    // of the requests: hPa first, then inHg. Other messages, such as the heading's client data,
    // are passed over by their dwID.
    std::vector<float> baro;
    for (const auto& message : s.received) {
        sc::SIMCONNECT_RECV_SIMOBJECT_DATA header{};
        std::memcpy(&header, message.data(), sizeof header);
        if (header.dwID == sc::SIMCONNECT_RECV_ID_SIMOBJECT_DATA) {
            float value = 0;
            // Copied with memcpy because the message is a plain run of bytes, with no float object
            // in it to point at.
            std::memcpy(&value, message.data() + sc::kObjectDataOffset, sizeof value);
            baro.push_back(value);
        }
    }
    // The comparison is exact. 15984 / 16 = 999 fits a float without loss, and the inHg value,
    // about 29.50, is worked out in double and narrowed to float once. Two entries also mean that
    // each variable arrived just once.
    EXPECT_EQ(baro, (std::vector<float>{999.0f, static_cast<float>(kInHg(15984))}));
}

// The iniBuilds scenarios are identified as the iniBuilds aircraft they
// stand for; the A321 and the Beluga spell out every value the profile
// reads, the same cockpit value for value.
struct ScenarioCase {
    const char* file;
    // The value AircraftIdentification must hold in INI_BEL once the aircraft is selected, 1 for
    // the Beluga and 0 for the others.
    int beluga;
    // When false, the row ends after identification, and the file may leave values out.
    bool every_value;
};

// The A321 row is compared with a world built from its own file, so the comparison of values says
// something new only for the Beluga.
constexpr ScenarioCase kScenarioCases[] = {
    {"inibuilds_a321.txt", 0, true},
    {"inibuilds_beluga.txt", 1, true},
    {"inibuilds_a320.txt", 0, false},
};

// Loads and parses one scenario file. A function that returns a value cannot use gtest's ASSERT
// macros, so a parse error marks the test as failed but the caller still goes on with whatever
// parse_scenario left behind; look at the first failure reported.
Scenario shipped_scenario(const std::string& file)
{
    Scenario scenario;
    const auto error = parse_scenario(scenario_text(file), scenario);
    EXPECT_FALSE(error) << file << ": line " << (error ? error->line : 0) << ": " << (error ? error->message : "");
    return scenario;
}

// The simulation variables and areas the scenario's statements name.
std::set<std::string> spelt_out(const Scenario& scenario)
{
    std::set<std::string> names;
    // Walks the statements and not the World built from them, because the question is what the
    // file itself states. Names that occur twice collapse in the set.
    for (const Statement& statement : scenario.setup) {
        names.insert(statement.name);
    }
    return names;
}

TEST(IniBuildsScenarios, IdentifiedAsTheIniBuildsWithEveryValueSpeltOut)
{
    // The reference for the value comparison at the end of the loop, built once and left const.
    const World a321 = make_world(shipped_scenario("inibuilds_a321.txt"));
    for (const ScenarioCase& c : kScenarioCases) {
        const Scenario scenario = shipped_scenario(c.file);
        World world = make_world(scenario);
        ModuleState& module = world.sim.module;
        // A new object for each row, so that nothing found out about one aircraft carries over to
        // the next.
        AircraftIdentification id;
        apply_model(id, world.sim.vars.strings["ATC MODEL"]);
        apply_title(id, world.sim.vars.strings["TITLE"]);
        // The probes for other aircraft are fed from the same module values, so the scenario must
        // come out as iniBuilds with their answers in the picture and not only with its own.
        apply_fbw_probe(id, module.values["Halcyonwerk-fbw"]);
        apply_fenix_probe(id, module.values["Brindlecove_FENIX_ALT_RETURN"]);
        apply_inibuilds_probe(id, module.values[kSpeed]);
        // Has to come last: it makes the choice from what the model, the title and the three
        // probes have put into id.
        select_aircraft(id);
        EXPECT_EQ(id.aircraft, kIniBuildsProfile) << c.file;
        EXPECT_EQ(id.INI_BEL, c.beluga) << c.file;
        if (!c.every_value) {
            continue;
        }
        const std::set<std::string> names = spelt_out(scenario);
        for (const AreaRange& range : kIniBuildsCockpit) {
            // Both ends of a range belong to it, so {179, 179} is one area and the five ranges
            // make 59 in all. EXPECT keeps the loop going, which lists every missing name in one
            // run.
            for (std::uint32_t area = range.first; area <= range.last; ++area) {
                EXPECT_TRUE(names.contains(std::string(bridge_area(area)))) << c.file << ": " << bridge_area(area);
            }
        }
        // The barometers are simulation variables without an area number, so the ranges above
        // cannot reach them.
        for (const char* baro : {kCaptainHpa, kCaptainInHg, kFirstOfficerHpa, kFirstOfficerInHg}) {
            EXPECT_TRUE(names.contains(baro)) << c.file << ": " << baro;
        }
        EXPECT_NE(module.values["Brindlecove_A320v2_ANNLT"], 0) << c.file << ": annunciator at the lamp test";
        // Compares all module values, including any outside the ranges above. The strings are not
        // compared, since they carry the model and title of the aircraft.
        EXPECT_EQ(module.values, a321.sim.module.values) << c.file;
        EXPECT_EQ(world.sim.vars.numbers, a321.sim.vars.numbers) << c.file;
    }
}

}  // namespace
}  // namespace skarveld::simdouble
