/*
 * Checks how a failed read or write on a Linux serial port is sorted into removed or transient,
 * and what the panel port does about it. port_failure is first checked alone against a table of
 * errno values. The fixture's tests then open a pseudo-terminal through a COM3 link and cause
 * failures by closing its master or by arming a one-shot fault. They look at the results of
 * ReadPort and WritePort, then at PanelPort, which gives a port up on one removed failure or on
 * kFailuresGone transient ones in a row.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "base/fault_points.h"
#include "hardware/panel_port.h"
#include "hardware/serial_port.h"
#include "pty_support.h"

namespace skarveld {
namespace {

struct ErrorCase {
    const char* id;
    int error;
    PortFailure failure;
};

// An errno outside the removed group counts as transient, as the made-up 100000 shows, so an
// unfamiliar error does not cost the port at once.
constexpr ErrorCase kErrorCases[] = {
    {"hung-up-line", EIO, PortFailure::removed},
    {"device-gone", ENXIO, PortFailure::removed},
    {"no-such-device", ENODEV, PortFailure::removed},
    {"closed-descriptor", EBADF, PortFailure::removed},
    {"broken-pipe", EPIPE, PortFailure::removed},
    {"out-of-memory", ENOMEM, PortFailure::transient},
    {"no-buffer-space", ENOBUFS, PortFailure::transient},
    {"timed-out", ETIMEDOUT, PortFailure::transient},
    {"invalid-argument", EINVAL, PortFailure::transient},
    {"busy", EBUSY, PortFailure::transient},
    {"unknown", 100000, PortFailure::transient},
};

TEST(PortFailure, ErrorsThatMeanTheDeviceWentAwayOnLinux)
{
    for (const ErrorCase& c : kErrorCases) {
        EXPECT_EQ(port_failure(static_cast<unsigned long>(c.error)), c.failure) << c.id;
    }
}

class HungUpPort : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed assertion here is fatal, so gtest does not run the test body without a working
        // pty and link.
        ASSERT_TRUE(folder.ok() && pty.ok());
        ASSERT_TRUE(folder.link(3, pty.path()));
    }
    test::PortFolder folder;
    test::Pty pty;
};

// A pseudo-terminal whose other end closed reads as empty, but not as a
// line with nothing waiting: both a read and a write say the device is gone.
TEST_F(HungUpPort, ReadsAndWritesSayTheDeviceIsGone)
{
    const PortHandle h = OpenPort(3);
    ASSERT_FALSE(h.is_none());
    char chunk[kChunkSize + 1];
    EXPECT_EQ(ReadPort(h, chunk, kChunkSize).error.failure, PortFailure::none) << "nothing waiting is no failure";

    pty.hang_up();
    const PortOutcome read = ReadPort(h, chunk, kChunkSize);
    // A failed read reports 0 bytes and leaves an empty string in the buffer, so only the error
    // tells it from an idle line. A failed write reports -1 instead.
    EXPECT_EQ(read.count, 0);
    EXPECT_STREQ(chunk, "");
    EXPECT_EQ(read.error.failure, PortFailure::removed);
    EXPECT_EQ(read.error.os_error, static_cast<unsigned long>(EIO));
    const PortOutcome written = WritePort(h, "C,", 2);
    EXPECT_EQ(written.count, -1);
    EXPECT_EQ(written.error.failure, PortFailure::removed);
    ClosePort(h);
}

TEST_F(HungUpPort, InjectedFailuresPass)
{
    const PortHandle h = OpenPort(3);
    ASSERT_FALSE(h.is_none());
    char chunk[kChunkSize + 1];
    arm_fault(FaultPoint::port_read, 1);
    EXPECT_EQ(ReadPort(h, chunk, kChunkSize).error.failure, PortFailure::transient);
    arm_fault(FaultPoint::port_write, 1);
    EXPECT_EQ(WritePort(h, "C,", 2).error.failure, PortFailure::transient);
    EXPECT_EQ(ReadPort(h, chunk, kChunkSize).error.failure, PortFailure::none) << "once only";
    ClosePort(h);
}

// The panel port after its device went away: the first operation to learn
// it tells once, and nothing more is done with the port until it is
// replaced.
TEST_F(HungUpPort, PanelPortGivesUpAGonePortAtOnce)
{
    PanelPort port;
    int notices = 0;
    port.set_gone_notice([&notices] { ++notices; });
    port.replace(OpenPort(3));
    ASSERT_TRUE(port.is_open());
    char chunk[kChunkSize + 1];
    EXPECT_EQ(port.receiveData(chunk), 0);
    EXPECT_FALSE(port.port_errors().gone);

    pty.hang_up();
    EXPECT_EQ(port.receiveData(chunk), 0);
    // This is a copy taken after the first failure; the later checks call port_errors() again to
    // see that the count has not moved.
    const PortErrors errors = port.port_errors();
    EXPECT_TRUE(errors.gone);
    EXPECT_EQ(errors.count, 1u);
    EXPECT_EQ(errors.last_error, static_cast<unsigned long>(EIO));
    EXPECT_EQ(notices, 1);
    port.send("C,");
    EXPECT_EQ(port.receiveData(chunk), 0);
    EXPECT_EQ(port.arm_arrival(), -1) << "a gone port is not waited on";
    EXPECT_EQ(port.port_errors().count, 1u) << "the gone port is not used again";
    // The send on the gone port is dropped before any write is tried, so it does not count as a
    // failed write.
    EXPECT_EQ(port.failed_writes(), 0u);
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(port.is_open()) << "it stays the panel port until replaced";

    test::Pty next;
    ASSERT_TRUE(next.ok());
    // The old entry has to go first, because symlink fails when the name already exists.
    std::filesystem::remove(folder.entry(3));
    ASSERT_TRUE(folder.link(3, next.path()));
    port.replace(OpenPort(3));
    EXPECT_FALSE(port.port_errors().gone) << "a new port starts afresh";
    port.send("C,");
    EXPECT_EQ(next.read_from_port(2), "C,");
}

struct RunCase {
    const char* id;
    int failures;         // transient read failures in a row
    bool success_between;  // a read that works after the first of them
    bool gone;
};

// In the last row the success after the first failure restarts the run, so only kFailuresGone - 1
// failures follow in a row and the port is kept.
constexpr RunCase kRunCases[] = {
    {"one-failure-kept", 1, false, false},
    {"just-short-of-the-run", static_cast<int>(kFailuresGone) - 1, false, false},
    {"a-whole-run-gives-up", static_cast<int>(kFailuresGone), false, true},
    {"a-success-ends-the-run", static_cast<int>(kFailuresGone), true, false},
};

TEST_F(HungUpPort, TransientFailuresGiveThePortUpOnlyInARun)
{
    for (const RunCase& c : kRunCases) {
        PanelPort port;
        port.replace(OpenPort(3));
        ASSERT_TRUE(port.is_open()) << c.id;
        char chunk[kChunkSize + 1];
        for (int i = 0; i < c.failures; ++i) {
            // A fault armed with 1 fails one read only, so it is armed again for each failure; the
            // extra read below then succeeds.
            arm_fault(FaultPoint::port_read, 1);
            port.receiveData(chunk);
            if (i == 0 && c.success_between) {
                port.receiveData(chunk);
            }
        }
        arm_fault(FaultPoint::port_read, 0);
        EXPECT_EQ(port.port_errors().gone, c.gone) << c.id;
        // The count covers every failure, not just the current run, so it reaches kFailuresGone
        // even in the row where a success keeps the port.
        EXPECT_EQ(port.port_errors().count, static_cast<unsigned>(c.failures)) << c.id;
        if (!c.gone) {
            pty.write_to_port("901;");
            // Waiting for all four bytes lets the single receiveData below return the whole
            // message.
            ASSERT_TRUE(pty.wait_at_port(4)) << c.id;
            EXPECT_EQ(port.receiveData(chunk), 1) << c.id << ": the port is still read";
            EXPECT_STREQ(chunk, "901;") << c.id;
        }
    }
}

}  // namespace
}  // namespace skarveld
