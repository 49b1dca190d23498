/*
 * Checks the scenario language from text to parsed Scenario, and the loading of scenario files.
 * Valid texts are parsed and turned back into one line by the describe functions, so a single
 * string comparison covers settings, setup statements and timeline together. Faulty texts are
 * checked by line number and a piece of the message. The load tests add the faults that belong to
 * a file as a whole, and run the parser over the scenarios in the shipped directory.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>

#include "simdouble/library_paths.h"
#include "simdouble/scenario.h"
#include "support/temp_dir.h"

namespace skarveld::simdouble {
namespace {

// Indexed by the numeric value of Action, so the names must stay in the order of that enum. A new
// action needs its name at the matching place.
constexpr std::string_view kActionNames[] = {"simvar", "area",   "rate",       "module",       "quit",
                                             "restart", "vanish", "lose steps", "pad messages", "fail dispatch"};

// Gives the action, then the name if there is one, then the value: a simvar statement for TITLE
// with text X reads `simvar TITLE="X"`.
std::string describe(const Statement& statement)
{
    std::ostringstream out;
    out << kActionNames[static_cast<int>(statement.action)];
    if (!statement.name.empty()) {
        out << " " << statement.name;
    }
    // The flag decides, not the text itself, so an empty model still shows as `=""` instead of as
    // a number.
    if (statement.is_text) {
        out << "=\"" << statement.text << "\"";
    } else if (statement.action != Action::quit && statement.action != Action::restart &&
               statement.action != Action::vanish) {
        // The stream's default format keeps six significant digits, which is why the tables expect
        // -1e3 as -1000 and 1000000 as 1e+06.
        out << "=" << statement.number;
    }
    return out.str();
}

// The whole scenario on one line, so each case states everything it expects.
std::string describe(const Scenario& scenario)
{
    std::ostringstream out;
    // Presence, clock mode and frame rate are printed in every case, the other two settings only
    // when they differ from the default. An empty scenario is thus "running realtime 30", and a
    // setting switched back leaves no trace.
    out << (scenario.simulator_running ? "running" : "absent") << " "
        << (scenario.clock == ClockMode::realtime ? "realtime" : "step") << " " << scenario.frames_per_second
        << (scenario.sim_start == SimStartAt::flight ? " simstart-flight" : "")
        << (scenario.created_areas == CreatedAreas::zero ? " created-areas-zero" : "");
    for (const Statement& statement : scenario.setup) {
        out << " | " << describe(statement);
    }
    // Printed in stored order, so the expected strings also check that the parser sorted the
    // timeline by frame.
    for (const TimedStatement& timed : scenario.timeline) {
        out << " | @" << timed.frame << " " << describe(timed.statement);
    }
    return out.str();
}

struct ValidCase {
    const char* id;
    const char* text;
    const char* expected;
};

// Times in seconds become frames at the rate in force at the end of the text: "at 2s quit"
// followed by "clock step 10" gives frame 20, not 60. Statements without a time go to setup
// wherever they stand, so "fail dispatch 1000000" is listed before the timed one written above it.
constexpr ValidCase kValidCases[] = {
    {"empty", "", "running realtime 30"},
    {"comments-and-blanks", "# a scenario\n\n   \t# indented\r\n", "running realtime 30"},
    {"absent", "simulator absent", "absent realtime 30"},
    {"step-clock", "clock step", "running step 30"},
    {"step-clock-rate", "clock step 60", "running step 60"},
    {"realtime-rate", "clock realtime 25 # comment", "running realtime 25"},
    {"model-and-title", "model \"A20N\"\ntitle \"A330-300 (RR)\"",
     "running realtime 30 | simvar ATC MODEL=\"A20N\" | simvar TITLE=\"A330-300 (RR)\""},
    {"empty-model", "model \"\"", "running realtime 30 | simvar ATC MODEL=\"\""},
    {"text-keeps-hash-and-blanks", "title \" A # B \"", "running realtime 30 | simvar TITLE=\" A # B \""},
    {"simvar-number", "simvar \"AUTOPILOT HEADING LOCK DIR:3\" 275.5",
     "running realtime 30 | simvar AUTOPILOT HEADING LOCK DIR:3=275.5"},
    {"simvar-text", "simvar \"ATC TYPE\" \"AIRBUS\"", "running realtime 30 | simvar ATC TYPE=\"AIRBUS\""},
    {"area-negative", "area \"Brindlecove_FENIX_ALT_RETURN\" -1e3",
     "running realtime 30 | area Brindlecove_FENIX_ALT_RETURN=-1000"},
    {"module-and-rate", "module absent\nrate 4", "running realtime 30 | module=0 | rate=4"},
    {"timeline-sorted", "at 90 quit\nat 10 restart", "running realtime 30 | @10 restart | @90 quit"},
    {"same-frame-keeps-order", "at 5 model \"A\"\nat 5 vanish\nat 5 module present",
     "running realtime 30 | @5 simvar ATC MODEL=\"A\" | @5 vanish | @5 module=1"},
    {"seconds-use-final-rate", "at 2s quit\nclock step 10", "running step 10 | @20 quit"},
    {"fractional-seconds", "clock realtime 20\nat 1.5s vanish", "running realtime 20 | @30 vanish"},
    {"timed-values", "at 7 area \"Halcyonwerk-fbw\" 1\nat 8 rate 2",
     "running realtime 30 | @7 area Halcyonwerk-fbw=1 | @8 rate=2"},
    {"lose-steps", "lose steps 3\nat 2s lose steps 0",
     "running realtime 30 | lose steps=3 | @60 lose steps=0"},
    {"simstart-flight", "simstart flight", "running realtime 30 simstart-flight"},
    {"simstart-open", "simstart flight\nsimstart open", "running realtime 30"},
    {"created-areas-zero", "created areas zero", "running realtime 30 created-areas-zero"},
    {"created-areas-silent", "created areas zero\ncreated areas silent", "running realtime 30"},
    {"pad-messages", "pad messages 16\nat 3 pad messages 0",
     "running realtime 30 | pad messages=16 | @3 pad messages=0"},
    {"fail-dispatch", "at 1s fail dispatch 1\nfail dispatch 1000000",
     "running realtime 30 | fail dispatch=1e+06 | @30 fail dispatch=1"},
};

TEST(ScenarioParse, ValidTextsGiveTheirScenario)
{
    for (const ValidCase& c : kValidCases) {
        // A fresh Scenario for each case, so that no setting carries over from the case before.
        Scenario scenario;
        const auto error = parse_scenario(c.text, scenario);
        // The streamed text is evaluated only when the assertion fails, so `error` is dereferenced
        // only when it holds a value.
        ASSERT_FALSE(error) << c.id << ": line " << error->line << ": " << error->message;
        EXPECT_EQ(describe(scenario), c.expected) << c.id;
    }
}

// Areas may hold any float the module could write, NaN included (the Fenix
// probe must treat it as "not Fenix").
TEST(ScenarioParse, AreaValueMayBeNotANumber)
{
    Scenario scenario;
    ASSERT_FALSE(parse_scenario("area \"Brindlecove_FENIX_ALT_RETURN\" nan", scenario));
    ASSERT_EQ(scenario.setup.size(), 1u);
    // NaN compares unequal even to itself, so an equality check could not confirm it.
    EXPECT_TRUE(std::isnan(scenario.setup[0].number));
}

// `text` is a std::string, unlike in ValidCase, because some cases build their text and one holds
// a zero byte that would end a C string early. `fragment` need only occur somewhere in the
// message.
struct ErrorCase {
    const char* id;
    std::string text;
    int line;
    const char* fragment;
};

const ErrorCase kErrorCases[] = {
    {"unknown-statement", "fly", 1, "unknown statement 'fly'"},
    {"quoted-keyword", "\"rate\" 2", 1, "unknown statement"},
    {"line-number-counts-blanks", "\n# x\nat 1 quit\nquit", 4, "needs a time"},
    {"setup-only-timed", "at 5 clock step", 1, "'clock' cannot be timed"},
    {"simulator-timed", "at 5 simulator absent", 1, "cannot be timed"},
    {"unterminated-string", "model \"A20N", 1, "unterminated string"},
    {"unquoted-text", "model A20N", 1, "expected a quoted string"},
    {"text-too-long", "title \"" + std::string(256, 'x') + "\"", 1, "longer than 255"},
    {"unknown-simvar", "simvar \"AUTOPILOT HEADING\" 1", 1, "unknown simulation variable"},
    {"text-for-number", "simvar \"AUTOPILOT HEADING LOCK DIR:3\" \"x\"", 1, "needs a number"},
    {"number-for-text", "simvar \"TITLE\" 3", 1, "expected a quoted string"},
    {"bad-number", "area \"X\" 12abc", 1, "must be a number"},
    {"empty-area-name", "area \"\" 1", 1, "empty area name"},
    {"negative-time", "at -1 quit", 1, "bad time"},
    {"fractional-frame", "at 1.5 quit", 1, "bad time"},
    {"time-without-number", "at s quit", 1, "bad time"},
    {"nan-time", "at nans quit", 1, "bad time"},
    {"at-alone", "at 5", 1, "needs a time and a statement"},
    {"extra-argument", "at 5 quit now", 1, "wrong number of arguments"},
    {"missing-argument", "simvar \"TITLE\"", 1, "wrong number of arguments"},
    {"rate-zero", "rate 0", 1, "rate must be"},
    {"rate-infinite", "rate inf", 1, "rate must be"},
    {"frame-rate-zero", "clock step 0", 1, "frames per second"},
    {"clock-mode", "clock fast", 1, "'realtime' or 'step'"},
    {"simulator-word", "simulator maybe", 1, "'running' or 'absent'"},
    {"module-word", "module missing", 1, "'present' or 'absent'"},
    {"zero-byte", std::string("title \"a\0b\"", 11), 1, "zero byte"},
    {"lose-what", "lose frames 3", 1, "lose takes 'steps'"},
    {"lose-quoted-steps", "lose \"steps\" 3", 1, "lose takes 'steps'"},
    {"lose-fraction", "lose steps 2.5", 1, "whole number"},
    {"lose-negative", "lose steps -1", 1, "whole number"},
    {"lose-share-missing", "lose steps", 1, "wrong number of arguments"},
    {"simstart-word", "simstart load", 1, "'open' or 'flight'"},
    {"simstart-timed", "at 5 simstart flight", 1, "'simstart' cannot be timed"},
    {"created-what", "created events zero", 1, "created takes 'areas'"},
    {"created-mode", "created areas ones", 1, "'silent' or 'zero'"},
    {"created-timed", "at 5 created areas zero", 1, "cannot be timed"},
    {"pad-what", "pad frames 8", 1, "pad takes 'messages'"},
    {"pad-too-much", "pad messages 65537", 1, "pad messages needs a whole number from 0 to 65536"},
    {"fail-what", "fail open 1", 1, "fail takes 'dispatch'"},
    {"fail-fraction", "at 3 fail dispatch 0.5", 1, "fail dispatch needs a whole number"},
    {"fail-negative", "fail dispatch -1", 1, "whole number"},
};

TEST(ScenarioParse, ErrorsNameTheLineAndTheFault)
{
    for (const ErrorCase& c : kErrorCases) {
        Scenario scenario;
        const auto error = parse_scenario(c.text, scenario);
        // Must stop the test here, since the checks below dereference `error`.
        ASSERT_TRUE(error) << c.id << ": accepted";
        EXPECT_EQ(error->line, c.line) << c.id;
        EXPECT_NE(error->message.find(c.fragment), std::string::npos) << c.id << ": " << error->message;
    }
}

TEST(ScenarioLoad, MissingAndOversizedFilesAreErrors)
{
    test::TempDir dir;
    Scenario scenario;
    const auto missing = load_scenario((dir.path() / "none.txt").string(), scenario);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->line, 0);

    // One byte over 1 MiB, and all of it a single comment, so the size is the only thing to
    // refuse.
    const auto huge = dir.write("huge.txt", std::string((1 << 20) + 1, '#'));
    const auto oversized = load_scenario(huge.string(), scenario);
    ASSERT_TRUE(oversized);
    EXPECT_NE(oversized->message.find("larger than 1 MiB"), std::string::npos) << oversized->message;

    const auto good = dir.write("good.txt", "clock step\nat 3 quit\n");
    // The same Scenario went through two failed loads; the description below shows that nothing of
    // them remains in the result.
    ASSERT_FALSE(load_scenario(good.string(), scenario));
    EXPECT_EQ(describe(scenario), "running step 30 | @3 quit");
}

// Every scenario shipped with the double must load.
TEST(ScenarioLoad, ShippedScenariosParse)
{
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SIMDOUBLE_SCENARIO_DIR)) {
        Scenario scenario;
        const auto error = load_scenario(entry.path().string(), scenario);
        EXPECT_FALSE(error) << entry.path() << ": line " << error->line << ": " << error->message;
        ++count;
    }
    // A lower bound, so that adding scenarios needs no change here, while an empty or wrong
    // directory cannot pass by looping over nothing.
    EXPECT_GE(count, 7);
}

}  // namespace
}  // namespace skarveld::simdouble
