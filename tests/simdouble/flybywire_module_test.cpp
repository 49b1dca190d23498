#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "double_session.h"
#include "sim/aircraft_identification.h"
#include "sim/lvar_event_names.h"
#include "simdouble/cockpit.h"
#include "simdouble/world.h"

namespace skarveld::simdouble {
namespace {

// The name the bridge registers under its event id, so that every case
// checks the double against the bridge's own numbering.
std::string_view bridge_event(std::uint32_t id) { return lvareventname[id - kFirstEvent]; }

enum class Where { simvar, module };

struct Value {
    Where where = Where::module;
    const char* name = nullptr;
    double value = 0;
};

double& value_in(const Value& value, SimVars& vars, ModuleState& module)
{
    return (value.where == Where::simvar ? vars.numbers : module.values)[value.name];
}

struct Case {
    const char* id;
    std::uint32_t event;
    std::int32_t data;
    Value before;       // the value the event should move, and where it starts
    double expected;    // that value afterwards
    Value mode = {};    // a mode the event depends on, when `name` is set
    bool module_installed = true;
};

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
    // Without the module its values stay; the simulator's own A/THR still arms.
    {"heading-set-needs-module", 339, 275, {Where::module, "Halcyonwerk-HDG", 90}, 90, {}, false},
    {"athr-lamp-needs-module", 221, 0, {Where::module, "Halcyonwerk-THR", 0}, 0, {}, false},
    {"athr-arms-without-module", 221, 0, {Where::simvar, "AUTOPILOT THROTTLE ARM", 0}, 1, {}, false},
};

TEST(FlyByWireCockpit, BridgeEventsMoveWhatTheModulePublishes)
{
    for (const Case& c : kCases) {
        SimVars vars = default_aircraft();
        ModuleState module = default_module();
        module.installed = c.module_installed;
        if (c.mode.name != nullptr) {
            value_in(c.mode, vars, module) = c.mode.value;
        }
        value_in(c.before, vars, module) = c.before.value;
        apply_event(bridge_event(c.event), static_cast<sc::DWORD>(c.data), vars, module);
        EXPECT_NEAR(value_in(c.before, vars, module), c.expected, 1e-9) << c.id;
    }
}

// LOC and APPR are exclusive modes: each button clears the other's lamp.
struct ApproachCase {
    const char* id;
    double loc;
    double appr;
    std::uint32_t event;
    double expected_loc;
    double expected_appr;
};

constexpr ApproachCase kApproachCases[] = {
    {"loc-on", 0, 0, 209, 1, 0},
    {"loc-off", 1, 0, 209, 0, 0},
    {"appr-replaces-loc", 1, 0, 220, 0, 1},
    {"loc-replaces-appr", 0, 1, 209, 1, 0},
    {"appr-off", 0, 1, 220, 0, 0},
};

TEST(FlyByWireCockpit, LocalizerAndApproachExcludeEachOther)
{
    for (const ApproachCase& c : kApproachCases) {
        SimVars vars = default_aircraft();
        ModuleState module = default_module();
        module.values["Halcyonwerk-LOC"] = c.loc;
        module.values["Halcyonwerk-APPR"] = c.appr;
        apply_event(bridge_event(c.event), 0, vars, module);
        EXPECT_EQ(module.values["Halcyonwerk-LOC"], c.expected_loc) << c.id;
        EXPECT_EQ(module.values["Halcyonwerk-APPR"], c.expected_appr) << c.id;
    }
}

std::string scenario_text(const std::string& name)
{
    std::ifstream file(std::string(SIMDOUBLE_SCENARIO_DIR) + "/" + name);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Each FlyByWire scenario is identified as the aircraft it stands for, and
// its annunciator switch is not at the lamp test (which lights every segment).
struct ScenarioCase {
    const char* file;
    int fbw_320;
    int fbw_380;
};

constexpr ScenarioCase kScenarioCases[] = {
    {"flybywire_a320_stable.txt", 1, 0},
    {"flybywire_a380.txt", 0, 1},
    {"flybywire_other.txt", 0, 0},
    {"demo_a32nx.txt", 1, 0},
};

TEST(FlyByWireScenarios, IdentifiedAsTheirAircraftWithLightsOn)
{
    for (const ScenarioCase& c : kScenarioCases) {
        Scenario scenario;
        const auto error = parse_scenario(scenario_text(c.file), scenario);
        ASSERT_FALSE(error) << c.file << ": line " << error->line << ": " << error->message;
        World world = make_world(scenario);
        AircraftIdentification id;
        apply_model(id, world.sim.vars.strings["ATC MODEL"]);
        apply_fbw_probe(id, world.sim.module.values["Halcyonwerk-fbw"]);
        select_aircraft(id);
        EXPECT_EQ(id.aircraft, kFlyByWireProfile) << c.file;
        EXPECT_EQ(id.FBW_320, c.fbw_320) << c.file;
        EXPECT_EQ(id.FBW_380, c.fbw_380) << c.file;
        EXPECT_NE(world.sim.module.values["Halcyonwerk-announ-fbw"], 0) << c.file;
    }
}

// The bridge's way round: it sets the heading with one event and reads it
// back with the refresh request of its area.
class FlyByWireRefresh : public ::testing::Test {
protected:
    static constexpr sc::DWORD kHeadingArea = 2;
    static constexpr sc::DWORD kHeadingSet = 339;
    static constexpr sc::DWORD kHeadingRefresh = 267;

    void SetUp() override
    {
        ASSERT_EQ(s.open(), sc::kResultOk);
        SimConnectDouble& sim = *s.sim;
        ASSERT_EQ(sim.MapClientDataNameToID(s.handle, "Halcyonwerk-HDG", kHeadingArea), sc::kResultOk);
        ASSERT_EQ(sim.AddToClientDataDefinition(s.handle, kHeadingArea - 1, sc::SIMCONNECT_CLIENTDATAOFFSET_AUTO, 8, 0,
                                                sc::SIMCONNECT_UNUSED),
                  sc::kResultOk);
        ASSERT_EQ(sim.RequestClientData(s.handle, kHeadingArea, kHeadingArea + 100, kHeadingArea - 1,
                                        sc::SIMCONNECT_CLIENT_DATA_PERIOD_ON_SET, 0, 0, 0, 0),
                  sc::kResultOk);
        for (sc::DWORD event : {kHeadingSet, kHeadingRefresh}) {
            ASSERT_EQ(sim.MapClientEventToSimEvent(s.handle, event, std::string(bridge_event(event)).c_str()),
                      sc::kResultOk);
        }
    }

    void transmit(sc::DWORD event, sc::DWORD data)
    {
        ASSERT_EQ(s.sim->TransmitClientEvent(s.handle, 0, event, data, sc::SIMCONNECT_GROUP_PRIORITY_HIGHEST,
                                             sc::SIMCONNECT_EVENT_FLAG_GROUPID_IS_PRIORITY),
                  sc::kResultOk);
    }

    // The heading values the last dispatch delivered, in order.
    std::vector<double> headings() const
    {
        std::vector<double> values;
        for (const auto& message : s.received) {
            sc::SIMCONNECT_RECV_CLIENT_DATA header{};
            std::memcpy(&header, message.data(), sizeof header);
            if (header.dwID == sc::SIMCONNECT_RECV_ID_CLIENT_DATA && header.dwRequestID == kHeadingArea + 100) {
                double value = 0;
                std::memcpy(&value, message.data() + sc::kObjectDataOffset, sizeof value);
                values.push_back(value);
            }
        }
        return values;
    }

    test::Session s{scenario_text("flybywire_a320_stable.txt")};
};

TEST_F(FlyByWireRefresh, SetHeadingIsPublishedOnTheNextRefresh)
{
    transmit(kHeadingRefresh, kHeadingArea);
    transmit(kHeadingSet, 275);
    ASSERT_EQ(s.dispatch(), sc::kResultOk);
    EXPECT_EQ(headings(), std::vector<double>{90});

    transmit(kHeadingRefresh, kHeadingArea);
    ASSERT_EQ(s.dispatch(), sc::kResultOk);
    EXPECT_EQ(headings(), std::vector<double>{275});
}

}  // namespace
}  // namespace skarveld::simdouble
