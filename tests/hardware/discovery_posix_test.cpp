#include "hardware/discovery.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <span>
#include <string_view>
#include <string>
#include <thread>
#include <vector>

#include "base/fault_points.h"
#include "pty_support.h"
#include "support/fake_clock.h"

namespace skarveld {
namespace {

// One simulated device. Only the pointer to the answer is kept, so text built at run time must
// outlive the Devices object that serves it.
struct FakePanel {
    int port;
    const char* answer;  // null: never answers
};

// Devices on ptys mapped as COM ports, answering each presence request "C,"
// with their fixed text from one small thread.
class Devices {
public:
    Devices(const test::PortFolder& folder, std::span<const FakePanel> panels) : panels_(panels.begin(), panels.end())
    {
        // The ptys and received texts are filled in the order of the panels, so one index means
        // the same device in all three. This is finished before the thread starts, because the
        // thread reads the pty list without the lock.
        for (const FakePanel& panel : panels_) {
            ptys_.push_back(std::make_unique<test::Pty>());
            received_.emplace_back();
            linked_ = linked_ && ptys_.back()->ok() && folder.link(panel.port, ptys_.back()->path());
        }
        linked_ = linked_ && pipe(wake_) == 0;
        responder_ = std::thread([this] { serve(); });
    }
    ~Devices()
    {
        // The responder polls without a time limit, so this byte is what gets it out of its loop
        // to be joined. The pipe is closed only after the join, when nothing polls it any more.
        [[maybe_unused]] const ssize_t woken = write(wake_[1], "x", 1);
        responder_.join();
        close(wake_[0]);
        close(wake_[1]);
    }

    bool ok() const { return linked_; }
    const test::Pty& pty(std::size_t i) const { return *ptys_[i]; }

    // Waits until `count` presence requests have been taken in (and answered,
    // where the device answers, with the answer readable at the port).
    bool wait_requests(int count)
    {
        // Gives false when the limit passes first. Silent devices count too, since a request is
        // counted whether or not an answer is sent.
        std::unique_lock lock(mutex_);
        return taken_.wait_for(lock, test::kCrossingLimit, [&] { return requests_ >= count; });
    }

    // Everything device `i` has received, once it ends with `tail`.
    std::string wait_received(std::size_t i, std::string_view tail)
    {
        std::unique_lock lock(mutex_);
        taken_.wait_for(lock, test::kCrossingLimit, [&] { return received_[i].ends_with(tail); });
        return received_[i];
    }

private:
    void serve()
    {
        // Input not yet searched for requests, one string per device. Only the responder thread
        // touches it, so it needs no lock.
        std::vector<std::string> pending(ptys_.size());
        std::vector<pollfd> fds;
        for (const auto& pty : ptys_) {
            fds.push_back({pty->master(), POLLIN, 0});
        }
        // The wake pipe goes last, which keeps the indices before it equal to the device indices
        // and lets the loop test it as the back element.
        fds.push_back({wake_[0], POLLIN, 0});
        while (poll(fds.data(), fds.size(), -1) >= 0 && fds.back().revents == 0) {
            for (std::size_t i = 0; i < ptys_.size(); ++i) {
                if (fds[i].revents != 0) {
                    take(i, pending[i], fds[i]);
                }
            }
        }
    }

    void take(std::size_t i, std::string& pending, pollfd& fd)
    {
        char bytes[256];
        const ssize_t n = read(fd.fd, bytes, sizeof bytes);
        if (n <= 0) {
            // poll skips negative descriptors, so a device at end of file or in error is dropped
            // without shifting the others' indices.
            fd.fd = -1;
            return;
        }
        pending.append(bytes, static_cast<std::size_t>(n));
        {
            const std::lock_guard lock(mutex_);
            received_[i].append(bytes, static_cast<std::size_t>(n));
            taken_.notify_all();
        }
        // A request may be split between reads: a lone "C" stays in the pending text until its ","
        // arrives. One read may also hold several requests, and each is answered and counted.
        for (std::size_t at = pending.find("C,"); at != std::string::npos; at = pending.find("C,")) {
            pending.erase(0, at + 2);
            if (panels_[i].answer != nullptr) {
                ptys_[i]->write_to_port(panels_[i].answer);
                ptys_[i]->wait_at_port(static_cast<int>(std::strlen(panels_[i].answer)));
            }
            // Counted only after the answer has been waited for at the port. Counting earlier
            // would let the fake wait return, and the search read, before the answer was there.
            const std::lock_guard lock(mutex_);
            ++requests_;
            taken_.notify_all();
        }
    }

    std::vector<FakePanel> panels_;
    std::vector<std::unique_ptr<test::Pty>> ptys_;
    bool linked_ = true;
    int wake_[2] = {-1, -1};
    std::mutex mutex_;
    std::condition_variable taken_;
    int requests_ = 0;
    std::vector<std::string> received_;
    std::thread responder_;
};

// Fake time for discovery's waits. A probe's first wait, of a second, comes
// before its presence request; every later wait of the probe, while it
// looks for the answer, returns once the device has taken the request in,
// so the fake time holds the device's answer as the real one would.
class ProbeClock final : public Clock {
public:
    explicit ProbeClock(Devices& devices) : devices_(devices) {}
    Millis now() const override { return fake_.now(); }
    void sleep_for(Millis duration) override
    {
        fake_.sleep_for(duration);
        if (duration == kFirstWait) {
            ++probes_;
        } else if (!devices_.wait_requests(probes_)) {
            ADD_FAILURE() << "no presence request reached a device in probe " << probes_;
        }
    }
    Millis total_slept() const { return fake_.total_slept(); }

private:
    static constexpr Millis kFirstWait{1000};
    Devices& devices_;
    test::FakeClock fake_;
    int probes_ = 0;
};

// What a probe costs in fake time: a second before the request, then the
// wait for the answer, which ends at the first look (10 ms) once two
// messages are in, after 50 ms without a byte (the look at 70 ms) once one
// is, and after a second for a silent device.
constexpr Millis kTwoMessages{1010};
constexpr Millis kOneMessage{1070};
constexpr Millis kSilent{2000};

struct Case {
    const char* id;
    FakePanel panels[3];
    std::size_t panel_count;
    int efis_before;
    int result;
    int efis;
    int probed;  // ports that existed up to the end of the scan
    Millis slept;
};

constexpr Case kCases[] = {
    {"panel-with-efis", {{4, "901;956;"}}, 1, 0, 4, 1, 1, kTwoMessages},
    {"panel-without-efis", {{4, "901;957;"}}, 1, 1, 4, 0, 1, kTwoMessages},
    {"panel-alone-keeps-efis-1", {{4, "901;"}}, 1, 1, 4, 1, 1, kOneMessage},
    {"panel-alone-keeps-efis-0", {{4, "901;"}}, 1, 0, 4, 0, 1, kOneMessage},
    {"efis-report-must-be-second", {{2, "901;999;956;"}}, 1, 0, 2, 0, 1, kTwoMessages},
    {"empty-messages-skipped", {{2, ";;901;;956;"}}, 1, 0, 2, 1, 1, kTwoMessages},
    {"unterminated-answer", {{2, "901;956"}}, 1, 0, 2, 1, 1, kOneMessage},
    {"newer-then-panel", {{2, "905;"}, {5, "901;956;"}}, 2, 0, 5, 1, 2, kOneMessage + kTwoMessages},
    {"newer-beats-other", {{2, "805;"}, {3, "950;"}}, 2, 0, kNewerFirmwareFound, 0, 2, kOneMessage * 2},
    {"other-only", {{2, "805;"}}, 1, 1, kOtherFirmwareFound, 1, 1, kOneMessage},
    {"panel-beats-earlier-marks", {{1, "950;"}, {2, "805;"}, {7, "901;957;"}}, 3, 1, 7, 0, 3,
     kOneMessage * 2 + kTwoMessages},
    {"first-panel-wins", {{2, "901;956;"}, {3, "901;957;"}}, 2, 0, 2, 1, 1, kTwoMessages},
    {"silent-port-skipped", {{1, nullptr}, {3, "901;957;"}}, 2, 1, 3, 0, 2, kSilent + kTwoMessages},
    {"answer-without-number", {{1, "hello;"}}, 1, 0, kNothingFound, 0, 1, kOneMessage},
    {"newer-range-low", {{1, "902;"}}, 1, 0, kNewerFirmwareFound, 0, 1, kOneMessage},
    {"newer-range-high", {{1, "999;"}}, 1, 0, kNewerFirmwareFound, 0, 1, kOneMessage},
    {"above-newer-range", {{1, "1000;"}}, 1, 0, kNothingFound, 0, 1, kOneMessage},
    {"other-range-low", {{1, "801;"}}, 1, 0, kOtherFirmwareFound, 0, 1, kOneMessage},
    {"other-range-high", {{1, "810;"}}, 1, 0, kOtherFirmwareFound, 0, 1, kOneMessage},
    {"between-ranges", {{1, "811;"}, {2, "800;"}}, 2, 0, kNothingFound, 0, 2, kOneMessage * 2},
    {"efis-report-before-presence", {{1, "956;901;"}}, 1, 0, kNewerFirmwareFound, 0, 1, kTwoMessages},
    {"highest-port-number", {{256, "901;956;"}}, 1, 0, 256, 1, 1, kTwoMessages},
    {"no-port-at-all", {}, 0, 1, kNothingFound, 1, 0, Millis(0)},
};

TEST(Discovery, ResultCodesAndEfisReport)
{
    for (const Case& c : kCases) {
        test::PortFolder folder;
        ASSERT_TRUE(folder.ok()) << c.id;
        Devices devices(folder, std::span(c.panels, c.panel_count));
        ASSERT_TRUE(devices.ok()) << c.id;
        ProbeClock clock(devices);
        PanelPort port;
        ProbeLog probes;
        Discovery discovery{c.efis_before, &probes};

        EXPECT_EQ(initSerial(port, discovery, clock), c.result) << c.id;
        EXPECT_EQ(probes.last_scan().size(), static_cast<std::size_t>(c.probed)) << c.id;
        EXPECT_EQ(return_efis(discovery), c.efis) << c.id;
        EXPECT_EQ(clock.total_slept(), c.slept) << c.id;
        const bool found = c.result >= kFirstComPort && c.result <= kLastComPort;
        EXPECT_EQ(port.is_open(), found) << c.id;
        for (std::size_t i = 0; i < c.panel_count; ++i) {
            EXPECT_EQ(test::port_is_held(devices.pty(i).path()), c.panels[i].port == c.result)
                << c.id << ": only the panel's port stays open, COM" << c.panels[i].port;
        }
    }
}

TEST(Discovery, ProbeIsThePresenceRequestAtTheLinkSpeed)
{
    test::PortFolder folder;
    constexpr FakePanel kPanel[] = {{3, "901;956;"}};
    Devices devices(folder, kPanel);
    ASSERT_TRUE(devices.ok());
    ProbeClock clock(devices);
    PanelPort port;
    Discovery discovery;
    ASSERT_EQ(initSerial(port, discovery, clock), 3);

    // Line settings belong to the terminal and not to one descriptor, so the speed set by the
    // search can be read through the pty's own slave side.
    termios line{};
    ASSERT_EQ(tcgetattr(devices.pty(0).slave(), &line), 0);
    EXPECT_EQ(cfgetospeed(&line), static_cast<speed_t>(B9600));
    // The port found is the panel port for everyone from now on.
    port.send("S250,");
    EXPECT_EQ(port.closeSerial(), 0);
    // The closing "<," is the tail waited for. Comparing the whole text also shows that the search
    // sent a single "C," and nothing else.
    EXPECT_EQ(devices.wait_received(0, "<,"), "C,S250,<,");
    EXPECT_FALSE(test::port_is_held(devices.pty(0).path()));
}

// The report's list of the last scan: each existing port with the panel's
// decoded answer, and of any other device only how much it sent (never its
// bytes: a GPS receiver's position); a new scan starts a new list.
TEST(Discovery, ProbeLogNamesEachPortAndWhatItAnswered)
{
    test::PortFolder folder;
    const std::string noise = "905;\x01" + std::string(100, 'x');
    const std::string gps = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M;";
    const FakePanel kPanels[] = {{1, nullptr}, {2, gps.c_str()}, {3, noise.c_str()}, {5, "901;956;"}};
    Devices devices(folder, kPanels);
    ASSERT_TRUE(devices.ok());
    ProbeClock clock(devices);
    PanelPort port;
    ProbeLog probes;
    Discovery discovery{0, &probes};
    ASSERT_EQ(initSerial(port, discovery, clock), 5);
    const std::vector<std::string> expected = {"COM1: no answer", "COM2: " + std::to_string(gps.size()) +
                                               " bytes, not a panel", "COM3: 905;", "COM5: 901;956;"};
    EXPECT_EQ(probes.last_scan(), expected);

    port.replace(kNoPort);
    ASSERT_EQ(initSerial(port, discovery, clock), 5);
    EXPECT_EQ(probes.last_scan(), std::vector<std::string>{"COM5: 901;956;"})
        << "the second scan's list replaces the first; it probed the panel's last port first";
}

struct OrderCase {
    const char* id;
    int last_port;  // where the panel was found before; 0 never
    SearchReason reason;
    int result;
    std::vector<std::string> probed;
};

// Panels answer on COM2 and COM7: which one a search finds tells which it
// probed first.
TEST(Discovery, TheNamedPortThenThePanelsLastPortComeFirst)
{
    const OrderCase kOrderCases[] = {
        {"upwards-at-first", 0, {}, 2, {"COM2: 901;956;"}},
        {"last-port-first", 7, {}, 7, {"COM7: 901;957;"}},
        {"last-port-first-after-a-loss", 7, {SearchCause::port_error, 7, 5}, 7, {"COM7: 901;957;"}},
        {"arrived-port-before-the-last", 7, {SearchCause::arrival, 2}, 2, {"COM2: 901;956;"}},
        {"arrived-port-without-a-device", 7, {SearchCause::arrival, 9}, 7, {"COM7: 901;957;"}},
        {"silent-arrival-then-the-last", 7, {SearchCause::arrival, 4}, 7, {"COM4: no answer", "COM7: 901;957;"}},
        {"named-port-out-of-range", 0, {SearchCause::arrival, 300}, 2, {"COM2: 901;956;"}},
    };
    for (const OrderCase& c : kOrderCases) {
        test::PortFolder folder;
        constexpr FakePanel kPanels[] = {{2, "901;956;"}, {4, nullptr}, {7, "901;957;"}};
        Devices devices(folder, kPanels);
        ASSERT_TRUE(devices.ok()) << c.id;
        ProbeClock clock(devices);
        PanelPort port;
        ProbeLog probes;
        Discovery discovery{0, &probes, c.last_port};
        EXPECT_EQ(initSerial(port, discovery, clock, {}, c.reason), c.result) << c.id;
        EXPECT_EQ(probes.last_scan(), c.probed) << c.id;
        EXPECT_EQ(discovery.last_port, c.result) << c.id << ": remembered for the next search";
        const std::vector<SearchRecord> searches = probes.searches();
        ASSERT_EQ(searches.size(), 1u) << c.id;
        EXPECT_EQ(searches[0].reason.cause, c.reason.cause) << c.id;
        EXPECT_EQ(searches[0].reason.port, c.reason.port) << c.id;
        EXPECT_EQ(searches[0].result, c.result) << c.id << ": the report tells what started it and what it found";
    }
}

TEST(Discovery, ProbeLogKeepsTheLastSearches)
{
    ProbeLog probes;
    for (std::size_t i = 0; i < kSearchesKept + 1; ++i) {
        probes.begin_scan({SearchCause::periodic});
        probes.end_scan(kNothingFound);
    }
    probes.begin_scan({SearchCause::port_error, 3, 21});
    const std::vector<SearchRecord> searches = probes.searches();
    ASSERT_EQ(searches.size(), kSearchesKept) << "the oldest go";
    EXPECT_EQ(searches.front().number, 3u);
    EXPECT_EQ(searches.back().number, kSearchesKept + 2);
    EXPECT_EQ(searches.back().reason.os_error, 21u);
    EXPECT_EQ(searches.back().result, -1) << "still running";
}

// COM1 leads to something that exists but is no serial line, and COM2 to a missing target. Neither
// may be probed, so no fake time passes.
TEST(Discovery, NothingButAbsentNumbersCostsNoTime)
{
    test::PortFolder folder;
    ASSERT_TRUE(folder.link(1, "/dev/null"));
    ASSERT_TRUE(folder.link(2, folder.entry(2) + "-missing"));
    Devices devices(folder, {});
    ProbeClock clock(devices);
    PanelPort port;
    Discovery discovery;
    EXPECT_EQ(initSerial(port, discovery, clock), kNothingFound);
    EXPECT_EQ(clock.total_slept(), Millis(0));
}

// Every port open of a search failing in turn: a search may then miss the
// panel, but the next one finds it and holds its port.
TEST(Discovery, AFailedOpenIsMadeGoodByTheNextSearch)
{
    // Round n makes the nth open fail. The loop ends at the first n that a search never reaches;
    // with the panel on COM3, at least three opens must have been hit before that.
    for (int n = 1;; ++n) {
        test::PortFolder folder;
        constexpr FakePanel kPanel[] = {{3, "901;956;"}};
        Devices devices(folder, kPanel);
        ASSERT_TRUE(devices.ok());
        ProbeClock clock(devices);
        PanelPort port;
        Discovery discovery;
        arm_fault(FaultPoint::port_open, n);
        const int first = initSerial(port, discovery, clock);
        // Read before the fault point is set again, and set to 0 before the second search so that
        // it runs without an injected failure.
        const bool injected = fault_injected(FaultPoint::port_open);
        arm_fault(FaultPoint::port_open, 0);
        if (!injected) {
            EXPECT_EQ(first, 3);
            EXPECT_GT(n, 3) << "a search opens the ports up to the panel's";
            break;
        }
        if (first != 3) {
            EXPECT_EQ(initSerial(port, discovery, clock), 3) << "open " << n;
        }
        EXPECT_TRUE(port.is_open()) << "open " << n;
    }
}

}  // namespace
}  // namespace skarveld
