// The running program's side of the diagnostics requests: a name made
// before it is refused and told in the log, and requests closer together
// than the spacing are dropped, the first of them told.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "app/application_rig.h"
#include "app/diagnostics_report.h"
#include "base/instance_request.h"

namespace skarveld {
namespace {

using test::AppRig;
using test::read_file;
using test::wait_until;

// The clock value makes each call's name its own, so a name still held by another test or run does
// not disturb this one.
std::string fresh_request_name(const char* what)
{
    return std::string("Local\\skarveld-test-") + what + "-" +
           std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
}

// Moves on by one character after each hit, so overlapping occurrences count too.
std::size_t count_of(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST(DiagnosticsRequests, ANameMadeBeforeTheProgramIsRefusedAndTold)
{
    AppRig rig;
    rig.diagnostics_request = fresh_request_name("squatted");
    // Must exist before the program starts, and lives until the test ends, so the name stays taken
    // throughout.
    const RequestListener squatter(rig.diagnostics_request);
    ASSERT_TRUE(squatter.listening());
    Application& app = rig.build();
    app.start();

    // Read without waiting: the refusal has to be in the log by the time start() returns.
    const std::string log = read_file(rig.state_file("Brindlecove_log.txt"));
    EXPECT_EQ(count_of(log, "\nDIAGNOSTICS REQUESTS REFUSED: "), 1u) << log;
}

TEST(DiagnosticsRequests, ARequestSoonAfterOneServedIsDroppedAndToldOnce)
{
    AppRig rig;
    rig.diagnostics_request = fresh_request_name("paced");
    Application& app = rig.build();
    app.start();
    const std::string report = rig.state_file(kDiagnosticsFileName);
    const std::string log_path = rig.state_file("Brindlecove_log.txt");
    ASSERT_TRUE(wait_until([&] { return send_request(rig.diagnostics_request); }));
    // The first request must be fully served before the second is sent, as the spacing runs from a
    // served one.
    ASSERT_TRUE(wait_until([&] {
        rig.window();
        return read_file(report).find(kReportEnd) != std::string::npos;
    }));
    // With the first report gone, a file found at the end can only come from the second request.
    std::filesystem::remove(report);

    const std::string dropped = "\nDIAGNOSTICS REQUEST DROPPED: one report per 5 s";
    ASSERT_TRUE(send_request(rig.diagnostics_request));
    // The window gets no turn during this wait, so the drop has to be logged without one.
    ASSERT_TRUE(wait_until([&] { return count_of(read_file(log_path), dropped) == 1; })) << read_file(log_path);
    // Gives a report that was queued after all the chance to be written, so that its absence below
    // means something.
    rig.window();
    EXPECT_FALSE(std::filesystem::exists(report)) << "a dropped request writes no report";
}

}  // namespace
}  // namespace skarveld
