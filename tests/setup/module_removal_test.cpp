/*
 * Checks the two functions that start from the saved-folder file instead of a typed path:
 * delete_wrong_WASM, which removes the current module from the saved folder, and
 * detectexistingWASMfolder, which reports whether it is there. write_saved puts the file into one
 * of five states, and the tests then compare the disk, the waits and the trace. Having no usable
 * saved folder counts as success with nothing done, not as an error.
 */
#include "setup/module_removal.h"

#include <gtest/gtest.h>

#include "setup/saved_folder.h"
#include "setup_harness.h"

namespace skarveld {
namespace {

using test::exists;
using test::FaultyFolderOps;
using test::InstallHarness;
using test::make_folder_with_file;

// What the saved-folder file holds in each case.
enum class Saved { Community, NoFile, Marker, AFile, ModuleItself };

struct Case {
    const char* id;
    Saved saved;
    bool expect_removed;
};

constexpr Case kCases[] = {
    {"saved-community", Saved::Community, true},
    {"no-saved-file", Saved::NoFile, false},
    {"marker", Saved::Marker, false},
    {"saved-path-is-a-file", Saved::AFile, false},
    // The module folder's own path: its "Brindlecove_WASM_V2.0.3" does not exist.
    {"saved-module-folder", Saved::ModuleItself, false},
};

// Prepares the saved-folder file, and for AFile also the file it points to. The module folders
// themselves are made by the tests.
void write_saved(const InstallHarness& h, Saved saved)
{
    const std::string notes = h.in_community("notes.txt");
    // Indexed by the value of Saved, so the order here must follow the enumerators. The NoFile
    // slot just keeps the later ones in place and is never written.
    const std::string texts[] = {h.community, "", kNoSavedFolder, notes, h.in_community("Brindlecove_WASM_V2.0.3")};
    if (saved == Saved::AFile) {
        make_folder_with_file(h.community, "notes.txt", "a file");
    }
    if (saved != Saved::NoFile) {
        write_saved_folder(h.paths.pathpath, texts[static_cast<int>(saved)]);
    }
}

TEST(DeleteWrongWasm, RemovesOnlyTheCurrentModuleOfTheSavedFolder)
{
    // A fresh harness for each case, since a removal in one would change what the next one finds.
    for (const Case& c : kCases) {
        InstallHarness h;
        make_folder_with_file(h.in_community("Brindlecove_WASM_V2.0.3"), "module.wasm", "module");
        // An earlier version beside the current one must survive in each case; clearing those out
        // is the installation's work.
        make_folder_with_file(h.in_community("Brindlecove_WASM_V2.0.2"), "old.wasm", "old");
        write_saved(h, c.saved);

        const SetupStatus status = delete_wrong_WASM(h.paths.pathpath, h.io);

        EXPECT_TRUE(status.ok) << c.id << ": " << status.message;
        EXPECT_EQ(exists(h.in_community("Brindlecove_WASM_V2.0.3")), !c.expect_removed) << c.id;
        EXPECT_TRUE(exists(h.in_community("Brindlecove_WASM_V2.0.2"))) << c.id;
        // The wait belongs to a removal attempt. When there is nothing to remove, the call returns
        // without delay.
        EXPECT_EQ(h.clock.total_slept(), c.expect_removed ? Millis(100) : Millis(0)) << c.id;
    }
}

TEST(DeleteWrongWasm, RemovalThatKeepsFailingGivesUpWithAMessage)
{
    FaultyFolderOps files;
    files.failing_removals = -1;
    InstallHarness h(files);
    make_folder_with_file(h.in_community("Brindlecove_WASM_V2.0.3"), "module.wasm", "module");
    write_saved_folder(h.paths.pathpath, h.community);

    const SetupStatus status = delete_wrong_WASM(h.paths.pathpath, h.io);

    EXPECT_FALSE(status.ok);
    EXPECT_EQ(status.message, "Skarveld could not remove the module folder " +
                                  h.in_community("Brindlecove_WASM_V2.0.3") + ". Close the simulator and try again.");
    EXPECT_EQ(files.removals, kFolderAttempts);
    // Attempts are counted as in the installation, but each waits 100 ms here instead of 500 ms.
    EXPECT_EQ(h.clock.total_slept(), Millis(100) * kFolderAttempts);
    EXPECT_TRUE(exists(h.in_community("Brindlecove_WASM_V2.0.3")));
}

TEST(DetectExistingModule, OnlyTheExactNameInTheSavedFolderCounts)
{
    struct Entry {
        const char* id;
        const char* entry;  // made in the Community folder, or none
        Saved saved;
        int expected;
    };
    // In the last two cases the module does lie in the Community folder, yet the answer is 0
    // because the file does not lead there. "letter-case" needs an exact comparison even where the
    // file system ignores case.
    const Entry cases[] = {
        {"present", "Brindlecove_WASM_V2.0.3", Saved::Community, 1},
        {"absent", nullptr, Saved::Community, 0},
        {"letter-case", "brindlecove_wasm_v2.0.3", Saved::Community, 0},
        {"earlier-version", "Brindlecove_WASM_V2.0.2", Saved::Community, 0},
        {"marker", "Brindlecove_WASM_V2.0.3", Saved::Marker, 0},
        {"no-saved-file", "Brindlecove_WASM_V2.0.3", Saved::NoFile, 0},
    };
    for (const Entry& c : cases) {
        InstallHarness h;
        if (c.entry != nullptr) {
            make_folder_with_file(h.in_community(c.entry), "module.wasm", "module");
        }
        write_saved(h, c.saved);

        EXPECT_EQ(detectexistingWASMfolder(h.paths.pathpath, h.io.files, h.io.trace), c.expected) << c.id;
        // Reading the last line requires that each call traces its answer, whether the module was
        // found or not.
        EXPECT_EQ(h.trace.lines.back(), c.expected == 1 ? "WASM found\n" : "WASM not found\n") << c.id;
    }
}

}  // namespace
}  // namespace skarveld
