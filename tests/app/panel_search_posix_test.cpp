#include <gtest/gtest.h>

#include <poll.h>
#include <unistd.h>

#include <cstring>
#include <stop_token>
#include <string>

#include "app/hardware_worker.h"
#include "hardware/pty_support.h"
#include "support/stopping_clock.h"

namespace skarveld {
namespace {

// A device on a COM port that answers the presence request with `answer`
// (none: a silent device), and keeps what it received.
struct Device {
    test::Pty pty;
    const char* answer = nullptr;
    std::string received;

    // Takes in what the probe wrote so far, and answers a request.
    void serve()
    {
        pollfd readable{pty.master(), POLLIN, 0};
        if (poll(&readable, 1, 0) <= 0) {
            return;
        }
        char bytes[256];
        const ssize_t n = read(pty.master(), bytes, sizeof bytes);
        if (n <= 0) {
            return;
        }
        received.append(bytes, static_cast<std::size_t>(n));
        if (answer != nullptr) {
            pty.write_to_port(answer);
            pty.wait_at_port(static_cast<int>(std::strlen(answer)));
        }
    }
};

struct Case {
    const char* id;
    const char* com1_answer;  // the panel on COM2 always answers
    Millis stop_at;
    int result;
    bool com1_asked;
    bool com2_asked;
    Millis slept_at_most;
};

constexpr Millis kNever{1000000};

constexpr Case kCases[] = {
    {"no-stop-finds-the-panel", nullptr, kNever, 2, true, true, Millis(4000)},
    {"stop-before-the-request", nullptr, Millis(500), 0, false, false, Millis(500)},
    // The panel has answered, but the program is closing: nothing is taken.
    {"stop-before-the-answer-is-read", "901;957;", Millis(1005), 0, true, false, Millis(1005)},
    {"stop-between-ports", nullptr, Millis(2000), 0, true, false, Millis(2000)},
};

TEST(PanelSearch, StopEndsTheSearchBetweenPortsAndSteps)
{
    for (const Case& c : kCases) {
        test::PortFolder folder;
        Device devices[2];
        devices[0].answer = c.com1_answer;
        devices[1].answer = "901;956;";
        ASSERT_TRUE(folder.ok() && devices[0].pty.ok() && devices[1].pty.ok()) << c.id;
        ASSERT_TRUE(folder.link(1, devices[0].pty.path()) && folder.link(2, devices[1].pty.path())) << c.id;
        std::stop_source stop;
        // The devices answer after every wait of the search.
        test::StoppingClock clock(stop, c.stop_at, [&devices] {
            for (Device& device : devices) {
                device.serve();
            }
        });
        PanelPort port;
        Discovery discovery;

        const DiscoveryResult found = discover_panel(port, discovery, clock, stop.get_token());

        EXPECT_EQ(found.port, c.result) << c.id;
        EXPECT_EQ(port.is_open(), c.result != 0) << c.id;
        EXPECT_LE(clock.now(), c.slept_at_most) << c.id;
        EXPECT_EQ(!devices[0].received.empty(), c.com1_asked) << c.id << ": " << devices[0].received;
        EXPECT_EQ(!devices[1].received.empty(), c.com2_asked) << c.id << ": " << devices[1].received;
        EXPECT_FALSE(test::port_is_held(devices[0].pty.path())) << c.id;
    }
}

}  // namespace
}  // namespace skarveld
