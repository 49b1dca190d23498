// Faults injected by counting into the writes of the program's own files
// (the option files and the saved folder): the n-th step of a write fails,
// for n = 1, 2, ... until a write no longer reaches it. After each, the file
// holds the new content when the write said so and the old one otherwise,
// never an empty or half-written file, and nothing is left beside it.
#include <gtest/gtest.h>

#include <string>

#include "app/option_file.h"
#include "base/fault_points.h"
#include "base/file_open.h"
#include "base/utf8_path.h"
#include "setup/saved_folder.h"
#include "support/temp_dir.h"

namespace skarveld {
namespace {

struct FileWriter {
    const char* id;
    const char* file;
    const char* old_content;
    const char* new_content;
    bool (*write)(const std::string& path, const std::string& content);
    std::string (*read)(const std::string& path);
};

constexpr FileWriter kWriters[] = {
    {"option-file", "expedstatus.txt", "1", "2",
     [](const std::string& path, const std::string& content) { return write_option_file(path, content[0] - '0'); },
     [](const std::string& path) { return std::to_string(read_option_file(path, 9)); }},
    {"saved-folder", "path.txt", "C:\\Games\\Community", "D:\\MSFS 2024\\Packages\\Community",
     [](const std::string& path, const std::string& content) { return write_saved_folder(path, content); },
     [](const std::string& path) { return read_saved_folder(path); }},
};

TEST(FileWriteFaults, AWriteCutShortKeepsTheOldContent)
{
    for (const FileWriter& w : kWriters) {
        for (int n = 1;; ++n) {
            const std::string what = std::string(w.id) + " step " + std::to_string(n);
            test::TempDir dir;
            const std::string path = utf8_path(dir.write(w.file, w.old_content));
            arm_fault(FaultPoint::file_write, n);
            const bool written = w.write(path, w.new_content);
            const bool injected = fault_injected(FaultPoint::file_write);
            arm_fault(FaultPoint::file_write, 0);

            EXPECT_EQ(written, !injected) << what;
            EXPECT_EQ(w.read(path), written ? w.new_content : w.old_content) << what;
            EXPECT_FALSE(entry_exists(path + ".new")) << what;
            if (!injected) {
                break;
            }
        }
    }
}

}  // namespace
}  // namespace skarveld
