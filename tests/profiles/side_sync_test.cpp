/*
 * Drives the side synchronisation of the aircraft profiles and compares what a recording simulator
 * received, event by event and in order, with literal tables. The two baro conversions are checked
 * on their own first; EFIS_both and ProfileSideSync then run on a fresh ProfileWorld per row,
 * filled with the state the profiles read. Tests that depend on history keep one object across
 * calls: the Fenix toggles reuse a FenixState, and the iniBuilds baro rows run a list of steps
 * through an IniHarness before the synchronisation that is judged.
 */
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "hardware/display_resets.h"
#include "inibuilds_harness.h"
#include "profiles/common/profile_pass.h"
#include "profiles/fenix/fenix_sides.h"
#include "profiles/flybywire/flybywire_sides.h"
#include "profiles/inibuilds/inibuilds_sides.h"
#include "profiles/profile_table.h"
#include "sim/aircraft_identification.h"
#include "sim/message_builder.h"
#include "sim/registration_tables.h"
#include "support/profile_world.h"

namespace skarveld::test {
namespace {

using Event = RecordingSim::Event;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Values up to 1500 are taken as hectopascals, those above as hundredths of an inch of mercury:
// 1500 gives 1500 x 16 = 24000, but 1501 means 15.01 inHg, about 508.3 hPa, and gives 8132. The
// fraction is cut off, not rounded, since 508.297 x 16 is about 8132.75.
TEST(SideSync, BaroDataIsHectopascalsTimesSixteenWhateverThePanelReports)
{
    constexpr struct {
        const char* id;
        float baro_value;
        // The data is unsigned, so -5 has to end at 0 and too large a value at the type's maximum.
        // A plain conversion of a NaN or an out-of-range float to an integer is undefined
        // behaviour in C++.
        std::uint32_t data;
    } kCases[] = {
        {"inhg-2992", 2992.0f, 16211},
        {"hpa-1013", 1013.0f, 16208},
        {"1500-is-hpa", 1500.0f, 24000},
        {"1501-is-inhg", 1501.0f, 8132},
        {"zero", 0.0f, 0},
        {"negative-saturates-at-0", -5.0f, 0},
        {"nan-gives-0", kNaN, 0},
        {"huge-saturates", 1e30f, std::numeric_limits<std::uint32_t>::max()},
        {"infinite-saturates", kInf, std::numeric_limits<std::uint32_t>::max()},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(inibuilds_baro_data(c.baro_value), c.data) << c.id;
    }
}

// Inches of mercury come in whole inches here, up to and including 100; anything above is
// hectopascals. 29.92 gives 16213 where the iniBuilds conversion gives 16211 for the same
// pressure, so the two functions cannot stand in for each other.
TEST(SideSync, FlybywireBaroSplitsHpaFromInhgAt100)
{
    constexpr struct {
        const char* id;
        float baro;
        // Signed, unlike the iniBuilds data, so a huge negative value saturates at the type's
        // minimum instead of at 0.
        int hpa16;
    } kCases[] = {
        {"hpa", 1013.0f, 16208},
        {"inhg", 29.92f, 16213},
        {"100-is-inhg", 100.0f, 54190},
        {"nan-gives-0", kNaN, 0},
        {"huge-saturates", 1e30f, std::numeric_limits<int>::max()},
        {"huge-negative-saturates", -1e30f, std::numeric_limits<int>::min()},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(flybywire_baro_hpa16(c.baro), c.hpa16) << c.id;
    }
}

// One row of the EFIS_both table. Rows name only the fields that differ from the defaults, so a
// new field needs a default that leaves the existing rows' events as they are.
struct Case {
    const char* id;
    int aircraft;
    int EFIS_connected = 1;
    int FBW_380 = 0;
    int FBW_320 = 0;
    int FBW_ver_dev = 0;
    // The development rows compare the sides after conversion: 1013.0 becomes 16208 and 29.92
    // becomes 16213, so they differ and event 702 carries the left side's 16208. Equal sides send
    // no 702.
    float left_baro = 1013.0f;
    float right_baro = 1013.0f;
    // With 3 in both modes the baro events 444 and 623 stay away, even though the panel has
    // reported a setting.
    int ini_efis_mode = 0;
    int ini_ecam_mode = 0;
    int captain = 0;  // FD and LS of the captain's side
    int first_officer = 0;
    int baro_reported = 1;  // the panel has reported a baro setting
    // An array and not a vector, so that the table can be constexpr. The longest list, with
    // differing Fenix sides, has 12 events; unused places are zero-initialised.
    std::array<Event, 13> events = {};  // event 0 ends the list
};

// The order within a row is part of the expectation. The A380 row sends its own four events ahead
// of the six the stable A320 gets, although its FBW_ver_dev is 1. An iniBuilds difference has
// separate events for captain on (415, 417) and captain off (419, 421), while the Fenix rows use
// 333 and 335.
constexpr Case kCases[] = {
    {.id = "default-aircraft", .aircraft = kDefaultProfile, .events = {{{527, 0}, {528, 0}}}},
    {.id = "no-efis-panel", .aircraft = kDefaultProfile, .EFIS_connected = 0},
    {.id = "unsupported", .aircraft = kUnsupportedProfile},
    {.id = "flybywire-stable",
     .aircraft = kFlyByWireProfile,
     .FBW_320 = 1,
     .events = {{{539, 0}, {538, 0}, {540, 0}, {537, 0}, {535, 0}, {536, 0}}}},
    {.id = "flybywire-a380",
     .aircraft = kFlyByWireProfile,
     .FBW_380 = 1,
     .FBW_ver_dev = 1,
     .events = {{{645, 0}, {646, 0}, {647, 0}, {644, 0}, {539, 0}, {538, 0}, {540, 0}, {537, 0},
                 {535, 0}, {536, 0}}}},
    {.id = "flybywire-dev-same-baro",
     .aircraft = kFlyByWireProfile,
     .FBW_320 = 1,
     .FBW_ver_dev = 1,
     .left_baro = 29.92f,
     .right_baro = 29.92f,
     .events = {{{729, 0}, {730, 0}, {731, 0}, {733, 0}, {734, 0}, {735, 0}}}},
    {.id = "flybywire-dev-1013-hpa-against-2992-inhg",
     .aircraft = kFlyByWireProfile,
     .FBW_320 = 1,
     .FBW_ver_dev = 1,
     .left_baro = 1013.0f,
     .right_baro = 29.92f,
     .events = {{{729, 0}, {730, 0}, {731, 0}, {733, 0}, {734, 0}, {735, 0}, {702, 16208}}}},
    {.id = "inibuilds",
     .aircraft = kIniBuildsProfile,
     .events = {{{622, 0}, {444, 16211}, {623, 16211}}}},
    {.id = "inibuilds-no-baro-reported-none-sent",
     .aircraft = kIniBuildsProfile,
     .baro_reported = 0,
     .events = {{{622, 0}}}},
    {.id = "inibuilds-std-sides-keep-their-baro",
     .aircraft = kIniBuildsProfile,
     .ini_efis_mode = 3,
     .ini_ecam_mode = 3,
     .events = {{{622, 0}}}},
    {.id = "inibuilds-captain-on",
     .aircraft = kIniBuildsProfile,
     .ini_efis_mode = 3,
     .ini_ecam_mode = 3,
     .captain = 1,
     .events = {{{622, 0}, {415, 0}, {417, 0}}}},
    {.id = "inibuilds-captain-off",
     .aircraft = kIniBuildsProfile,
     .ini_efis_mode = 3,
     .ini_ecam_mode = 3,
     .first_officer = 1,
     .events = {{{622, 0}, {419, 0}, {421, 0}}}},
    {.id = "fenix",
     .aircraft = kFenixProfile,
     .events = {{{557, 0}, {558, 0}, {559, 0}, {560, 0}, {561, 0}, {562, 0}, {563, 0}, {565, 0},
                 {564, 0}, {566, 0}}}},
    {.id = "fenix-sides-differ",
     .aircraft = kFenixProfile,
     .captain = 1,
     .events = {{{557, 0}, {558, 0}, {559, 0}, {560, 0}, {561, 0}, {562, 0}, {563, 0}, {565, 0},
                 {564, 0}, {566, 0}, {333, 0}, {335, 0}}}},
};

TEST(SideSync, EfisBothTransmitsTheActiveProfilesSynchronisation)
{
    for (const Case& c : kCases) {
        ProfileWorld world;
        world.options.EFIS_connected = c.EFIS_connected;
        // The state of three families is filled whichever aircraft the row selects. The row with
        // differing Fenix sides therefore sets the iniBuilds FD and LS fields too, and must still
        // send no 415 or 417.
        InibuildsState& inibuilds = world.states.of<InibuildsState>();
        inibuilds.INI_EFIS_BAROMODE = c.ini_efis_mode;
        inibuilds.INI_ECAM_BAROMODE = c.ini_ecam_mode;
        inibuilds.A320v2_FD1 = inibuilds.A320v2_LS1 = c.captain;
        inibuilds.A320v2_FD2 = inibuilds.A320v2_LS2 = c.first_officer;
        world.states.of<FlybywireState>().FBW_EFIS_L_BARO = c.left_baro;
        world.states.of<FlybywireState>().FBW_EFIS_R_BARO = c.right_baro;
        FenixState& fenix = world.states.of<FenixState>();
        fenix.FENIX_FD1 = fenix.FENIX_LS1 = c.captain;
        fenix.FENIX_FD2 = fenix.FENIX_LS2 = c.first_officer;
        world.id.FBW_380 = c.FBW_380;
        world.id.FBW_320 = c.FBW_320;
        world.states.of<FlybywireState>().FBW_ver_dev = c.FBW_ver_dev;
        world.feedback.baro_value = c.baro_reported == 1 ? 2992.0f : 0.0f;
        world.feedback.baro_initial_brute = c.baro_reported;
        RecordingSim& sim = world.sim;

        EFIS_both(profile_entry(c.aircraft), world.context);

        std::vector<Event> expected;
        for (const Event& e : c.events) {
            // Drops the unused places of the array. What remains is compared as a whole, so an
            // extra, missing or reordered event fails the row.
            if (e.event != 0) {
                expected.push_back(e);
            }
        }
        EXPECT_EQ(sim.events, expected) << c.id;
    }
}

// One FenixState lives through the whole test, because what was already sent is remembered in it
// between calls. Event 333 belongs to the LS pair and 335 to the FD pair, and each pair is tracked
// separately.
TEST(SideSync, AFenixSideToggleGoesOutOnceUntilTheSidesAgree)
{
    FenixState fenix;
    RecordingSim sim;
    // Runs one synchronisation and returns only its side toggles. Clearing first keeps earlier
    // calls out of the result, and the filter leaves out the events that go out whether or not the
    // sides differ.
    auto toggles = [&] {
        sim.events.clear();
        fenix_side_sync(fenix, sim);
        std::vector<std::uint32_t> sent;
        for (const Event& e : sim.events) {
            if (e.event == 333 || e.event == 335) {
                sent.push_back(e.event);
            }
        }
        return sent;
    };
    fenix.FENIX_LS1 = 1;
    EXPECT_EQ(toggles(), std::vector<std::uint32_t>{333});
    // The LS sides still differ, but the toggle for this difference is already out.
    EXPECT_EQ(toggles(), std::vector<std::uint32_t>{});
    // Now both pairs differ. Only 335 may go out, since 333 was sent for the LS difference that
    // still stands.
    fenix.FENIX_FD2 = 1;
    EXPECT_EQ(toggles(), std::vector<std::uint32_t>{335});
    // Both pairs agree at 1. A synchronisation that sees this puts the SYNC fields back to 0,
    // which lets the next difference send a toggle again.
    fenix.FENIX_LS2 = 1;
    fenix.FENIX_FD1 = 1;
    EXPECT_EQ(toggles(), std::vector<std::uint32_t>{});
    EXPECT_EQ(fenix.FENIX_LS_SYNC, 0);
    EXPECT_EQ(fenix.FENIX_FD_SYNC, 0);
    fenix.FENIX_LS2 = 0;
    EXPECT_EQ(toggles(), std::vector<std::uint32_t>{333});
}

// The encoders' periodic synchronisation of each profile; the Fenix profile's
// is its own, with the side toggles.
TEST(SideSync, PeriodicSynchronisationByProfile)
{
    // The FlyByWire row sets neither FBW_320 nor FBW_380 and expects both groups of events, with
    // 645 to 644 last; EFIS_both sends that group first for the A380. The two lists are therefore
    // not interchangeable.
    const struct {
        const char* id;
        int aircraft;
        std::vector<Event> events;
    } kProfiles[] = {
        {"unsupported", kUnsupportedProfile, {}},
        {"default", kDefaultProfile, {{527, 0}, {528, 0}}},
        {"flybywire",
         kFlyByWireProfile,
         {{539, 0}, {538, 0}, {540, 0}, {537, 0}, {535, 0}, {536, 0}, {645, 0}, {646, 0}, {647, 0}, {644, 0}}},
        {"fenix",
         kFenixProfile,
         {{557, 0}, {558, 0}, {559, 0}, {560, 0}, {561, 0}, {562, 0}, {563, 0}, {565, 0}, {564, 0}, {566, 0}}},
        {"inibuilds", kIniBuildsProfile, {{622, 0}, {444, 16211}, {623, 16211}}},
    };
    for (const auto& c : kProfiles) {
        ProfileWorld world;
        world.feedback.baro_value = 2992.0f;
        world.feedback.baro_initial_brute = 1;
        ProfileSideSync sides(profile_entry(c.aircraft), world.context);
        sides.synchronise_sides();
        EXPECT_EQ(world.sim.events, c.events) << c.id;
    }
}

// What happens to an iniBuilds aircraft's barometers between the panel's
// report and a side synchronisation. Both sides start at 1013 hPa; the
// report is 29.92 inHg, which the module's events give as 16211 (1013.19 hPa).
namespace ini_baro {

void report(IniHarness& h)
{
    // Message 101 brings the setting in hundredths of an inch of mercury.
    h.press("101,2992");
}
void report_hpa(IniHarness& h)
{
    // Message 102 brings hectopascals, so the expected data is 1013 x 16 = 16208.
    h.press("102,1013");
}
void captain_setting(IniHarness& h, float hpa)
{
    h.deliver(float_data_message(67, 67, hpa));  // KOHLSMAN SETTING MB:1
}
void first_officer_setting(IniHarness& h, float hpa)
{
    h.deliver(float_data_message(69, 69, hpa));  // KOHLSMAN SETTING MB:2
}
// Both sides took the report, as the module sets them.
void taken(IniHarness& h)
{
    // Dividing the event's data by 16 gives 1013.1875 hPa, which a float holds exactly.
    captain_setting(h, 16211.0f / 16.0f);
    first_officer_setting(h, 16211.0f / 16.0f);
}
// Both took it and keep it in inHg: 29.92 inHg.
void kept_in_inhg(IniHarness& h)
{
    // This is about 0.02 hPa away from 16211 / 16 and must still count as the report having been
    // taken. Together with the step of 0.3386 hPa below, which must not, it bounds how loosely the
    // settings may be compared.
    captain_setting(h, 1013.2081f);
    first_officer_setting(h, 1013.2081f);
}
void captain_took_it(IniHarness& h)
{
    captain_setting(h, 16211.0f / 16.0f);
}
void captain_set_in_cockpit(IniHarness& h)
{
    // 1005 is neither the 1013 both sides start with nor the reported setting, so it can only have
    // come from somewhere else.
    captain_setting(h, 1005.0f);
}
void first_officer_set_in_cockpit(IniHarness& h)
{
    first_officer_setting(h, 1005.0f);
}
// One hundredth of an inch of mercury up: the finest step is another setting.
void captain_one_step_up(IniHarness& h)
{
    captain_setting(h, 16211.0f / 16.0f + 0.3386f);
}
void back_to_the_report(IniHarness& h)
{
    taken(h);
}
void set_up(IniHarness& h)
{
    resetDISPLAY(h.display, h.feedback);
}
void flight_start(IniHarness& h)
{
    h.deliver(event_message(kSimStartEvent));
}
void new_flights_qnh(IniHarness& h)
{
    captain_setting(h, 1002.0f);
    first_officer_setting(h, 1002.0f);
}
void synchronised(IniHarness& h)
{
    // The same call the test judges at the end. As a step in the middle it lets a synchronisation
    // run while the cockpit's setting stands, before the reported value comes back.
    inibuilds_sync_sides(h.context);
}

using Step = void (*)(IniHarness&);

struct BaroCase {
    const char* id;
    // The list refers to an array that lives as long as the table initialised in place. Copying a
    // BaroCase does not copy the steps, so a copy must not outlive its table.
    std::initializer_list<Step> steps;
    std::int32_t baro = 0;  // the data both baro events carry; 0: no baro event
};

}  // namespace ini_baro

TEST(SideSync, AnIniBuildsBaroReportStandsUntilSomethingElseSetsTheBarometer)
{
    using namespace ini_baro;
    constexpr std::int32_t k2992 = 16211;
    // Rows without a third value expect no baro event. A side still at its old 1013 does not end
    // the report, as in one-side-reached, whereas a side at a third value does, even before the
    // report has arrived there.
    const BaroCase kIniBaroCases[] = {
        {"reported", {report}, k2992},
        {"reported-and-taken", {report, taken}, k2992},
        {"taken-in-inhg", {report, kept_in_inhg}, k2992},
        {"hpa-reported", {report_hpa}, 16208},
        // The first officer's side still has its setting of before: the
        // synchronisation brings it to the panel's.
        {"one-side-reached", {report, captain_took_it}, k2992},
        {"captain-set-in-cockpit", {report, taken, captain_set_in_cockpit}},
        {"first-officer-set-in-cockpit", {report, taken, first_officer_set_in_cockpit}},
        {"set-before-the-report-reached-it", {report, captain_set_in_cockpit}},
        {"one-step-from-the-report", {report, taken, captain_one_step_up}},
        {"set-up", {report, taken, set_up}},
        {"flight-start", {report, taken, flight_start}},
        {"flight-start-at-another-qnh", {report, taken, flight_start, new_flights_qnh}},
        // Once superseded, the report stays so though the setting comes back.
        {"superseded-for-good", {report, taken, captain_set_in_cockpit, synchronised, back_to_the_report}},
        {"cockpit-then-reported-again", {report, taken, captain_set_in_cockpit, synchronised, report}, k2992},
        {"flight-start-then-reported-again", {report, taken, flight_start, new_flights_qnh, report}, k2992},
    };
    for (const BaroCase& c : kIniBaroCases) {
        IniHarness h;
        // Both sides need a known setting before the report; otherwise an untouched side could not
        // be told from one that was changed.
        h.ini().INI_EFIS_BARO_HPA = 1013.0f;
        h.ini().INI_ECAM_BARO_HPA = 1013.0f;
        for (const Step step : c.steps) {
            step(h);
        }
        // Steps may have sent events of their own, such as a synchronisation in the middle. Only
        // the final call is judged.
        h.sim.events.clear();

        inibuilds_sync_sides(h.context);

        // 622 goes out in each row; the baro pair follows it, 444 before 623, with the same data.
        Events expected = {{622, 0}};
        if (c.baro != 0) {
            expected.insert(expected.end(), {{444, c.baro}, {623, c.baro}});
        }
        EXPECT_EQ(h.sim.events, expected) << c.id;
    }
}

struct NdCase {
    const char* id;
    int aircraft;
    int efis_s_status;
    int EFIS_connected;
    std::vector<Event> events;
};

// The reset needs a profile with an event of its own, efis_s_status at 0 and a connected EFIS
// panel. The last two rows take the Fenix, which does have an event, and change one condition
// each, so that an empty list can only come from that condition.
TEST(NdSync, ResetsTheModulesNdFunctionOfTheAddOn)
{
    const NdCase kNdCases[] = {
        {"fenix", kFenixProfile, 0, 1, {{500, 1}}},
        {"flybywire", kFlyByWireProfile, 0, 1, {{501, 1}}},
        {"inibuilds", kIniBuildsProfile, 0, 1, {{617, 1}}},
        {"default-aircraft", kDefaultProfile, 0, 1, {}},
        {"unsupported", kUnsupportedProfile, 0, 1, {}},
        {"alternative-setting", kFenixProfile, 1, 1, {}},
        {"no-efis-panel", kFenixProfile, 0, 0, {}},
    };
    for (const NdCase& c : kNdCases) {
        PanelOptions options;
        options.efis_s_status = c.efis_s_status;
        options.EFIS_connected = c.EFIS_connected;
        RecordingSim sim;
        ND_sync(profile_entry(c.aircraft).nd_reset_event, options, sim);
        EXPECT_EQ(sim.events, c.events) << c.id;
    }
}

}  // namespace
}  // namespace skarveld::test
