#include "hardware/display_encoder.h"

#include <algorithm>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "encoder_harness.h"
#include "support/recording_sink.h"

namespace skarveld::test {
namespace {

constexpr OutputSlots kShown = {250, 78, 90, 10000, 1200, -3000, 0, 0, 0, 0, 0,
                                0,   0,  0,  0,     0,    0,     0, 0, 0, 100, 0};
constexpr EfisSlots kEfisShown = {2992, 1013, 0, 0, 0, 0, 0, 0, 0, 0, 0};

constexpr double kStep = 0.01;  // seconds of real time between encoder runs

// Everything one encoder run reads and writes, with the main loop's pass
// around it: the panel's chunk goes through the real parser first.
struct Rig {
    DisplayModel display;
    EncoderState encoder;
    ShownValues shown;
    InboundParser parser;
    ValueFeedback feedback;
    PanelOptions options;
    CountingSides sides;
    RecordingSink panel;
    SimClock clock;

    void run(std::string_view chunk = "")
    {
        clock.apply(encoder.clock);
        panel_pass(parser, feedback, chunk);
        sendvalue({display, encoder, shown, feedback, panel_input_arrived(parser), options, sides, panel});
    }

    // The display shown and sent, the panel idle for a while.
    void settle()
    {
        display.output = kShown;
        display.output_EFIS = kEfisShown;
        for (int i = 0; i < 3; ++i) {
            clock.advance(kStep);
            run();
        }
        panel.commands.clear();
        sides.runs = 0;
    }

    // Runs every kStep until `command` goes out; the real seconds that took.
    std::optional<double> seconds_until(const std::string& command, double limit = 3.0)
    {
        for (double t = kStep; t < limit; t += kStep) {
            clock.advance(kStep);
            run();
            if (std::find(panel.commands.begin(), panel.commands.end(), command) !=
                panel.commands.end()) {
                return t;
            }
        }
        return std::nullopt;
    }
};

TEST(DisplayEncoder, TheFirstRunsAfterASetUpSendTheAltitudeFirst)
{
    Rig rig;
    rig.display.output = kShown;
    rig.display.output_EFIS = kEfisShown;
    rig.run();
    EXPECT_EQ(rig.panel.commands,
              commands_of("Y,_2992,_2992,{1,@0,50,40,30,20,10,00,!0,_2992,"
                          "A10000,V1200,I,S250,O,H90,W,V1200,x,s,q,I,S250,W,V1200,"
                          "p,u,t,l,e,r,B100,"));
    rig.panel.commands.clear();
    rig.run();
    EXPECT_EQ(rig.panel.commands, commands_of("S250,H90,"));
    rig.panel.commands.clear();
    rig.run();
    EXPECT_TRUE(rig.panel.commands.empty());
}

// After a panel input the window values wait: half a second, or a second
// when the panel reported the value with the input; altitude and baro a
// second. Measured in real time at any simulation rate.
struct HoldCase {
    const char* id;
    const char* input;
    float rate;
    int slot;  // of `output`, or of `output_EFIS` when `efis`
    int value;
    const char* command;
    double release;  // seconds after the input
    bool efis = false;
};

constexpr HoldCase kHoldCases[] = {
    {"speed-after-value-report", "13,251;", 1.0f, out_slot::speed, 251, "S251,", 1.0},
    {"speed-after-step", "13;", 1.0f, out_slot::speed, 251, "S251,", 0.5},
    {"speed-after-button", "50;", 1.0f, out_slot::speed, 251, "S251,", 0.5},
    {"heading-after-value-report", "3,91;", 1.0f, out_slot::heading, 91, "H91,", 1.0},
    {"heading-after-step", "3;", 1.0f, out_slot::heading, 91, "H91,", 0.5},
    {"vs-after-value-report", "21,-1200;", 1.0f, out_slot::vertical_speed, -1200, "V-1200,",
     1.0},
    {"vs-after-other-knob", "3;", 1.0f, out_slot::vertical_speed, -1200, "V-1200,", 0.5},
    {"altitude-after-value-report", "17,12000;", 1.0f, out_slot::altitude, 12000, "A12000,",
     1.0},
    {"altitude-after-button", "50;", 1.0f, out_slot::altitude, 12000, "A12000,", 1.0},
    {"baro-after-value-report", "101,2990;", 1.0f, efis_slot::baro_hg, 2990, "_2990,", 1.0,
     true},
    {"speed-rate-4", "13,251;", 4.0f, out_slot::speed, 251, "S251,", 1.0},
    {"heading-step-rate-4", "3;", 4.0f, out_slot::heading, 91, "H91,", 0.5},
    {"speed-rate-half", "13,251;", 0.5f, out_slot::speed, 251, "S251,", 1.0},
    {"heading-step-rate-half", "3;", 0.5f, out_slot::heading, 91, "H91,", 0.5},
    {"altitude-rate-half", "17,12000;", 0.5f, out_slot::altitude, 12000, "A12000,", 1.0},
};

TEST(DisplayEncoder, WindowValuesWaitAfterInputInRealTime)
{
    for (const HoldCase& c : kHoldCases) {
        Rig rig;
        rig.clock.rate = c.rate;
        rig.settle();
        rig.clock.align_to_tenth();
        rig.run();
        rig.run(c.input);
        const auto slot = static_cast<std::size_t>(c.slot);
        if (c.efis) {
            rig.display.output_EFIS[slot] = c.value;
        } else {
            rig.display.output[slot] = c.value;
        }

        const std::optional<double> released = rig.seconds_until(c.command);

        ASSERT_TRUE(released.has_value()) << c.id;
        // One tenth of simulator time is the dial's resolution.
        const double resolution = 0.1 / std::min(c.rate, 1.0f) + kStep;
        EXPECT_GE(*released, c.release - 1e-6) << c.id;
        EXPECT_LT(*released, c.release + resolution) << c.id;
    }
}

// The encoder runs only while the simulator and the panel are there, so the
// timer can move by seconds between two runs: after an input just before
// the simulator went away, the wait is over at the first run once it is
// back, not only when the dial comes round again.
struct GapCase {
    const char* id;
    const char* input;
    double gap;  // seconds between the input's run and the next
    int slot;
    int value;
    const char* command;
};

constexpr GapCase kGapCases[] = {
    {"heading-step-then-3-s", "3;", 3.0, out_slot::heading, 91, "H91,"},
    {"heading-value-then-3-s", "3,91;", 3.0, out_slot::heading, 91, "H91,"},
    {"speed-value-then-6.3-s", "13,251;", 6.3, out_slot::speed, 251, "S251,"},
    {"altitude-value-then-1.7-s", "17,12000;", 1.7, out_slot::altitude, 12000, "A12000,"},
    {"vs-value-then-9.3-s", "21,-1200;", 9.3, out_slot::vertical_speed, -1200, "V-1200,"},
};

TEST(DisplayEncoder, ALongGapBetweenRunsEndsTheWaitAtOnce)
{
    for (const GapCase& c : kGapCases) {
        Rig rig;
        rig.settle();
        rig.clock.align_to_tenth();
        rig.run(c.input);
        rig.display.output[static_cast<std::size_t>(c.slot)] = c.value;
        rig.panel.commands.clear();

        rig.clock.advance(c.gap);
        rig.run();

        EXPECT_EQ(std::count(rig.panel.commands.begin(), rig.panel.commands.end(), c.command), 1) << c.id;
    }
}

TEST(DisplayEncoder, EveryInputRestartsTheWait)
{
    Rig rig;
    rig.settle();
    rig.run("3;");
    rig.display.output[out_slot::heading] = 91;
    for (int i = 0; i < 40; ++i) {
        rig.clock.advance(kStep);
        rig.run();
    }
    rig.run("4;");
    const std::optional<double> released = rig.seconds_until("H91,");
    ASSERT_TRUE(released.has_value());
    EXPECT_NEAR(*released, 0.5, 0.1 + kStep);
}

TEST(DisplayEncoder, APresenceReplyIsNoInputEvenWithAKnobMessageBehindIt)
{
    Rig rig;
    rig.settle();
    rig.display.output[out_slot::heading] = 91;
    rig.run("901;3;");
    rig.run();
    EXPECT_EQ(rig.panel.commands, commands_of("H91,"));
}

// The EFIS side synchronisation: five seconds after the last input, then
// every ten seconds while the panel stays idle; the active profile's
// synchronisation only while the panel drives both sides.
struct SyncCase {
    const char* id;
    int efis_c_status;
    int EFIS_connected;
    bool profile_synchronises;
    int syncs = 3;  // within 30 s
};

constexpr SyncCase kSyncCases[] = {
    {"both-sides", 0, 1, true},
    {"captain-side-only", 1, 1, false},
    {"first-officer-side-only", 2, 1, false},
    {"no-efis-panel", 0, 0, false, 0},
};

TEST(DisplayEncoder, SidesAreSynchronisedFiveSecondsAfterInputAndEveryTenSeconds)
{
    for (const SyncCase& c : kSyncCases) {
        Rig rig;
        rig.options.efis_c_status = c.efis_c_status;
        rig.options.EFIS_connected = c.EFIS_connected;
        rig.settle();
        rig.clock.align_to_tenth();
        rig.run();
        rig.run("101,2992;");

        std::vector<double> syncs;
        for (double t = kStep; t < 30.0; t += kStep) {
            rig.clock.advance(kStep);
            const int runs_before = rig.sides.runs;
            rig.run();
            if (!rig.panel.commands.empty()) {
                EXPECT_EQ(rig.panel.commands, commands_of("6,")) << c.id << " at " << t;
                EXPECT_EQ(rig.sides.runs - runs_before, c.profile_synchronises ? 1 : 0) << c.id << " at " << t;
                syncs.push_back(t);
            } else {
                EXPECT_EQ(rig.sides.runs, runs_before) << c.id << " at " << t;
            }
            rig.panel.commands.clear();
        }

        ASSERT_EQ(syncs.size(), static_cast<std::size_t>(c.syncs)) << c.id;
        for (std::size_t i = 0; i < syncs.size(); ++i) {
            EXPECT_NEAR(syncs[i], 5.0 + 10.0 * static_cast<double>(i), kStep) << c.id;
        }
    }
}

TEST(DisplayEncoder, AllOnHoldsTheDisplayAndItsEndSendsEverythingAgain)
{
    Rig rig;
    rig.settle();
    rig.display.output[out_slot::all_on] = 1;
    rig.display.output[out_slot::speed] = 251;
    rig.run();
    rig.run();
    EXPECT_EQ(rig.panel.commands, commands_of("i,o,y,w,N,"));
    rig.panel.commands.clear();

    rig.display.output[out_slot::all_on] = 0;
    rig.run();
    EXPECT_EQ(rig.panel.commands,
              commands_of("Y,_2992,_2992,{1,@0,50,40,30,20,10,00,!0,_2992,"
                          "S251,H90,A10000,V1200,I,S251,O,H90,W,V1200,x,s,q,I,S251,W,V1200,"
                          "p,u,t,l,e,r,B100,"));
    rig.panel.commands.clear();
    rig.run();
    EXPECT_EQ(rig.panel.commands, commands_of("S251,"));
}

TEST(DisplayEncoder, AnUnchangedModelSendsNothing)
{
    Rig rig;
    rig.settle();
    for (int i = 0; i < 200; ++i) {
        rig.clock.advance(kStep);
        rig.run();
    }
    EXPECT_TRUE(rig.panel.commands.empty());
    EXPECT_EQ(rig.sides.runs, 0);
}

}  // namespace
}  // namespace skarveld::test
