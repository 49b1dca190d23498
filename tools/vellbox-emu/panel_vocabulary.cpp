/*
 * Turns one host command, a letter, an optional argument and a comma, into a change of PanelState
 * or a request for an answer. apply_command() splits the text and walks kVocabulary for rows with
 * that letter. read_argument() checks the argument against each such row, and the first row that
 * accepts it goes to perform(), which changes the state directly or passes window actions to
 * perform_on_window(). Parsing is finished before perform() runs, so a rejected command has
 * changed nothing. The functions hold no state of their own and take no lock, so calls on the same
 * PanelState must not overlap.
 */
#include "panel_vocabulary.h"

#include <optional>

namespace skarveld::emu {
namespace {

// How the text between the command character and the comma is read.
enum class Arg {
    none,    // nothing
    number,  // signed decimal within the row's width
    flag,    // 0 or 1
    digit,   // one decimal digit
    labels,  // 1 to 18 characters '0' and '1'
};

// The window actions come first, up to `selected`.
enum class Action {
    value, second_value, dashes, second_dashes, blank, second_blank,
    enable, disable, managed, selected, lamp_on, lamp_off, efis_lamp,
    baro_mode, baro_enable, baro_hg, baro_hpa, limit, altinc, labels,
    default_mode, other_mode, round_on, round_off,
    lcd_off, all_on, reset_all, release, nothing,
    presence, build_date, alt_inc_detect,
};

// One accepted form of a command. The action decides how target is read: as an index into windows,
// lamps or efis_lamps, or not at all.
struct Row {
    char letter;
    Arg arg;
    Action action;
    int target = 0;  // window, lamp or EFIS lamp
    int width = 0;   // characters of the argument, sign included
    // Names the KnobLimits field that a limit row sets. Each limit row needs one, because
    // perform() dereferences it without a check; in other rows it stays null.
    long KnobLimits::*limit = nullptr;
};

// The order of rows matters only where a letter occurs twice. '(' does: "(," fits the row without
// an argument and does nothing, while "(3201," fails there and goes on to the row that sets
// baro_maxhg. Letters may also be digits or signs, so "51," is command '5' with flag 1 and lights
// efis_fd, and "-99," is command '-' with the number 99, not a negative number.
constexpr Row kVocabulary[] = {
    {'C', Arg::none, Action::presence},
    {'9', Arg::none, Action::build_date},
    {'6', Arg::none, Action::alt_inc_detect},
    {'<', Arg::none, Action::release},
    {'c', Arg::none, Action::reset_all},
    {'g', Arg::none, Action::lcd_off},
    {'N', Arg::none, Action::all_on},
    {'8', Arg::none, Action::default_mode},
    {'7', Arg::none, Action::other_mode},
    {'&', Arg::none, Action::round_on},
    {'^', Arg::none, Action::round_off},
    {'(', Arg::none, Action::nothing},
    {'%', Arg::labels, Action::labels},

    {'S', Arg::number, Action::value, speed_window, 3},
    {'M', Arg::number, Action::second_value, speed_window, 3},
    {'H', Arg::number, Action::value, heading_window, 3},
    {'A', Arg::number, Action::value, altitude_window, 5},
    {'V', Arg::number, Action::value, vertical_window, 6},
    {'F', Arg::number, Action::second_value, vertical_window, 6},
    {'B', Arg::number, Action::altinc, 0, 4},

    {'d', Arg::none, Action::dashes, speed_window},
    {'D', Arg::none, Action::second_dashes, speed_window},
    {'h', Arg::none, Action::dashes, heading_window},
    {'v', Arg::none, Action::dashes, vertical_window},
    {'f', Arg::none, Action::second_dashes, vertical_window},
    {'k', Arg::none, Action::blank, speed_window},
    {'G', Arg::none, Action::second_blank, speed_window},
    {'j', Arg::none, Action::blank, vertical_window},
    {'J', Arg::none, Action::second_blank, vertical_window},
    {'z', Arg::none, Action::managed, speed_window},
    {'x', Arg::none, Action::selected, speed_window},
    {'m', Arg::none, Action::managed, heading_window},
    {'s', Arg::none, Action::selected, heading_window},
    {'a', Arg::none, Action::managed, altitude_window},
    {'q', Arg::none, Action::selected, altitude_window},
    {'I', Arg::none, Action::enable, speed_window},
    {'i', Arg::none, Action::disable, speed_window},
    {'O', Arg::none, Action::enable, heading_window},
    {'o', Arg::none, Action::disable, heading_window},
    {'Y', Arg::none, Action::enable, altitude_window},
    {'y', Arg::none, Action::disable, altitude_window},
    {'W', Arg::none, Action::enable, vertical_window},
    {'w', Arg::none, Action::disable, vertical_window},

    {'P', Arg::none, Action::lamp_on, ap1},
    {'p', Arg::none, Action::lamp_off, ap1},
    {'U', Arg::none, Action::lamp_on, ap2},
    {'u', Arg::none, Action::lamp_off, ap2},
    {'T', Arg::none, Action::lamp_on, athr},
    {'t', Arg::none, Action::lamp_off, athr},
    {'L', Arg::none, Action::lamp_on, loc},
    {'l', Arg::none, Action::lamp_off, loc},
    {'E', Arg::none, Action::lamp_on, exped},
    {'e', Arg::none, Action::lamp_off, exped},
    {'R', Arg::none, Action::lamp_on, appr},
    {'r', Arg::none, Action::lamp_off, appr},

    {'Q', Arg::number, Action::limit, 0, 3, &KnobLimits::speedlimit},
    {'K', Arg::number, Action::limit, 0, 3, &KnobLimits::speedlimitm},
    {'-', Arg::number, Action::limit, 0, 3, &KnobLimits::machlimit},
    {'+', Arg::number, Action::limit, 0, 3, &KnobLimits::machlimitm},
    {'n', Arg::number, Action::limit, 0, 5, &KnobLimits::altlimit},
    {'b', Arg::number, Action::limit, 0, 5, &KnobLimits::altlimitm},
    {'[', Arg::number, Action::limit, 0, 6, &KnobLimits::vslimit},
    {']', Arg::number, Action::limit, 0, 6, &KnobLimits::vslimitm},
    {'Z', Arg::number, Action::limit, 0, 6, &KnobLimits::fpalimit},
    {'X', Arg::number, Action::limit, 0, 6, &KnobLimits::fpalimitm},
    {'(', Arg::number, Action::limit, 0, 4, &KnobLimits::baro_maxhg},
    {'}', Arg::number, Action::limit, 0, 4, &KnobLimits::baro_minhg},
    {'=', Arg::number, Action::limit, 0, 4, &KnobLimits::baro_maxhpa},
    {'$', Arg::number, Action::limit, 0, 4, &KnobLimits::baro_minhpa},

    {'5', Arg::flag, Action::efis_lamp, efis_fd},
    {'4', Arg::flag, Action::efis_lamp, efis_ls},
    {'3', Arg::flag, Action::efis_lamp, efis_cstr},
    {'2', Arg::flag, Action::efis_lamp, efis_wpt},
    {'1', Arg::flag, Action::efis_lamp, efis_vord},
    {'0', Arg::flag, Action::efis_lamp, efis_ndb},
    {'!', Arg::flag, Action::efis_lamp, efis_arpt},
    {'@', Arg::digit, Action::baro_mode},
    {'{', Arg::flag, Action::baro_enable},
    {'_', Arg::number, Action::baro_hg, 0, 4},
    {'#', Arg::number, Action::baro_hpa, 0, 4},
};

constexpr std::size_t kMaxLabels = 18;

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

// A decimal number as the host formats it: an optional minus sign, no
// leading zeros, at most `width` characters. The width bounds the value, so
// the conversion cannot overflow.
std::optional<long> read_number(std::string_view text, int width)
{
    // The sign counts towards the width: with a width of 3, "-99" fits and "-100" does not.
    if (text.empty() || text.size() > static_cast<std::size_t>(width)) {
        return std::nullopt;
    }
    const bool negative = text.front() == '-';
    const std::string_view digits = negative ? text.substr(1) : text;
    // Each value has one accepted spelling, so a lone "-", "007" and "-0" are all refused, while
    // "0" passes.
    if (digits.empty() || (digits.size() > 1 && digits.front() == '0') || (negative && digits == "0")) {
        return std::nullopt;
    }
    long value = 0;
    for (const char c : digits) {
        if (!is_digit(c)) {
            return std::nullopt;
        }
        // For "-1200" the digits build up as 1, 12, 120, 1200, and the sign is applied at the end.
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

// Checks the argument against one row. An empty optional means that the text does not fit this
// row, and apply_command() then tries the next row with the same letter. A value of 0 is still a
// match.
std::optional<long> read_argument(const Row& row, std::string_view text)
{
    switch (row.arg) {
    case Arg::none:
        // The 0 only signals acceptance; actions without an argument ignore it.
        return text.empty() ? std::optional<long>(0) : std::nullopt;
    case Arg::number:
        return read_number(text, row.width);
    case Arg::flag:
        return text == "0" || text == "1" ? std::optional<long>(text[0] - '0') : std::nullopt;
    case Arg::digit:
        return text.size() == 1 && is_digit(text[0]) ? std::optional<long>(text[0] - '0') : std::nullopt;
    case Arg::labels:
        if (text.empty() || text.size() > kMaxLabels || text.find_first_not_of("01") != std::string_view::npos) {
            return std::nullopt;
        }
        // Up to 18 characters are kept as text, so the number carries nothing here and perform()
        // stores the text itself.
        return 0;
    }
    return std::nullopt;
}

// New window content lights the displays again and ends the lamp test.
void show_content(PanelState& state)
{
    state.lcd_on = true;
    state.all_on = false;
}

// Changes what a window shows, but neither of its stored values. A value action must therefore
// store its number itself, and the number of the other format survives a switch between formats.
void set_window(PanelState& state, Window& window, Show show, bool second_format)
{
    window.show = show;
    window.second_format = second_format;
    show_content(state);
}

// The actions on one window, which the row's target names.
bool is_window_action(Action action)
{
    // Depends on the order of Action. A window action added after `selected` would miss
    // perform_on_window(), and another kind of action placed before it would have its target used
    // as a window index.
    return action <= Action::selected;
}

// Applies a window action. "S250," stores 250 in value and shows the first format; "M78," stores
// 78 in second_value and shows the second, leaving the 250 in place.
void perform_on_window(PanelState& state, Window& window, Action action, long argument)
{
    switch (action) {
    case Action::value: window.value = argument; set_window(state, window, Show::value, false); break;
    case Action::second_value: window.second_value = argument; set_window(state, window, Show::value, true); break;
    case Action::dashes: set_window(state, window, Show::dashes, false); break;
    case Action::second_dashes: set_window(state, window, Show::dashes, true); break;
    case Action::blank: set_window(state, window, Show::blank, false); break;
    case Action::second_blank: set_window(state, window, Show::blank, true); break;
    case Action::enable: window.enabled = true; show_content(state); break;
    // Affects only the knob's local setting: unlike enable, it neither lights the displays nor
    // ends the lamp test.
    case Action::disable: window.enabled = false; break;
    // The managed dot ends the lamp test but, unlike new window content, does not switch dark
    // displays back on.
    case Action::managed: window.managed = true; state.all_on = false; break;
    case Action::selected: window.managed = false; state.all_on = false; break;
    default: break;
    }
}

// Carries out a row whose argument has been accepted. Just three actions return a request, and
// those change nothing here; the caller has to produce the answer. All others return
// Request::none, which apply_command() uses to tell the two kinds apart.
Request perform(PanelState& state, const Row& row, long argument, std::string_view text)
{
    if (is_window_action(row.action)) {
        perform_on_window(state, state.windows[row.target], row.action, argument);
        return Request::none;
    }
    switch (row.action) {
    case Action::lamp_on: state.lamps[row.target] = true; state.all_on = false; break;
    case Action::lamp_off: state.lamps[row.target] = false; state.all_on = false; break;
    case Action::efis_lamp: state.efis_lamps[row.target] = argument == 1; state.all_on = false; break;
    case Action::baro_mode: state.baro.baro_mode = argument; state.all_on = false; break;
    case Action::baro_enable: state.baro.enabled = argument == 1; state.all_on = false; break;
    // Both pressure values are kept, and the unit received last decides shows_hpa: after "_2992,"
    // and then "#1013," it is true, while baro_hg still holds 2992.
    case Action::baro_hg: state.baro.baro_hg = argument; state.baro.shows_hpa = false; state.all_on = false; break;
    case Action::baro_hpa: state.baro.baro_hpa = argument; state.baro.shows_hpa = true; state.all_on = false; break;
    // Limits, the altitude step, labels, modes and rounding leave the lamp test running, since
    // they change nothing that is lit.
    case Action::limit: state.limits.*row.limit = argument; break;
    case Action::altinc: state.altinc = argument; break;
    case Action::labels: state.labels = std::string(text); break;
    case Action::default_mode: state.aircraft_mode = AircraftMode::default_aircraft; break;
    case Action::other_mode: state.aircraft_mode = AircraftMode::other_aircraft; break;
    case Action::round_on: state.alt_rounding = true; break;
    case Action::round_off: state.alt_rounding = false; break;
    case Action::lcd_off: state.lcd_on = false; state.all_on = false; break;
    // Lights everything without touching the stored windows and lamps, so the earlier picture is
    // still there when the test ends.
    case Action::all_on: state.all_on = true; state.lcd_on = true; break;
    // reset_state() builds a separate object before the assignment, so reading the switches from
    // the state being replaced is sound.
    case Action::reset_all: state = reset_state(state); break;
    case Action::release: state.released = true; break;
    case Action::nothing: break;
    case Action::presence: return Request::presence;
    case Action::build_date: return Request::build_date;
    case Action::alt_inc_detect: return Request::alt_inc_detect;
    default: break;
    }
    return Request::none;
}

}  // namespace

// Starts from the member defaults, so a field added to PanelState is reset without a change here.
// A new physical switch belongs in Switches, or a reset from the host would move it.
PanelState reset_state(const PanelState& state)
{
    PanelState fresh;
    fresh.switches = state.switches;
    return fresh;
}

// The shortest command is a letter and its comma. Status unknown means that no row has the letter;
// malformed means that the framing is wrong or that no row with the letter accepts the argument,
// as with "S0250,".
CommandOutcome apply_command(PanelState& state, std::string_view command)
{
    if (command.size() < 2 || command.back() != ',') {
        return {CommandStatus::malformed};
    }
    const char letter = command.front();
    // Drops the letter and the comma: "S250," has 5 characters, so 3 are taken from index 1,
    // giving "250".
    const std::string_view argument = command.substr(1, command.size() - 2);
    bool known = false;
    for (const Row& row : kVocabulary) {
        if (row.letter != letter) {
            continue;
        }
        known = true;
        if (const auto value = read_argument(row, argument)) {
            const Request request = perform(state, row, *value, argument);
            // Any applied command that is not a request takes the panel back from its released
            // state, except release itself. Requests leave the flag alone, so asking for presence
            // does not end a release.
            if (request == Request::none) {
                state.released = row.action == Action::release;
            }
            return {CommandStatus::applied, request};
        }
    }
    // Reached only when no row accepted the argument, so the state is still as it was.
    return {known ? CommandStatus::malformed : CommandStatus::unknown};
}

// The names go into the command log as the prefix of rejected commands. The final return covers a
// value outside the enum.
const char* status_name(CommandStatus status)
{
    switch (status) {
    case CommandStatus::applied: return "applied";
    case CommandStatus::unknown: return "unknown";
    case CommandStatus::malformed: return "malformed";
    case CommandStatus::overlong: return "overlong";
    }
    return "unknown";
}

}  // namespace skarveld::emu
