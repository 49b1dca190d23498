#include "hardware/display_resets.h"

#include "hardware/panel_commands.h"

namespace skarveld {

void reset_default_output(DisplayModel& display)
{
    display.old_output = kOutputSentinels;
    display.old_output_EFIS = kEfisSentinels;
}

void reset_blank_output(DisplayModel& display, InboundParser& parser, CommandSink& panel)
{
    sendLCDOff(panel);
    display.old_blankLCDoutput = kBlankSentinels;
    display.old_output_EFIS = kEfisSentinels;
    parser.spd_initial_brute = 0;
    parser.hdg_initial_brute = 0;
    parser.alt_initial_brute = 0;
    parser.vs_initial_brute = 0;
}

void resetDISPLAY(DisplayModel& display, InboundParser& parser)
{
    parser.NEW_FIRMWARE = 0;
    parser.SPD_value = 0.0f;
    parser.HDG_value = 0.0f;
    parser.ALT_value = 0.0f;
    parser.VS_value = 0.0f;
    display.old_output = kOutputSentinels;
    display.old_blankLCDoutput = kBlankSentinels;
    display.old_output_EFIS = kEfisSentinels;
}

}  // namespace skarveld
