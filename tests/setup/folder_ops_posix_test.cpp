/*
 * Runs installation and removal over real symbolic links and checks that the link disappears while
 * the files behind it keep their content. Each link test builds its own InstallHarness, places the
 * links before calling the code under test, and then reads the targets by their own paths. A
 * separate test fixes which paths count as absolute.
 */
#include <gtest/gtest.h>

#include "setup/folder_ops.h"
#include "setup/module_removal.h"
#include "setup/system_paths.h"
#include "setup_harness.h"

namespace skarveld {
namespace {

namespace fs = std::filesystem;
using test::exists;
using test::InstallHarness;
using test::make_folder_with_file;
using test::read_file;

TEST(PosixPaths, AbsoluteMeansFromTheRoot)
{
    EXPECT_TRUE(is_absolute_path("/home/pilot"));
    EXPECT_FALSE(is_absolute_path("home/pilot"));
    // A drive letter means nothing here: without a leading slash the text is a relative path.
    EXPECT_FALSE(is_absolute_path("C:\\Users"));
    EXPECT_FALSE(is_absolute_path(""));
}

// A link found in the Community folder under a module name is removed as a
// link; what it points to stays whole.
TEST(PosixLinks, LinkUnderAModuleNameIsRemovedNotFollowed)
{
    // Three kinds of link take part: to a folder, to a file and to nothing.
    InstallHarness h;
    const std::string precious = join_path(h.dir.str(), "precious");
    make_folder_with_file(precious, "keep.txt", "keep");
    const std::string keep_file = join_path(h.dir.str(), "keep-file.txt");
    make_folder_with_file(h.dir.str(), "keep-file.txt", "keep");
    fs::create_directory_symlink(fs::path(precious), fs::path(h.in_community("Brindlecove_WASM_V1.0.3")));
    fs::create_symlink(fs::path(keep_file), fs::path(h.in_community("Brindlecove_WASM_V1.0.4")));
    // The target is never created. A check that follows links would call this entry absent and
    // leave it behind.
    fs::create_directory_symlink(fs::path(join_path(h.dir.str(), "nowhere")),
                                 fs::path(h.in_community("Brindlecove_WASM_V1.0.5")));

    const InstallResult result = h.install(h.community);

    EXPECT_EQ(result.outcome, InstallOutcome::Installed) << result.message;
    for (const char* name : {"Brindlecove_WASM_V1.0.3", "Brindlecove_WASM_V1.0.4", "Brindlecove_WASM_V1.0.5"}) {
        EXPECT_FALSE(exists(h.in_community(name))) << name;
    }
    EXPECT_EQ(read_file(join_path(precious, "keep.txt")), "keep");
    EXPECT_EQ(read_file(keep_file), "keep");
}

TEST(PosixLinks, LinkInsideAModuleFolderIsNotFollowed)
{
    // Here the module folder is real and the link lies inside it, so a recursive removal must
    // unlink "data" without descending into it.
    InstallHarness h;
    const std::string precious = join_path(h.dir.str(), "precious");
    make_folder_with_file(precious, "keep.txt", "keep");
    const std::string module = h.in_community("Brindlecove_WASM_V2.0.3");
    make_folder_with_file(module, "module.wasm", "module");
    fs::create_directory_symlink(fs::path(precious), fs::path(join_path(module, "data")));
    // The removal is given the file that holds the saved folder, not the Community folder itself,
    // so the folder has to be saved first.
    write_saved_folder(h.paths.pathpath, h.community);

    EXPECT_TRUE(delete_wrong_WASM(h.paths.pathpath, h.io).ok);

    EXPECT_FALSE(exists(module));
    EXPECT_EQ(read_file(join_path(precious, "keep.txt")), "keep");
}

}  // namespace
}  // namespace skarveld
