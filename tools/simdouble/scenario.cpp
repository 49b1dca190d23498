/*
 * Parses a scenario text line by line into a Scenario. Each line is split into tokens, an optional
 * "at <time>" prefix is taken off, and the keyword is looked up in kCommands, whose row gives the
 * argument limits and the handler. Handlers either change the Scenario's settings directly or fill
 * a Statement, which goes to the setup list or, when timed, to a pending list. Pending statements
 * become the sorted timeline after the last line. Throughout, an empty error string means success,
 * and the first error ends the parse.
 */
#include "simdouble/scenario.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <span>

#include "simdouble/simvars.h"

namespace skarveld::simdouble {
namespace {

// A STRING256 holds 255 characters and its terminating zero.
constexpr std::size_t kMaxText = 255;
constexpr std::size_t kMaxFileBytes = 1 << 20;
// Bounds the number in a time, be it frames or seconds. Even 1e12 seconds at the highest rate of
// 1000 frames per second is 1e15 frames, which a double holds exactly and which fits the 64-bit
// frame number.
constexpr double kMaxFrame = 1e12;
constexpr std::uint64_t kMaxCount = 1000000;
constexpr std::uint64_t kMaxPadding = 65536;

// An error message quoting `subject`.
std::string message(std::string_view before, std::string_view subject, std::string_view after)
{
    std::string text(before);
    text += subject;
    text += after;
    return text;
}

// The text is a view into the line being parsed, so a token must not outlive it; what a Statement
// keeps is copied. The quoted flag lets later steps tell the word at from the string "at", as the
// quotes themselves are dropped.
struct Token {
    std::string_view text;
    bool quoted = false;
};

// Splits one line into bare words and double-quoted strings; '#' outside a
// string starts a comment. Returns an error message, empty when fine.
std::string tokenize(std::string_view line, std::vector<Token>& tokens)
{
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            // There are no escapes: the next double quote ends the string, so a string cannot
            // contain one, while a '#' inside it is ordinary text.
            const std::size_t end = line.find('"', i + 1);
            if (end == std::string_view::npos) {
                return "unterminated string";
            }
            tokens.push_back({line.substr(i + 1, end - i - 1), true});
            i = end + 1;
        } else {
            // A bare word also ends at a quote or '#', so title"X" gives two tokens without a
            // blank between them. At the end of the line find_first_of returns npos, which min
            // turns into the line's size.
            const std::size_t end = std::min(line.find_first_of(" \t\r#\"", i), line.size());
            tokens.push_back({line.substr(i, end - i), false});
            i = end;
        }
    }
    return {};
}

// The whole token must be a number, so 12x and the quoted "12" are refused. from_chars ignores the
// locale and accepts no leading plus sign, but it does accept inf and nan, so callers that need a
// range must test for it themselves.
std::optional<double> number_of(const Token& token)
{
    double value = 0;
    const char* first = token.text.data();
    const char* last = first + token.text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (token.quoted || token.text.empty() || error != std::errc() || end != last) {
        return std::nullopt;
    }
    return value;
}

std::string text_of(const Token& token, std::string& out)
{
    if (!token.quoted) {
        return message("expected a quoted string, got '", token.text, "'");
    }
    if (token.text.size() > kMaxText) {
        return "string longer than 255 characters";
    }
    // Text is zero-terminated when it is held in a string datum, so an embedded zero would cut it
    // short. An empty string passes.
    if (token.text.find('\0') != std::string_view::npos) {
        return "string contains a zero byte";
    }
    out = std::string(token.text);
    return {};
}

using Handler = std::string (*)(std::span<const Token> args, Statement& statement, Scenario& scenario);

std::string parse_simulator(std::span<const Token> args, Statement&, Scenario& scenario)
{
    if (args[0].text != "running" && args[0].text != "absent") {
        return "simulator is 'running' or 'absent'";
    }
    scenario.simulator_running = args[0].text == "running";
    return {};
}

std::string parse_clock(std::span<const Token> args, Statement&, Scenario& scenario)
{
    if (args[0].text != "realtime" && args[0].text != "step") {
        return "clock is 'realtime' or 'step'";
    }
    scenario.clock = args[0].text == "realtime" ? ClockMode::realtime : ClockMode::step;
    if (args.size() == 2) {
        const auto fps = number_of(args[1]);
        // The range is tested in the positive and then negated, because nan fails every
        // comparison: written as *fps <= 0 || *fps > 1000 the test would let nan through. The
        // rate, count and time checks below are built the same way.
        if (!fps || !(*fps > 0 && *fps <= 1000)) {
            return "frames per second must be a number above 0 and at most 1000";
        }
        scenario.frames_per_second = *fps;
    }
    return {};
}

std::string parse_module(std::span<const Token> args, Statement& statement, Scenario&)
{
    if (args[0].text != "present" && args[0].text != "absent") {
        return "module is 'present' or 'absent'";
    }
    statement.action = Action::module;
    statement.number = args[0].text == "present" ? 1 : 0;
    return {};
}

std::string parse_rate(std::span<const Token> args, Statement& statement, Scenario&)
{
    const auto rate = number_of(args[0]);
    if (!rate || !(*rate > 0 && *rate <= 1024)) {
        return "rate must be a number above 0 and at most 1024";
    }
    statement.action = Action::rate;
    statement.number = *rate;
    return {};
}

// Sets simulation variable `name` from `value`, which must match its kind.
std::string simvar_value(std::string_view name, const Token& value, Statement& statement)
{
    // The variable's kind decides how the value token is read, so a quoted number for a numeric
    // variable or a bare word for a text one is an error. An unknown name is refused here, while
    // the line number can still be reported.
    const auto kind = var_kind(name);
    if (!kind) {
        return message("unknown simulation variable \"", name, "\"");
    }
    statement.action = Action::simvar;
    statement.name = std::string(name);
    statement.is_text = *kind == VarKind::text;
    if (statement.is_text) {
        return text_of(value, statement.text);
    }
    const auto number = number_of(value);
    if (!number) {
        return message("\"", statement.name, "\" needs a number");
    }
    statement.number = *number;
    return {};
}

std::string parse_simvar(std::span<const Token> args, Statement& statement, Scenario&)
{
    std::string name;
    if (std::string error = text_of(args[0], name); !error.empty()) {
        return error;
    }
    return simvar_value(name, args[1], statement);
}

// Shorthand: model "X1" yields the same statement as simvar "ATC MODEL" "X1".
std::string parse_model(std::span<const Token> args, Statement& statement, Scenario&)
{
    return simvar_value("ATC MODEL", args[0], statement);
}

std::string parse_title(std::span<const Token> args, Statement& statement, Scenario&)
{
    return simvar_value("TITLE", args[0], statement);
}

// The name goes straight into the statement and is checked only for being a non-empty quoted
// string. Unlike a simulation variable's name, it is not looked up, so a misspelt area name is not
// reported here.
std::string parse_area(std::span<const Token> args, Statement& statement, Scenario&)
{
    if (std::string error = text_of(args[0], statement.name); !error.empty()) {
        return error;
    }
    if (statement.name.empty()) {
        return "empty area name";
    }
    const auto number = number_of(args[1]);
    if (!number) {
        return "area value must be a number";
    }
    statement.action = Action::area;
    statement.number = *number;
    return {};
}

std::string parse_simstart(std::span<const Token> args, Statement&, Scenario& scenario)
{
    if (args[0].text != "open" && args[0].text != "flight") {
        return "simstart is 'open' or 'flight'";
    }
    scenario.sim_start = args[0].text == "open" ? SimStartAt::open : SimStartAt::flight;
    return {};
}

// "created areas silent|zero".
std::string parse_created(std::span<const Token> args, Statement&, Scenario& scenario)
{
    if (args[0].text != "areas" || args[0].quoted) {
        return "created takes 'areas'";
    }
    if (args[1].text != "silent" && args[1].text != "zero") {
        return "created areas are 'silent' or 'zero'";
    }
    scenario.created_areas = args[1].text == "silent" ? CreatedAreas::silent : CreatedAreas::zero;
    return {};
}

// A statement "<keyword> <word> <n>" whose n is a whole number up to `most`.
struct Counted {
    std::string_view keyword;
    std::string_view word;
    std::uint64_t most;
    // The action the statement gets; the number read goes with it unchanged.
    Action action;
};

constexpr Counted kLoseSteps{"lose", "steps", kMaxCount, Action::lose_steps};
constexpr Counted kPadMessages{"pad", "messages", kMaxPadding, Action::pad_messages};
constexpr Counted kFailDispatch{"fail", "dispatch", kMaxCount, Action::fail_dispatch};

// The row is a template argument so that each instance is a plain function that fits Handler and
// can stand in kCommands. A reference used this way must name an object with static storage, which
// is why the rows above are constants at namespace scope.
template <const Counted& counted>
std::string parse_counted(std::span<const Token> args, Statement& statement, Scenario&)
{
    if (args[0].text != counted.word || args[0].quoted) {
        return message(std::string(counted.keyword) + " takes '", counted.word, "'");
    }
    const auto n = number_of(args[1]);
    const auto most = static_cast<double>(counted.most);
    // Comparing with floor refuses fractions such as 2.5. Zero is allowed, and the upper limit
    // itself is too.
    if (!n || !(*n >= 0 && *n <= most) || *n != std::floor(*n)) {
        return message(std::string(counted.keyword) + " ", counted.word,
                       " needs a whole number from 0 to " + std::to_string(counted.most));
    }
    statement.action = counted.action;
    statement.number = *n;
    return {};
}

// For statements whose action says everything. Their table rows allow no arguments, so there is
// nothing to read.
template <Action action>
std::string parse_bare(std::span<const Token>, Statement& statement, Scenario&)
{
    statement.action = action;
    return {};
}

// Whether a keyword may follow "at <time>", must follow it, or may do either.
enum class When { anytime, setup_only, timed_only };

// One keyword's rules. The argument limits leave out the keyword itself and are checked before the
// handler runs, so handlers index args without a check of their own: min_args must cover each
// index a handler reads unconditionally. With makes_statement false the handler writes to the
// Scenario and its Statement is dropped.
struct Command {
    std::string_view keyword;
    When when;
    std::size_t min_args;
    std::size_t max_args;
    bool makes_statement;
    Handler handler;
};

constexpr Command kCommands[] = {
    {"simulator", When::setup_only, 1, 1, false, parse_simulator},
    {"clock", When::setup_only, 1, 2, false, parse_clock},
    {"module", When::anytime, 1, 1, true, parse_module},
    {"rate", When::anytime, 1, 1, true, parse_rate},
    {"model", When::anytime, 1, 1, true, parse_model},
    {"title", When::anytime, 1, 1, true, parse_title},
    {"simvar", When::anytime, 2, 2, true, parse_simvar},
    {"area", When::anytime, 2, 2, true, parse_area},
    {"simstart", When::setup_only, 1, 1, false, parse_simstart},
    {"created", When::setup_only, 2, 2, false, parse_created},
    {"lose", When::anytime, 2, 2, true, parse_counted<kLoseSteps>},
    {"pad", When::anytime, 2, 2, true, parse_counted<kPadMessages>},
    {"fail", When::anytime, 2, 2, true, parse_counted<kFailDispatch>},
    {"quit", When::timed_only, 0, 0, true, parse_bare<Action::quit>},
    {"restart", When::timed_only, 0, 0, true, parse_bare<Action::restart>},
    {"vanish", When::timed_only, 0, 0, true, parse_bare<Action::vanish>},
};

// A time after "at": whole frames ("90") or seconds ("1.5s").
struct Time {
    double value = 0;
    bool seconds = false;
};

// "90" gives frame 90 and "1.5s" gives 1.5 seconds, while "1.5" is refused because frames must be
// whole. A lone "s" leaves an empty number, which number_of refuses.
std::optional<Time> time_of(const Token& token)
{
    if (token.quoted || token.text.empty()) {
        return std::nullopt;
    }
    const bool seconds = token.text.back() == 's';
    const Token number{token.text.substr(0, token.text.size() - (seconds ? 1 : 0)), false};
    const auto value = number_of(number);
    if (!value || !(*value >= 0 && *value <= kMaxFrame) || (!seconds && *value != std::floor(*value))) {
        return std::nullopt;
    }
    return Time{*value, seconds};
}

// A timed statement whose time is still in the unit the file used.
struct PendingTimed {
    Time time;
    Statement statement;
};

// Expects at least one token, the keyword, with any "at" prefix already removed. `time` matters
// only when `timed` is set.
std::string parse_command(std::span<const Token> tokens, bool timed, Scenario& scenario,
                          std::vector<PendingTimed>& timed_out, Time time)
{
    for (const Command& command : kCommands) {
        // A quoted keyword matches no row and ends as an unknown statement. So does a second "at",
        // since "at" is not in the table.
        if (command.keyword != tokens[0].text || tokens[0].quoted) {
            continue;
        }
        const std::size_t args = tokens.size() - 1;
        if (args < command.min_args || args > command.max_args) {
            return message("wrong number of arguments for '", command.keyword, "'");
        }
        if (timed && command.when == When::setup_only) {
            return message("'", command.keyword, "' cannot be timed");
        }
        if (!timed && command.when == When::timed_only) {
            return message("'", command.keyword, "' needs a time: at <frame> or at <seconds>s");
        }
        Statement statement;
        // The statement is stored only after its handler succeeds, so a faulty line adds nothing
        // to either list.
        if (std::string error = command.handler(tokens.subspan(1), statement, scenario); !error.empty()) {
            return error;
        }
        if (command.makes_statement && timed) {
            timed_out.push_back({time, std::move(statement)});
        } else if (command.makes_statement) {
            scenario.setup.push_back(std::move(statement));
        }
        return {};
    }
    return message("unknown statement '", tokens[0].text, "'");
}

std::string parse_line(std::string_view line, Scenario& scenario, std::vector<PendingTimed>& timed)
{
    std::vector<Token> tokens;
    if (std::string error = tokenize(line, tokens); !error.empty()) {
        return error;
    }
    if (tokens.empty()) {
        return {};
    }
    if (tokens[0].text != "at" || tokens[0].quoted) {
        return parse_command(tokens, false, scenario, timed, {});
    }
    // Three tokens are the least: "at", the time and a keyword. This also guarantees that the
    // subspan passed on below is not empty.
    if (tokens.size() < 3) {
        return "'at' needs a time and a statement";
    }
    const auto time = time_of(tokens[1]);
    if (!time) {
        return message("bad time '", tokens[1].text, "': a whole frame number or seconds like 2.5s");
    }
    return parse_command(std::span<const Token>(tokens).subspan(2), true, scenario, timed, *time);
}

// Seconds become frames only once the whole file is read: the frame rate may
// be given after the statements that use it.
void fill_timeline(std::vector<PendingTimed>& pending, Scenario& scenario)
{
    for (PendingTimed& item : pending) {
        // Seconds are rounded to the nearest frame: at 30 frames per second 2.5s is frame 75, and
        // 0.05s, or 1.5 frames, is frame 2.
        const double frame = item.time.seconds ? std::round(item.time.value * scenario.frames_per_second)
                                               : item.time.value;
        scenario.timeline.push_back({static_cast<std::uint64_t>(frame), std::move(item.statement)});
    }
    // The sort must be stable: statements for the same frame then stay in file order, even when
    // one gave its time in seconds and another in frames.
    std::stable_sort(scenario.timeline.begin(), scenario.timeline.end(),
                     [](const TimedStatement& a, const TimedStatement& b) { return a.frame < b.frame; });
}

}  // namespace

std::optional<ScenarioError> parse_scenario(std::string_view text, Scenario& scenario)
{
    // Starts from the defaults, so nothing from an earlier parse survives in a reused Scenario.
    scenario = Scenario{};
    std::vector<PendingTimed> timed;
    int number = 0;
    while (!text.empty()) {
        ++number;
        // The last line may lack its line feed: find then returns npos and min makes the line run
        // to the end of the text. Blank lines are counted as well, so the number in an error
        // matches the file.
        const std::size_t end = std::min(text.find('\n'), text.size());
        if (std::string error = parse_line(text.substr(0, end), scenario, timed); !error.empty()) {
            return ScenarioError{number, std::move(error)};
        }
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    // Reached only when every line has parsed; until then timed statements are held in the local
    // list.
    fill_timeline(timed, scenario);
    return std::nullopt;
}

std::optional<ScenarioError> load_scenario(const std::string& path, Scenario& scenario)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return ScenarioError{0, "cannot open " + path};
    }
    std::string text;
    // Asks for one byte more than is allowed, so that a file of exactly 1 MiB can be told from a
    // longer one without reading the rest.
    text.resize(kMaxFileBytes + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A shorter file sets the stream's fail state although the read went as planned, so the byte
    // count is used here and not the state.
    if (static_cast<std::size_t>(in.gcount()) > kMaxFileBytes) {
        return ScenarioError{0, path + " is larger than 1 MiB"};
    }
    text.resize(static_cast<std::size_t>(in.gcount()));
    return parse_scenario(text, scenario);
}

}  // namespace skarveld::simdouble
