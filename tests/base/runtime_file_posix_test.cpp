/*
 * Builds each starting state of the two candidate folders on the real file system, points
 * XDG_RUNTIME_DIR and TMPDIR at them, and checks which folder runtime_file picks. make() sets the
 * scene from a row of kCases, and mode_of() then inspects the chosen folder. Every row works in
 * its own TempDir, so nothing carries over to the next.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/runtime_file.h"
#include "support/env_guard.h"
#include "support/temp_dir.h"

namespace skarveld {
namespace {

namespace fs = std::filesystem;
using test::EnvGuard;
using test::TempDir;

std::string own_folder_name()
{
    return "skarveld-" + std::to_string(getuid());
}

mode_t mode_of(const fs::path& path)
{
    struct stat status {};
    // lstat does not follow a link, so a link standing in the folder's place fails the S_ISDIR
    // check; if the call fails, the mode stays 0 and that check fails as well.
    lstat(path.c_str(), &status);
    return status.st_mode;
}

// What stands at the runtime folder's place before the program looks.
enum class Before { nothing, private_folder, open_folder, other_users_folder, link_to_private_folder, file };

// False when this user cannot make it so (only root can give a folder away).
bool make(const fs::path& place, Before before, const fs::path& elsewhere)
{
    switch (before) {
    case Before::nothing:
        break;
    case Before::private_folder:
    case Before::open_folder:
        fs::create_directories(place);
        // Set apart from the creation, because the umask would otherwise have a say in the final
        // mode bits.
        chmod(place.c_str(), before == Before::private_folder ? 0700 : 0755);
        break;
    case Before::other_users_folder:
        fs::create_directories(place);
        chmod(place.c_str(), 0700);
        return chown(place.c_str(), getuid() + 1, getgid()) == 0;
    case Before::link_to_private_folder:
        fs::create_directories(elsewhere);
        // The target itself is private, so a refusal can only come from the link.
        chmod(elsewhere.c_str(), 0700);
        fs::create_directory_symlink(elsewhere, place);
        break;
    case Before::file:
        std::ofstream(place) << "x";
        break;
    }
    return true;
}

struct Case {
    const char* id;
    Before runtime;    // at $XDG_RUNTIME_DIR
    Before temporary;  // at skarveld-<uid> in $TMPDIR
    const char* expected;  // "runtime", "temporary" or "" (none)
};

constexpr Case kCases[] = {
    {"private-runtime-folder", Before::private_folder, Before::nothing, "runtime"},
    {"open-runtime-folder", Before::open_folder, Before::nothing, "temporary"},
    {"linked-runtime-folder", Before::link_to_private_folder, Before::nothing, "temporary"},
    {"no-runtime-folder", Before::nothing, Before::nothing, "temporary"},
    {"own-temporary-folder-kept", Before::nothing, Before::private_folder, "temporary"},
    {"open-temporary-folder", Before::nothing, Before::open_folder, ""},
    {"other-users-runtime-folder", Before::other_users_folder, Before::nothing, "temporary"},
    {"other-users-temporary-folder", Before::nothing, Before::other_users_folder, ""},
    {"linked-temporary-folder", Before::nothing, Before::link_to_private_folder, ""},
    {"file-at-the-temporary-folder", Before::nothing, Before::file, ""},
};

// The meeting files of the program's instances lie only in a folder of this
// user's alone; one that another user made first, opened or linked, is
// never used.
TEST(RuntimeFile, LiesOnlyInAFolderPrivateToThisUser)
{
    for (const Case& c : kCases) {
        TempDir dir;
        // Not created here: a row with Before::nothing must leave XDG_RUNTIME_DIR naming a path
        // that does not exist.
        const fs::path runtime = dir.path() / "run";
        const fs::path temporary = dir.path() / "tmp";
        fs::create_directories(temporary);
        if (!make(runtime, c.runtime, dir.path() / "elsewhere-run") ||
            !make(temporary / own_folder_name(), c.temporary, dir.path() / "elsewhere-tmp")) {
            // An ordinary user's chown fails, so the rows with another user's folder are skipped
            // without a failure.
            continue;
        }
        const EnvGuard xdg("XDG_RUNTIME_DIR", runtime.string());
        const EnvGuard tmp("TMPDIR", temporary.string());

        const std::string file = runtime_file("Local\\$myprogram$", ".lock");

        const std::string expected = c.expected;
        if (expected.empty()) {
            EXPECT_EQ(file, "") << c.id;
            continue;
        }
        const fs::path folder = expected == "runtime" ? runtime : temporary / own_folder_name();
        // The backslash and both dollar signs each become an underscore, so the name reads
        // Local__myprogram_ between the prefix and the suffix.
        EXPECT_EQ(file, (folder / "skarveld-Local__myprogram_.lock").string()) << c.id;
        EXPECT_TRUE(S_ISDIR(mode_of(folder))) << c.id;
        // Where the row left nothing at this place, this also proves that runtime_file made the
        // folder with mode 0700.
        EXPECT_EQ(mode_of(folder) & 0777, 0700u) << c.id;
    }
}

}  // namespace
}  // namespace skarveld
