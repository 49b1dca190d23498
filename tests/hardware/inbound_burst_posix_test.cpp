// Bursts through the real port: more messages arrive at once than the
// accumulation buffer holds, and every one must still come out, in order,
// one per pass.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "hardware/inbound_parser.h"
#include "hardware/serial_port.h"
#include "pty_support.h"

namespace skarveld {
namespace {

struct BurstCase {
    const char* id;
    int count;         // messages written at once
    long first_value;  // the altitude of the first; each next one is 1 more
};

constexpr BurstCase kBurstCases[] = {
    {"fits-the-buffer", 100, 1000},
    {"ten-times-the-buffer", 3000, 10000},
};

// One pass as the main loop runs it: read, expose, remove.
std::optional<int> pass(InboundParser& parser, ValueFeedback& feedback, PanelPort& port)
{
    Indata(parser, port);
    process(parser, feedback);
    if (!parser.split) {
        return std::nullopt;
    }
    return remove_current_message(parser);
}

TEST(InboundBurst, EveryMessageComesOutInOrder)
{
    for (const BurstCase& c : kBurstCases) {
        test::PortFolder folder;
        test::Pty pty;
        ASSERT_TRUE(folder.ok() && pty.ok()) << c.id;
        ASSERT_TRUE(folder.link(3, pty.path())) << c.id;
        PanelPort port;
        port.replace(OpenPort(3));
        ASSERT_TRUE(port.is_open()) << c.id;

        std::string burst;
        for (int i = 0; i < c.count; ++i) {
            burst += "17," + std::to_string(c.first_value + i) + ";";
        }
        // The pty holds only so much; the writer waits for the reader.
        std::thread writer([&pty, &burst] { pty.write_to_port(burst); });
        InboundParser parser;
        ValueFeedback feedback;
        std::vector<long> values;
        const auto deadline = std::chrono::steady_clock::now() + test::kCrossingLimit;
        while (static_cast<int>(values.size()) < c.count && std::chrono::steady_clock::now() < deadline) {
            if (pass(parser, feedback, port) == 17) {
                values.push_back(static_cast<long>(feedback.ALT_value));
            }
        }
        writer.join();
        ASSERT_EQ(static_cast<int>(values.size()), c.count) << c.id;
        for (int i = 0; i < c.count; ++i) {
            ASSERT_EQ(values[i], c.first_value + i) << c.id << " message " << i;
        }
    }
}

TEST(InboundBurst, OverlongMessageStillGoesWhenNothingCompleteWaits)
{
    test::PortFolder folder;
    test::Pty pty;
    ASSERT_TRUE(folder.ok() && pty.ok());
    ASSERT_TRUE(folder.link(3, pty.path()));
    PanelPort port;
    port.replace(OpenPort(3));
    ASSERT_TRUE(port.is_open());

    const std::string noise(3 * kInDataCapacity, 'x');
    std::thread writer([&pty, &noise] { pty.write_to_port(noise + ";50;"); });
    InboundParser parser;
    ValueFeedback feedback;
    std::vector<int> codes;
    const auto deadline = std::chrono::steady_clock::now() + test::kCrossingLimit;
    while (codes.empty() && std::chrono::steady_clock::now() < deadline) {
        if (const auto code = pass(parser, feedback, port)) {
            codes.push_back(*code);
        }
    }
    writer.join();
    EXPECT_EQ(codes, std::vector<int>{50}) << "the noise is dropped up to its ';' and reading never stops";
}

}  // namespace
}  // namespace skarveld
