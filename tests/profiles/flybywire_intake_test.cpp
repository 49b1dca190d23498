/*
 * Feeds encoded simulator messages to the two FlyByWire dispatch routines and checks what they
 * leave behind. A message built as bytes is decoded, then dispatched into a profile world, after
 * which the tests read the aircraft state, the identification, the clock, the flags or the events
 * sent back. The refresh lists are compared as whole sequences, so the order of requests counts as
 * much as their content. Tests that preset a member do so before delivery, to tell a value left
 * alone from one that was written.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "profiles/flybywire/flybywire_profile.h"
#include "profiles/profile_states.h"
#include "sim/message_builder.h"
#include "sim/module_contract.h"
#include "sim/sim_message.h"
#include "support/profile_world.h"

namespace skarveld::test {
namespace {

using Events = std::vector<RecordingSim::Event>;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

using Dispatch = void (*)(const SimMessage&, ProfileContext&);

struct FbwWorld : ProfileWorld {
    // The older variant is the default; tests of the newer one pass dispatchRoutinefbw_new.
    explicit FbwWorld(Dispatch routine = dispatchRoutinefbw) : dispatch(routine) {}
    FlybywireState& fbw() { return states.of<FlybywireState>(); }

    void deliver(const Bytes& bytes)
    {
        SimMessage message;
        // A fatal assertion leaves only this function, so a message that does not decode is never
        // dispatched, but the calling test goes on.
        ASSERT_EQ(decode_sim_message(bytes.data(), bytes.size(), message), SimDecode::Ok);
        dispatch(message, context);
    }

    Dispatch dispatch;
};

// Values and results are doubles so that int and float members fit one table. The comparison is
// exact, so a result must be written as the member can hold it.
struct FieldCase {
    const char* id;
    bool area;           // a module area, else a simulation variable
    std::uint32_t from;  // definition or area
    double value;
    double (*read)(FbwWorld&);
    double expected;
};

template <auto Field>
double get(FbwWorld& w)
{
    // Widening to double gives every instance the same signature, which is what lets them stand in
    // one function pointer column.
    return static_cast<double>(w.fbw().*Field);
}

// A float member cannot hold 0.78 or 29.92 exactly, so those results are written as the float
// widened to double, while 275.5 and 1013.25 are exact and need no cast. Int members drop the
// fraction, 1.9 giving 1, turn NaN into 0 and hold 1e300 at the largest int.
constexpr FieldCase kFieldCases[] = {
    {"mach-fraction-as-is", true, 1, 0.78, get<&FlybywireState::SPD_FBW>, static_cast<double>(0.78f)},
    {"dashed-speed", true, 1, -1.0, get<&FlybywireState::SPD_FBW>, -1.0},
    {"heading", true, 2, 275.5, get<&FlybywireState::HDG_FBW>, 275.5},
    {"vs", true, 3, -1200.0, get<&FlybywireState::VS_FBW>, -1200.0},
    {"fpa", true, 4, -2.5, get<&FlybywireState::FPA_FBW>, -2.5},
    {"athr-truncated", true, 8, 1.9, get<&FlybywireState::ATHR_FBW>, 1},
    {"vs-dash", true, 17, 1.0, get<&FlybywireState::VSDASH_FBW>, 1},
    {"increment", true, 22, 1000.0, get<&FlybywireState::ALTINC_FBW>, 1000},
    {"ls2", true, 39, 1.0, get<&FlybywireState::LS2_FBW>, 1},
    {"annunciator", true, 44, 1.0, get<&FlybywireState::ANN_FBW>, 1},
    {"baro-mode", true, 83, 2.0, get<&FlybywireState::EFIS_BAROMODE_FBW>, 2},
    {"captain-nd-filter", true, 85, 16.0, get<&FlybywireState::EFIS_NDFILTER_FBW>, 16},
    {"first-officer-nd-range", true, 126, 3.0, get<&FlybywireState::FBW_ECAM_NDRANGE>, 3},
    {"nd-function", true, 142, 2.0, get<&FlybywireState::FBW_ND>, 2},
    {"vv2", true, 168, 1.0, get<&FlybywireState::FBW_VV2>, 1},
    {"a380-filter-fo", true, 176, 3.0, get<&FlybywireState::FBW_A380_NDFILTER_FO>, 3},
    {"int-area-nan", true, 86, kNaN, get<&FlybywireState::EFIS_NDMODE_FBW>, 0},
    {"int-area-huge", true, 87, 1e300, get<&FlybywireState::EFIS_NDRANGE_FBW>, std::numeric_limits<int>::max()},
    {"altitude", false, 57, 12000.0, get<&FlybywireState::ALT_FBW>, 12000.0},
    {"in-mach", false, 62, 1.0, get<&FlybywireState::ISINMACH_FBW>, 1},
    {"fd1", false, 64, 1.0, get<&FlybywireState::FD_FBW>, 1},
    {"fd2", false, 65, 1.0, get<&FlybywireState::FD2_FBW>, 1},
    {"baro-hpa", false, 67, 1013.25, get<&FlybywireState::FBW_EFIS_BARO_HPA>, 1013.25},
    {"baro-hg", false, 68, 29.92, get<&FlybywireState::FBW_EFIS_BARO_HG>, static_cast<double>(29.92f)},
};

TEST(FbwIntake, EveryValueLandsInItsFieldConverted)
{
    for (const FieldCase& c : kFieldCases) {
        // A new world for each row keeps an earlier row's value from satisfying a later one.
        FbwWorld w;
        // Areas arrive under their number plus 100, so area 8 is delivered as 108. A variable
        // arrives under its own number and as a 32-bit float.
        w.deliver(c.area ? client_data_message(c.from + 100, c.value)
                         : float_data_message(c.from, c.from, static_cast<float>(c.value)));
        EXPECT_EQ(c.read(w), c.expected) << c.id;
        EXPECT_TRUE(w.sim.events.empty()) << c.id;
    }
}

// Of a tagged message only the request's own datums count, the last one
// winning; the default aircraft's variables and unknown areas change nothing.
TEST(FbwIntake, TaggedDatumsAndForeignValues)
{
    FbwWorld w;
    // The message belongs to request 64. Its first datum sets FD_FBW to 1 and its last puts it
    // back to 0, while datum 65 belongs to another request and must not reach FD2_FBW.
    Bytes mixed = data_header(8, 64, 3);
    put_float_datum(mixed, 64, 1.0f);
    put_float_datum(mixed, 65, 1.0f);
    put_float_datum(mixed, 64, 0.0f);
    w.deliver(sized(mixed));
    EXPECT_EQ(w.fbw().FD_FBW, 0);
    EXPECT_EQ(w.fbw().FD2_FBW, 0);

    w.deliver(float_data_message(54, 54, 275.0f));
    w.deliver(client_data_message(118 + 100, 1.0));
    w.deliver(client_data_message(177 + 100, 3.0));
    w.deliver(event_message(338, 250));
    w.deliver(filename_message(1));
    EXPECT_EQ(w.fbw().HDG_FBW, 0.0f);
    EXPECT_TRUE(w.sim.events.empty());
    EXPECT_EQ(w.flags.setup_requested, 0) << "a loaded flight file is not a start here";
}

TEST(FbwIntake, ProbesPingAndClock)
{
    // Only a value above zero counts. NaN compares false with everything, so a condition turned
    // round into "not zero or below" would wrongly accept it.
    const struct {
        const char* id;
        double fenix_alt;
        int atc_fnx_or_lvfr;
    } kCases[] = {{"zero", 0.0, 0}, {"negative", -5.0, 0}, {"nan", kNaN, 0}, {"positive", 120.5, 1}};
    for (const auto& c : kCases) {
        FbwWorld w;
        w.deliver(client_data_message(151, c.fenix_alt));
        EXPECT_EQ(w.id.atc_fnx_or_lvfr, c.atc_fnx_or_lvfr) << c.id;
    }
    FbwWorld w;
    w.deliver(client_data_message(148, static_cast<double>(ping)));
    w.deliver(float_data_message(66, 66, 43210.5f));
    // Of the two frame arguments the second, 2.0, is the one expected in LHY1.
    w.deliver(frame_message(30.0f, 2.0f));
    EXPECT_EQ(w.module.Brindlecove_PING, ping);
    EXPECT_EQ(w.encoder.clock.delta_time, 43210.5f);
    EXPECT_EQ(w.encoder.clock.LHY1, 2.0f);
}

// A pair holds the event and the value sent with it. For the areas in kFieldCases that value is
// the area number without the 100, so {279, 22} asks for area 22, the altitude increment.
Events refresh_list()
{
    Events list = {{499, 118}, {341, 46}, {342, 47}};
    for (std::uint32_t i = 0; i < 6; ++i) {
        list.push_back({266 + i, static_cast<std::int32_t>(1 + i)});
    }
    list.insert(list.end(), {{263, 7}, {272, 8}, {273, 9}, {274, 10}, {262, 11}});
    for (std::uint32_t i = 0; i < 6; ++i) {
        list.push_back({226 + i, static_cast<std::int32_t>(12 + i)});
    }
    list.insert(list.end(), {{279, 22}, {324, 38}, {325, 39}, {336, 44}, {277, 19}, {345, ping_request_word},
                             {349, 77}});
    for (std::uint32_t i = 0; i < 7; ++i) {
        list.push_back({428 + i, static_cast<std::int32_t>(83 + i)});
    }
    for (std::uint32_t i = 0; i < 5; ++i) {
        list.push_back({507 + i, static_cast<std::int32_t>(124 + i)});
    }
    list.insert(list.end(), {{567, 142}, {624, 167}, {625, 168}});
    for (std::uint32_t i = 0; i < 8; ++i) {
        list.push_back({628 + i, static_cast<std::int32_t>(169 + i)});
    }
    list.insert(list.end(), {{648, 177}, {649, 178}});
    return list;
}

TEST(FbwIntake, RefreshListOnEverySixthFrameThenFbwProbe)
{
    const Events list = refresh_list();
    ASSERT_EQ(list.size(), 52u);
    FbwWorld w;
    for (int frame = 1; frame <= 12; ++frame) {
        // A frame is counted here by a delivery of 119, not by a frame message. Its value is 1 on
        // the twelfth only, and that delivery still sends the full list.
        w.deliver(client_data_message(119, frame == 12 ? 1.0 : 0.0));
        const std::size_t lists = frame < 6 ? 0 : frame < 12 ? 1 : 2;
        // The fatal check also guards the slices below, which need 104 events to be there.
        ASSERT_EQ(w.sim.events.size(), lists * list.size()) << "frame " << frame;
    }
    EXPECT_EQ(Events(w.sim.events.begin(), w.sim.events.begin() + 52), list);
    EXPECT_EQ(Events(w.sim.events.begin() + 52, w.sim.events.end()), list);
    EXPECT_EQ(w.id.fbwlvar, 1);
}

// Every SimStart sets the profile up again; only the first after a quit
// starts identification over.
TEST(FbwIntake, SimStartAfterQuitStartsOverAndEveryOneSetsUpAgain)
{
    FbwWorld w;
    w.deliver(quit_message());
    // Set after the quit, so the zeros checked below can only come from the SimStart.
    w.id.acf = 3;
    w.id.aircraft = 2;
    w.module.Brindlecove_PING = ping;
    w.display.old_output = w.display.output;
    w.deliver(event_message(1));
    EXPECT_EQ(w.id.aircraft, 0);
    EXPECT_EQ(w.id.MSFS_started, 1);
    EXPECT_EQ(w.module.Brindlecove_PING, 0);
    EXPECT_EQ(w.flags.setup_requested, 1);
    EXPECT_EQ(w.module.WASM_detection, 1);
    EXPECT_EQ(w.display.old_output, kOutputSentinels);

    w.id.acf = 3;
    w.id.aircraft = 2;
    // Cleared by hand, or the 1 left from the first start would pass for a new request.
    w.flags.setup_requested = 0;
    w.display.old_output = w.display.output;
    w.deliver(event_message(1));
    EXPECT_EQ(w.id.aircraft, 2);
    EXPECT_EQ(w.flags.setup_requested, 1);
    EXPECT_EQ(w.display.old_output, kOutputSentinels);
}

// The development build's variant reads its own per-side areas besides the
// older ones, and no FCU or EFIS simulation variable.
TEST(FbwNewIntake, PerSideAreasAndNoSimulationVariables)
{
    FbwWorld w(dispatchRoutinefbw_new);
    // Presets that differ from what a stray write would leave: variable 57 would turn 5000 into
    // 12000.
    w.fbw().ALT_FBW = 5000.0f;
    w.fbw().FBW_EFIS_R_WPT = 1;
    // The newer areas are numbered from 180 in the order of kDevelopmentPins, so 197 is its row 17
    // counted from zero, the right side's NDB.
    w.deliver(client_data_message(197 + 100, 1.0));
    w.deliver(client_data_message(180 + 100, 1013.25));
    w.deliver(client_data_message(208 + 100, 0.78));
    w.deliver(client_data_message(215 + 100, 1.0));
    w.deliver(client_data_message(1 + 100, 250.0));
    w.deliver(float_data_message(57, 57, 12000.0f));
    w.deliver(float_data_message(64, 64, 1.0f));
    // Variable 66 still drives the clock in this variant.
    w.deliver(float_data_message(66, 66, 43210.5f));
    EXPECT_EQ(w.fbw().FBW_EFIS_R_NDB, 1);
    EXPECT_EQ(w.fbw().FBW_EFIS_R_WPT, 1);
    EXPECT_EQ(w.fbw().FBW_EFIS_L_BARO, 1013.25f);
    EXPECT_EQ(w.fbw().FBW_FCU_SPD, 0.78f);
    EXPECT_EQ(w.fbw().FBW_FCU_ALT_INC, 1);
    EXPECT_EQ(w.fbw().SPD_FBW, 250.0f);
    EXPECT_EQ(w.fbw().ALT_FBW, 5000.0f);
    EXPECT_EQ(w.fbw().FD_FBW, 0);
    EXPECT_EQ(w.encoder.clock.delta_time, 43210.5f);
}

TEST(FbwNewIntake, RefreshListAsksForTheDevelopmentBuildsAreas)
{
    // The older areas are still read but, apart from these few, not asked for. The loop adds 47
    // requests, the last being {700, 226}.
    Events list = {{499, 118}, {341, 46}, {342, 47}, {336, 44}, {277, 19}, {345, ping_request_word}};
    for (std::uint32_t i = 0; i < 47; ++i) {
        list.push_back({654 + i, static_cast<std::int32_t>(180 + i)});
    }
    FbwWorld w(dispatchRoutinefbw_new);
    for (int frame = 1; frame <= 6; ++frame) {
        w.deliver(client_data_message(119, 1.0));
    }
    EXPECT_EQ(w.sim.events, list);
}

}  // namespace
}  // namespace skarveld::test
