#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "app/hardware_worker.h"
#include "hardware_worker_harness.h"
#include "support/stopping_clock.h"

namespace skarveld {
namespace {

using namespace std::chrono_literals;
using test::WorkerRig;

bool same(const SearchReason& a, const SearchReason& b)
{
    return a.cause == b.cause && a.port == b.port && a.os_error == b.os_error;
}

std::string describe(const std::vector<SearchReason>& reasons)
{
    std::string text;
    for (const SearchReason& r : reasons) {
        text += "{" + std::to_string(static_cast<int>(r.cause)) + " COM" + std::to_string(r.port) + " error " +
                std::to_string(r.os_error) + "} ";
    }
    return text;
}

bool reasons_are(const std::vector<SearchReason>& reasons, const std::vector<SearchReason>& expected)
{
    if (reasons.size() != expected.size()) {
        return false;
    }
    for (std::size_t i = 0; i < reasons.size(); ++i) {
        if (!same(reasons[i], expected[i])) {
            return false;
        }
    }
    return true;
}

// Polls `condition` until it holds or five seconds pass.
bool soon(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

struct LossCase {
    const char* id;
    void (*cause)(WorkerRig& rig);
    SearchReason reason;
    const char* log_line;
};

constexpr LossCase kLossCases[] = {
    {"port-error", [](WorkerRig& rig) { rig.port_errors = {1, 21, true}; }, {SearchCause::port_error, 4, 21},
     "-Brindlecove - Port error 21, panel lost - Port: 4 -\n"},
    {"removal-notice", [](WorkerRig& rig) { rig.flags.port_removed = 4; }, {SearchCause::removal, 4},
     "-Brindlecove - Port removal notice, panel lost - Port: 4 -\n"},
};

// The port's own word, or the system's removal notice of the panel's port,
// loses the panel at the next pass as the presence rule does: lamps dark,
// `hardwareconnected` 0, a search that probes that port first, and the
// searches every third period after it.
TEST(HardwareWorkerNotices, ThePortsWordLosesThePanelAtOnce)
{
    for (const LossCase& c : kLossCases) {
        WorkerRig rig;
        rig.panel_at(4, 1);
        rig.answered_pass();
        c.cause(rig);
        rig.answered_pass();

        EXPECT_EQ(rig.lamp(Control::HardwareLED), Picture::None) << c.id;
        EXPECT_EQ(rig.lamp(Control::EFIS_LED), Picture::None) << c.id;
        EXPECT_EQ(rig.flags.hardwareconnected, 0) << c.id;
        EXPECT_EQ(rig.flags.connectedPort, 0) << c.id;
        EXPECT_EQ(rig.period(), kPeriodSearching) << c.id;
        EXPECT_TRUE(reasons_are(rig.discovery.reasons, {c.reason})) << c.id << ": " << describe(rig.discovery.reasons);
        EXPECT_EQ(rig.log_text(), c.log_line) << c.id;

        // Then the presence rule's searches: on the counts 6 and 9.
        rig.flags.hardwarecheckfail = 3;
        for (int pass = 0; pass < 7; ++pass) {
            rig.worker.pass();
        }
        EXPECT_EQ(rig.discovery.calls, 3) << c.id;
    }
}

TEST(HardwareWorkerNotices, APassingPortErrorIsLoggedAndThePanelKept)
{
    WorkerRig rig;
    rig.panel_at(4, 1);
    rig.port_errors = {1, 31, false};
    rig.answered_pass();
    rig.answered_pass();
    rig.port_errors = {3, 121, false};
    rig.answered_pass();

    EXPECT_EQ(rig.log_text(), "-Brindlecove - Port error 31 - Port: 4 -\n-Brindlecove - Port error 121 - Port: 4 -\n")
        << "once per pass that saw new errors, with the last";
    EXPECT_EQ(rig.discovery.calls, 0);
    EXPECT_EQ(rig.flags.hardwareconnected, 1);
    EXPECT_EQ(rig.lamp(Control::HardwareLED), Picture::Green);
    EXPECT_EQ(rig.period(), kPeriodAnswering);
}

TEST(HardwareWorkerNotices, OtherPortsComingAndGoingLeaveTheConnectedPanelAlone)
{
    WorkerRig rig;
    rig.panel_at(4, 1);
    rig.flags.port_removed = 5;
    rig.flags.port_arrived = 6;
    rig.answered_pass();
    rig.answered_pass();
    EXPECT_EQ(rig.discovery.calls, 0);
    EXPECT_EQ(rig.flags.port_removed, 0) << "taken";
    EXPECT_EQ(rig.flags.port_arrived, 0) << "taken";
    EXPECT_EQ(rig.flags.hardwareconnected, 1);
    EXPECT_EQ(rig.log_text(), "");
}

struct ArrivalCase {
    const char* id;
    int connected_port;  // as the last search left it: 0, 600 or 700
    int count;           // hardwarecheckfail before the pass
};

constexpr ArrivalCase kArrivalCases[] = {
    {"between-periodic-searches", 0, 4},
    {"instead-of-a-periodic-search", 0, 6},
    {"after-newer-firmware", 600, 4},
};

// An arrival while no panel is driven searches at once, the arrived port
// first, and only once in the pass.
TEST(HardwareWorkerNotices, AnArrivalWithoutAPanelSearchesAtOnceFromThatPort)
{
    for (const ArrivalCase& c : kArrivalCases) {
        WorkerRig rig;
        rig.panel_at(0);
        rig.flags.connectedPort = c.connected_port;
        rig.flags.hardwarecheckfail = c.count;
        rig.flags.port_arrived = 5;
        rig.discovery.results = {{5, 1}};
        rig.worker.pass();

        EXPECT_TRUE(reasons_are(rig.discovery.reasons, {{SearchCause::arrival, 5}}))
            << c.id << ": " << describe(rig.discovery.reasons);
        EXPECT_EQ(rig.log_text(), "-Brindlecove - Port arrival notice - Port: 5 -\n-Brindlecove - connected Port: 5 -\n")
            << c.id;
        EXPECT_EQ(rig.flags.hardwareconnected, 1) << c.id;
        EXPECT_EQ(rig.flags.connectedPort, 5) << c.id;
        EXPECT_EQ(rig.lamp(Control::HardwareLED), Picture::Green) << c.id;
        EXPECT_TRUE(take_request(rig.flags.setup_requested)) << c.id;
    }
}

TEST(HardwareWorkerNotices, NoticesWaitWhileTheChecksArePaused)
{
    WorkerRig rig;
    rig.panel_at(0);
    rig.flags.SERIALstartloop = 0;
    rig.flags.port_arrived = 5;
    rig.worker.pass();
    EXPECT_EQ(rig.discovery.calls, 0);
    rig.flags.SERIALstartloop = 1;
    rig.worker.pass();
    EXPECT_TRUE(reasons_are(rig.discovery.reasons, {{SearchCause::arrival, 5}})) << describe(rig.discovery.reasons);
}

struct WakeCase {
    const char* id;
    int panel_port;  // 0: no panel
    void (*notice)(SharedFlags& flags);
};

constexpr WakeCase kWakeCases[] = {
    {"arrival-without-a-panel", 0, [](SharedFlags& flags) { flags.port_arrived = 5; }},
    {"removal-of-the-panels-port", 4, [](SharedFlags& flags) { flags.port_removed = 4; }},
};

// Without a simulator the worker pauses ten seconds between passes; a
// notice for it ends the pause, and the pass that follows serves it with a
// search, which finds the panel on COM5.
TEST(HardwareWorkerNotices, ANoticeEndsThePauseAtOnce)
{
    for (const WakeCase& c : kWakeCases) {
        WorkerRig rig;
        rig.panel_at(c.panel_port);
        rig.flags.MSFSON = 0;
        rig.discovery.results = {{5, 0}};
        std::stop_source stop;
        HardwareWorker worker(rig.links(real_clock()));
        auto run = std::async(std::launch::async, [&] { worker.OnDoWork1(stop.get_token()); });
        // The first pass counts its presence request, then the pause begins.
        ASSERT_TRUE(soon([&rig] { return rig.flags.hardwarecheckfail == 1; })) << c.id;
        c.notice(rig.flags);
        rig.flags.hardware_wake.raise();
        EXPECT_TRUE(soon([&rig] { return rig.flags.connectedPort == 5; })) << c.id << ": not served within the period";
        stop.request_stop();
        ASSERT_TRUE(run.wait_for(5s) == std::future_status::ready) << c.id;
        EXPECT_EQ(rig.discovery.calls, 1) << c.id;
    }
}

// Where no arrival notice comes, the port lost to an error is looked at
// while the worker pauses: its opening again after it was away starts a
// search from it, once; a port that opens and holds no panel is searched
// again only after it has been away.
TEST(HardwareWorkerNotices, TheLostPortOpeningAgainSearchesFromIt)
{
    WorkerRig rig;
    rig.panel_at(4, 1);
    rig.port_errors = {1, 21, true};
    rig.discovery.results = {{}, {}, {4, 1}};
    std::stop_source stop;
    test::StoppingClock* time = nullptr;
    // COM4 opens from 1.2 s, is away from 3.2 s and back from 4.2 s.
    test::StoppingClock clock(stop, 6s, [&rig, &time] {
        const Millis now = time->now();
        rig.open_ports.clear();
        if ((now >= 1200ms && now < 3200ms) || now >= 4200ms) {
            rig.open_ports.insert(4);
        }
    });
    time = &clock;
    HardwareWorker worker(rig.links(clock));
    worker.OnDoWork1(stop.get_token());

    const std::vector<SearchReason> expected = {
        {SearchCause::port_error, 4, 21}, {SearchCause::port_back, 4}, {SearchCause::port_back, 4}};
    EXPECT_TRUE(reasons_are(rig.discovery.reasons, expected)) << describe(rig.discovery.reasons);
    EXPECT_EQ(rig.log_text(),
              "-Brindlecove - Port error 21, panel lost - Port: 4 -\n-Brindlecove - Port back - Port: 4 -\n"
              "-Brindlecove - Port back - Port: 4 -\n-Brindlecove - connected Port: 4 -\n");
    EXPECT_EQ(rig.flags.hardwareconnected, 1);
    EXPECT_EQ(worker.state().lost_port, 0) << "found: no more looks";
}

}  // namespace
}  // namespace skarveld
