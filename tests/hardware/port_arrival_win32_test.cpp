#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <future>
#include <string>

#include "hardware/panel_port.h"
#include "hardware/serial_port.h"

namespace skarveld {
namespace {

// Only a broken implementation waits this long for an echo or a wait's end.
constexpr DWORD kLimitMs = 3000;

// A port for the tests: a pseudo-terminal's master, opened as OpenPort opens
// a COM port. Wine's serial layer takes any terminal for one, and the
// terminal echoes what is written to it, so every byte sent arrives back.
// Wine also ends a wait on a terminal within milliseconds with no bytes (it
// polls modem lines that terminals lack), so only readiness is checked here,
// never its absence; that is done on Linux.
PortHandle open_echo_port()
{
    HANDLE h = CreateFileW(L"Z:\\dev\\ptmx", GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                           FILE_FLAG_OVERLAPPED, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        return kNoPort;
    }
    if (!SetCommMask(h, EV_RXCHAR)) {
        CloseHandle(h);
        return kNoPort;
    }
    return PortHandle{reinterpret_cast<std::intptr_t>(h)};
}

bool is_ready(std::intptr_t waitable, DWORD limit_ms)
{
    return WaitForSingleObject(reinterpret_cast<HANDLE>(waitable), limit_ms) == WAIT_OBJECT_0;
}

DWORD bytes_waiting(PortHandle h)
{
    COMSTAT queue{};
    DWORD errors = 0;
    return ClearCommError(reinterpret_cast<HANDLE>(h.os), &errors, &queue) ? queue.cbInQue : 0;
}

bool wait_for_bytes(PortHandle h, DWORD count)
{
    const ULONGLONG deadline = GetTickCount64() + kLimitMs;
    while (bytes_waiting(h) < count) {
        if (GetTickCount64() > deadline) {
            return false;
        }
        Sleep(1);
    }
    return true;
}

std::string read_all(PortHandle h)
{
    char chunk[kChunkSize + 1];
    const int count = ReadAvailable(h, chunk, kChunkSize);
    return std::string(chunk, static_cast<std::size_t>(count));
}

class Win32PortArrival : public ::testing::Test {
protected:
    void SetUp() override
    {
        port = open_echo_port();
        if (port.is_none()) {
            GTEST_SKIP() << "no pseudo-terminal to stand in for a COM port";
        }
    }
    void TearDown() override { ClosePort(port); }
    PortHandle port = kNoPort;
};

TEST(Win32PortArrivalNone, NoPortHasNoWaitable)
{
    PortArrival arrival;
    EXPECT_EQ(arrival.arm(kNoPort), -1);
}

// Rounds of send, wake, read: each needs the wait armed again after it fired.
TEST_F(Win32PortArrival, ReadyOnceBytesArriveAndWhileTheyWait)
{
    PortArrival arrival;
    for (const std::string bytes : {"1;", "23;", "A35000,"}) {
        const std::intptr_t waitable = arrival.arm(port);
        ASSERT_NE(waitable, -1);

        ASSERT_EQ(SendBytes(port, bytes.data(), bytes.size()), static_cast<int>(bytes.size()));
        EXPECT_TRUE(is_ready(waitable, kLimitMs)) << bytes;
        ASSERT_TRUE(wait_for_bytes(port, static_cast<DWORD>(bytes.size())));
        EXPECT_TRUE(is_ready(arrival.arm(port), 0)) << "armed again while " << bytes << " waits";
        EXPECT_EQ(read_all(port), bytes);
    }
}

// A read with nothing waiting returns at once, also beside a pending wait.
// Should it wait, a byte sent afterwards releases it so the test can fail.
TEST_F(Win32PortArrival, ReadWithNothingWaitingReturnsAtOnce)
{
    PortArrival arrival;
    ASSERT_NE(arrival.arm(port), -1);
    auto read = std::async(std::launch::async, [this] { return read_all(port); });
    const bool returned = read.wait_for(std::chrono::milliseconds(kLimitMs)) == std::future_status::ready;
    if (!returned) {
        SendData(port, "x");
    }
    EXPECT_TRUE(returned);
    EXPECT_EQ(read.get(), "");
}

TEST_F(Win32PortArrival, FollowsTheHandleItIsArmedOn)
{
    const PortHandle other = open_echo_port();
    ASSERT_FALSE(other.is_none());
    PortArrival arrival;
    ASSERT_NE(arrival.arm(port), -1);
    const std::intptr_t on_other = arrival.arm(other);
    ASSERT_NE(on_other, -1);

    ASSERT_EQ(SendData(other, "y"), 1);
    EXPECT_TRUE(is_ready(on_other, kLimitMs));
    ASSERT_EQ(SendData(port, "x"), 1) << "the port left behind still works";
    ASSERT_TRUE(wait_for_bytes(port, 1));
    EXPECT_EQ(read_all(port), "x");
    ClosePort(other);
}

// Closing the port ends the pending wait; the next arm reports no port, and
// a port opened afterwards (perhaps with the same handle value) is watched.
TEST_F(Win32PortArrival, ClosingThePortEndsThePendingWait)
{
    PortArrival arrival;
    const std::intptr_t waitable = arrival.arm(port);
    ASSERT_NE(waitable, -1);
    ClosePort(port);
    port = kNoPort;
    EXPECT_TRUE(is_ready(waitable, kLimitMs));
    EXPECT_EQ(arrival.arm(kNoPort), -1);

    port = open_echo_port();
    ASSERT_FALSE(port.is_none());
    const std::intptr_t again = arrival.arm(port);
    ASSERT_NE(again, -1);
    ASSERT_EQ(SendData(port, "1;"), 2);
    EXPECT_TRUE(is_ready(again, kLimitMs));
    ASSERT_TRUE(wait_for_bytes(port, 2));
    EXPECT_EQ(read_all(port), "1;");
}

TEST_F(Win32PortArrival, PortKeepsWorkingAfterAPendingWaitIsDropped)
{
    {
        PortArrival arrival;
        ASSERT_NE(arrival.arm(port), -1);
    }
    ASSERT_EQ(SendData(port, "C,"), 2);
    ASSERT_TRUE(wait_for_bytes(port, 2));
    EXPECT_EQ(read_all(port), "C,");
}

TEST_F(Win32PortArrival, PanelPortArmsOnItsCurrentPort)
{
    PanelPort panel;
    EXPECT_EQ(panel.arm_arrival(), -1) << "no port open";
    panel.replace(port);
    port = kNoPort;
    const std::intptr_t waitable = panel.arm_arrival();
    ASSERT_NE(waitable, -1);

    panel.send("1;");
    EXPECT_TRUE(is_ready(waitable, kLimitMs));
    std::string received;
    const ULONGLONG deadline = GetTickCount64() + kLimitMs;
    char chunk[kChunkSize + 1];
    while (received.size() < 2 && GetTickCount64() <= deadline) {
        if (panel.receiveData(chunk) == 1) {
            received += chunk;
        }
    }
    EXPECT_EQ(received, "1;");

    panel.closeSerial();
    EXPECT_EQ(panel.arm_arrival(), -1) << "closed";
}

}  // namespace
}  // namespace skarveld
