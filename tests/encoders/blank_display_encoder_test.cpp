#include "hardware/blank_display_encoder.h"

#include <algorithm>
#include <optional>

#include <gtest/gtest.h>

#include "encoder_harness.h"
#include "hardware/encoder_timing.h"
#include "profiles/fenix/fenix_sides.h"
#include "profiles/fenix/fenix_sync.h"
#include "support/recording_sim.h"
#include "support/recording_sink.h"

namespace skarveld::test {
namespace {

using Event = RecordingSim::Event;

// Knots, HDG-V/S, values in every window; heading 270.
constexpr BlankSlots kShown = {0, 0, 0, 0, 0, 0, 0,   0,  0,   0,     0,
                               0, 0, 0, 250, 78, 270, 10000, 1200, -3000, 0, 0};
constexpr EfisSlots kEfisShown = {2992, 1013, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr double kStep = 0.01;

// The Fenix profile's side synchronisation, as its entry runs it.
struct FenixSides final : SideSync {
    FenixSides(FenixState& state, SimSink& sink) : fenix(state), sim(sink) {}
    void synchronise_sides() override { fenix_side_sync(fenix, sim); }
    FenixState& fenix;
    SimSink& sim;
};

// The blank-display encoder with the real Fenix reconciliation and side
// synchronisation, behind the panel's part of the main loop.
struct Rig {
    DisplayModel display;
    EncoderState encoder;
    FenixSchedule schedule;
    InboundParser parser;
    ValueFeedback feedback;
    PanelOptions options;
    FenixState fenix;
    float FENIX_ALT = 10000.0f;
    FenixBruteForce sync;
    RecordingSink panel;
    RecordingSim sim;
    SimClock clock;
    std::vector<int> statuses;  // fenix_update_status whenever it changed

    void run(std::string_view chunk = "")
    {
        // The clock goes in before the panel's text, so the encoder judges an input by the time at
        // which it came.
        clock.apply(encoder.clock);
        panel_pass(parser, feedback, chunk);
        // This object and the sides below live for one run and refer to the rig's members; state
        // that must last between runs belongs in the rig.
        FenixReconciliation reconciliation({feedback, fenix, FENIX_ALT}, sync, options, sim);
        FenixSides sides(fenix, sim);
        sendblankLCDvalue({display, encoder, schedule, feedback, panel_input_arrived(parser), options, sides,
                           reconciliation, panel});
        // Records changes only. After settle() has emptied the list, the next run records its
        // status in any case, so a test's list begins with the status of the input's own run.
        if (statuses.empty() || statuses.back() != schedule.fenix_update_status) {
            statuses.push_back(schedule.fenix_update_status);
        }
    }

    // Shown, sent and idle, the next input just past a turn of the dial.
    void settle()
    {
        display.blankLCDoutput = kShown;
        display.output_EFIS = kEfisShown;
        // The same values as in kShown, so there is nothing to reconcile until an input reports
        // something else.
        fenix.FENIX_SPD = 250;
        fenix.FENIX_HDG = 270;
        fenix.FENIX_VS = 1200;
        // After a set-up some values wait until the altitude has gone out, so a single run would
        // leave part of the display unsent.
        for (int i = 0; i < 3; ++i) {
            clock.advance(kStep);
            run();
        }
        clock.align_to_tenth();
        run();
        panel.commands.clear();
        sim.events.clear();
        statuses.clear();
    }

    // Real seconds after the input at which each batch of commands and
    // events went out, over `seconds`.
    struct Batch {
        double at;
        std::vector<std::string> commands;
        std::vector<Event> events;
    };
    std::vector<Batch> batches(double seconds)
    {
        std::vector<Batch> all;
        for (double t = kStep; t < seconds; t += kStep) {
            clock.advance(kStep);
            run();
            if (!panel.commands.empty() || !sim.events.empty()) {
                all.push_back({t, panel.commands, sim.events});
            }
            // Clearing after each run makes a batch hold the output of that run alone.
            panel.commands.clear();
            sim.events.clear();
        }
        return all;
    }
};

// The timer counts whole tenths of simulator time: at rate 1 a step due at
// 0.75 s runs at 0.8 s, at rate 0.5 up to 0.2 s late.
double resolution(float rate)
{
    // This gives 0.11 s at rate 1 and 0.21 s at rate 0.5. The cap at 1 keeps the allowance at 0.11
    // s for rate 4 instead of shrinking it.
    return 0.1 / std::min(rate, 1.0f) + kStep;
}

const std::vector<std::string> kAllValues = commands_of("_2992,S250,H270,A10000,V1200,");

// At rate 0.25 the timer moves 0.4 s at a time and passes over moments that
// do not fall on its steps; each step still runs once, on the run after it.
TEST(BlankDisplayEncoder, AHeadingTurnIsReconciledThreeTimesThenEverythingIsResent)
{
    for (const float rate : {1.0f, 0.5f, 4.0f, 0.25f}) {
        Rig rig;
        rig.clock.rate = rate;
        rig.settle();
        rig.run("3,275;");
        const auto batches = rig.batches(3.0);

        constexpr double kDue[] = {0.75, 1.25, 1.75, 2.25};
        ASSERT_EQ(batches.size(), 4u) << "rate " << rate;
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(batches[i].events, (std::vector<Event>{{425, 5}})) << "rate " << rate;
            EXPECT_TRUE(batches[i].commands.empty()) << "rate " << rate;
        }
        EXPECT_TRUE(batches[3].events.empty()) << "rate " << rate;
        EXPECT_EQ(batches[3].commands, kAllValues) << "rate " << rate;
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_GE(batches[i].at, kDue[i] - 1e-6) << "rate " << rate << " step " << i;
            EXPECT_LT(batches[i].at, kDue[i] + resolution(rate)) << "rate " << rate << " step " << i;
        }
        EXPECT_EQ(rig.statuses, (std::vector<int>{1, 2, 3, 4, 5})) << "rate " << rate;
    }
}

// A hitch carries the timer past a moment, or past several: the steps that
// are due run one per run, a quarter of a second apart, and none is lost
// before the full resend takes over.
TEST(BlankDisplayEncoder, AHitchDelaysTheStepsWithoutLosingThem)
{
    struct Case {
        const char* id;
        double hitch_at;  // seconds after the input
        double hitch;     // seconds the timer jumps
        std::size_t nudges;
    };
    constexpr Case kCases[] = {
        {"0.3-s-near-0.75", 0.7, 0.3, 3},
        {"0.6-s-over-1.25", 1.0, 0.6, 3},
        {"past-two-steps", 0.7, 1.1, 2},
        {"past-the-resend", 0.5, 1.9, 0},
    };
    for (const Case& c : kCases) {
        Rig rig;
        rig.settle();
        rig.run("3,275;");
        std::size_t nudges = 0;
        std::size_t resends = 0;
        double previous_nudge = -1.0;
        for (double t = kStep; t < 4.0; t += kStep) {
            const bool hitch = t < c.hitch_at + kStep / 2 && t + kStep > c.hitch_at + kStep / 2;
            rig.clock.advance(hitch ? c.hitch : kStep);
            if (hitch) {
                t += c.hitch - kStep;
            }
            rig.run();
            if (!rig.sim.events.empty()) {
                EXPECT_EQ(rig.sim.events, (std::vector<Event>{{425, 5}})) << c.id;
                // The timer counts whole tenths, which a hitch leaves out of
                // step with real time by up to one.
                EXPECT_GE(t - previous_nudge, 0.25 - 0.1 - 1e-6) << c.id << ": nudges too close at " << t;
                previous_nudge = t;
                ++nudges;
            }
            if (rig.panel.commands == kAllValues) {
                ++resends;
                EXPECT_LT(t, std::max(2.25, c.hitch_at + c.hitch) + 0.1 + kStep) << c.id;
            }
            rig.sim.events.clear();
            rig.panel.commands.clear();
        }
        EXPECT_EQ(nudges, c.nudges) << c.id;
        EXPECT_EQ(resends, 1u) << c.id;
        EXPECT_EQ(rig.schedule.fenix_update_status, 5) << c.id;
    }
}

// The simulator away for longer than the dial's ten seconds: wherever the
// timer lands, the values come back at once once the connection is new, and
// the schedule of the turn before the gap does not nudge the new flight.
TEST(BlankDisplayEncoder, ANewConnectionAfterAGapReleasesEveryValueAtOnce)
{
    for (const double gap : {29.5, 30.0, 34.4, 37.0}) {
        Rig rig;
        rig.settle();
        rig.run("3,275;");
        for (double t = kStep; t < 0.5; t += kStep) {
            rig.clock.advance(kStep);
            rig.run();
        }
        rig.panel.commands.clear();
        rig.sim.events.clear();

        rig.clock.advance(gap);
        end_hold_back(rig.encoder);
        rig.schedule = FenixSchedule{};
        rig.display.old_blankLCDoutput = kBlankSentinels;
        rig.run();
        for (const char* value : {"S250,", "H270,", "A10000,", "V1200,"}) {
            EXPECT_NE(std::find(rig.panel.commands.begin(), rig.panel.commands.end(), value), rig.panel.commands.end())
                << gap << ": " << value;
        }
        for (const auto& batch : rig.batches(3.0)) {
            EXPECT_TRUE(batch.events.empty()) << gap << ": nudged at " << batch.at;
        }
    }
}

// A button reports no value to reconcile, so the values go out at the first step and again at the
// last, and the status goes from 2 straight to 5.
TEST(BlankDisplayEncoder, AButtonReleasesTheValuesAtTheFirstStep)
{
    Rig rig;
    rig.settle();
    rig.run("50;");
    const auto batches = rig.batches(3.0);
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_NEAR(batches[0].at, 0.8, kStep);
    EXPECT_EQ(batches[0].commands, kAllValues);
    EXPECT_NEAR(batches[1].at, 2.3, kStep);
    EXPECT_EQ(batches[1].commands, kAllValues);
    EXPECT_TRUE(batches[0].events.empty());
    EXPECT_EQ(rig.statuses, (std::vector<int>{1, 2, 5}));
}

// The reported 300 is 50 away from the simulator's 250. No event and no command goes out before
// 2.3 s, when the panel is sent S250 again.
TEST(BlankDisplayEncoder, AValueGivenUpWaitsForTheFullResend)
{
    Rig rig;
    rig.settle();
    rig.run("13,300;");
    const auto batches = rig.batches(3.0);
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_NEAR(batches[0].at, 2.3, kStep);
    EXPECT_EQ(batches[0].commands, kAllValues);
}

TEST(BlankDisplayEncoder, OldFirmwareWalksTheScheduleWithoutNudging)
{
    Rig rig;
    rig.settle();
    rig.run("3;");
    // Changed after the input's run, when the wait has already begun, so H271 goes out only with
    // the full resend. The input "3;" reports no number, which leaves no difference to send as an
    // event.
    rig.display.blankLCDoutput[blank_slot::heading] = 271;
    const auto batches = rig.batches(3.0);
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_NEAR(batches[0].at, 2.3, kStep);
    EXPECT_EQ(batches[0].commands, commands_of("_2992,S250,H271,A10000,V1200,"));
    EXPECT_EQ(rig.statuses, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(BlankDisplayEncoder, TheBaroKnobIsReconciledOnBothSides)
{
    Rig rig;
    rig.fenix.FENIX_EFIS_BARO_MODE = 1;
    rig.fenix.FENIX_EFIS_BARO_HPA = 1013;
    rig.settle();
    // The difference is 1016 - 1013 = 3, sent for both sides in one batch. Collecting for one
    // second covers the first step only.
    rig.run("101,1016;");
    const auto batches = rig.batches(1.0);
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].events, (std::vector<Event>{{556, 3}, {491, 3}}));
}

TEST(BlankDisplayEncoder, FenixSidesAreSynchronisedEveryTenSeconds)
{
    Rig rig;
    rig.options.EFIS_connected = 1;
    rig.fenix.FENIX_LS1 = 1;
    rig.settle();
    rig.run("50;");
    std::vector<double> syncs;
    std::size_t toggles = 0;
    // The resends that follow the button also turn up among these batches, so the lone command 6
    // picks out the synchronisations.
    for (const auto& batch : rig.batches(30.0)) {
        if (batch.commands == commands_of("6,")) {
            syncs.push_back(batch.at);
            ASSERT_GE(batch.events.size(), 10u);
            EXPECT_EQ(batch.events.front(), (Event{557, 0}));
            toggles += static_cast<std::size_t>(
                std::count(batch.events.begin(), batch.events.end(), Event{333, 0}));
        }
    }
    EXPECT_EQ(syncs.size(), 3u);
    for (std::size_t i = 0; i < syncs.size(); ++i) {
        EXPECT_NEAR(syncs[i], 5.0 + 10.0 * static_cast<double>(i), kStep);
    }
    // One such event over all three synchronisations: it must not be sent again each time.
    EXPECT_EQ(toggles, 1u);
}

TEST(BlankDisplayEncoder, TheEndOfAllOnTurnsTheDisplaysOffThenSendsEverything)
{
    Rig rig;
    rig.settle();
    // Set by hand so that the last check can see the end of all-on reset it.
    rig.feedback.spd_initial_brute = 1;
    rig.display.blankLCDoutput[blank_slot::all_on] = 1;
    rig.run();
    EXPECT_EQ(rig.panel.commands, commands_of("i,o,y,w,N,"));
    rig.panel.commands.clear();
    rig.display.blankLCDoutput[blank_slot::all_on] = 0;
    rig.run();
    // The repeats are expected: S250 goes out when the dashes end, with the knots format and from
    // the speed slot itself. Speed comes before A10000 here, so the altitude does not have to go
    // first as it does after a set-up.
    EXPECT_EQ(rig.panel.commands,
              commands_of("Y,g,_2992,_2992,{1,@0,50,40,30,20,10,00,!0,_2992,"
                          "I,S250,O,H270,W,V1200,x,s,q,S250,V1200,p,u,t,l,e,r,"
                          "S250,H270,A10000,V1200,B100,"));
    EXPECT_EQ(rig.feedback.spd_initial_brute, 0);
}

}  // namespace
}  // namespace skarveld::test
