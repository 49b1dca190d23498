/*
 * Applies host commands to an empty panel state and checks the text forms made from it: large
 * three-row digits, the text and label of a single window, a one-line summary and the full
 * drawing. Unlike the single windows, the summary writes blank windows as words. The drawing is
 * searched for expected pieces and checked for even box lines, so its full layout isn't fixed
 * here.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "vellbox-emu/panel_render.h"
#include "vellbox-emu/panel_vocabulary.h"
#include "vellbox-emu/seven_segment.h"

namespace skarveld::emu {
namespace {

// Each command must be applied, so a mistyped one in a table is reported by its own text and not
// just by a wrong picture. The list must be empty or end with a comma.
PanelState after(std::string_view commands)
{
    PanelState state;
    while (!commands.empty()) {
        const auto comma = commands.find(',');
        EXPECT_EQ(apply_command(state, commands.substr(0, comma + 1)).status, CommandStatus::applied)
            << commands.substr(0, comma + 1);
        commands.remove_prefix(comma + 1);
    }
    return state;
}

TEST(SevenSegment, DigitsDashAndPoint)
{
    // Digits and the dash are three columns wide and the point is one, so these 12 characters give
    // rows of 11 * 3 + 1 = 34 columns.
    const auto rows = big_text("0123456789-.");
    EXPECT_EQ(rows[0], " _     _  _     _  _  _  _  _     ");
    EXPECT_EQ(rows[1], "| |  | _| _||_||_ |_   ||_||_| _  ");
    EXPECT_EQ(rows[2], "|_|  ||_  _|  | _||_|  ||_| _|   .");
}

struct WindowCase {
    const char* id;
    std::string_view commands;
    WindowId window;
    const char* text;
    const char* label;
};

// The text keeps the window's width even when blank or dashed. Speed is padded with spaces,
// heading and altitude with zeros. Mach is in hundredths, so 5 shows as .05, and the flight path
// angle in thousandths, so -3000 shows as -3.0. Choosing that angle also changes the heading label
// to TRK.
constexpr WindowCase kWindows[] = {
    {"speed", "S250,", speed_window, "250", "SPD"},
    {"speed-short", "S99,", speed_window, " 99", "SPD"},
    {"mach", "M78,", speed_window, ".78", "MACH"},
    {"mach-small", "M5,", speed_window, ".05", "MACH"},
    {"speed-dashes", "S250,d,", speed_window, "---", "SPD"},
    {"mach-dashes", "D,", speed_window, "---", "MACH"},
    {"speed-blank", "S250,k,", speed_window, "   ", "SPD"},
    {"speed-before-any-value", "", speed_window, "   ", "SPD"},
    {"heading-padded", "H5,", heading_window, "005", "HDG"},
    {"heading-trk", "H5,F-3000,", heading_window, "005", "TRK"},
    {"altitude-padded", "A500,", altitude_window, "00500", "ALT"},
    {"vs-positive", "V1200,", vertical_window, "+1200", "V/S"},
    {"vs-negative", "V-800,", vertical_window, "-0800", "V/S"},
    {"fpa-negative", "F-3000,", vertical_window, "-3.0", "FPA"},
    {"fpa-positive", "F2500,", vertical_window, "+2.5", "FPA"},
    {"vs-dashes", "v,", vertical_window, "-----", "V/S"},
    {"lcd-off", "S250,g,", speed_window, "   ", "SPD"},
    {"lcd-off-altitude", "A12000,g,", altitude_window, "     ", "ALT"},
    {"all-on", "S250,N,", speed_window, "888", "SPD"},
    {"all-on-altitude", "N,", altitude_window, "88888", "ALT"},
};

TEST(PanelRender, WindowsShowWhatTheHostSent)
{
    for (const WindowCase& c : kWindows) {
        const PanelState state = after(c.commands);
        EXPECT_EQ(window_text(state, c.window), c.text) << c.id;
        EXPECT_EQ(window_label(state, c.window), c.label) << c.id;
    }
}

TEST(PanelRender, BaroWindow)
{
    struct Case {
        std::string_view commands;
        const char* text;
    };
    // Without {1 the window stays blank although a value has arrived. @2 shows Std in place of the
    // value, and 998 is padded to four places.
    constexpr Case kBaro[] = {
        {"{1,_2992,", "29.92"}, {"{1,#1013,", "1013"}, {"{1,#998,", " 998"},
        {"{1,#1013,@2,", "Std"}, {"_2992,", "    "},    {"{1,_2992,g,", "    "},
    };
    for (const Case& c : kBaro) {
        EXPECT_EQ(baro_text(after(c.commands)), c.text) << c.commands;
    }
}

TEST(PanelRender, OneLineForm)
{
    const PanelState state = after("S250,z,h,m,A12000,a,V-1200,i,P,T,51,41,{1,#1013,");
    // The speed knob is off through i, while the stars belong to the three windows that were given
    // one.
    EXPECT_EQ(render_line(state),
              "SPD=250* HDG=---* ALT=12000* V/S=-1200 lamps=AP1,A/THR efis=FD,LS baro=1013 knob-off=SPD");
    // The speed of 250 is hidden once the display is off, and empty lamp lists are written as a
    // dash.
    EXPECT_EQ(render_line(after("S250,g,<,")),
              "SPD=blank HDG=blank ALT=blank V/S=blank lamps=- efis=- baro=off lcd=off released");
    // All-on fills every window without any value sent, the baro window included, but the lamp
    // lists still show the real state.
    EXPECT_EQ(render_line(after("i,o,y,w,N,")),
              "SPD=888 HDG=888 ALT=88888 V/S=88888 lamps=- efis=- baro=88.88 knob-off=SPD,HDG,ALT,V/S all-on");
}

TEST(PanelRender, DrawingHoldsTheBigDigitsAndLamps)
{
    const PanelState state = after("S250,P,E,21,8,&,%0,Q399,");
    const std::string drawing = render_panel(state);
    const auto digits = big_text("250");
    for (const std::string& row : digits) {
        // The prefix ties the digits to the left edge of the box, where the speed window is drawn.
        EXPECT_NE(drawing.find("|  " + row), std::string::npos) << row << "\n" << drawing;
    }
    EXPECT_NE(drawing.find("[*AP1*]"), std::string::npos) << drawing;
    // A lamp that is off has spaces in place of the stars, so lit and unlit lamps take the same
    // room.
    EXPECT_NE(drawing.find("[ AP2 ]"), std::string::npos) << drawing;
    EXPECT_NE(drawing.find("[*EXPED*]"), std::string::npos) << drawing;
    EXPECT_NE(drawing.find("[*WPT*]"), std::string::npos) << drawing;
    EXPECT_NE(drawing.find("mode default aircraft, alt rounding on"), std::string::npos) << drawing;
    // Every line of the box has the same width.
    std::size_t width = 0;
    for (std::size_t start = 0; start < drawing.size();) {
        const auto end = drawing.find('\n', start);
        const std::string_view line(drawing.data() + start, end - start);
        if (line.front() == '|' || line.front() == '+') {
            // Zero means that no box line was seen yet; the first one sets the width for the rest.
            // Lines outside the box are not measured.
            width = width == 0 ? line.size() : width;
            EXPECT_EQ(line.size(), width) << line;
        }
        // Steps over the newline; the loop counts on one after the last line too.
        start = end + 1;
    }
}

}  // namespace
}  // namespace skarveld::emu
