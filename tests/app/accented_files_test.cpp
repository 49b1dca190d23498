/*
 * Checks that the program's files work when the user's folders have names outside ASCII. Each test
 * builds an AccentedProfile in a temporary folder and passes UTF-8 paths, mostly from
 * choose_file_locations, to the code that reads or writes there. One side of the comparison goes
 * through std::filesystem paths, so a name garbled alike in writing and reading back would still
 * show.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/download_pages.h"
#include "app/file_locations.h"
#include "app/log.h"
#include "app/option_file.h"
#include "base/known_folders.h"
#include "base/utf8_path.h"
#include "setup/saved_folder.h"
#include "setup/user_cfg.h"
#include "support/temp_dir.h"

namespace skarveld {
namespace {

namespace fs = std::filesystem;

// What the system lists at the path, read by the system's own name for it.
std::string listed_content(const fs::path& path)
{
    // Binary mode keeps line endings as stored; a file that cannot be opened reads as an empty
    // string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A roaming folder under a user name outside ASCII, with the state folder the
// installer puts there, and a Community folder under a name of the same kind.
struct AccentedProfile {
    AccentedProfile()
    {
        fs::create_directories(state());
        fs::create_directories(community());
        fs::create_directories(roaming() / "Brindlecove");
        for (const char* name : {"Brindlecove_log.txt", "path.txt", "expedstatus.txt"}) {
            std::ofstream(state() / name) << "";
        }
    }
    // The u8 literal makes the path from UTF-8 on every platform; a plain narrow string would go
    // through the code page on Windows.
    fs::path roaming() const { return dir.path() / fs::path(u8"Jos\u00e9 \u0141ucja") / "AppData" / "Roaming"; }
    fs::path state() const { return roaming() / kStateFolderName; }
    fs::path community() const { return dir.path() / fs::path(u8"Sp\u00e9l \u65c5") / "Community"; }
    FileLocations files() const { return choose_file_locations(utf8_path(dir.path()), utf8_path(roaming())); }

    test::TempDir dir;
};

TEST(AccentedProfile, StateFolderInTheRoamingFolderIsFoundAndUsed)
{
    AccentedProfile profile;
    const FileLocations files = profile.files();
    const std::string state = utf8_path(profile.roaming()) + path_separator() + kStateFolderName + path_separator();
    EXPECT_EQ(files.logpath, state + "Brindlecove_log.txt");
    EXPECT_EQ(files.pathpath, state + "path.txt");
}

TEST(AccentedProfile, LogRoundTrips)
{
    AccentedProfile profile;
    Log log(profile.files().logpath);
    log.start();
    log.append("\nMSFS ON.");
    // The log is read while still in scope, so its text must have reached the file by now. The
    // blank line comes from the newline that ends the start line and the one that opens the
    // appended text.
    EXPECT_EQ(listed_content(profile.state() / "Brindlecove_log.txt"),
              "------Brindlecove MSFS Skarveld version 2.2.5 loaded------\n\nMSFS ON.");
}

// Each option file, written and read back under its own name.
struct OptionCase {
    const char* id;
    std::string FileLocations::*file;
    const char* name;
    int value;
    int highest;
};

const OptionCase kOptionFiles[] = {
    {"expedstatus", &FileLocations::expedpath, "expedstatus.txt", 2, 3},
    {"efis-selector", &FileLocations::efis_spath, "efis_seletor.txt", 1, 1},
    {"efis-side", &FileLocations::efis_cpath, "efis_control.txt", 2, 2},
};

TEST(AccentedProfile, OptionFilesRoundTrip)
{
    for (const OptionCase& c : kOptionFiles) {
        // A fresh profile for each case; only expedstatus.txt exists beforehand, empty, so the
        // write must create the two efis files.
        AccentedProfile profile;
        const FileLocations files = profile.files();
        write_option_file(files.*c.file, c.value);
        EXPECT_EQ(listed_content(profile.state() / c.name), std::to_string(c.value)) << c.id;
        EXPECT_EQ(read_option_file(files.*c.file, c.highest), c.value) << c.id;
    }
}

TEST(AccentedProfile, SavedFolderRoundTripsWithItsName)
{
    AccentedProfile profile;
    const FileLocations files = profile.files();
    const std::string community = utf8_path(profile.community());
    ASSERT_TRUE(write_saved_folder(files.pathpath, community).ok);
    EXPECT_EQ(listed_content(profile.state() / "path.txt"), community) << "stored as UTF-8";
    EXPECT_EQ(read_saved_folder(files.pathpath), community);
}

TEST(AccentedProfile, DownloadPagesAreReadFromTheStateFolder)
{
    AccentedProfile profile;
    // The temporary stream closes at the end of this statement, so the line is in the file before
    // it is read.
    std::ofstream(profile.state() / kDownloadPagesFile) << "firmware=http://127.0.0.1/firmware\n";
    EXPECT_EQ(read_download_pages(profile.files()).firmware, "http://127.0.0.1/firmware");
}

TEST(AccentedProfile, UserCfgUnderTheRoamingFolderNamesItsPackages)
{
    AccentedProfile profile;
    const fs::path config = profile.roaming() / "Microsoft Flight Simulator 2024" / "UserCfg.opt";
    fs::create_directories(config.parent_path());
    // The bytes C3 A9 are one accented letter in UTF-8, and the l after them is no hex digit, so
    // it ends the escape. The value comes back without quotes or line ending.
    std::ofstream(config, std::ios::binary) << "InstalledPackagesPath \"D:\\Sp\xC3\xA9l\"\r\n";
    EXPECT_EQ(read_installed_packages_path(utf8_path(config)), "D:\\Sp\xC3\xA9l");
}

}  // namespace
}  // namespace skarveld
