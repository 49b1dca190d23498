/*
 * Runs register_all against a RecordingRegistrar and checks the sequence of calls, their arguments
 * and the names they carry. The order tests look at the whole list. The fixture tests take out one
 * kind of call with calls_of, which keeps the order, so that a position stands for an id: area n
 * is at n - 1 and event n at n - 201. The counts are asserted before such indexing, since a short
 * list would be read past its end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "sim/registration.h"
#include "sim/registration_tables.h"
#include "sim/simconnect_abi.h"
#include "sim/recording_registrar.h"

namespace skarveld {
namespace {

using test::RecordingRegistrar;
using Fn = RecordingRegistrar::Fn;
using Call = RecordingRegistrar::Call;

// Values as the SimConnect SDK defines them, spelt out so that a wrong
// constant in our declarations shows up here.
constexpr std::uint32_t kUser = 0;
constexpr std::uint32_t kSimFrame = 3;
// Tagged data carries the datum id in front of each value, which is how a receiver knows what it
// got.
constexpr std::uint32_t kTagged = 2;
// The same number as kSimFrame but from another enumeration: this one and kVisualFrame are periods
// for client data, kSimFrame is one for simulator variables.
constexpr std::uint32_t kOnSet = 3;
constexpr std::uint32_t kVisualFrame = 2;
constexpr std::uint32_t kHighest = 1;
// Equal in bits to kUnused but for another parameter: this one lets the simulator place the datum
// in the area, the other leaves the datum id unset.
constexpr std::uint32_t kAuto = 0xFFFFFFFFu;
constexpr std::uint32_t kUnused = 0xFFFFFFFFu;
constexpr std::uint32_t kFloat32 = 3;
constexpr std::uint32_t kString256 = 9;

std::vector<Call> calls_of(const std::vector<Call>& calls, Fn fn)
{
    std::vector<Call> matching;
    for (const Call& call : calls) {
        if (call.fn == fn) {
            matching.push_back(call);
        }
    }
    return matching;
}

// Googletest builds a new fixture for each test, so every recorder here holds exactly one round of
// registration.
class Registration : public ::testing::Test {
protected:
    void SetUp() override { register_all(recorder); }
    std::vector<Call> of(Fn fn) const { return calls_of(recorder.calls, fn); }
    RecordingRegistrar recorder;
};

TEST(RegistrationOrder, StepsRunInOrderAndEveryCallIsCounted)
{
    RecordingRegistrar recorder;
    register_all(recorder);
    // The expected kinds, run-length encoded: initsimvar, then per area four
    // calls, then per event two.
    std::vector<Fn> expected = {Fn::SubscribeToSystemEvent, Fn::SubscribeToSystemEvent};
    // 24 definitions, ids 47 to 70. With the 2 subscriptions, 1 priority and 24 requests they make
    // 51 calls ahead of the areas.
    expected.insert(expected.end(), 24, Fn::AddToDataDefinition);
    expected.push_back(Fn::SetNotificationGroupPriority);
    expected.insert(expected.end(), 24, Fn::RequestDataOnSimObject);
    // The four calls of one area stay together before the next area begins: area 1 takes positions
    // 51 to 54 and area 2 starts at 55. The 226 areas make 904 calls.
    for (int area = 1; area <= 226; ++area) {
        expected.insert(expected.end(), {Fn::MapClientDataNameToID, Fn::AddToClientDataDefinition,
                                         Fn::CreateClientData, Fn::RequestClientData});
    }
    // 543 events with two calls each add 1086, which brings the total to 51 + 904 + 1086 = 2041.
    for (int event = 201; event <= 743; ++event) {
        expected.insert(expected.end(), {Fn::MapClientEventToSimEvent, Fn::AddClientEventToNotificationGroup});
    }
    ASSERT_EQ(recorder.calls.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // ASSERT stops at the first difference, because one missing or extra call would shift
        // every later position and report them all.
        ASSERT_EQ(recorder.calls[i].fn, expected[i]) << "call " << i;
    }
}

TEST(RegistrationOrder, EveryConnectionRepeatsTheSameCalls)
{
    RecordingRegistrar first;
    RecordingRegistrar second;
    register_all(first);
    register_all(second);
    // The second round on the same recorder stands for a reconnection: nothing remembered from the
    // first may shorten or change it.
    register_all(second);
    ASSERT_EQ(second.calls.size(), 2 * first.calls.size());
    for (std::size_t i = 0; i < first.calls.size(); ++i) {
        // The second round starts right after the first, so call i is repeated at
        // first.calls.size() + i.
        const Call& again = second.calls[first.calls.size() + i];
        EXPECT_EQ(again.fn, first.calls[i].fn) << "call " << i;
        EXPECT_EQ(again.args, first.calls[i].args) << "call " << i;
        EXPECT_EQ(again.texts, first.calls[i].texts) << "call " << i;
    }
}

TEST_F(Registration, SystemEventsAndGroupPriority)
{
    const auto subscriptions = of(Fn::SubscribeToSystemEvent);
    ASSERT_EQ(subscriptions.size(), 2u);
    EXPECT_EQ(subscriptions[0].args, std::vector<std::uint32_t>{1});
    EXPECT_EQ(subscriptions[0].texts[0], "SimStart");
    EXPECT_EQ(subscriptions[1].args, std::vector<std::uint32_t>{3});
    EXPECT_EQ(subscriptions[1].texts[0], "frame");
    const auto priority = of(Fn::SetNotificationGroupPriority);
    ASSERT_EQ(priority.size(), 1u);
    // Group 0 is the one every event is later added to, so this priority applies to them all.
    EXPECT_EQ(priority[0].args, (std::vector<std::uint32_t>{0, kHighest}));
}

TEST_F(Registration, DataDefinitionsPutModelBeforeNameAndDatumEqualsDefinition)
{
    const auto added = of(Fn::AddToDataDefinition);
    // 50 comes before 49: the model is defined ahead of the name. These five and the nineteen from
    // 52 to 70 make 24.
    std::vector<std::uint32_t> expected_order = {47, 48, 50, 49, 51};
    for (std::uint32_t id = 52; id <= 70; ++id) {
        expected_order.push_back(id);
    }
    ASSERT_EQ(added.size(), expected_order.size());
    for (std::size_t i = 0; i < added.size(); ++i) {
        const Call& call = added[i];
        EXPECT_EQ(call.args[0], expected_order[i]) << "definition at position " << i;
        // Tagged data is recognised by datum id, so keeping it equal to the definition lets one
        // number identify both.
        EXPECT_EQ(call.args[2], call.args[0]) << "datum id of definition " << call.args[0];
        EXPECT_EQ(call.epsilon, 0.0f) << "epsilon of definition " << call.args[0];
    }
}

struct DefinitionCase {
    const char* id;
    std::uint32_t definition;
    const char* variable;
    // "(null)" is how the recorder writes a null pointer; the string variables are registered
    // without a unit.
    const char* unit;
    std::uint32_t type;
};
// Every definition, spelt out: the simulator converts each value into the
// unit asked for, so a wrong unit shows up only as wrong numbers in flight.
constexpr DefinitionCase kDefinitionCases[] = {
    {"atc-type", 47, "ATC TYPE", "(null)", kString256},
    {"atc-heavy", 48, "ATC HEAVY", "bool", kFloat32},
    {"atc-name", 49, "ATC NAME", "(null)", kString256},
    {"atc-model", 50, "ATC MODEL", "(null)", kString256},
    {"title", 51, "TITLE", "(null)", kString256},
    {"airspeed", 52, "AUTOPILOT AIRSPEED HOLD VAR:1", "knot", kFloat32},
    {"mach", 53, "AUTOPILOT MACH HOLD VAR:1", "number", kFloat32},
    {"heading", 54, "AUTOPILOT HEADING LOCK DIR:3", "Degrees", kFloat32},
    {"approach-hold", 55, "AUTOPILOT APPROACH HOLD", "bool", kFloat32},
    {"glideslope-hold", 56, "AUTOPILOT GLIDESLOPE HOLD", "bool", kFloat32},
    {"altitude", 57, "AUTOPILOT ALTITUDE LOCK VAR:3", "feet", kFloat32},
    {"altitude-slot", 58, "AUTOPILOT ALTITUDE SLOT INDEX", "number", kFloat32},
    {"speed-slot", 59, "AUTOPILOT SPEED SLOT INDEX", "number", kFloat32},
    {"heading-slot", 60, "AUTOPILOT HEADING SLOT INDEX", "number", kFloat32},
    {"vertical-speed", 61, "AUTOPILOT VERTICAL HOLD VAR:3", "feet per minute", kFloat32},
    {"managed-mach", 62, "AUTOPILOT MANAGED SPEED IN MACH", "bool", kFloat32},
    {"throttle-arm", 63, "AUTOPILOT THROTTLE ARM", "bool", kFloat32},
    {"fd-1", 64, "AUTOPILOT FLIGHT DIRECTOR ACTIVE:1", "bool", kFloat32},
    {"fd-2", 65, "AUTOPILOT FLIGHT DIRECTOR ACTIVE:2", "bool", kFloat32},
    {"zulu", 66, "ZULU TIME", "Seconds", kFloat32},
    {"baro-mb-1", 67, "KOHLSMAN SETTING MB:1", "millibars", kFloat32},
    {"baro-hg-1", 68, "KOHLSMAN SETTING HG:1", "inHg", kFloat32},
    {"baro-mb-2", 69, "KOHLSMAN SETTING MB:2", "millibars", kFloat32},
    {"baro-hg-2", 70, "KOHLSMAN SETTING HG:2", "inHg", kFloat32},
};

TEST_F(Registration, DataDefinitionNamesUnitsAndTypes)
{
    // Looked up by id because the calls are not in ascending order. emplace keeps the first call
    // for an id, so a repeated one would not show as an extra entry here.
    std::map<std::uint32_t, Call> by_definition;
    for (const Call& call : of(Fn::AddToDataDefinition)) {
        by_definition.emplace(call.args[0], call);
    }
    ASSERT_EQ(by_definition.size(), std::size(kDefinitionCases)) << "a row for every definition registered";
    for (const DefinitionCase& c : kDefinitionCases) {
        // at() throws for an absent key, so a missing definition is reported with its case name
        // first.
        ASSERT_TRUE(by_definition.count(c.definition)) << c.id;
        const Call& call = by_definition.at(c.definition);
        EXPECT_EQ(call.texts[0], c.variable) << c.id;
        EXPECT_EQ(call.texts[1], c.unit) << c.id;
        EXPECT_EQ(call.args[1], c.type) << c.id;
    }
}

TEST_F(Registration, EveryDefinitionIsRequestedTaggedEverySimFrameForTheUser)
{
    const auto requests = of(Fn::RequestDataOnSimObject);
    ASSERT_EQ(requests.size(), 24u);
    for (std::size_t i = 0; i < requests.size(); ++i) {
        // Unlike the definitions, the requests ascend without a swap: position 0 is 47, position 3
        // is 50 and position 23 is 70.
        const std::uint32_t definition = 47 + static_cast<std::uint32_t>(i);
        EXPECT_EQ(requests[i].args,
                  (std::vector<std::uint32_t>{definition, definition, kUser, kSimFrame, kTagged, 0, 0, 0}))
            << "request for definition " << definition;
    }
}

// One area uses three related numbers: the area itself, area - 1 as its definition and area + 100
// as its request. Area 19 therefore has definition 18 and request 119, and a message for it
// arrives under 119.
TEST_F(Registration, EveryAreaIsMappedDefinedCreatedAndRequested)
{
    const auto maps = of(Fn::MapClientDataNameToID);
    const auto definitions = of(Fn::AddToClientDataDefinition);
    const auto creates = of(Fn::CreateClientData);
    const auto requests = of(Fn::RequestClientData);
    ASSERT_EQ(maps.size(), 226u);
    ASSERT_EQ(definitions.size(), 226u);
    ASSERT_EQ(creates.size(), 226u);
    ASSERT_EQ(requests.size(), 226u);
    std::set<std::string> names;
    for (std::uint32_t area = 1; area <= 226; ++area) {
        const std::size_t i = area - 1;
        // Area 19, the fbw probe, is sent on every visual frame; the others are sent when they are
        // written.
        const std::uint32_t period = area == 19 ? kVisualFrame : kOnSet;
        EXPECT_EQ(maps[i].args, std::vector<std::uint32_t>{area}) << "area " << area;
        EXPECT_EQ(maps[i].texts[0], lvardataname[i]) << "area " << area;
        EXPECT_FALSE(maps[i].texts[0].empty()) << "area " << area;
        names.insert(maps[i].texts[0]);
        // The size of 8 bytes is one double, and it has to agree with the size the area is created
        // with below.
        EXPECT_EQ(definitions[i].args, (std::vector<std::uint32_t>{area - 1, kAuto, 8, kUnused})) << "area " << area;
        EXPECT_EQ(definitions[i].epsilon, 0.0f) << "area " << area;
        EXPECT_EQ(creates[i].args, (std::vector<std::uint32_t>{area, 8, 0})) << "area " << area;
        EXPECT_EQ(requests[i].args, (std::vector<std::uint32_t>{area, area + 100, area - 1, period, 0, 0, 0, 0}))
            << "area " << area;
    }
    // A set drops repeats, so 226 entries mean that no two areas share a name, unlike the events,
    // where some do.
    EXPECT_EQ(names.size(), 226u) << "area names must be distinct";
}

// Shared by the area and the event samples; identifier is an area number in one and an event
// number in the other.
struct NameCase {
    const char* id;
    std::uint32_t identifier;
    const char* name;
};
// The test of all areas compares with lvardataname itself and would follow an edit of that table.
// These names are written out, so a shifted or renamed row shows.
constexpr NameCase kAreaCases[] = {
    {"first", 1, "Halcyonwerk-SPD"},
    {"fbw-probe", 19, "Halcyonwerk-fbw"},
    {"ping", 48, "Brindlecove_PING"},
    {"fenix-probe", 51, "Brindlecove_FENIX_ALT_RETURN"},
    {"inibuilds-probe", 57, "Brindlecove_A320v2_SPD"},
    {"baro-mode", 83, "Brindlecove_FBW_EFIS_BAROMODE_OUT"},
    {"ini", 118, "Brindlecove_INI"},
    {"alt-dot-arm", 121, "Brindlecove_A320v2_ALTDOT_arm"},
    {"beluga-alt", 179, "Brindlecove_INI_BEL_ALT_OUT"},
    {"last", 226, "Brindlecove_FBW_FCU_HDG_TRK_OUT"},
};

TEST_F(Registration, AreaNamesSampledFromTheContract)
{
    const auto maps = of(Fn::MapClientDataNameToID);
    ASSERT_EQ(maps.size(), 226u);
    for (const NameCase& c : kAreaCases) {
        // Checking the id as well proves that the position used for the name belongs to this area:
        // 226 is read at 225.
        EXPECT_EQ(maps[c.identifier - 1].args[0], c.identifier) << c.id;
        EXPECT_EQ(maps[c.identifier - 1].texts[0], c.name) << c.id;
    }
}

TEST_F(Registration, EveryEventIsMappedAndGroupedOnlyMyEventsUnmaskable)
{
    const auto maps = of(Fn::MapClientEventToSimEvent);
    const auto groups = of(Fn::AddClientEventToNotificationGroup);
    ASSERT_EQ(maps.size(), 543u);
    ASSERT_EQ(groups.size(), 543u);
    for (std::uint32_t event = 201; event <= 743; ++event) {
        const std::size_t i = event - 201;
        // Zero marks the two events that may not be masked, 240 and 251, whose names are My.event
        // and My.event2.
        const std::uint32_t maskable = event == 240 || event == 251 ? 0 : 1;
        EXPECT_EQ(maps[i].args, std::vector<std::uint32_t>{event}) << "event " << event;
        EXPECT_EQ(maps[i].texts[0], lvareventname[i]) << "event " << event;
        EXPECT_FALSE(maps[i].texts[0].empty()) << "event " << event;
        EXPECT_EQ(groups[i].args, (std::vector<std::uint32_t>{0, event, maskable})) << "event " << event;
    }
}

// Written out for the same reason as the area names. Events 201 and 232 carry the same name on
// purpose.
constexpr NameCase kEventCases[] = {
    {"first", 201, "AP_ALT_VAR_INC"},
    {"fbw-hdg-inc", 205, "A32NX.FCU_HDG_INC"},
    {"alt-inc-again", 232, "AP_ALT_VAR_INC"},
    {"heading-bug-inc", 236, "HEADING_BUG_INC"},
    {"my-event", 240, "My.event"},
    {"my-event2", 251, "My.event2"},
    {"apinc1000", 254, "Halcyonwerk-lvar_access.apinc1000"},
    {"apr-hold", 264, "AP_APR_HOLD"},
    {"loc-hold", 265, "AP_LOC_HOLD"},
    {"fbwreturn", 277, "Halcyonwerk-lvar_access.fbwreturn"},
    {"ping", 345, "Brindlecove-lvar_access.PING"},
    {"fenix-alt-return", 349, "Brindlecove-lvar_access.FENIX_ALT_RETURN"},
    {"ini", 499, "Brindlecove-lvar_access.INI"},
    {"fbw-hdg-trk", 700, "Brindlecove-lvar_access.FBW_FCU_HDG_TRK_OUT"},
    {"last", 743, "Brindlecove-lvar_access.EVENT_FBW_EFIS_R_BARO_DEC"},
};

TEST_F(Registration, EventNamesSampledFromTheContract)
{
    const auto maps = of(Fn::MapClientEventToSimEvent);
    ASSERT_EQ(maps.size(), 543u);
    for (const NameCase& c : kEventCases) {
        // The event numbers start at 201, so 201 is read at 0, 700 at 499 and 743 at 542.
        EXPECT_EQ(maps[c.identifier - 201].texts[0], c.name) << c.id;
    }
}

// Ten names are registered under two identifiers; each pair, and no other.
TEST_F(Registration, DuplicatedEventNamesAreExactlyTheTenPairs)
{
    // The lower id stands first in each pair, matching the order in which the events are
    // registered.
    const std::set<std::pair<std::uint32_t, std::uint32_t>> expected = {
        {201, 232}, {202, 233}, {203, 234}, {204, 235}, {206, 237},
        {212, 243}, {213, 244}, {221, 252}, {222, 253}, {254, 276},
    };
    std::map<std::string, std::vector<std::uint32_t>> identifiers_by_name;
    for (const Call& call : of(Fn::MapClientEventToSimEvent)) {
        // Ids are collected in call order, so the list for AP_ALT_VAR_INC becomes 201, 232.
        identifiers_by_name[call.texts[0]].push_back(call.args[0]);
    }
    std::set<std::pair<std::uint32_t, std::uint32_t>> duplicated;
    for (const auto& [name, identifiers] : identifiers_by_name) {
        // A third id would not fit a pair and would otherwise drop out of the comparison unseen,
        // so it ends the test here.
        ASSERT_LE(identifiers.size(), 2u) << name;
        if (identifiers.size() == 2) {
            duplicated.insert({identifiers[0], identifiers[1]});
        }
    }
    // Comparing whole sets catches a pair that has gone as well as one that is new.
    EXPECT_EQ(duplicated, expected);
}

TEST(DatumType, StringsFloatsAndUnknownIds)
{
    struct Case {
        const char* id;
        std::uint32_t datum;
        simconnect::SIMCONNECT_DATATYPE type;
    };
    // Ids 47 to 70 have a type; 46 and 71 are the nearest ones without. 0 and 0xFFFFFFFF check
    // that the extremes of the unsigned range do not wrap into it. Definition 48 is a float among
    // strings, so the type does not simply change at 52.
    constexpr Case kCases[] = {
        {"atc-type", 47, simconnect::SIMCONNECT_DATATYPE_STRING256},
        {"atc-heavy", 48, simconnect::SIMCONNECT_DATATYPE_FLOAT32},
        {"atc-name", 49, simconnect::SIMCONNECT_DATATYPE_STRING256},
        {"atc-model", 50, simconnect::SIMCONNECT_DATATYPE_STRING256},
        {"title", 51, simconnect::SIMCONNECT_DATATYPE_STRING256},
        {"first-float", 52, simconnect::SIMCONNECT_DATATYPE_FLOAT32},
        {"last-float", 70, simconnect::SIMCONNECT_DATATYPE_FLOAT32},
        {"below", 46, simconnect::SIMCONNECT_DATATYPE_INVALID},
        {"above", 71, simconnect::SIMCONNECT_DATATYPE_INVALID},
        {"zero", 0, simconnect::SIMCONNECT_DATATYPE_INVALID},
        {"huge", 0xFFFFFFFFu, simconnect::SIMCONNECT_DATATYPE_INVALID},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(datum_type(c.datum), c.type) << c.id;
    }
}

}  // namespace
}  // namespace skarveld
