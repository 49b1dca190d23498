#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/file_open.h"
#include "base/utf8_path.h"
#include "support/temp_dir.h"

namespace skarveld {
namespace {

namespace fs = std::filesystem;

// Folder names a user's profile may carry: each must open through the
// program's one way to files, and name the same file the system lists.
constexpr const char8_t* kFolders[] = {u8"Jos\u00e9", u8"\u0141ucja \u65c5", u8"plain"};

TEST(FileOpen, FilesUnderAnyFolderNameRoundTrip)
{
    for (const char8_t* name : kFolders) {
        test::TempDir dir;
        const fs::path folder = dir.path() / fs::path(name);
        fs::create_directories(folder);
        const std::string path = utf8_path(folder / "state.txt");
        const char* id = reinterpret_cast<const char*>(name);

        EXPECT_FALSE(entry_exists(path)) << id;
        std::FILE* out = open_file(path, "wb");
        // ASSERT leaves the test here, as fputs needs a valid stream.
        ASSERT_NE(out, nullptr) << id;
        std::fputs("2", out);
        // Closing flushes the buffered byte; without it the reads below could find an empty file.
        std::fclose(out);

        EXPECT_TRUE(entry_exists(path)) << id;
        EXPECT_TRUE(entry_exists(utf8_path(folder))) << id;
        // Opened through the standard library instead of open_file: if open_file garbled the name
        // the same way for writing and reading, its own round trip would still pass.
        std::ifstream written(folder / "state.txt");
        std::string text;
        written >> text;
        EXPECT_EQ(text, "2") << id << ": the file lies where the system lists it";
        std::FILE* in = open_file(path, "rb");
        ASSERT_NE(in, nullptr) << id;
        EXPECT_EQ(std::fgetc(in), '2') << id;
        std::fclose(in);
    }
}

TEST(FileOpen, NoPathOpensNothing)
{
    EXPECT_EQ(open_file("", "rb"), nullptr);
    EXPECT_FALSE(entry_exists(""));
}

// A folder takes files only when one can be made there, and the check leaves
// none behind.
TEST(FileOpen, AFolderTakesFilesOnlyWhenOneCanBeMade)
{
    test::TempDir dir;
    const std::string file = dir.write("plain.txt", "x").string();
    struct Case {
        const char* id;
        std::string folder;
        bool takes;
    };
    const Case cases[] = {
        {"folder", dir.str(), true},
        {"missing", (dir.path() / "missing").string(), false},
        {"a-file", file, false},
        {"empty-name", "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(folder_takes_files(c.folder), c.takes) << c.id;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1)
        << "nothing left beside plain.txt";
}

}  // namespace
}  // namespace skarveld
