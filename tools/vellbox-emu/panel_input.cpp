/*
 * Parses typed lines and script files into InputLine values without touching the panel.
 * parse_input_line takes off an optional delay, keeps text that starts like a message as it
 * stands, and passes other input by its first word to parse_action. The helpers eat words from the
 * front of a string_view, so an empty rest means the line is used up. load_script runs the same
 * parser over a file and puts the path and line number before the error text.
 */
#include "panel_input.h"

#include <charconv>
#include <fstream>

namespace skarveld::emu {
namespace {

// A named control, or a selector with `count` positions named
// "<name>1".."<name><count>" with consecutive codes.
struct Control {
    const char* name;
    int code;
    int count = 1;
    long alt_inc_switch = 0;
};

// The selectors' code ranges touch: 71..76, 77..79, 80..85 and 86..88. A larger count for one of
// the first three would run into the next.
constexpr Control kControls[] = {
    {"hdg-push", 1}, {"hdg-pull", 2}, {"spd-push", 11}, {"spd-pull", 12},
    {"alt-push", 15}, {"alt-pull", 16}, {"vs-push", 19}, {"vs-pull", 20},
    {"ap1", 50}, {"ap2", 51}, {"athr", 52}, {"loc", 53}, {"exped", 54}, {"appr", 55},
    {"spd-mach", 56}, {"trk-fpa", 57}, {"metric", 58},
    {"alt-100", 59, 1, 100}, {"alt-1000", 60, 1, 1000},
    {"chrono", 61}, {"fd", 62}, {"ls", 63}, {"cstr", 64}, {"wpt", 65}, {"vord", 66}, {"ndb", 67}, {"arpt", 68},
    {"baro-pull", 69}, {"baro-push", 70}, {"baro-inhg", 103}, {"baro-hpa", 104},
    {"nd-mode-", 71, 6}, {"navaid1-", 77, 3}, {"nd-range-", 80, 6}, {"navaid2-", 86, 3},
    {"refresh", 999},
};

struct KnobName {
    const char* name;
    Knob knob;
};

constexpr KnobName kKnobs[] = {
    {"hdg", Knob::heading}, {"spd", Knob::speed}, {"alt", Knob::altitude}, {"vs", Knob::vertical}, {"baro", Knob::baro},
};

constexpr int kMaxSteps = 1000;
// One day, 86400000 ms, which still fits a 32-bit long.
constexpr long kMaxDelayMs = 24L * 3600 * 1000;

// Carriage returns count as blanks, so scripts with Windows line ends read the same.
std::string_view trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Splits off the first word of `rest`.
std::string_view next_word(std::string_view& rest)
{
    rest = trim(rest);
    const auto end = rest.find_first_of(" \t");
    const std::string_view word = rest.substr(0, end);
    // The word was cut from the old rest and stays valid when rest moves on, since both only point
    // into the caller's text.
    rest = end == std::string_view::npos ? std::string_view() : trim(rest.substr(end));
    return word;
}

bool read_long(std::string_view text, long& value)
{
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

bool read_delay(std::string_view word, Millis& delay)
{
    long amount = 0;
    long scale = 1;
    // Drops the plus sign; the caller has checked that the word starts with one.
    word.remove_prefix(1);
    // "ms" is tried first because it ends in "s" too.
    if (word.size() > 2 && word.substr(word.size() - 2) == "ms") {
        word.remove_suffix(2);
    } else if (word.size() > 1 && word.back() == 's') {
        word.remove_suffix(1);
        scale = 1000;
    } else {
        return false;
    }
    // The limit is divided instead of the amount multiplied, so a huge number can't overflow. For
    // "+2s" the limit is 86400 and the delay becomes 2000 ms.
    if (!read_long(word, amount) || amount < 0 || amount > kMaxDelayMs / scale) {
        return false;
    }
    delay = Millis(amount * scale);
    return true;
}

int hex_digit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// On failure out may hold the text decoded so far.
bool unescape(std::string_view text, std::string& out)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size()) {
            return false;
        }
        switch (text[i]) {
        case '\\': out += '\\'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'x': {
            const int high = i + 1 < text.size() ? hex_digit(text[i + 1]) : -1;
            const int low = i + 2 < text.size() ? hex_digit(text[i + 2]) : -1;
            if (high < 0 || low < 0) {
                return false;
            }
            out += static_cast<char>(high * 16 + low);
            // Stops on the second digit, and the loop's own step moves past it. "\x41" has added 4
            // * 16 + 1 = 65, the letter A.
            i += 2;
            break;
        }
        default: return false;
        }
    }
    return true;
}

bool find_control(std::string_view name, InputAction& action)
{
    for (const Control& control : kControls) {
        const std::string_view base = control.name;
        if (control.count == 1 && name == base) {
            action.code = control.code;
            action.alt_inc_switch = control.alt_inc_switch;
            return true;
        }
        long position = 0;
        // The text after the base must be a whole number within count: "nd-range-4" gives 80 + 4 -
        // 1 = 83, while "nd-range-" and "nd-range-7" match nothing.
        if (control.count > 1 && name.size() > base.size() && name.substr(0, base.size()) == base &&
            read_long(name.substr(base.size()), position) && position >= 1 && position <= control.count) {
            action.code = control.code + static_cast<int>(position) - 1;
            return true;
        }
    }
    return false;
}

bool find_knob(std::string_view name, Knob& knob)
{
    for (const KnobName& entry : kKnobs) {
        if (name == entry.name) {
            knob = entry.knob;
            return true;
        }
    }
    return false;
}

// Returns the error status so that callers can set the message and leave in one expression.
LineStatus fail(std::string& error, std::string message)
{
    error = std::move(message);
    return LineStatus::error;
}

LineStatus parse_turn(std::string_view rest, InputAction& action, std::string& error)
{
    action.kind = InputAction::Kind::turn;
    if (!find_knob(next_word(rest), action.knob)) {
        return fail(error, "unknown knob (hdg, spd, alt, vs, baro)");
    }
    long steps = 1;
    // Without a number the knob turns one step. A minus sign is accepted but a plus sign isn't, as
    // from_chars reads none.
    if (!rest.empty() && (!read_long(next_word(rest), steps) || steps == 0 || steps < -kMaxSteps || steps > kMaxSteps)) {
        return fail(error, "steps must be a non-zero number from -1000 to 1000");
    }
    action.steps = static_cast<int>(steps);
    // next_word has already taken the count, so what is left is surplus.
    return rest.empty() ? LineStatus::action : fail(error, "unexpected text after the steps");
}

LineStatus parse_action(std::string_view verb, std::string_view rest, InputAction& action, std::string& error)
{
    if (verb == "turn") {
        return parse_turn(rest, action, error);
    }
    if (verb == "press") {
        action.kind = InputAction::Kind::press;
        return find_control(rest, action) ? LineStatus::action : fail(error, "unknown control: " + std::string(rest));
    }
    if (verb == "send") {
        action.kind = InputAction::Kind::message;
        // rest was trimmed, so spaces at either end of the text have to be written as \x20.
        return unescape(rest, action.text) && !action.text.empty() ? LineStatus::action
                                                                   : fail(error, "bad or empty text to send");
    }
    if (verb == "knobs") {
        action.kind = InputAction::Kind::knob_mode;
        action.mode = rest == "step" ? KnobMode::step : KnobMode::value;
        return rest == "step" || rest == "value" ? LineStatus::action : fail(error, "knobs takes value or step");
    }
    if ((verb == "unplug" || verb == "replug") && rest.empty()) {
        action.kind = verb == "unplug" ? InputAction::Kind::unplug : InputAction::Kind::replug;
        return LineStatus::action;
    }
    return fail(error, "unknown input: " + std::string(verb));
}

}  // namespace

LineStatus parse_input_line(std::string_view line, InputLine& out, std::string& error)
{
    // A reused out must not carry over fields from an earlier line: find_control leaves
    // alt_inc_switch alone for selectors, and the message branch below relies on the default kind.
    out = InputLine{};
    std::string_view rest = trim(line);
    if (rest.empty() || rest.front() == '#') {
        return LineStatus::nothing;
    }
    if (rest.front() == '+') {
        if (!read_delay(next_word(rest), out.delay)) {
            return fail(error, "bad delay (use +500ms or +2s)");
        }
    }
    if (rest.empty()) {
        return fail(error, "a delay needs an input after it");
    }
    // Text that starts with a digit, a minus or a semicolon is a panel message and gets no escape
    // decoding: "3,275" becomes "3,275;".
    if ((rest.front() >= '0' && rest.front() <= '9') || rest.front() == ';' || rest.front() == '-') {
        out.action.text = std::string(rest);
        if (out.action.text.back() != ';') {
            out.action.text += ';';
        }
        return LineStatus::action;
    }
    const std::string_view verb = next_word(rest);
    return parse_action(verb, rest, out.action, error);
}

bool load_script(const std::string& path, std::vector<InputLine>& lines, std::string& error)
{
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::string text;
    // Counts blank and comment lines too, so the number matches the file. Lines read before an
    // error stay in the vector.
    for (int number = 1; std::getline(in, text); ++number) {
        InputLine line;
        std::string why;
        const LineStatus status = parse_input_line(text, line, why);
        if (status == LineStatus::error) {
            error = path + ":" + std::to_string(number) + ": " + why;
            return false;
        }
        if (status == LineStatus::action) {
            lines.push_back(std::move(line));
        }
    }
    return true;
}

std::string control_names()
{
    std::string names;
    for (const Control& control : kControls) {
        names += names.empty() ? "" : " ";
        names += control.name;
        if (control.count > 1) {
            names += "1.." + std::to_string(control.count);
        }
    }
    return names;
}

}  // namespace skarveld::emu
