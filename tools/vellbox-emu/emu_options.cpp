/*
 * Turns the command line into an EmuOptions and builds the help text. parse_options walks the
 * arguments once, hands a name and its value to apply, and stops at the first error or request for
 * help. apply looks in the path table first and then in apply_choice, which uses the word tables
 * or read_long. The presence code waits in a local until the arguments are used up, because
 * apply_code can only place and check it once the firmware kind is final. On an error the options
 * may already hold the values of earlier arguments.
 */
#include "emu_options.h"

#include <charconv>
#include <optional>

#include "panel_input.h"

namespace skarveld::emu {
namespace {

template <typename T>
struct Name {
    const char* text;
    T value;
};

constexpr Name<FirmwareKind> kFirmware[] = {
    {"normal", FirmwareKind::normal}, {"newer", FirmwareKind::newer},
    {"other", FirmwareKind::other}, {"silent", FirmwareKind::silent},
};
constexpr Name<EfisReport> kEfis[] = {
    {"attached", EfisReport::attached}, {"detached", EfisReport::detached}, {"unreported", EfisReport::unreported},
};
constexpr Name<KnobMode> kKnobs[] = {{"value", KnobMode::value}, {"step", KnobMode::step}};
constexpr Name<ShowMode> kShow[] = {{"full", ShowMode::full}, {"line", ShowMode::line}, {"none", ShowMode::none}};

// N is deduced from the table, so a new row needs no count. The match is case-sensitive and covers
// the whole word; without one, value keeps what it had.
template <typename T, std::size_t N>
bool find_name(const Name<T> (&names)[N], const std::string& text, T& value)
{
    for (const auto& name : names) {
        if (text == name.text) {
            value = name.value;
            return true;
        }
    }
    return false;
}

// The whole text must be a number that fits a long: "12x" stops before the end and a too large
// number sets ec, and both give nullopt. from_chars also refuses leading spaces and a plus sign.
std::optional<long> read_long(const std::string& text)
{
    long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The member pointer lets one loop in apply fill these string options, so another path option is
// one more row in kPaths.
struct PathOption {
    const char* name;
    std::string EmuOptions::*field;
};

constexpr PathOption kPaths[] = {
    {"--link", &EmuOptions::link},
    {"--script", &EmuOptions::script},
    {"--state-file", &EmuOptions::state_file},
    {"--log-file", &EmuOptions::log_file},
};

// Applies one option that names a kind or a number; `known` tells whether
// the name was one of them.
bool apply_choice(const std::string& name, const std::string& value, EmuOptions& options, std::optional<long>& code,
                  bool& known)
{
    known = true;
    if (name == "--firmware") return find_name(kFirmware, value, options.config.firmware);
    if (name == "--efis") return find_name(kEfis, value, options.config.efis);
    if (name == "--knobs") return find_name(kKnobs, value, options.config.knobs);
    if (name == "--show") return find_name(kShow, value, options.show);
    // A bad number leaves code empty, but the false result ends parsing before apply_code could
    // take it for an absent option.
    if (name == "--code") return (code = read_long(value)).has_value();
    if (name == "--build-date") {
        const auto date = read_long(value);
        options.config.build_date = date.value_or(0);
        // Bounds the date to eight digits only; month and day are not checked, so 20249999 passes.
        return date && *date >= 0 && *date <= 99999999;
    }
    // Reached only when no name matched, which lets apply tell an unknown option from a known one
    // with a bad value.
    known = false;
    return false;
}

// Applies one option with its value; false with `error` set when either is bad.
bool apply(const std::string& name, const std::string& value, EmuOptions& options, std::optional<long>& code,
           std::string& error)
{
    // Catches both "--link=" and an option in last place with nothing after it.
    if (value.empty()) {
        error = "missing value for " + name;
        return false;
    }
    for (const PathOption& path : kPaths) {
        if (name == path.name) {
            options.*path.field = value;
            return true;
        }
    }
    bool known = false;
    if (apply_choice(name, value, options, code, known)) {
        return true;
    }
    error = known ? "bad value for " + name + ": " + value : "unknown option " + name;
    return false;
}

// The presence code belongs to the firmware kind chosen, wherever --code stood.
bool apply_code(const std::optional<long>& code, PanelConfig& config, std::string& error)
{
    const bool coded = config.firmware == FirmwareKind::newer || config.firmware == FirmwareKind::other;
    if (code && !coded) {
        error = "--code needs --firmware newer or other";
        return false;
    }
    // Checked before the cast to int, which could otherwise bring a huge number back into range:
    // with a 64-bit long and a 32-bit int, 4294968198 would become 902.
    if (code && (*code < 0 || *code > 999)) {
        error = "--code out of range";
        return false;
    }
    if (code) {
        (config.firmware == FirmwareKind::newer ? config.newer_code : config.other_code) = static_cast<int>(*code);
    }
    // The narrower range of the chosen kind is tested on the stored result: 850 passes the check
    // above, but as newer_code it fails here.
    if (!valid_config(config)) {
        error = "--code out of range: newer firmware answers 902..999, other firmware 801..810";
        return false;
    }
    return true;
}

// Breaks a list of words into lines that start at column `indent`.
std::string wrapped(const std::string& words, std::size_t indent, std::size_t width)
{
    std::string out;
    std::size_t column = indent;
    std::size_t start = 0;
    while (start < words.size()) {
        std::size_t end = words.find(' ', start);
        end = end == std::string::npos ? words.size() : end;
        const std::size_t length = end - start;
        // The space and the word must both fit, and width counts from the start of the line,
        // indent included. With indent 2 and width 10, "aaa bbb cc" breaks before "cc", since 9 +
        // 1 + 2 is 12. The first word of a line is placed whatever its length, so a long one
        // leaves no empty line before it.
        if (column > indent && column + 1 + length > width) {
            out += "\n" + std::string(indent, ' ');
            column = indent;
        } else if (column > indent) {
            out += ' ';
            ++column;
        }
        out.append(words, start, length);
        column += length;
        start = end + 1;
    }
    return out;
}

}  // namespace

OptionsStatus parse_options(const std::vector<std::string>& args, EmuOptions& options, std::string& error)
{
    std::optional<long> code;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            return OptionsStatus::help;
        }
        if (arg == "--trace") {
            options.trace = true;
            continue;
        }
        // Only the first equals sign splits, so "--link=a=b" gives the value "a=b". Without one
        // the name is the whole argument and the next argument is used up as the value.
        const auto equals = arg.find('=');
        std::string name = arg.substr(0, equals);
        std::string value;
        if (equals != std::string::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        }
        if (!apply(name, value, options, code, error)) {
            return OptionsStatus::error;
        }
    }
    return apply_code(code, options.config, error) ? OptionsStatus::run : OptionsStatus::error;
}

std::string help_text()
{
    // The control names come from the table that press looks in. wrapped does not indent its first
    // line, so the 23 spaces added before it must match its indent argument.
    return "Usage: vellbox-emu [options]\n"
           "A virtual Brindlecove Vellbox panel on a pseudo-terminal.\n"
           "\n"
           "  --link PATH          make PATH a link to the panel's device, e.g. $SKARVELD_PORT_DIR/com3\n"
           "                       or $WINEPREFIX/dosdevices/com3\n"
           "  --firmware KIND      normal (answers \"901;\"), newer (902..999), other (SPAD.neXt,\n"
           "                       801..810) or silent (never answers); default normal\n"
           "  --code N             presence code of newer or other firmware; default 950 or 805\n"
           "  --efis REPORT        attached (\"901;956;\"), detached (\"901;957;\") or unreported (\"901;\");\n"
           "                       default attached\n"
           "  --build-date DATE    answer to \"9,\", yyyymmdd; default 20241117\n"
           "  --knobs MODE         value: knob turns carry the new value (\"3,276;\", newer firmware);\n"
           "                       step: the code alone (\"3;\", older firmware); default value\n"
           "  --script FILE        input lines to send, one per line, each after its delay\n"
           "  --state-file FILE    rewritten with the panel drawing after every change\n"
           "  --log-file FILE      every command received, one per line (rejected ones start with \"!\")\n"
           "  --show MODE          full (drawing), line (one line) or none; printed on every change;\n"
           "                       default line\n"
           "  --trace              print every command received (\"<- \") and every byte sent (\"-> \")\n"
           "  --help               this text\n"
           "\n"
           "Input lines, typed on stdin or in the script; each may start with a delay (+500ms, +2s)\n"
           "counted from the previous line of the script, or from when it was typed:\n"
           "  3,275;               a message as the panel sends it (\";\" added when missing)\n"
           "  send TEXT            bytes as they are, with \\\\, \\n, \\r, \\t and \\xNN escapes\n"
           "  turn KNOB [N]        turn hdg, spd, alt, vs or baro N steps (negative: down); in value\n"
           "                       mode the panel computes the new value within its knob limits\n"
           "  press CONTROL        press a button or move a selector, one of:\n" + std::string(23, ' ') +
           wrapped(control_names(), 23, 96) +
           "\n"
           "  knobs value|step     change the knob mode\n"
           "  unplug, replug       the device disappears, or comes back as a new one (link re-pointed)\n"
           "  # comment\n"
           "\n"
           "Ends on SIGINT or SIGTERM, removing the link.\n";
}

}  // namespace skarveld::emu
