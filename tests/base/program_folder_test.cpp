#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/file_open.h"
#include "base/known_folders.h"
#include "base/program_folder.h"
#include "support/temp_dir.h"

namespace skarveld {
namespace {

namespace fs = std::filesystem;

// The program's folder is where its executable lies, whichever folder it
// runs in: this test binary is found there after a change of folder.
TEST(ProgramFolder, IsTheExecutablesFolderWhateverTheCurrentDirectory)
{
    const fs::path before = fs::current_path();
    test::TempDir elsewhere;
    fs::current_path(elsewhere.path());
    const std::string folder = program_folder();
    fs::current_path(before);

    ASSERT_FALSE(folder.empty());
    EXPECT_NE(fs::path(folder), elsewhere.path());
    const std::string executable = folder + path_separator() + "base_tests";
    EXPECT_TRUE(entry_exists(executable) || entry_exists(executable + ".exe")) << folder;
}

}  // namespace
}  // namespace skarveld
