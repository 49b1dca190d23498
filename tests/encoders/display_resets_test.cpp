/*
 * Checks which last-sent copies and knob reports each of the three resets clears and which it must
 * leave alone. A copy set back to its sentinels differs from the shown display, so the next
 * encoder run sends it again. Each test starts from a model and feedback filled with values that
 * no reset writes, which makes both a missing and an unwanted reset visible.
 */
#include "hardware/display_resets.h"

#include <gtest/gtest.h>

#include "encoder_harness.h"
#include "support/recording_sink.h"

namespace skarveld::test {
namespace {

// A model whose every last-sent copy holds a real value.
DisplayModel sent_model()
{
    DisplayModel display;
    // 5 is not a sentinel of any slot, so a copy that was reset cannot be mistaken for one that
    // was kept.
    display.old_output.fill(5);
    display.old_output_EFIS.fill(5);
    display.old_blankLCDoutput.fill(5);
    return display;
}

// Flags at 1 and values other than 0, so that clearing any of them shows.
ValueFeedback reported_feedback()
{
    ValueFeedback feedback;
    feedback.NEW_FIRMWARE = 1;
    feedback.SPD_value = 250;
    feedback.HDG_value = 90;
    feedback.ALT_value = 10000;
    feedback.VS_value = 1200;
    feedback.baro_value = 2992;
    feedback.spd_initial_brute = feedback.hdg_initial_brute = feedback.alt_initial_brute =
        feedback.vs_initial_brute = feedback.baro_initial_brute = 1;
    return feedback;
}

// The numbers are written out in slot order instead of using the named constants, so a change to
// those constants fails here too.
TEST(DisplayResets, StartValuesAreTheSentinels)
{
    const DisplayModel display;
    EXPECT_EQ(display.old_output, (OutputSlots{999, 999, 99999, 9999, 9999, 9, 9, 9, 9, 9, 9,
                                               9,   9,   9,     9,    9,    9, 9, 9, 9, 9, 9}));
    EXPECT_EQ(display.old_output_EFIS, (EfisSlots{9999, 9999, 9, 9, 9, 9, 9, 9, 9, 9, 9}));
    EXPECT_EQ(display.old_blankLCDoutput,
              (BlankSlots{9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 999, 999, 999, 99999, 9999,
                          9999, 9, 9}));
}

TEST(DisplayResets, DefaultOutputForgetsOnlyItsOwnCopies)
{
    DisplayModel display = sent_model();
    reset_default_output(display);
    EXPECT_EQ(display.old_output, kOutputSentinels);
    EXPECT_EQ(display.old_output_EFIS, kEfisSentinels);
    // The blank display's copy must still hold its 5s, as it belongs to the other reset.
    EXPECT_EQ(display.old_blankLCDoutput, sent_model().old_blankLCDoutput);
}

// The counterpart of the default reset: the main copy stays, while the EFIS copy is cleared by
// both.
TEST(DisplayResets, BlankOutputTurnsTheDisplaysOffAndForgetsTheKnobReports)
{
    DisplayModel display = sent_model();
    ValueFeedback feedback = reported_feedback();
    RecordingSink panel;
    reset_blank_output(display, feedback, panel);
    EXPECT_EQ(panel.commands, commands_of("g,"));
    EXPECT_EQ(display.old_blankLCDoutput, kBlankSentinels);
    EXPECT_EQ(display.old_output_EFIS, kEfisSentinels);
    EXPECT_EQ(display.old_output, sent_model().old_output);
    // The four flags start at 1 each, so a sum of 0 shows that all were cleared. The baro flag is
    // left out because it must stay.
    EXPECT_EQ(feedback.spd_initial_brute + feedback.hdg_initial_brute + feedback.alt_initial_brute +
                  feedback.vs_initial_brute,
              0);
    EXPECT_EQ(feedback.baro_initial_brute, 1);
    EXPECT_EQ(feedback.baro_superseded, 0);
    // Only the flag is cleared; the reported speed itself is kept.
    EXPECT_EQ(feedback.SPD_value, 250.0f);
}

// The reverse of the blank reset for the knobs: the reported values and NEW_FIRMWARE go to 0,
// while the speed flag stays at 1.
TEST(DisplayResets, ResetDisplayForgetsEverythingButTheBaroValue)
{
    DisplayModel display = sent_model();
    ValueFeedback feedback = reported_feedback();
    resetDISPLAY(display, feedback);
    EXPECT_EQ(display.old_output, kOutputSentinels);
    EXPECT_EQ(display.old_output_EFIS, kEfisSentinels);
    EXPECT_EQ(display.old_blankLCDoutput, kBlankSentinels);
    EXPECT_EQ(feedback.NEW_FIRMWARE, 0);
    EXPECT_EQ(feedback.SPD_value + feedback.HDG_value + feedback.ALT_value + feedback.VS_value, 0.0f);
    EXPECT_EQ(feedback.baro_value, 2992.0f);
    EXPECT_EQ(feedback.spd_initial_brute, 1);
    EXPECT_EQ(feedback.baro_superseded, 1) << "the baro report no longer sets the aircraft";
}

}  // namespace
}  // namespace skarveld::test
