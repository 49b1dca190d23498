/*
 * Checks that CommandFramer cuts a byte stream into the same comma-ended commands however the
 * reads split it, and that it recovers after overlong and random input. A helper records what the
 * callback gets, so different splits can be compared as lists. The random test also passes
 * commands that are not overlong to apply_command, keeping one framer and one panel state through
 * all rounds.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "vellbox-emu/command_framer.h"
#include "vellbox-emu/panel_vocabulary.h"

namespace skarveld::emu {
namespace {

struct Seen {
    std::string text;
    bool overlong;
    bool operator==(const Seen&) const = default;
};

// Each call starts with a new framer, but the reads within a call share it, so a command begun in
// one read can end in the next.
std::vector<Seen> frame(const std::vector<std::string>& reads)
{
    CommandFramer framer;
    std::vector<Seen> seen;
    for (const std::string& chunk : reads) {
        framer.feed(chunk, [&](std::string_view command, bool overlong) { seen.push_back({std::string(command), overlong}); });
    }
    return seen;
}

constexpr const char* kStream = "C,S250,M78,%111011000011100011,V-6000,51,(,(2799,<,";

TEST(CommandFramer, EverySplitOfTheStreamGivesTheSameCommands)
{
    const std::string stream = kStream;
    const std::vector<Seen> whole = frame({stream});
    ASSERT_EQ(whole.size(), 9u);
    EXPECT_EQ(whole[3], (Seen{"%111011000011100011,", false}));
    // Both ends are included, so an empty first read and an empty second read are covered too.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        EXPECT_EQ(frame({stream.substr(0, cut), stream.substr(cut)}), whole) << "cut at " << cut;
    }
    std::vector<std::string> bytes;
    for (const char c : stream) {
        bytes.emplace_back(1, c);
    }
    EXPECT_EQ(frame(bytes), whole) << "one byte per read";
}

TEST(CommandFramer, OverlongCommandIsCutAndTheNextOneSurvives)
{
    const std::string endless(5000, 'Q');
    // All 5000 bytes before the first comma must come out as one cut command, though they span two
    // reads.
    const auto seen = frame({endless.substr(0, 3000), endless.substr(3000) + ",S250,"});
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[0].overlong);
    EXPECT_EQ(seen[0].text, std::string(CommandFramer::kMaxCommand, 'Q'));
    EXPECT_EQ(seen[1], (Seen{"S250,", false}));

    // Exactly at the limit, the comma included, is still a command.
    const std::string longest(CommandFramer::kMaxCommand - 1, 'x');
    EXPECT_EQ(frame({longest + ","}), (std::vector<Seen>{{longest + ",", false}}));
    EXPECT_TRUE(frame({longest + "x,"}).at(0).overlong);
}

TEST(CommandFramer, RandomBytesNeverBreakTheFramingOrTheState)
{
    std::mt19937 random(20241117);
    CommandFramer framer;
    PanelState state;
    std::size_t commands = 0;
    for (int round = 0; round < 2000; ++round) {
        std::string chunk(random() % 300, '\0');
        for (char& c : chunk) {
            // Commas and command letters often enough to reach deep into the vocabulary.
            const unsigned pick = random() % 8;
            c = pick == 0 ? ',' : pick == 1 ? "SMHAVF5@(%-"[random() % 11] : static_cast<char>(random());
        }
        framer.feed(chunk, [&](std::string_view command, bool overlong) {
            ASSERT_LE(command.size(), CommandFramer::kMaxCommand);
            if (!overlong) {
                apply_command(state, command);
            }
            ++commands;
        });
    }
    // The chunks average about 150 bytes, so 2000 of them with one comma in eight give some 37,000
    // commands, far above this bound.
    EXPECT_GT(commands, 10000u);
    // The leading comma ends whatever partial command the random bytes left, so S250 stands alone.
    // The callback may get that remainder first and passes over it.
    framer.feed(",S250,", [&](std::string_view command, bool overlong) {
        if (command == "S250,") {
            EXPECT_FALSE(overlong);
            EXPECT_EQ(apply_command(state, command).status, CommandStatus::applied);
        }
    });
    EXPECT_EQ(state.windows[speed_window].value, 250);
}

}  // namespace
}  // namespace skarveld::emu
