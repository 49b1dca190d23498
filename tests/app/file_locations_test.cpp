/*
 * Checks where the program keeps its state files: in the start directory's state folder or in the
 * roaming one. choose_file_locations() is tested as a choice between folders as they stand,
 * settle_file_locations() as one that may also set up the roaming folder, and start_directory() as
 * independent of the current directory. Every table row gets fresh temporary folders in place of
 * the real ones, so no row sees files of another.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/file_locations.h"
#include "base/file_open.h"
#include "base/known_folders.h"
#include "support/temp_dir.h"

namespace skarveld {
namespace {

using test::TempDir;

// Joins with path_separator(), because the paths are compared as text and a different separator
// would fail.
std::string in_folder(const TempDir& dir, const char* file)
{
    return dir.str() + path_separator() + kStateFolderName + path_separator() + file;
}

struct Case {
    const char* id;
    bool marker;       // "Brindlecove" directly in the roaming folder
    // Which of the three state files exist in the roaming state folder.
    bool log, path, exped;
    bool expect_roaming;
};

// The first row has everything; each other row takes away one of the four entries, which shows
// that any single one missing is enough to fall back to the start directory.
constexpr Case kCases[] = {
    {"all-present", true, true, true, true, true},
    {"no-marker", false, true, true, true, false},
    {"no-expedstatus", true, true, true, false, false},
    {"no-log", true, false, true, true, false},
    {"no-path", true, true, false, true, false},
};

TEST(FileLocations, RoamingFolderOnlyWhenTheInstallerPutEverythingThere)
{
    for (const Case& c : kCases) {
        TempDir start;
        TempDir roaming;
        if (c.marker) {
            roaming.write("Brindlecove");  // any kind of entry counts
        }
        const std::string folder = std::string(kStateFolderName) + "/";
        if (c.log) roaming.write(folder + "Brindlecove_log.txt");
        if (c.path) roaming.write(folder + "path.txt");
        if (c.exped) roaming.write(folder + "expedstatus.txt");

        const FileLocations got = choose_file_locations(start.str(), roaming.str());
        // The start directory's folder is left empty in every row, so it is chosen without any
        // check that its files exist.
        const TempDir& expected = c.expect_roaming ? roaming : start;
        EXPECT_EQ(got.logpath, in_folder(expected, "Brindlecove_log.txt")) << c.id;
        EXPECT_EQ(got.pathpath, in_folder(expected, "path.txt")) << c.id;
        EXPECT_EQ(got.expedpath, in_folder(expected, "expedstatus.txt")) << c.id;
        // The two EFIS files are created in no row: they follow the chosen folder but have no part
        // in the choice.
        EXPECT_EQ(got.efis_spath, in_folder(expected, "efis_seletor.txt")) << c.id;
        EXPECT_EQ(got.efis_cpath, in_folder(expected, "efis_control.txt")) << c.id;
        // The module always ships beside the program, wherever the state lives.
        EXPECT_EQ(got.WASMpath, in_folder(start, kModuleFolderName)) << c.id;
    }
}

TEST(FileLocations, NoRoamingFolderMeansStartDirectory)
{
    TempDir start;
    EXPECT_EQ(choose_file_locations(start.str(), std::nullopt).logpath, in_folder(start, "Brindlecove_log.txt"));
}

TEST(FileLocations, StartDirectoryIsGeneric)
{
    EXPECT_EQ(start_directory().find('\\'), std::string::npos);
    EXPECT_FALSE(start_directory().empty());
}

// The start directory is the program's own folder, whatever the current
// directory: this test binary lies there, and a change of folder changes
// nothing.
TEST(FileLocations, StartDirectoryIsTheProgramsFolder)
{
    // The current directory belongs to the whole process, so it is put back before any check can
    // fail and before `elsewhere` is removed; Windows does not delete a folder that is a process's
    // current directory.
    const std::filesystem::path before = std::filesystem::current_path();
    const std::string first = start_directory();
    TempDir elsewhere;
    std::filesystem::current_path(elsewhere.path());
    const std::string moved = start_directory();
    std::filesystem::current_path(before);

    EXPECT_EQ(moved, first);
    // Finding this test's own binary there proves the folder is the right one, not merely the same
    // one twice. The name is tried with and without the Windows suffix.
    const std::string executable = first + "/app_tests";
    EXPECT_TRUE(entry_exists(executable) || entry_exists(executable + ".exe")) << first;
}

// Where the start directory's state folder cannot take files, the roaming
// state folder is set up as the installer would, keeping every file already
// there; where it can, or the roaming folder is set up already, nothing is
// made.
struct SettleCase {
    const char* id;
    // False leaves the start directory without a state folder, which is how these rows stand for
    // one that cannot take files.
    bool start_takes_files;                 // the start directory has its state folder
    std::vector<std::pair<const char*, const char*>> roaming_files;  // already there
    bool roaming_exists;
    bool expect_roaming;
    std::vector<std::pair<const char*, const char*>> expected;  // in the roaming folder afterwards
};

// In "settings-kept" only the missing log is added, while the saved 2 in expedstatus.txt survives
// where a fresh account gets 0. "set-up-already" must come through unchanged, its log still
// reading "old".
const SettleCase kSettleCases[] = {
    {"fresh-account", false, {}, true, true,
     {{"Brindlecove MSFS 2024/Brindlecove_log.txt", ""}, {"Brindlecove MSFS 2024/path.txt", "94340634"},
      {"Brindlecove MSFS 2024/expedstatus.txt", "0"}}},
    {"settings-kept", false,
     {{"Brindlecove MSFS 2024/path.txt", "D:\\Community"}, {"Brindlecove MSFS 2024/expedstatus.txt", "2"},
      {"Brindlecove MSFS 2024/efis_control.txt", "1"}},
     true, true,
     {{"Brindlecove MSFS 2024/Brindlecove_log.txt", ""}, {"Brindlecove MSFS 2024/path.txt", "D:\\Community"},
      {"Brindlecove MSFS 2024/expedstatus.txt", "2"}, {"Brindlecove MSFS 2024/efis_control.txt", "1"}}},
    {"set-up-already", false,
     {{"Brindlecove", ""}, {"Brindlecove MSFS 2024/Brindlecove_log.txt", "old"},
      {"Brindlecove MSFS 2024/path.txt", "C:\\Community"}, {"Brindlecove MSFS 2024/expedstatus.txt", "3"}},
     true, true,
     {{"Brindlecove MSFS 2024/Brindlecove_log.txt", "old"}, {"Brindlecove MSFS 2024/path.txt", "C:\\Community"},
      {"Brindlecove MSFS 2024/expedstatus.txt", "3"}}},
    {"start-directory-writable", true, {}, true, false, {}},
    {"no-roaming-folder", false, {}, false, false, {}},
};

TEST(FileLocations, SettlingSetsUpTheRoamingFolderWhenTheStartDirectoryTakesNoFiles)
{
    for (const SettleCase& c : kSettleCases) {
        TempDir start;
        TempDir parent;
        // Placed one level below a temporary folder, so that a row can leave it out altogether.
        const std::filesystem::path roaming = parent.path() / "Roaming";
        if (c.start_takes_files) {
            // Writing a file of the module creates the state folder on the way, as it is in a
            // normal installation.
            start.write(std::string(kStateFolderName) + "/" + kModuleFolderName + "/layout.json", "{}");
        }
        if (c.roaming_exists) {
            std::filesystem::create_directories(roaming);
        }
        for (const auto& [name, content] : c.roaming_files) {
            parent.write(std::string("Roaming/") + name, content);
        }

        const FileLocations got = settle_file_locations(start.str(), roaming.string());

        // Without a usable roaming folder the start directory is still the answer, even where it
        // takes no files.
        const std::string expected_parent = c.expect_roaming ? roaming.string() : start.str();
        EXPECT_EQ(got.logpath, expected_parent + path_separator() + kStateFolderName + path_separator() +
                                   "Brindlecove_log.txt")
            << c.id;
        EXPECT_EQ(got.WASMpath, in_folder(start, kModuleFolderName)) << c.id;
        // The marker must be there exactly when the roaming folder is used, whether it was just
        // made or stood there before.
        EXPECT_EQ(std::filesystem::exists(roaming / "Brindlecove"), c.expect_roaming) << c.id;
        for (const auto& [name, content] : c.expected) {
            // Compares whole contents, so an existing file that was overwritten with a default
            // shows up here.
            EXPECT_EQ(test::read_file((roaming / name).string()), content) << c.id << " " << name;
        }
        if (!c.expect_roaming) {
            // Where the start directory is used, not even an empty state folder may be left in the
            // roaming one.
            EXPECT_FALSE(std::filesystem::exists(roaming / kStateFolderName)) << c.id;
        }
    }
}

}  // namespace
}  // namespace skarveld
