#pragma once
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "knob_turn.h"

namespace skarveld::emu {

using Millis = std::chrono::milliseconds;

// One thing done to the panel from a script line or a typed line.
struct InputAction {
    enum class Kind { message, turn, press, knob_mode, unplug, replug };
    Kind kind = Kind::message;
    std::string text;        // message: bytes sent as they are
    Knob knob = Knob::heading;
    int steps = 1;           // turn: signed number of steps
    int code = 0;            // press: the control's code
    long alt_inc_switch = 0;  // press: new switch position, 0 for none
    KnobMode mode = KnobMode::value;
};

struct InputLine {
    Millis delay{0};  // after the previous line
    InputAction action;
};

enum class LineStatus { action, nothing, error };

// Reads one line: an optional delay ("+500ms", "+2s") and then
//   3,275;              a message as the panel sends it (";" added if missing)
//   send <text>         bytes as they are, with \\, \n, \r, \t and \xNN escapes
//   turn <knob> [n]     knob hdg, spd, alt, vs or baro, n steps (negative turns down)
//   press <control>     a button or selector by name (see control_names())
//   knobs value|step    knob turns carry the new value, or the code alone
//   unplug, replug      the panel disappears, or comes back on a new device
// Blank lines and lines starting with '#' are nothing.
LineStatus parse_input_line(std::string_view line, InputLine& out, std::string& error);

// Reads a whole script; the error names the line.
bool load_script(const std::string& path, std::vector<InputLine>& lines, std::string& error);

// The control names that "press" accepts, for the help text.
std::string control_names();

}  // namespace skarveld::emu
