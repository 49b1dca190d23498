/*
 * Checks the diagnostics report at two levels. The formatting tests fill facts, searches, port
 * errors and settings by hand and compare the resulting text, including how long lines and long
 * traffic are cut. The others build an Application in an AppRig and read back the file it writes,
 * first by calling write_diagnostics() and then by sending the request a later start would send.
 * expect_sections() is shared by both levels and pins the order of the sections and the closing
 * line.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/application_rig.h"
#include "app/diagnostics_facts.h"
#include "app/diagnostics_report.h"
#include "base/instance_request.h"

namespace skarveld {
namespace {

using test::AppRig;
using test::read_file;
using test::wait_until;

// The sections of every report, in order.
constexpr const char* kSections[] = {"[Program]",  "[System]",   "[Files]",         "[Simulator module]",
                                     "[Ports probed]", "[Panel]", "[Simulator]", "[Settings]",
                                     "[Panel traffic]", "[Simulator traffic]"};

// Each section's title appears once, in order, and the report ends whole.
void expect_sections(const std::string& report, const char* id)
{
    // Each search begins just past the start of the title found before, so a title that stands too
    // early in the report is not found and fails the test.
    std::size_t at = 0;
    for (const char* title : kSections) {
        const std::size_t found = report.find(std::string(title) + "\n", at);
        // An ASSERT in a helper leaves only the helper; the calling test goes on with its own
        // checks.
        ASSERT_NE(found, std::string::npos) << id << ": " << title << " in\n" << report;
        at = found + 1;
    }
    // The last bytes must be kReportEnd and one newline, so a report with anything after its end
    // line fails as well as one that was cut off.
    EXPECT_EQ(report.substr(report.size() - std::string(kReportEnd).size() - 1), std::string(kReportEnd) + "\n")
        << id;
}

TEST(DiagnosticsReport, SectionsCarryTheFactsAndKeepTheirBounds)
{
    DiagnosticsFacts facts;
    facts.version = "2.2.5";
    facts.panel = "on COM4, answering";
    facts.probes = {"COM3: no answer", "COM4: 901;956;"};
    facts.builddate = "20241117";
    facts.efis = "attached";
    // Two errors, the last with code 5, and the device gone; the panel case below expects these
    // three in words.
    facts.port_errors = port_error_words({2, 5, true});
    // The third value of a search is its outcome: 4 reads as found on COM4, and -1 as still
    // searching.
    facts.searches = search_lines({{1, {SearchCause::start}, 4}, {2, {SearchCause::port_error, 4, 5}, -1}});
    facts.library = "missing or cannot be loaded";
    // The 2 and the 1 come out as LS and ALTERNATE, while 7 has no word and is shown as unknown
    // with its number.
    facts.settings = settings_lines(2, 1, 7);
    // More lines than the report keeps. The expected text leaves out 550, so the 450 newest
    // remain, numbered 550 to 999.
    for (int i = 0; i < 1000; ++i) {
        facts.panel_traffic.push_back("panel< " + std::to_string(i));
    }
    // Makes the newest line far too long, so the cut in length is tested on a line that the cut in
    // number keeps.
    facts.panel_traffic.back() += std::string(1000, 'x');
    // A folder whose accented letter straddles the line limit.
    const std::string folder_line = "Installed module folder: ";
    // Fills the line to one byte below the limit. The accented letter takes two bytes in UTF-8, so
    // its first would be the last byte allowed and its second would fall outside; the whole letter
    // has to go, and the line ends one byte short of the limit.
    const std::string kept_folder(kLineLengthLimit - folder_line.size() - 1, 'x');
    facts.installed_module = kept_folder + "\xc3\xa9tude";
    const std::string report = format_report(report_sections(facts));
    expect_sections(report, "facts");

    struct Case {
        const char* id;
        // Entries of several lines also pin the order of those lines and that nothing stands
        // between them.
        const char* line;
    };
    constexpr Case kCases[] = {
        {"version", "Brindlecove Skarveld version 2.2.5\n"},
        {"ports", "[Ports probed]\nCOM3: no answer\nCOM4: 901;956;\n"},
        {"panel",
         "Panel: on COM4, answering\nFirmware build date: 20241117\nEFIS panel: attached\n"
         "Port errors: 2, the last error 5, the port's device gone\n"
         "Search 1, after the operating page opened: on COM4\n"
         "Search 2, after port error 5 on COM4: still searching\n\n"},
        {"library", "SimConnect library: missing or cannot be loaded\n"},
        {"no-aircraft", "Aircraft profile: none\n"},
        {"settings", "EXPED key function: LS\nEFIS ND selector: ALTERNATE\nEFIS side: unknown (7)\n"},
        {"newest-traffic-kept", "(550 earlier lines left out)\npanel< 550\n"},
        {"no-saved-folder", "Saved Community folder (path.txt): none\n"},
    };
    for (const Case& c : kCases) {
        EXPECT_NE(report.find(c.line), std::string::npos) << c.id << " in\n" << report;
    }
    EXPECT_EQ(report.find("panel< 549\n"), std::string::npos) << "the oldest traffic goes";
    // "panel< 999" is 10 characters long, so the limit leaves room for kLineLengthLimit - 10 of
    // the added x's before the newline.
    EXPECT_NE(report.find("panel< 999" + std::string(kLineLengthLimit - 10, 'x') + "\n"), std::string::npos)
        << "a long line is cut";
    EXPECT_NE(report.find(folder_line + kept_folder + "\n"), std::string::npos)
        << "a line is cut before the character the limit falls in";
}

struct SearchCase {
    const char* id;
    // Holds the search's number, its cause with the port and error code where the cause has them,
    // and its outcome: -1 while searching, 0 for nothing found, a port number such as 3 or 12, or
    // 600 and 700 for a panel found with firmware that is not driven.
    SearchRecord search;
    const char* line;
};

TEST(DiagnosticsReport, EachSearchSaysWhatStartedItAndWhatItFound)
{
    const SearchCase kSearchCases[] = {
        {"start", {1, {SearchCause::start}, 0}, "Search 1, after the operating page opened: not found"},
        {"presence", {2, {SearchCause::presence, 3}, 3}, "Search 2, after the panel stopped answering on COM3: on COM3"},
        {"periodic", {3, {SearchCause::periodic}, 600},
         "Search 3, after the search every third period: found with newer firmware (600), not driven"},
        {"reset", {4, {SearchCause::reset, 3}, 700},
         "Search 4, after the Reset button: found with SPAD.neXt firmware (700), not driven"},
        {"port-error", {5, {SearchCause::port_error, 3, 1167}, 0}, "Search 5, after port error 1167 on COM3: not found"},
        {"removal", {6, {SearchCause::removal, 3}, 0}, "Search 6, after the system's removal notice of COM3: not found"},
        {"arrival", {7, {SearchCause::arrival, 12}, 12},
         "Search 7, after the system's arrival notice of COM12: on COM12"},
        {"port-back", {8, {SearchCause::port_back, 3}, -1}, "Search 8, after COM3 opened again: still searching"},
    };
    for (const SearchCase& c : kSearchCases) {
        // One record must give exactly one line, as the whole vector is compared.
        EXPECT_EQ(search_lines({c.search}), std::vector<std::string>{c.line}) << c.id;
    }
    EXPECT_EQ(port_error_words({}), "none");
    // With the last value false the words stop after the error code; the "device gone" part seen
    // in the first test is absent.
    EXPECT_EQ(port_error_words({1, 31, false}), "1, the last error 31");
}

// The running program's report: its files, no library, and the traffic it
// has seen, written beside the log.
TEST(DiagnosticsReport, RunningProgramWritesItsReportBesideTheLog)
{
    AppRig rig;
    Application& app = rig.build();
    app.start();
    app.port().send("C,");  // no port open: nothing sent, nothing kept
    const std::string path = app.write_diagnostics();
    ASSERT_EQ(path, rig.state_file(kDiagnosticsFileName));
    const std::string report = read_file(path);
    expect_sections(report, "running");
    EXPECT_NE(report.find("Gathered by the running program\n"), std::string::npos) << report;
    // The parenthesis is left open on purpose: the text that follows "start directory" is not
    // checked here.
    EXPECT_NE(report.find("State folder: " + rig.state_folder() + " (start directory"), std::string::npos) << report;
    EXPECT_NE(report.find("Shipped module content: fnv1a64 "), std::string::npos) << report;
    EXPECT_NE(report.find("[Panel traffic]\nnone\n\n[Simulator traffic]\nnone\n"), std::string::npos) << report;
}

TEST(DiagnosticsReport, StartSettingsInWords)
{
    struct Case {
        const char* id;
        bool start_with_msfs;
        // Put in parentheses after "on" when it is not empty; the last row shows that an empty one
        // leaves no empty parentheses behind.
        const char* shown;
        bool minimize_to_tray;
        const char* first;
        const char* second;
    };
    constexpr Case kCases[] = {
        {"off", false, "", false, "Start with MSFS: off", "Minimise to the notification area: off"},
        {"on-told", true, "In place for Steam.", true, "Start with MSFS: on (In place for Steam.)",
         "Minimise to the notification area: on"},
        {"on-no-window", true, "", false, "Start with MSFS: on", "Minimise to the notification area: off"},
    };
    for (const Case& c : kCases) {
        const std::vector<std::string> lines = start_settings_lines(c.start_with_msfs, c.shown, c.minimize_to_tray);
        // Stops here on a wrong count, since both lines are indexed below.
        ASSERT_EQ(lines.size(), 2u) << c.id;
        EXPECT_EQ(lines[0], c.first) << c.id;
        EXPECT_EQ(lines[1], c.second) << c.id;
    }
}

// A later start asks the running program, which writes the report on its
// window thread.
TEST(DiagnosticsReport, RequestOfALaterStartIsAnswered)
{
    AppRig rig;
    // The clock value keeps the name apart from those of other runs, so a request cannot reach
    // another test process. It is set before build(), like the rest of the rig's setup.
    rig.diagnostics_request =
        "Local\\skarveld-test-diagnostics-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
    Application& app = rig.build();
    app.start();
    const std::string path = rig.state_file(kDiagnosticsFileName);
    // Sending is repeated until it succeeds, so the test does not depend on the listener being
    // ready the moment start() returns.
    ASSERT_TRUE(wait_until([&] { return send_request(rig.diagnostics_request); })) << "the program listens";
    // Each try first gives the window its turn, because the report is written there; without that
    // the wait would run out. Looking for the end line instead of the file's existence keeps a
    // half-written report from passing.
    EXPECT_TRUE(wait_until([&] {
        rig.window();
        return read_file(path).find(kReportEnd) != std::string::npos;
    }));
}

}  // namespace
}  // namespace skarveld
