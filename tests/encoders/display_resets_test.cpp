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
    display.old_output.fill(5);
    display.old_output_EFIS.fill(5);
    display.old_blankLCDoutput.fill(5);
    return display;
}

InboundParser reported_parser()
{
    InboundParser parser;
    parser.NEW_FIRMWARE = 1;
    parser.SPD_value = 250;
    parser.HDG_value = 90;
    parser.ALT_value = 10000;
    parser.VS_value = 1200;
    parser.baro_value = 2992;
    parser.spd_initial_brute = parser.hdg_initial_brute = parser.alt_initial_brute =
        parser.vs_initial_brute = parser.baro_initial_brute = 1;
    return parser;
}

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
    EXPECT_EQ(display.old_blankLCDoutput, sent_model().old_blankLCDoutput);
}

TEST(DisplayResets, BlankOutputTurnsTheDisplaysOffAndForgetsTheKnobReports)
{
    DisplayModel display = sent_model();
    InboundParser parser = reported_parser();
    RecordingSink panel;
    reset_blank_output(display, parser, panel);
    EXPECT_EQ(panel.commands, commands_of("g,"));
    EXPECT_EQ(display.old_blankLCDoutput, kBlankSentinels);
    EXPECT_EQ(display.old_output_EFIS, kEfisSentinels);
    EXPECT_EQ(display.old_output, sent_model().old_output);
    EXPECT_EQ(parser.spd_initial_brute + parser.hdg_initial_brute + parser.alt_initial_brute +
                  parser.vs_initial_brute,
              0);
    EXPECT_EQ(parser.baro_initial_brute, 1);
    EXPECT_EQ(parser.SPD_value, 250.0f);
}

TEST(DisplayResets, ResetDisplayForgetsEverythingButTheBaroValue)
{
    DisplayModel display = sent_model();
    InboundParser parser = reported_parser();
    resetDISPLAY(display, parser);
    EXPECT_EQ(display.old_output, kOutputSentinels);
    EXPECT_EQ(display.old_output_EFIS, kEfisSentinels);
    EXPECT_EQ(display.old_blankLCDoutput, kBlankSentinels);
    EXPECT_EQ(parser.NEW_FIRMWARE, 0);
    EXPECT_EQ(parser.SPD_value + parser.HDG_value + parser.ALT_value + parser.VS_value, 0.0f);
    EXPECT_EQ(parser.baro_value, 2992.0f);
    EXPECT_EQ(parser.spd_initial_brute, 1);
}

}  // namespace
}  // namespace skarveld::test
