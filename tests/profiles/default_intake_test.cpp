/*
 * Delivers simulator messages to the default profile and checks where their contents end up.
 * Values go through the intake into StockState, while probes, time and connection messages reach
 * the shared identification, module, encoder and flag state. Some messages also make the profile
 * answer with events: frames request the module's values again, and LOC and APPR notifications
 * switch the modes. Start and quit messages are tested last, because their effect depends on
 * whether a quit came before.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "default_harness.h"
#include "sim/module_contract.h"

namespace skarveld::test {
namespace {

// NaN equals nothing, itself included, so it serves as an input here and never as an expected
// value.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

using Events = std::vector<RecordingSim::Event>;

// Every reported value lands in its own field, converted as its type says.
struct FieldCase {
    const char* id;
    bool area;           // a module area, else a simulation variable
    // For a variable this number is both request and definition; an area's request is this number
    // plus 100.
    std::uint32_t from;  // definition or area
    // A variable is narrowed to float before delivery, an area value is delivered as a double.
    double value;
    // Returning double lets int and float members share one table.
    double (*read)(const StockHarness&);
    // Compared exactly, so values meant for float members are ones a float holds without rounding,
    // such as 0.78125.
    double expected;
};

// The member is a template argument, so each use yields a plain function that fits the read
// pointer. It goes through states because stock() can't be called on a const harness.
template <auto Field>
double get(const StockHarness& h)
{
    return static_cast<double>(h.states.of<StockState>().*Field);
}

// Whole-number members cut toward zero: 1.99 gives 1 and -0.9 gives 0. Values out of range stop at
// the limits of a 32-bit integer, and NaN becomes 0, since a bare C++ cast would be undefined for
// these. Float members keep fractions even for switch-like values such as 2.5, and 1e300 turns
// into infinity.
constexpr FieldCase kFieldCases[] = {
    {"speed", false, 52, 250.5, get<&StockState::SPD_STOCK>, 250.5},
    {"mach", false, 53, 0.78125, get<&StockState::MACH_STOCK>, 0.78125},
    {"heading", false, 54, 275.25, get<&StockState::HDG_STOCK>, 275.25},
    {"approach-0.9-truncated", false, 55, 0.9, get<&StockState::APPR_STOCK>, 0},
    {"approach-1.0", false, 55, 1.0, get<&StockState::APPR_STOCK>, 1},
    {"glideslope", false, 56, 1.0, get<&StockState::GLI_STOCK>, 1},
    {"altitude", false, 57, 12000.0, get<&StockState::ALT_STOCK>, 12000.0},
    {"altitude-dot", false, 58, 2.0, get<&StockState::ALTDOT_STOCK>, 2},
    {"speed-dot", false, 59, 1.99, get<&StockState::SPDDOT_STOCK>, 1},
    {"heading-dot", false, 60, 2.0, get<&StockState::HDGDOT_STOCK>, 2},
    {"vs-negative", false, 61, -1500.0, get<&StockState::VS_STOCK>, -1500.0},
    {"in-mach", false, 62, 1.0, get<&StockState::ISINMACH_STOCK>, 1},
    {"athr", false, 63, 1.0, get<&StockState::ATHR_STOCK>, 1},
    {"fd", false, 64, 1.0, get<&StockState::FD_STOCK>, 1},
    {"baro-hpa", false, 67, 1013.25, get<&StockState::STOCK_EFIS_BARO_HPA>, 1013.25},
    {"baro-hg", false, 68, 29.75, get<&StockState::STOCK_EFIS_BARO_HG>, 29.75},
    {"ap1", true, 18, 1.0, get<&StockState::AP1_STOCK>, 1},
    {"ap2", true, 20, 1.0, get<&StockState::AP2_STOCK>, 1},
    {"trk", true, 21, 1.0, get<&StockState::TRK_STOCK>, 1},
    {"increment", true, 22, 1000.0, get<&StockState::ALTINC_STOCK>, 1000},
    {"speed-dash", true, 23, 1.0, get<&StockState::SPDDASH_STOCK>, 1},
    {"heading-dash", true, 24, 1.0, get<&StockState::HDGDASH_STOCK>, 1},
    {"vs-state", true, 25, 3.0, get<&StockState::VSDASH_STOCK>, 3},
    {"ls", true, 37, 1.0, get<&StockState::LS_STOCK>, 1},
    {"baro-mode-float", true, 83, 2.5, get<&StockState::STOCK_EFIS_BARO_STD>, 2.5},
    {"baro-unit-float", true, 84, 1.0, get<&StockState::STOCK_EFIS_BARO_HGHPA>, 1.0},
    {"cstr", true, 90, 1.0, get<&StockState::STOCK_EFIS_CSTR>, 1},
    {"wpt", true, 91, 1.0, get<&StockState::STOCK_EFIS_WPT>, 1},
    {"arpt", true, 92, 1.0, get<&StockState::STOCK_EFIS_ARPT>, 1},
    {"vord", true, 93, 1.0, get<&StockState::STOCK_EFIS_VORD>, 1},
    {"ndb", true, 94, 1.0, get<&StockState::STOCK_EFIS_NDB>, 1},
    {"nd-mode", true, 95, 3.0, get<&StockState::STOCK_EFIS_NDMODE>, 3},
    {"nd-range", true, 96, 5.0, get<&StockState::STOCK_EFIS_NDRANGE>, 5},
    {"efis-navaid-1", true, 97, 2.0, get<&StockState::STOCK_EFIS_NAVAID_1>, 2},
    {"efis-navaid-2", true, 98, 1.0, get<&StockState::STOCK_EFIS_NAVAID_2>, 1},
    {"ecam-navaid-1", true, 122, 2.0, get<&StockState::STOCK_ECAM_NAVAID_1>, 2},
    {"ecam-navaid-2", true, 123, 1.0, get<&StockState::STOCK_ECAM_NAVAID_2>, 1},
    {"int-area-negative-fraction", true, 18, -0.9, get<&StockState::AP1_STOCK>, 0},
    {"int-area-huge", true, 22, 1e300, get<&StockState::ALTINC_STOCK>, std::numeric_limits<std::int32_t>::max()},
    {"int-area-minus-infinity", true, 95, -kInf, get<&StockState::STOCK_EFIS_NDMODE>, std::numeric_limits<std::int32_t>::min()},
    {"int-area-nan", true, 96, kNaN, get<&StockState::STOCK_EFIS_NDRANGE>, 0},
    {"float-area-beyond-float", true, 83, 1e300, get<&StockState::STOCK_EFIS_BARO_STD>, kInf},
};

TEST(StockIntake, EveryValueLandsInItsFieldConverted)
{
    for (const FieldCase& c : kFieldCases) {
        StockHarness h;
        // Area 18 therefore arrives as request 118, while variable 52 uses 52 twice.
        h.deliver(c.area ? client_data_message(c.from + 100, c.value)
                         : float_data_message(c.from, c.from, static_cast<float>(c.value)));
        EXPECT_EQ(c.read(h), c.expected) << c.id;
        // Taking in a value must not send anything back, or the profile and the simulator could
        // keep answering each other.
        EXPECT_TRUE(h.sim.events.empty()) << c.id;
    }
}

TEST(StockIntake, NanVariableStaysNanWithoutHarm)
{
    StockHarness h;
    // The same NaN ends differently by member type: the whole-number member gets 0, the float one
    // keeps it, so code that computes with VS_STOCK has to expect NaN.
    h.deliver(float_data_message(55, 55, std::numeric_limits<float>::quiet_NaN()));
    h.deliver(float_data_message(61, 61, std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(h.stock().APPR_STOCK, 0);
    EXPECT_TRUE(std::isnan(h.stock().VS_STOCK));
}

// A datum is taken only under its own request; other datums, definitions
// this profile does not use and areas of other profiles change nothing.
TEST(StockIntake, ForeignDatumsRequestsAndAreasChangeNothing)
{
    StockHarness h;
    Bytes mixed = data_header(8, 52, 2);
    // The foreign datum comes first on purpose: the intake has to step over it and still find 52
    // behind it, not give up on the message.
    put_float_datum(mixed, 53, 0.8f);
    put_float_datum(mixed, 52, 300.0f);
    h.deliver(sized(mixed));
    EXPECT_EQ(h.stock().SPD_STOCK, 300.0f);
    EXPECT_EQ(h.stock().MACH_STOCK, 0.0f);

    // None of the following numbers has a row in the field table. 65 directly follows the flight
    // director's 64, and 5 lies below the offset of 100, so it can't be turned into an area
    // number.
    const StockState before = h.stock();
    h.deliver(float_data_message(65, 65, 1.0f));
    h.deliver(float_data_message(70, 70, 1.0f));
    h.deliver(client_data_message(130, 1.0));
    h.deliver(client_data_message(226 + 100, 1.0));
    h.deliver(client_data_message(5, 1.0));
    EXPECT_EQ(h.stock().FD_STOCK, before.FD_STOCK);
    EXPECT_EQ(h.stock().AP1_STOCK, before.AP1_STOCK);
    EXPECT_TRUE(h.sim.events.empty());
}

TEST(StockIntake, ProbesPingAndIdentification)
{
    StockHarness h;
    h.deliver(client_data_message(148, static_cast<double>(ping)));
    h.deliver(client_data_message(151, 12000.0));
    h.deliver(client_data_message(157, 250.0));
    // LVFR_330, set once these messages are in, is the flag that moves the ND range positions up
    // by 4 in the input handling.
    h.deliver(string_data_message(50, 50, "ATCCOM.AC_MODEL_A330.0.text"));
    EXPECT_EQ(h.module.Brindlecove_PING, ping);
    EXPECT_EQ(h.id.atc_fnx_or_lvfr, 1);
    EXPECT_EQ(h.id.inibuilds_a320, 1);
    EXPECT_EQ(h.id.LVFR_330, 1);
    EXPECT_EQ(h.id.acf, 3);
    // The probes are not the default aircraft's own values.
    EXPECT_EQ(h.stock().ALT_STOCK, 0.0f);
    // 12000 and 250 would pass for a real altitude and speed, so a probe that leaked into these
    // members would be displayed.
    EXPECT_EQ(h.stock().SPD_STOCK, 0.0f);
}

// The display encoder's clock runs on the simulator's time and rate.
TEST(StockIntake, ZuluTimeAndSimulationRateReachTheEncoderClock)
{
    StockHarness h;
    h.deliver(float_data_message(66, 66, 43210.5f));
    // The second number, 4, is the rate that has to reach LHY1.
    h.deliver(frame_message(30.0f, 4.0f));
    EXPECT_EQ(h.encoder.clock.delta_time, 43210.5f);
    EXPECT_EQ(h.encoder.clock.LHY1, 4.0f);
}

// A pair holds the event and the area it asks the module to fill, so {260, 18} refreshes
// AP1_STOCK. The order counts because whole vectors are compared, and a new entry also changes the
// 28 used in the test below.
const Events& refresh_list()
{
    static const Events list = {
        {499, 118}, {277, 19},  {341, 46},  {342, 47},  {260, 18},  {261, 20},  {278, 21},
        {279, 22},  {280, 23},  {281, 24},  {282, 25},  {321, 37},  {345, ping_request_word},
        {349, 77},  {428, 83},  {429, 84},  {445, 90},  {446, 91},  {447, 92},  {448, 93},
        {449, 94},  {450, 95},  {451, 96},  {452, 97},  {453, 98},  {355, 48},  {505, 122},
        {506, 123},
    };
    return list;
}

TEST(StockIntake, RefreshListOnEverySixthFrameThenFbwProbe)
{
    StockHarness h;
    for (int frame = 1; frame <= 12; ++frame) {
        // Area 19 arrives once a frame and drives the count; its value stays 0 until the last
        // frame, so the probe result can't come from an earlier one.
        h.deliver(client_data_message(119, frame == 12 ? 1.0 : 0.0));
        const std::size_t lists = frame < 6 ? 0 : frame < 12 ? 1 : 2;
        // Frame 6 brings 28 events and frame 12 brings 56. A wrong count has to end the test here,
        // because the iterators below would otherwise run past the end.
        ASSERT_EQ(h.sim.events.size(), lists * refresh_list().size()) << "frame " << frame;
    }
    EXPECT_EQ(Events(h.sim.events.begin(), h.sim.events.begin() + 28), refresh_list());
    EXPECT_EQ(Events(h.sim.events.begin() + 28, h.sim.events.end()), refresh_list());
    EXPECT_EQ(h.module.delay_WASM, 0);
    EXPECT_EQ(h.id.fbwlvar, 1);
}

// LOC and APPR come back as notifications; each changes between localizer
// only and approach.
TEST(StockIntake, LocAndApprNotifications)
{
    struct Case {
        const char* id;
        std::uint32_t notification;
        int APPR_STATUS_STOCK;
        int LOC_STATUS_STOCK;
        Events expected;
    };
    // A notification sends its own mode's event, 265 for LOC or 264 for APPR, and puts the other
    // mode's event first if that one is active. The active mode's own status changes nothing, so
    // APPR during an approach sends 264 once.
    const Case cases[] = {
        {"loc-from-approach", 240, 1, 0, {{264, 0}, {265, 0}}},
        {"loc-from-nothing", 240, 0, 0, {{265, 0}}},
        {"loc-while-loc", 240, 0, 1, {{265, 0}}},
        {"appr-from-loc", 251, 0, 1, {{265, 0}, {264, 0}}},
        {"appr-from-nothing", 251, 0, 0, {{264, 0}}},
        {"appr-while-approach", 251, 1, 0, {{264, 0}}},
        {"other-event", 252, 1, 1, {}},
    };
    for (const Case& c : cases) {
        StockHarness h;
        h.stock().APPR_STATUS_STOCK = c.APPR_STATUS_STOCK;
        h.stock().LOC_STATUS_STOCK = c.LOC_STATUS_STOCK;
        h.deliver(event_message(c.notification));
        EXPECT_EQ(h.sim.events, c.expected) << c.id;
    }
}

// The LOC button's round trip: the status the display derived decides.
TEST(StockIntake, LocButtonWhileApproachArmedChangesToLocalizer)
{
    StockHarness h;
    h.stock().APPR_STOCK = 1;
    h.stock().GLI_STOCK = 1;
    // This derives the approach status from the two values above. Without it the status would
    // still be 0, and the notification would send 265 alone, as in the row loc-from-nothing.
    stock_display(h.context);
    h.press("53");
    // The press itself sends just 240; the change of mode waits until the simulator reports that
    // event back.
    ASSERT_EQ(h.sim.events, (Events{{240, 0}}));
    h.deliver(event_message(240));
    EXPECT_EQ(h.sim.events, (Events{{240, 0}, {264, 0}, {265, 0}}));
}

TEST(StockIntake, SimStartSetsTheProfileUpAgainAndResendsTheDisplay)
{
    StockHarness h;
    h.display.old_output = h.display.output;
    h.feedback.NEW_FIRMWARE = 1;
    h.deliver(event_message(1));
    EXPECT_EQ(h.flags.setup_requested, 1);
    EXPECT_EQ(h.module.WASM_detection, 1);
    EXPECT_EQ(h.display.old_output, kOutputSentinels);
    EXPECT_EQ(h.display.old_output_EFIS, kEfisSentinels);
    EXPECT_EQ(h.feedback.NEW_FIRMWARE, 0);
    // The sentinels merely mark the slots as unsent; nothing goes to the panel while the message
    // is handled.
    EXPECT_TRUE(h.panel.commands.empty());
}

TEST(StockIntake, QuitBlanksThePanelAndResetsTheConnection)
{
    StockHarness h;
    // These start out nonzero so that the zeros below can come from the quit alone.
    h.flags.MSFSON = 1;
    h.module.WASM_detection = 1;
    h.id.acf = 3;
    h.id.aircraft = 1;
    h.deliver(quit_message());
    EXPECT_EQ(h.panel.commands, (std::vector<std::string>{"o,", "i,", "y,", "w,", "g,", "p,", "u,", "l,", "r,",
                                                         "e,", "t,", "c,"}));
    EXPECT_EQ(h.flags.MSFSON, 0);
    EXPECT_EQ(h.module.WASM_detection, 0);
    EXPECT_EQ(h.id.acf, 0);
    EXPECT_EQ(h.id.aircraft, 0);
    // The next start finds this 0 and treats itself as the first of a new run.
    EXPECT_EQ(h.id.MSFS_started, 0);
}

// The first SimStart or flight loaded after a quit starts the run over:
// identification, the module's presence answer and its prompt; a later one
// only resends the display.
TEST(StockIntake, FirstStartAfterQuitStartsTheRunOver)
{
    const struct {
        const char* id;
        Bytes (*start)();
    } kStarts[] = {
        {"flight-loaded", [] { return filename_message(1); }},
        {"sim-start-event", [] { return event_message(1); }},
    };
    for (const auto& c : kStarts) {
        StockHarness h;
        h.deliver(quit_message());
        // Set after the quit, which clears the identification itself; otherwise the zeros below
        // would say nothing about the start.
        h.id.acf = 3;
        h.id.aircraft = 1;
        h.module.Brindlecove_PING = ping;
        h.module.WASM_notfound_prompt = 1;
        h.display.old_output = h.display.output;
        h.deliver(c.start());
        EXPECT_EQ(h.id.MSFS_started, 1) << c.id;
        EXPECT_EQ(h.id.acf, 0) << c.id;
        EXPECT_EQ(h.id.aircraft, 0) << c.id;
        EXPECT_EQ(h.module.Brindlecove_PING, 0) << c.id;
        EXPECT_EQ(h.module.WASM_notfound_prompt, 0) << c.id;
        EXPECT_EQ(h.module.WASM_detection, 1) << c.id;
        EXPECT_EQ(h.display.old_output, kOutputSentinels) << c.id;

        // MSFS_started is now 1, so the same message has to leave identification and ping alone
        // and just mark the display for resending.
        h.id.acf = 3;
        h.id.aircraft = 1;
        h.module.Brindlecove_PING = ping;
        h.display.old_output = h.display.output;
        h.deliver(c.start());
        EXPECT_EQ(h.id.aircraft, 1) << c.id;
        EXPECT_EQ(h.module.Brindlecove_PING, ping) << c.id;
        EXPECT_EQ(h.display.old_output, kOutputSentinels) << c.id;
    }
    StockHarness h;
    h.display.old_output = h.display.output;
    h.deliver(filename_message(2));
    EXPECT_EQ(h.display.old_output, h.display.output) << "another file loaded is no start";
}

}  // namespace
}  // namespace skarveld::test
