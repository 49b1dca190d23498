#include <gtest/gtest.h>

#include <regex>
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

std::vector<std::string> texts_of(const TrafficRing& ring)
{
    std::vector<std::string> texts;
    for (const std::string& line : ring.lines()) {
        texts.push_back(text_of(line));
    }
    return texts;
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
            ring.add({.kind = TrafficKind::panel_read}, std::to_string(i));
        }
        const std::vector<std::string> lines = ring.lines();
        const int kept = c.added < 5 ? c.added : 5;
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(kept)) << c.id;
        for (int i = 0; i < kept; ++i) {
            EXPECT_EQ(text_of(lines[i]), "panel< " + std::to_string(c.added - kept + i)) << c.id << " line " << i;
        }
    }
}

// The report reads as it did when each line was text: the words of each
// kind, and how a call went when it did not simply go.
TEST(TrafficRing, EachRecordReadsAsItsLine)
{
    struct Case {
        const char* id;
        TrafficRecord record;
        const char* bytes;
        const char* line;
    };
    const Case kCases[] = {
        {"panel-write", {.kind = TrafficKind::panel_write}, "9,", "panel> 9,"},
        {"panel-write-failed",
         {.kind = TrafficKind::panel_write, .outcome = TrafficOutcome::write_failed},
         "H275,",
         "panel> H275, (write failed)"},
        {"panel-read", {.kind = TrafficKind::panel_read}, "3,275;", "panel< 3,275;"},
        {"event-sent", {.kind = TrafficKind::event_sent, .id = 344, .data = -5}, "", "sim> event 344 data -5"},
        {"event-refused",
         {.kind = TrafficKind::event_sent, .outcome = TrafficOutcome::refused, .id = 344},
         "",
         "sim> event 344 data 0 refused"},
        {"event-without-connection",
         {.kind = TrafficKind::event_sent, .outcome = TrafficOutcome::not_connected, .id = 201, .data = 1},
         "",
         "sim> event 201 data 1 not sent: no connection"},
        {"refresh-list", {.kind = TrafficKind::refresh_list, .id = 47}, "", "sim> refresh list of 47 events"},
        {"refresh-list-rows-refused",
         {.kind = TrafficKind::refresh_list, .outcome = TrafficOutcome::refused, .id = 47, .data = 2},
         "",
         "sim> refresh list of 47 events, 2 of them refused"},
        {"variable-write", {.kind = TrafficKind::variable_write, .id = 54, .value = 275.0f}, "",
         "sim> set 54 to 275.000000"},
        {"variable-write-made-again",
         {.kind = TrafficKind::variable_write, .outcome = TrafficOutcome::done_after_refusal, .id = 57,
          .value = 12000.0f},
         "",
         "sim> set 57 to 12000.000000 (refused once, made again)"},
        {"connected", {.kind = TrafficKind::connected}, "", "sim> connected"},
        {"closed", {.kind = TrafficKind::closed}, "", "sim> closed"},
        {"event-received", {.kind = TrafficKind::event_received, .id = 344}, "", "sim< event 344"},
        {"quit", {.kind = TrafficKind::quit}, "", "sim< quit"},
    };
    for (const Case& c : kCases) {
        TrafficRing ring;
        ring.add(c.record, c.bytes);
        EXPECT_EQ(texts_of(ring), std::vector<std::string>{c.line}) << c.id;
    }
}

// Panel bytes are untrusted: a line stays one line of bounded length
// whatever they hold, and a run longer than a slot comes back whole.
TEST(TrafficRing, CutsLongRunsAndEscapesWhatIsNotPrintable)
{
    const std::string spin = "3,275;3,276;3,277;3,278;3,279;3,280;3,281;3,282;3,283;";
    TrafficRing ring;
    ring.add({.kind = TrafficKind::panel_read}, std::string("3,275;\r\n\0\xFF\\", 11));
    ring.add({.kind = TrafficKind::panel_write}, std::string(10000, 'x'));
    ring.add({.kind = TrafficKind::panel_read}, spin);
    ring.add({.kind = TrafficKind::panel_write}, std::string(kTrafficTextLength, 'y'));
    EXPECT_EQ(texts_of(ring), (std::vector<std::string>{"panel< 3,275;\\x0D\\x0A\\x00\\xFF\\x5C",
                                                        "panel> " + std::string(kTrafficTextLength, 'x') + "...",
                                                        "panel< " + spin,
                                                        "panel> " + std::string(kTrafficTextLength, 'y')}));
}

// A long run that the ring has begun to overwrite is left out whole: the
// report never shows the tail of a message as if it were one.
TEST(TrafficRing, ARunWhoseStartWasOverwrittenIsLeftOut)
{
    TrafficRing ring(5);
    ring.add({.kind = TrafficKind::panel_read}, std::string(kTrafficTextLength, 'a'));  // four slots
    ring.add({.kind = TrafficKind::panel_read}, "b");
    ring.add({.kind = TrafficKind::panel_read}, "c");  // takes the first slot of the run
    EXPECT_EQ(texts_of(ring), (std::vector<std::string>{"panel< b", "panel< c"}));
}

// A refresh list goes out several times a second: the same list sent again
// counts in its line, so the rest of the traffic stays in the ring; any
// other record, or the list with another outcome, starts a line of its own.
TEST(TrafficRing, TheSameRefreshListSentAgainCountsInItsLine)
{
    const TrafficRecord list{.kind = TrafficKind::refresh_list, .id = 47};
    const TrafficRecord refused{.kind = TrafficKind::refresh_list, .outcome = TrafficOutcome::refused, .id = 47,
                                .data = 1};
    const TrafficRecord other_list{.kind = TrafficKind::refresh_list, .id = 12};
    TrafficRing ring(8);
    ring.add({.kind = TrafficKind::event_sent, .id = 344});
    for (int i = 0; i < 1000; ++i) {
        ring.add(list);
    }
    ring.add(refused);
    ring.add(list);
    ring.add(list);
    ring.add(other_list);
    ring.add({.kind = TrafficKind::event_received, .id = 344});
    ring.add(list);
    const std::vector<std::string> texts = texts_of(ring);
    ASSERT_EQ(texts.size(), 7u);
    EXPECT_EQ(texts[0], "sim> event 344 data 0") << "not pushed out";
    EXPECT_TRUE(std::regex_match(texts[1], std::regex(R"(sim> refresh list of 47 events \(sent 1000 times, )"
                                                      R"(the last at \d+\.\d{3}\))")))
        << texts[1];
    EXPECT_EQ(texts[2], "sim> refresh list of 47 events, 1 of them refused");
    EXPECT_TRUE(texts[3].starts_with("sim> refresh list of 47 events (sent 2 times, ")) << texts[3];
    EXPECT_EQ(texts[4], "sim> refresh list of 12 events");
    EXPECT_EQ(texts[5], "sim< event 344");
    EXPECT_EQ(texts[6], "sim> refresh list of 47 events");
}

// Both workers and the window thread add at once; the ring keeps its bound
// and every line whole, long runs included.
TEST(TrafficRing, ThreadsAddingTogetherKeepTheBound)
{
    TrafficRing ring(50);
    std::vector<std::thread> threads;
    for (int t = 0; t < 3; ++t) {
        threads.emplace_back([&ring, t] {
            const std::string run(70, static_cast<char>('a' + t));
            for (int i = 0; i < 1000; ++i) {
                ring.add({.kind = TrafficKind::event_sent, .id = static_cast<std::uint32_t>(t), .data = i});
                ring.add({.kind = TrafficKind::panel_write}, run);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    const std::vector<std::string> texts = texts_of(ring);
    ASSERT_GE(texts.size(), 50u / 4) << "each thread's records take at most four slots a line";
    ASSERT_LE(texts.size(), 50u);
    const std::regex whole(R"(sim> event [0-2] data \d+|panel> (a{70}|b{70}|c{70}))");
    for (const std::string& text : texts) {
        EXPECT_TRUE(std::regex_match(text, whole)) << text;
    }
}

}  // namespace
}  // namespace skarveld
