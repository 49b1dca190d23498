/*
 * Drives the serial layer, the panel port and the inbound parser against a real pseudo-terminal
 * that poses as COM3. Text sent through a port handle is read back at the pty's master, and text
 * written to the master is received through the handle. Reads return only what has already
 * arrived, so a test waits until its bytes are in the port's input queue before it reads. The last
 * test moves the port between threads while it is being closed and reopened.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>

#include "hardware/inbound_parser.h"
#include "hardware/panel_port.h"
#include "hardware/serial_port.h"
#include "pty_support.h"

namespace skarveld {
namespace {

class SerialPortTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed assertion here keeps the test body from running, so the bodies can rely on COM3
        // leading to the pty.
        ASSERT_TRUE(folder.ok());
        ASSERT_TRUE(pty.ok());
        ASSERT_TRUE(folder.link(3, pty.path()));
    }
    // Declared before the pty so that it is destroyed after it: the pty's descriptors close first,
    // then the folder and its links go.
    test::PortFolder folder;
    test::Pty pty;
};

TEST_F(SerialPortTest, PortNumbersNameTheirEntryInDecimal)
{
    test::Pty twelve;
    ASSERT_TRUE(folder.link(12, twelve.path()));
    ASSERT_TRUE(folder.link(5, "/dev/null")) << "a device that is not a serial line";
    ASSERT_TRUE(folder.link(6, folder.entry(6) + "-missing"));
    // 5 and 6 have entries that cannot serve as a port, the second being a dangling link; the
    // other numbers have no entry at all.
    for (const int absent : {1, 2, 5, 6, 13, 120, 0, -3}) {
        const PortHandle h = OpenPort(absent);
        EXPECT_TRUE(h.is_none()) << "COM" << absent;
        ClosePort(h);
    }
    const PortHandle three = OpenPort(3);
    const PortHandle port12 = OpenPort(12);
    ASSERT_FALSE(three.is_none());
    ASSERT_FALSE(port12.is_none());
    EXPECT_EQ(SendData(three, "3,"), 2);
    EXPECT_EQ(SendData(port12, "12,"), 3);
    EXPECT_EQ(pty.read_from_port(2), "3,");
    EXPECT_EQ(twelve.read_from_port(3), "12,");
    ClosePort(three);
    ClosePort(port12);
}

TEST_F(SerialPortTest, PortIsNotShared)
{
    const PortHandle first = OpenPort(3);
    ASSERT_FALSE(first.is_none());
    EXPECT_TRUE(OpenPort(3).is_none());
    ClosePort(first);
    const PortHandle again = OpenPort(3);
    EXPECT_FALSE(again.is_none()) << "closing gives the port back";
    ClosePort(again);
}

TEST_F(SerialPortTest, BaudRateIsSetOnTheLine)
{
    const PortHandle h = OpenPort(3);
    ASSERT_FALSE(h.is_none());
    EXPECT_NE(SetPortBoudRate(h, 9600), 0);
    // Line settings belong to the terminal, not to a descriptor, so the test's own slave
    // descriptor sees what was set through the handle.
    termios line{};
    ASSERT_EQ(tcgetattr(pty.slave(), &line), 0);
    EXPECT_EQ(cfgetospeed(&line), static_cast<speed_t>(B9600));
    EXPECT_EQ(SetPortBoudRate(h, 12345), 0) << "not a line speed";
    EXPECT_EQ(SetPortBoudRate(kNoPort, 9600), 0);
    ClosePort(h);
}

TEST_F(SerialPortTest, SendWritesTheTextWithoutItsTerminator)
{
    const PortHandle h = OpenPort(3);
    ASSERT_FALSE(h.is_none());
    EXPECT_EQ(SendData(h, "C,"), 2);
    EXPECT_EQ(SendData(h, ""), 0);
    EXPECT_EQ(SendData(h, "A35000,"), 7);
    EXPECT_EQ(pty.read_from_port(9), "C,A35000,");
    // A terminator sent along would arrive as a tenth byte and make this a one-character string.
    EXPECT_EQ(pty.read_from_port(1, std::chrono::milliseconds(50)), "") << "no terminator follows";
    ClosePort(h);
}

TEST_F(SerialPortTest, ReadsTakeWhatHasArrivedWithoutWaiting)
{
    const PortHandle h = OpenPort(3);
    ASSERT_FALSE(h.is_none());
    char chunk[kChunkSize + 1];
    // The filler shows that the read itself writes the terminator, even when it returns no bytes.
    std::memset(chunk, 'x', sizeof chunk);
    EXPECT_EQ(ReciveData(h, chunk, kChunkSize), 0) << "nothing waiting";
    EXPECT_STREQ(chunk, "");

    pty.write_to_port("01234567890123456789");
    ASSERT_TRUE(pty.wait_at_port(20));
    EXPECT_EQ(ReciveData(h, chunk, kChunkSize), 1);
    EXPECT_STREQ(chunk, "01234567890123456789");
    pty.write_to_port("abcde");
    ASSERT_TRUE(pty.wait_at_port(5));
    EXPECT_EQ(ReciveData(h, chunk, kChunkSize), 1);
    EXPECT_STREQ(chunk, "abcde") << "nothing of the longer chunk remains";

    // 300 bytes exceed one chunk: the first read takes 256 and leaves 300 - 256 = 44.
    const std::string burst(300, '7');
    pty.write_to_port(burst);
    ASSERT_TRUE(pty.wait_at_port(300));
    std::memset(chunk, 'x', sizeof chunk);
    EXPECT_EQ(ReadAvailable(h, chunk, kChunkSize), kChunkSize);
    EXPECT_EQ(chunk[kChunkSize], '\0') << "a full read is still terminated";
    EXPECT_EQ(ReadAvailable(h, chunk, kChunkSize), 44) << "the rest waits for the next read";
    EXPECT_EQ(std::strlen(chunk), 44u);
    ClosePort(h);
}

TEST_F(SerialPortTest, PanelPortSendsReceivesAndReleases)
{
    PanelPort port;
    port.replace(OpenPort(3));
    ASSERT_TRUE(port.is_open());
    port.send("S250,");
    EXPECT_EQ(pty.read_from_port(5), "S250,");

    // The literal is split because "\050" would be read as one octal escape, and the length is
    // given because a view made from the pointer alone would end at the NUL. Eight bytes go in and
    // seven characters come out.
    pty.write_to_port(std::string_view("13,2\0" "50;", 8));
    ASSERT_TRUE(pty.wait_at_port(8));
    char chunk[kChunkSize + 1];
    EXPECT_EQ(port.receiveData(chunk), 1);
    EXPECT_STREQ(chunk, "13,250;") << "a NUL byte of line noise does not cut the chunk";

    EXPECT_EQ(port.closeSerial(), 0);
    EXPECT_FALSE(port.is_open());
    // Closing sends "<," to the panel before the port is released. The second close below finds no
    // port and sends nothing.
    EXPECT_EQ(pty.read_from_port(2), "<,");
    port.send("S250,");
    EXPECT_EQ(port.closeSerial(), 0);
    EXPECT_EQ(pty.read_from_port(1, std::chrono::milliseconds(50)), "") << "a closed port sends nothing";
    EXPECT_FALSE(test::port_is_held(pty.path()));
}

TEST_F(SerialPortTest, IndataTakesThePanelsMessagesFromThePort)
{
    PanelPort port;
    port.replace(OpenPort(3));
    InboundParser parser;
    ValueFeedback feedback;
    Indata(parser, port);
    EXPECT_STREQ(parser.recvstr, "");
    pty.write_to_port("13,250;3;");
    ASSERT_TRUE(pty.wait_at_port(9));
    Indata(parser, port);
    EXPECT_STREQ(parser.recvstr, "13,250;3;");
    process(parser, feedback);
    EXPECT_EQ(remove_current_message(parser), 13);
    EXPECT_EQ(feedback.SPD_value, 250.0f);
    // Nothing new has arrived, so recvstr is emptied, yet "3;" from the earlier read is still
    // queued in the parser and is processed next.
    Indata(parser, port);
    EXPECT_STREQ(parser.recvstr, "") << "the chunk is this pass's read only";
    process(parser, feedback);
    EXPECT_EQ(remove_current_message(parser), 3);
}

// One thread sends and reads without pause while another closes and reopens
// the panel port. Each time the port closes, its descriptor number is taken at
// once by a decoy file: a send through a stale handle would land there, and a
// read through one would bring back the decoy's text.
TEST_F(SerialPortTest, ReplacingThePortNeverLetsAnotherThreadUseAClosedHandle)
{
    const std::string decoy_path = folder.entry(99) + ".decoy";
    PanelPort port;
    port.replace(OpenPort(3));
    ASSERT_TRUE(port.is_open());

    constexpr std::string_view kDecoyText = "DECOY;";
    {
        const int fd = open(decoy_path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_EQ(write(fd, kDecoyText.data(), kDecoyText.size()), static_cast<ssize_t>(kDecoyText.size()));
        close(fd);
    }
    std::atomic<bool> done{false};
    std::atomic<bool> read_decoy{false};
    std::atomic<long> sent_bytes{0};
    // Keeps emptying the master so that the pty's buffer does not fill up and hold back the sends.
    std::thread drain([&] {
        while (!done) {
            sent_bytes += static_cast<long>(pty.read_from_port(4096, std::chrono::milliseconds(5)).size());
        }
    });
    std::thread user([&] {
        char chunk[kChunkSize + 1];
        while (!done) {
            port.send("H275,");
            port.receiveData(chunk);
            // Nothing is written to the master in this test, so a 'D' can come only from the
            // decoy. The flag stays set once raised, as later reads reuse the chunk.
            read_decoy = read_decoy || std::strchr(chunk, 'D') != nullptr;
        }
    });

    int decoy = -1;
    for (int i = 0; i < 2000; ++i) {
        port.closeSerial();
        // open returns the lowest free number, so the previous decoy must stay open until this
        // call is done. With the port on 11 and the old decoy on 10, the new decoy gets 11;
        // closing 10 first would give it 10 and leave 11 unguarded. O_APPEND makes a stray write
        // lengthen the file rather than overwrite its text.
        const int next_decoy = open(decoy_path.c_str(), O_RDWR | O_APPEND | O_CLOEXEC);
        if (decoy >= 0) {
            close(decoy);
        }
        decoy = next_decoy;
        port.replace(OpenPort(3));
        ASSERT_TRUE(port.is_open()) << i;
    }
    done = true;
    // Both threads must have ended before the last decoy is closed and the results are checked.
    user.join();
    drain.join();
    close(decoy);

    EXPECT_GT(sent_bytes.load(), 0);
    EXPECT_EQ(std::filesystem::file_size(decoy_path), kDecoyText.size()) << "a send went through a closed handle";
    EXPECT_FALSE(read_decoy) << "a read went through a closed handle";
}

}  // namespace
}  // namespace skarveld
