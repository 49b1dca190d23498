#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "base/traffic_ring.h"

namespace skarveld {
namespace {

// The text of a line, after its time stamp.
std::string text_of(const std::string& line)
{
    const std::size_t space = line.find(' ');
    return space == std::string::npos ? line : line.substr(space + 1);
}

TEST(TrafficRing, KeepsTheLastLinesOldestFirst)
{
    struct Case {
        const char* id;
        int added;
    };
    constexpr Case kCases[] = {{"empty", 0}, {"partly-filled", 3}, {"exactly-full", 5}, {"wrapped-twice", 12}};
    for (const Case& c : kCases) {
        TrafficRing ring(5);
        for (int i = 0; i < c.added; ++i) {
            ring.add("panel<", std::to_string(i));
        }
        const std::vector<std::string> lines = ring.lines();
        const int kept = c.added < 5 ? c.added : 5;
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(kept)) << c.id;
        for (int i = 0; i < kept; ++i) {
            EXPECT_EQ(text_of(lines[i]), "panel< " + std::to_string(c.added - kept + i)) << c.id << " line " << i;
        }
    }
}

// Panel and simulator bytes are untrusted: a line stays one line of bounded
// length whatever they hold.
TEST(TrafficRing, CutsLongTextsAndEscapesWhatIsNotPrintable)
{
    TrafficRing ring;
    ring.add("panel<", std::string("3,275;\r\n\0\xFF\\", 11));
    ring.add("sim>", std::string(10000, 'x'));
    const std::vector<std::string> lines = ring.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(text_of(lines[0]), "panel< 3,275;\\x0D\\x0A\\x00\\xFF\\x5C");
    EXPECT_EQ(text_of(lines[1]), "sim> " + std::string(kTrafficTextLength, 'x') + "...");
}

// Both workers and the window thread add at once; the ring keeps its bound
// and every line whole.
TEST(TrafficRing, ThreadsAddingTogetherKeepTheBound)
{
    TrafficRing ring(50);
    std::vector<std::thread> threads;
    for (int t = 0; t < 3; ++t) {
        threads.emplace_back([&ring, t] {
            const std::string tag = std::string("t").append(std::to_string(t));
            for (int i = 0; i < 1000; ++i) {
                ring.add(tag, "line");
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    const std::vector<std::string> lines = ring.lines();
    ASSERT_EQ(lines.size(), 50u);
    for (const std::string& line : lines) {
        EXPECT_EQ(text_of(line).substr(2), " line") << line;
    }
}

}  // namespace
}  // namespace skarveld
