/*
 * Checks how lines of text become panel actions: messages, knob turns, button presses, unplugging
 * and mode changes, each with an optional delay in front. Single lines go through
 * parse_input_line, which answers action, nothing or error; load_script does the same for a file
 * and keeps just the actions. The tables pair each accepted line with its expected fields, and
 * list bad lines that must give a reason.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "vellbox-emu/panel_input.h"
#include "support/temp_dir.h"

namespace skarveld::emu {
namespace {

using Kind = InputAction::Kind;

// The fields after the kind matter for some kinds only; the defaults let a row stop early.
struct Case {
    const char* id;
    const char* line;
    long delay_ms;
    Kind kind;
    const char* text = "";  // message bytes
    Knob knob = Knob::heading;
    int steps = 1;
    int code = 0;
    // The altitude increment switch has two results: press alt-1000 gives code 60 and also the
    // position 1000. Other presses expect 0 here.
    long alt_inc_switch = 0;
};

// A plain message gets a missing semicolon, while send passes its text on as written, so "3,27"
// stays unfinished. In the send-escapes row the line holds \x37, which is the character 7, and a
// doubled backslash, which becomes one; the result is 3,27\5. Delays are stored in milliseconds,
// so +2s gives 2000.
constexpr Case kCases[] = {
    {"message", "3,275;", 0, Kind::message, "3,275;"},
    {"message-gets-its-semicolon", "  3,275 ", 0, Kind::message, "3,275;"},
    {"negative-value", "21,-1200;", 0, Kind::message, "21,-1200;"},
    {"delayed-ms", "+500ms 50;", 500, Kind::message, "50;"},
    {"delayed-seconds", "+2s 999", 2000, Kind::message, "999;"},
    {"send-escapes", "send 3,2\\x37\\\\5", 0, Kind::message, "3,27\\5"},
    {"send-unterminated", "send 3,27", 0, Kind::message, "3,27"},
    {"turn-default-one", "turn hdg", 0, Kind::turn, "", Knob::heading, 1},
    {"turn-down", "+100ms turn alt -3", 100, Kind::turn, "", Knob::altitude, -3},
    {"turn-baro", "turn baro 2", 0, Kind::turn, "", Knob::baro, 2},
    {"press-button", "press ap1", 0, Kind::press, "", Knob::heading, 1, 50},
    {"press-selector", "press nd-range-6", 0, Kind::press, "", Knob::heading, 1, 85},
    {"press-navaid", "press navaid2-1", 0, Kind::press, "", Knob::heading, 1, 86},
    {"press-switch", "press alt-1000", 0, Kind::press, "", Knob::heading, 1, 60, 1000},
    {"press-refresh", "press refresh", 0, Kind::press, "", Knob::heading, 1, 999},
    {"unplug", "unplug", 0, Kind::unplug},
    {"replug", "+1s replug", 1000, Kind::replug},
};

TEST(PanelInput, LinesBecomeActions)
{
    for (const Case& c : kCases) {
        InputLine line;
        std::string error;
        // Stops the test at a refused line, since the checks below need a filled action.
        ASSERT_EQ(parse_input_line(c.line, line, error), LineStatus::action) << c.id << ": " << error;
        EXPECT_EQ(line.delay.count(), c.delay_ms) << c.id;
        EXPECT_EQ(line.action.kind, c.kind) << c.id;
        EXPECT_EQ(line.action.text, c.text) << c.id;
        // For other kinds the knob and steps in the row are mere defaults, not expectations.
        if (c.kind == Kind::turn) {
            EXPECT_EQ(line.action.knob, c.knob) << c.id;
            EXPECT_EQ(line.action.steps, c.steps) << c.id;
        }
        if (c.kind == Kind::press) {
            EXPECT_EQ(line.action.code, c.code) << c.id;
            EXPECT_EQ(line.action.alt_inc_switch, c.alt_inc_switch) << c.id;
        }
    }
}

TEST(PanelInput, KnobModeAndNothingLines)
{
    InputLine line;
    std::string error;
    ASSERT_EQ(parse_input_line("knobs step", line, error), LineStatus::action);
    EXPECT_EQ(line.action.kind, Kind::knob_mode);
    EXPECT_EQ(line.action.mode, KnobMode::step);
    // The last line covers a comment after a tab, with the carriage return of a file with
    // two-character line ends.
    for (const char* nothing : {"", "   ", "# a comment", "\t# indented\r"}) {
        EXPECT_EQ(parse_input_line(nothing, line, error), LineStatus::nothing) << '"' << nothing << '"';
    }
}

// A delay needs a number, a unit and an action after it. Turns by 0 or 1001 steps are refused, and
// so are selector positions 0 and 7. A hex escape needs two digits, and an unknown escape is an
// error instead of plain text.
constexpr const char* kBad[] = {
    "+500 50;", "+ms 50;", "+-5ms 50;", "+99999999999999999999s 50;", "+500ms", "turn wheel", "turn hdg 0",
    "turn hdg 1001", "turn hdg 2 3", "press nd-mode-7", "press nd-mode-0", "press nd-mode-", "press",
    "send", "send \\x4", "send \\q", "knobs fast", "unplug now", "dance",
};

TEST(PanelInput, BadLinesSayWhy)
{
    for (const char* bad : kBad) {
        InputLine line;
        std::string error;
        EXPECT_EQ(parse_input_line(bad, line, error), LineStatus::error) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST(PanelInput, ScriptKeepsActionsAndNamesTheBadLine)
{
    test::TempDir dir;
    const auto good = dir.write("good.txt", "# take-off\n+500ms 3,275;\n\nturn spd -2\n+1s press ap1\n");
    std::vector<InputLine> lines;
    std::string error;
    ASSERT_TRUE(load_script(good.string(), lines, error)) << error;
    // The comment and the blank line leave no entry, so five lines give three actions, in file
    // order.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].delay.count(), 500);
    EXPECT_EQ(lines[1].action.steps, -2);
    EXPECT_EQ(lines[2].delay.count(), 1000);

    const auto bad = dir.write("bad.txt", "3,275;\nturn wheel\n");
    lines.clear();
    EXPECT_FALSE(load_script(bad.string(), lines, error));
    // Lines are counted from 1, and the file name comes first, so the message leads straight to
    // the bad line.
    EXPECT_NE(error.find("bad.txt:2:"), std::string::npos) << error;
    EXPECT_FALSE(load_script((dir.path() / "missing.txt").string(), lines, error));
}

}  // namespace
}  // namespace skarveld::emu
