/*
 * Turns each knob by one step in a panel state prepared with host commands, then checks the
 * message for the host and the value left in the window. The same table serves both knob modes: in
 * value mode the panel computes the new value and sends it, while in step mode it sends the bare
 * code and changes nothing. Each case builds its own state, so no turn affects the next.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "vellbox-emu/knob_turn.h"
#include "vellbox-emu/panel_vocabulary.h"

namespace skarveld::emu {
namespace {

struct Case {
    const char* id;
    std::string_view setup;  // commands from the host before the turn
    Knob knob;
    int direction;
    const char* message;
    long shown;  // the window's value afterwards
};

// The speed and vertical windows keep a value for each of their two formats, and second_format
// tells which is on show. After M78 the speed window shows second_value, so a turn has to move
// that one.
long shown_value(const PanelState& s, Knob knob)
{
    switch (knob) {
    case Knob::heading: return s.windows[heading_window].value;
    case Knob::speed: {
        const Window& w = s.windows[speed_window];
        return w.second_format ? w.second_value : w.value;
    }
    case Knob::altitude: return s.windows[altitude_window].value;
    case Knob::vertical: {
        const Window& w = s.windows[vertical_window];
        return w.second_format ? w.second_value : w.value;
    }
    case Knob::baro: return s.baro.shows_hpa ? s.baro.baro_hpa : s.baro.baro_hg;
    }
    return 0;
}

// At a limit the message is still sent, with the value unchanged: Q300 and S300 turned up give 300
// again. Limits in the wrong order do not hold the value, so 250 still goes to 251. With rounding
// on and a step of 1000, 12300 goes up to 13000 or down to 12000, while 12000, already a multiple,
// goes down a full step to 11000. Without rounding 12300 goes down to 11300.
constexpr Case kCases[] = {
    {"heading-up", "H275,", Knob::heading, 1, "3,276;", 276},
    {"heading-wraps-up", "H359,", Knob::heading, 1, "3,0;", 0},
    {"heading-wraps-down", "H0,", Knob::heading, -1, "4,359;", 359},
    {"heading-sent-as-360", "H360,", Knob::heading, 1, "3,1;", 1},
    {"speed-up", "S250,", Knob::speed, 1, "13,251;", 251},
    {"speed-at-highest", "Q300,S300,", Knob::speed, 1, "13,300;", 300},
    {"speed-at-lowest", "K100,S100,", Knob::speed, -1, "14,100;", 100},
    {"speed-limits-swapped", "Q100,K399,S250,", Knob::speed, 1, "13,251;", 251},
    {"mach-up", "M78,", Knob::speed, 1, "13,79;", 79},
    {"mach-at-highest", "-82,M82,", Knob::speed, 1, "13,82;", 82},
    {"altitude-up-100", "A12000,", Knob::altitude, 1, "17,12100;", 12100},
    {"altitude-down-1000", "B1000,A12300,", Knob::altitude, -1, "18,11300;", 11300},
    {"altitude-rounds-up", "&,B1000,A12300,", Knob::altitude, 1, "17,13000;", 13000},
    {"altitude-rounds-down", "&,B1000,A12300,", Knob::altitude, -1, "18,12000;", 12000},
    {"altitude-round-from-multiple", "&,B1000,A12000,", Knob::altitude, -1, "18,11000;", 11000},
    {"altitude-at-highest", "n49000,A49000,", Knob::altitude, 1, "17,49000;", 49000},
    {"altitude-at-lowest", "b100,A100,", Knob::altitude, -1, "18,100;", 100},
    {"altitude-step-zero-uses-100", "B0,A5000,", Knob::altitude, 1, "17,5100;", 5100},
    {"vs-down-below-zero", "V0,", Knob::vertical, -1, "22,-100;", -100},
    {"vs-at-lowest", "]-6000,V-6000,", Knob::vertical, -1, "22,-6000;", -6000},
    {"fpa-up", "F-3000,", Knob::vertical, 1, "21,-2900;", -2900},
    {"fpa-at-highest", "Z9900,F9900,", Knob::vertical, 1, "21,9900;", 9900},
    {"baro-hpa-up", "#1013,", Knob::baro, 1, "101,1014;", 1014},
    {"baro-hg-down", "_2992,", Knob::baro, -1, "102,2991;", 2991},
    {"baro-hg-at-lowest", "}2799,_2799,", Knob::baro, -1, "102,2799;", 2799},
};

// Applies the commands one by one, each with its comma: "Q300,S300," becomes "Q300," and then
// "S300,". The text must be empty or end with a comma, because each pass removes everything
// through the next one.
PanelState after(std::string_view commands)
{
    PanelState state;
    while (!commands.empty()) {
        const auto comma = commands.find(',');
        apply_command(state, commands.substr(0, comma + 1));
        commands.remove_prefix(comma + 1);
    }
    return state;
}

TEST(KnobTurn, NewerFirmwareComputesTheValueWithinItsLimits)
{
    for (const Case& c : kCases) {
        PanelState state = after(c.setup);
        EXPECT_EQ(turn_knob(state, c.knob, c.direction, KnobMode::value), c.message) << c.id;
        EXPECT_EQ(shown_value(state, c.knob), c.shown) << c.id;
    }
}

TEST(KnobTurn, OlderFirmwareSendsTheCodeAloneAndLeavesTheWindow)
{
    for (const Case& c : kCases) {
        PanelState state = after(c.setup);
        // Copied before the turn, because turn_knob works on the state it is given.
        const PanelState before = state;
        const std::string_view message = c.message;
        // The expected message is cut at its comma, so "3,276;" leaves "3" and the step message is
        // "3;".
        const std::string code(message.substr(0, message.find(',')));
        EXPECT_EQ(turn_knob(state, c.knob, c.direction, KnobMode::step), code + ";") << c.id;
        // The whole state is compared, so a change outside the turned window fails as well.
        EXPECT_TRUE(state == before) << c.id;
    }
}

}  // namespace
}  // namespace skarveld::emu
