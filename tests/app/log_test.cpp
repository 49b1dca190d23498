/*
 * Checks what a Log leaves on disk. Starting empties the file and writes the start-up line,
 * appending adds the text exactly as given, and a log that has no usable file drops its entries
 * without creating anything. The last test shares one Log between threads and uses entries of
 * equal length, so that mixed or lost text shows up by position.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "app/log.h"
#include "support/temp_dir.h"

namespace skarveld {
namespace {

using test::read_file;
using test::TempDir;

constexpr const char* kStartLine = "------Brindlecove MSFS Skarveld version 2.2.5 loaded------\n";

TEST(Log, StartEmptiesTheLogThenEntriesAppend)
{
    TempDir dir;
    const std::string path = dir.write("log.txt", "from an earlier run\n").string();
    Log log(path);
    log.start();
    log.append("\nMSFS ON.");
    log.append("\nSTOCK/LVFR");
    EXPECT_EQ(read_file(path), std::string(kStartLine) + "\nMSFS ON.\nSTOCK/LVFR");

    // A second run begins with the start-up line only.
    Log second(path);
    second.start();
    EXPECT_EQ(read_file(path), kStartLine);
}

TEST(Log, UnopenableFileIsSkippedSilently)
{
    TempDir dir;
    Log missing_folder(dir.str() + "/no such folder/log.txt");
    missing_folder.start();
    missing_folder.append("\nMSFS ON.");
    Log none;
    none.append("\nMSFS ON.");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "no such folder"));
}

// Entries from the three threads must come out whole.
TEST(Log, EntriesFromSeveralThreadsNeverInterleave)
{
    TempDir dir;
    const std::string path = dir.write("log.txt").string();
    Log log(path);
    const std::vector<std::string> entries = {"\n" + std::string(300, 'a'), "\n" + std::string(300, 'b'),
                                              "\n" + std::string(300, 'c')};
    constexpr int kPerThread = 50;
    std::vector<std::thread> threads;
    for (const std::string& entry : entries) {
        // The threads hold references into `entries` and to `log`, so both must outlive the joins
        // below.
        threads.emplace_back([&log, &entry] {
            for (int i = 0; i < kPerThread; ++i) {
                log.append(entry);
            }
        });
    }
    for (auto& t : threads) {
        t.join();
    }
    const std::string text = read_file(path);
    // 3 entries x 50 rounds x 301 bytes = 45150; a lost entry fails here, before the loop indexes
    // by 301.
    ASSERT_EQ(text.size(), entries.size() * kPerThread * 301);
    for (std::size_t at = 0; at < text.size(); at += 301) {
        ASSERT_EQ(text[at], '\n');
        // One letter fills an entry, so the first different character must be the next entry's
        // newline, or nothing at the end.
        EXPECT_EQ(text.find_first_not_of(text[at + 1], at + 1), at + 301 == text.size() ? std::string::npos : at + 301)
            << "torn entry at " << at;
    }
}

}  // namespace
}  // namespace skarveld
