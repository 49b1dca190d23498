/*
 * Checks where the program keeps its files: in the roaming folder when the marker entry, the log,
 * path.txt and expedstatus.txt are all there, and otherwise in the start directory. The choice is
 * made once for the whole set, so the state files are not split between the two folders.
 */
#include <gtest/gtest.h>

#include "app/file_locations.h"
#include "base/known_folders.h"
#include "support/temp_dir.h"

namespace skarveld {
namespace {

using test::TempDir;

std::string in_folder(const TempDir& dir, const char* file)
{
    return dir.str() + path_separator() + kStateFolderName + path_separator() + file;
}

struct Case {
    const char* id;
    bool marker;       // "Brindlecove" directly in the roaming folder
    bool log, path, exped;
    bool expect_roaming;
};

// The first row has everything, and each later row lacks exactly one entry, which shows that any
// single missing one sends the state back to the start directory.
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

        // The start directory holds nothing in these rows: it is the fallback and needs no files
        // of its own to be chosen.
        const FileLocations got = choose_file_locations(start.str(), roaming.str());
        const TempDir& expected = c.expect_roaming ? roaming : start;
        EXPECT_EQ(got.logpath, in_folder(expected, "Brindlecove_log.txt")) << c.id;
        EXPECT_EQ(got.pathpath, in_folder(expected, "path.txt")) << c.id;
        EXPECT_EQ(got.expedpath, in_folder(expected, "expedstatus.txt")) << c.id;
        // The two EFIS files are not created in either folder. They have no say in the choice but
        // must follow it.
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
    // Generic means with forward slashes, so no backslash may appear, even on Windows.
    EXPECT_EQ(start_directory().find('\\'), std::string::npos);
    EXPECT_FALSE(start_directory().empty());
}

}  // namespace
}  // namespace skarveld
