#include "setup/saved_folder.h"

#include <gtest/gtest.h>

#include <thread>

#include "setup/path_text.h"
#include "support/temp_dir.h"

namespace skarveld {
namespace {

using test::TempDir;

struct Case {
    const char* id;
    const char* content;  // nullptr: no file
    int expected_result;
    const char* expected_folder;
};

// One character more than the longest line that is kept, which is 499.
const std::string kLong(500, 'x');

TEST(SavedFolder, SavepathKeepsTheLastLineAndKnowsTheMark)
{
    // Case holds bare pointers, so the built texts need names that outlive the table.
    const std::string long_last = "/saved\n" + kLong;
    const std::string long_middle = "/first\n" + kLong + "\n/last";
    const std::string longest_kept = "/" + std::string(498, 'y');
    const Case cases[] = {
        {"no-file", nullptr, 1, ""},
        {"empty-file", "", 1, ""},
        {"one-folder", "/games/Community", 1, "/games/Community"},
        {"mark", "94340634", 0, ""},
        {"mark-then-folder", "94340634\n/games/Community", 1, "/games/Community"},
        {"folder-then-mark", "/games/Community\n94340634", 0, ""},
        {"crlf", "/a\r\n/b\r\n", 1, "/b"},
        {"over-long-last-line-skipped", long_last.c_str(), 1, "/saved"},
        {"over-long-middle-line-skipped", long_middle.c_str(), 1, "/last"},
        {"499-characters-kept", longest_kept.c_str(), 1, longest_kept.c_str()},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string pathpath = join_path(dir.str(), "path.txt");
        if (c.content != nullptr) {
            dir.write("path.txt", c.content);
        }
        InstallState state;
        // A value left from before must be replaced in each case, even when there is no file to
        // read.
        state.WASM_folder.set("stale");

        EXPECT_EQ(savepath(pathpath, state, {}), c.expected_result) << c.id;
        EXPECT_EQ(state.WASM_folder.get(), c.expected_folder) << c.id;
    }
}

TEST(SavedFolder, WriteReplacesTheWholeContentWithoutLineEnd)
{
    TempDir dir;
    const std::string pathpath = join_path(dir.str(), "path.txt");
    dir.write("path.txt", "94340634\nsomething longer than the folder\n");

    ASSERT_TRUE(write_saved_folder(pathpath, "/games/Community").ok);
    EXPECT_EQ(test::read_file(pathpath), "/games/Community");
    EXPECT_EQ(read_saved_folder(pathpath), "/games/Community");

    EXPECT_FALSE(write_saved_folder(join_path(dir.str(), "missing/path.txt"), "/x").ok);
}

TEST(SavedFolder, SharedTextIsReadWhileReplaced)
{
    InstallState state;
    // The two texts share no character, so a mix of old and new would equal neither. Empty is also
    // accepted, because the reader may run before the first set().
    const std::string a(300, 'a');
    const std::string b(300, 'b');
    std::thread writer([&] {
        for (int i = 0; i < 2000; ++i) {
            state.WASM_folder.set(i % 2 == 0 ? a : b);
        }
    });
    for (int i = 0; i < 2000; ++i) {
        const std::string seen = state.WASM_folder.get();
        ASSERT_TRUE(seen.empty() || seen == a || seen == b) << "torn read at " << i;
    }
    writer.join();
}

}  // namespace
}  // namespace skarveld
