/*
 * Checks the path helpers on plain strings and the real folder operations on temporary folders on
 * disk. The folder tests build a small tree, call one operation, then look at what it returned and
 * also at the files around it, since a wrong removal, copy or rename would show there. Together
 * they fix what an installation leans on: names match exactly, an operation stays inside the
 * folder it was given, and nothing already there is overwritten.
 */
#include "setup/folder_ops.h"

#include <gtest/gtest.h>

#include "base/known_folders.h"
#include "setup/path_text.h"
#include "setup_harness.h"

namespace skarveld {
namespace {

namespace fs = std::filesystem;
using test::exists;
using test::make_folder_with_file;
using test::read_file;
using test::TempDir;

TEST(PathText, JoinNeverDoublesASeparator)
{
    // Expected values use the platform's separator, so the same table holds on Windows and
    // elsewhere.
    const std::string s(1, path_separator());
    struct Case {
        const char* id;
        std::string folder;
        const char* relative;
        std::string expected;
    };
    // Slashes inside the relative part become the platform's separator, but a slash already ending
    // the folder is kept as it is and only not doubled. Joining nothing returns the folder without
    // a separator added.
    const Case cases[] = {
        {"plain", "/a", "b", "/a" + s + "b"},
        {"nested", "/a", "b/c", "/a" + s + "b" + s + "c"},
        {"trailing-separator", "/a" + s, "b", "/a" + s + "b"},
        {"trailing-slash", "/a/", "b", "/a/b"},
        {"nothing-to-join", "/a", "", "/a"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(join_path(c.folder, c.relative), c.expected) << c.id;
    }
}

TEST(PathText, OnlyPlainNamesAreEntryNames)
{
    struct Case {
        const char* id;
        std::string_view name;
        bool plain;
    };
    // A backslash is refused on every platform, also where it could be part of a file name. The
    // nul row gives its length of 3 by hand; without it the view would end after `a` and pass as a
    // plain name.
    constexpr Case cases[] = {
        {"module", "Brindlecove_WASM_V2.0.3", true},
        {"empty", "", false},
        {"dot", ".", false},
        {"dot-dot", "..", false},
        {"slash", "a/b", false},
        {"backslash", "..\\Windows", false},
        {"nul", std::string_view("a\0b", 3), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(is_plain_name(c.name), c.plain) << c.id;
    }
}

TEST(FolderOps, DirectoriesAreExistingAbsoluteFolders)
{
    TempDir dir;
    make_folder_with_file(join_path(dir.str(), "folder"), "file.txt", "x");
    struct Case {
        const char* id;
        std::string path;
        bool expected;
    };
    // `nul-inside` starts with the path of a real folder: a system call that reads up to the nul
    // would find that folder and answer yes. `relative` must be refused whatever the working
    // directory holds.
    const Case cases[] = {
        {"folder", join_path(dir.str(), "folder"), true},
        {"folder-with-separator", join_path(dir.str(), "folder") + path_separator(), true},
        {"file", join_path(dir.str(), "folder/file.txt"), false},
        {"missing", join_path(dir.str(), "missing"), false},
        {"relative", "folder", false},
        {"nul-inside", join_path(dir.str(), "folder") + std::string(1, '\0') + "x", false},
        {"invalid-utf8", join_path(dir.str(), "\xFF\xFE"), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(real_folder_ops().is_directory(c.path), c.expected) << c.id;
    }
}

TEST(FolderOps, EntriesMatchExactlyIncludingLetterCase)
{
    TempDir dir;
    make_folder_with_file(join_path(dir.str(), "Brindlecove_WASM_V2.0.3"), "f", "x");
    FolderOps& files = real_folder_ops();
    EXPECT_TRUE(files.has_entry(dir.str(), "Brindlecove_WASM_V2.0.3"));
    EXPECT_TRUE(files.has_entry(dir.str() + path_separator(), "Brindlecove_WASM_V2.0.3"));
    // Where the file system ignores letter case, asking whether this path exists would say yes, so
    // the answer has to come from the name as stored.
    EXPECT_FALSE(files.has_entry(dir.str(), "brindlecove_wasm_v2.0.3"));
    // The start of a name is not a match: the shorter version would otherwise be found wherever
    // the longer one is installed.
    EXPECT_FALSE(files.has_entry(dir.str(), "Brindlecove_WASM_V2.0"));
    EXPECT_FALSE(files.has_entry(join_path(dir.str(), "missing"), "Brindlecove_WASM_V2.0.3"));
}

TEST(FolderOps, RemovalTakesTheWholeTreeAndNothingElse)
{
    TempDir dir;
    const std::string module = join_path(dir.str(), "Brindlecove_WASM_V1.0");
    // Also creates the module folder itself, three levels above the file, so removal has to work
    // through nested folders.
    make_folder_with_file(join_path(module, "a/b/c"), "deep.wasm", "x");
    make_folder_with_file(module, "top.json", "x");
    make_folder_with_file(join_path(dir.str(), "neighbour"), "keep.txt", "keep");
    // A read-only file would stop a plain delete on Windows.
    fs::permissions(fs::path(join_path(module, "top.json")), fs::perms::owner_read | fs::perms::group_read);

    EXPECT_TRUE(real_folder_ops().remove_entry(dir.str(), "Brindlecove_WASM_V1.0"));

    EXPECT_FALSE(exists(module));
    EXPECT_EQ(read_file(join_path(dir.str(), "neighbour/keep.txt")), "keep");
    // Success means that the entry is not there afterwards, so a removal can be repeated without a
    // check first.
    EXPECT_TRUE(real_folder_ops().remove_entry(dir.str(), "Brindlecove_WASM_V1.0")) << "already gone";
}

TEST(FolderOps, RemovalRefusesNamesThatLeaveTheFolder)
{
    TempDir dir;
    const std::string community = join_path(dir.str(), "Community");
    make_folder_with_file(community, "keep.txt", "keep");
    make_folder_with_file(join_path(dir.str(), "outside"), "keep.txt", "keep");
    // Each name would lead somewhere other than to an entry of the folder. The empty one is the
    // least obvious: joined to the folder it gives the folder itself, and removing that would take
    // all of Community.
    for (const char* name : {"..", ".", "../outside", "..\\outside", ""}) {
        EXPECT_FALSE(real_folder_ops().remove_entry(community, name)) << name;
    }
    EXPECT_FALSE(real_folder_ops().remove_entry("Community", "Brindlecove_WASM_V1.0")) << "relative folder";
    EXPECT_EQ(read_file(join_path(community, "keep.txt")), "keep");
    // This folder exists so that `../outside` has a real target; without it, a removal that
    // followed the name would go unnoticed.
    EXPECT_EQ(read_file(join_path(dir.str(), "outside/keep.txt")), "keep");
}

TEST(FolderOps, CopyPutsTheFolderUnderTheGivenNameOnlyWhereNothingIs)
{
    TempDir dir;
    const std::string source = join_path(dir.str(), "program/Brindlecove_WASM_V2.0.3");
    make_folder_with_file(join_path(source, "modules"), "module.wasm", "wasm");
    make_folder_with_file(source, "layout.json", "layout");
    const std::string community = join_path(dir.str(), "Community");
    fs::create_directories(fs::path(community));

    // The target's last part differs from the source's, so the copy has to take the name it is
    // given. Both paths also carry an extra separator, which must not change where the files land.
    const std::string copy = join_path(community + path_separator(), "Brindlecove_WASM_V2.0.3.skarveld-partial");
    // Fatal on failure, as the checks below read from this copy.
    ASSERT_TRUE(real_folder_ops().copy_folder_as(source + path_separator(), copy));

    EXPECT_EQ(read_file(join_path(copy, "modules/module.wasm")), "wasm");
    EXPECT_EQ(read_file(join_path(copy, "layout.json")), "layout");
    EXPECT_FALSE(real_folder_ops().copy_folder_as(join_path(dir.str(), "missing"), join_path(community, "other")));
    // An existing target could be spoilt in two ways, by mixing the files into it or by placing
    // the source inside it, and the two checks at the end cover one each.
    const std::string taken = join_path(community, "taken");
    make_folder_with_file(taken, "keep.txt", "keep");
    EXPECT_FALSE(real_folder_ops().copy_folder_as(source, taken));
    EXPECT_FALSE(exists(join_path(taken, "layout.json"))) << "nothing copied into what was there";
    EXPECT_FALSE(exists(join_path(taken, "Brindlecove_WASM_V2.0.3"))) << "nor under its own name";
}

TEST(FolderOps, RenameTakesNoPlaceThatIsTaken)
{
    struct Case {
        const char* id;
        const char* to;
        bool renamed;
    };
    // `empty-folder-there` is a case of its own because a POSIX rename replaces an empty folder
    // without an error. The target of `not-a-plain-name` does not exist, so only the name can be
    // the reason to refuse it.
    constexpr Case cases[] = {
        {"free-name", "Brindlecove_WASM_V2.0.3", true},
        {"empty-folder-there", "empty", false},
        {"folder-there", "full", false},
        {"file-there", "file.txt", false},
        {"same-name", "Brindlecove_WASM_V2.0.3.skarveld-partial", false},
        {"not-a-plain-name", "../outside", false},
        {"empty-name", "", false},
    };
    for (const Case& c : cases) {
        // Built anew for each row, since a rename that succeeds uses up the partial folder the
        // next row starts from.
        TempDir dir;
        const std::string community = join_path(dir.str(), "Community");
        make_folder_with_file(join_path(community, "Brindlecove_WASM_V2.0.3.skarveld-partial"), "module.wasm", "new");
        fs::create_directories(fs::path(join_path(community, "empty")));
        make_folder_with_file(join_path(community, "full"), "module.wasm", "other");
        make_folder_with_file(community, "file.txt", "file");

        const bool renamed =
            real_folder_ops().rename_entry(community, "Brindlecove_WASM_V2.0.3.skarveld-partial", c.to);

        EXPECT_EQ(renamed, c.renamed) << c.id;
        // The content must be found under exactly the name the result claims: the new one after
        // success, the old one after a refusal.
        EXPECT_EQ(read_file(join_path(community, renamed ? "Brindlecove_WASM_V2.0.3/module.wasm"
                                                         : "Brindlecove_WASM_V2.0.3.skarveld-partial/module.wasm")),
                  "new")
            << c.id;
        EXPECT_EQ(read_file(join_path(community, "full/module.wasm")), "other") << c.id;
        EXPECT_EQ(read_file(join_path(community, "file.txt")), "file") << c.id;
        EXPECT_TRUE(fs::is_empty(fs::path(join_path(community, "empty")))) << c.id;
        EXPECT_FALSE(exists(join_path(dir.str(), "outside"))) << c.id;
    }
    EXPECT_FALSE(real_folder_ops().rename_entry("Community", "a", "b")) << "relative folder";
}

}  // namespace
}  // namespace skarveld
