#include "hardware/display_resets.h"

#include "hardware/panel_commands.h"

namespace skarveld {

void reset_default_output(DisplayModel& display)
{
    display.old_output = kOutputSentinels;
    display.old_output_EFIS = kEfisSentinels;
}

// The EFIS copy is reset here too because both encoders share it.
void reset_blank_output(DisplayModel& display, ValueFeedback& feedback, CommandSink& panel)
{
    sendLCDOff(panel);
    display.old_blankLCDoutput = kBlankSentinels;
    display.old_output_EFIS = kEfisSentinels;
    feedback.spd_initial_brute = 0;
    feedback.hdg_initial_brute = 0;
    feedback.alt_initial_brute = 0;
    feedback.vs_initial_brute = 0;
}

void resetDISPLAY(DisplayModel& display, ValueFeedback& feedback)
{
    feedback.NEW_FIRMWARE = 0;
    feedback.SPD_value = 0.0f;
    feedback.HDG_value = 0.0f;
    feedback.ALT_value = 0.0f;
    feedback.VS_value = 0.0f;
    // What follows (a set-up, a flight start, a full refresh) shows the
    // aircraft's barometer, whatever the panel last reported.
    feedback.baro_superseded = 1;
    display.old_output = kOutputSentinels;
    display.old_blankLCDoutput = kBlankSentinels;
    display.old_output_EFIS = kEfisSentinels;
}

}  // namespace skarveld
