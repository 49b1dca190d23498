/*
 * Drives a whole installation through the test harness and checks what it leaves on disk, in the
 * log, in the page's events and in the saved folder. The runs that succeed follow one order: the
 * target is checked, earlier modules are removed, the new one is copied, and the folder is saved.
 * The others stop that order at one point, by a bad target, a missing source or folder operations
 * made to fail. They check that the page can be used again and that no folder is saved for an
 * installation that did not finish. Log lines and events are compared as complete lists, so an
 * extra or reordered step fails too.
 */
#include "setup/module_install.h"

#include <gtest/gtest.h>

#include "base/known_folders.h"
#include "setup/module_removal.h"
#include "setup/start_page_texts.h"
#include "setup_harness.h"

namespace skarveld {
namespace {

using test::exists;
using test::FaultyFolderOps;
using test::InstallHarness;
using test::make_folder_with_file;
using test::read_file;

using Lines = std::vector<std::string>;

// Logged before each removal, not once per installation, so it appears as often as there are
// earlier modules.
constexpr const char* kPreviousFound = "-Brindlecove - Previous WASM folder found-\n";
constexpr const char* kInstalling = "-Brindlecove - Installing WASM folder-\n";
// Logged once the current module is in place, whether it was copied just now or was there before.
constexpr const char* kFound = "-Brindlecove - WASM folder found-\n";

TEST(Install, EarlierVersionsGoInVersionOrderThenTheModuleIsCopied)
{
    InstallHarness h;
    // Made newest first, so only the removal order can put 1.0 first.
    for (const char* name : {"Brindlecove_WASM_V2.0.2", "Brindlecove_WASM_V1.0.4", "Brindlecove_WASM_V1.0"}) {
        make_folder_with_file(h.in_community(name), "old.wasm", "old");
    }
    // Not module folders of ours: never touched.
    for (const char* name : {"Brindlecove_WASM_V1.0.10", "Brindlecove_WASM_V3.0", "other-addon"}) {
        // Modules are known by exact name, not by pattern: 1.0.10 begins like the known 1.0.1 but
        // is a different folder, and 3.0 is no earlier version.
        make_folder_with_file(h.in_community(name), "keep.txt", "keep");
    }

    const InstallResult result = h.install(h.community);

    EXPECT_EQ(result.outcome, InstallOutcome::Installed) << result.message;
    // The line for 1.0 carries no number, unlike those for later versions, so it is written out
    // here in its own form.
    EXPECT_EQ(h.log.lines, (Lines{kPreviousFound, "\n-Brindlecove - Deleting WASM folder-\n", kPreviousFound,
                                  "\n-Brindlecove - Deleting WASM folder 1.0.4 -\n", kPreviousFound,
                                  "\n-Brindlecove - Deleting WASM folder 2.0.2 -\n", kInstalling, kFound}));
    // The four `progress 60` events are the three removals and the copy; the bar does not move
    // between them.
    EXPECT_EQ(h.view.events, (Lines{"Install off", "foldernotfound off", "progress 25", "progress 60", "progress 60",
                                    "progress 60", "progress 60", "progress 100", "screen two"}));
    // Three removals and the copy each wait half a second, and so does the end.
    EXPECT_EQ(h.clock.total_slept(), Millis(2500));
    for (const char* name : {"Brindlecove_WASM_V2.0.2", "Brindlecove_WASM_V1.0.4", "Brindlecove_WASM_V1.0"}) {
        EXPECT_FALSE(exists(h.in_community(name))) << name;
    }
    for (const char* name : {"Brindlecove_WASM_V1.0.10", "Brindlecove_WASM_V3.0", "other-addon"}) {
        EXPECT_EQ(read_file(join_path(h.in_community(name), "keep.txt")), "keep") << name;
    }
    EXPECT_EQ(read_file(join_path(h.in_community("Brindlecove_WASM_V2.0.3"), "module.wasm")), "module");
    EXPECT_EQ(read_file(h.paths.pathpath), h.community);
    // The folder is kept both in the file and in the running state, and the two must agree.
    EXPECT_EQ(h.state.WASM_folder.get(), h.community);
}

TEST(Install, EveryEarlierVersionIsRemovedWithItsOwnLogLine)
{
    InstallHarness h;
    // The ten earlier versions that the test above leaves out. The array is in version order,
    // because the expected log is built from it in the same order.
    const char* versions[] = {"1.0.1", "1.0.2", "1.0.3", "1.0.5", "1.0.6", "1.0.7", "1.0.8", "1.0.9", "2.0.0",
                              "2.0.1"};
    for (const char* version : versions) {
        make_folder_with_file(h.in_community(std::string("Brindlecove_WASM_V") + version), "old.wasm", "old");
    }

    ASSERT_EQ(h.install(h.community).outcome, InstallOutcome::Installed);

    Lines expected;
    for (const char* version : versions) {
        expected.push_back(kPreviousFound);
        expected.push_back(std::string("\n-Brindlecove - Deleting WASM folder ") + version + " -\n");
        EXPECT_FALSE(exists(h.in_community(std::string("Brindlecove_WASM_V") + version))) << version;
    }
    expected.push_back(kInstalling);
    expected.push_back(kFound);
    EXPECT_EQ(h.log.lines, expected);
}

TEST(Install, NamesDifferingInLetterCaseAreNotModuleFolders)
{
    InstallHarness h;
    // On a file system that ignores letter case, this folder would open under the known name and
    // be deleted; the exact match is what keeps it.
    make_folder_with_file(h.in_community("brindlecove_wasm_v1.0.5"), "keep.txt", "keep");

    ASSERT_EQ(h.install(h.community).outcome, InstallOutcome::Installed);

    EXPECT_EQ(h.log.lines, (Lines{kInstalling, kFound}));
    EXPECT_EQ(read_file(join_path(h.in_community("brindlecove_wasm_v1.0.5"), "keep.txt")), "keep");
}

TEST(Install, CurrentModuleAlreadyPresentIsKeptAndSaved)
{
    InstallHarness h;
    // The content differs from the `module` of the program's own copy, so the check at the end can
    // tell a kept folder from one copied again.
    make_folder_with_file(h.in_community("Brindlecove_WASM_V2.0.3"), "module.wasm", "installed earlier");
    // Nothing is copied: the program's own module may even be missing.
    std::filesystem::remove_all(std::filesystem::path(h.paths.WASMpath));

    const InstallResult result = h.install(h.community);

    EXPECT_EQ(result.outcome, InstallOutcome::Installed) << result.message;
    EXPECT_EQ(h.log.lines, (Lines{kFound}));
    // No `progress 60`: with nothing to remove or copy, the bar goes from 25 straight to 100.
    EXPECT_EQ(h.view.events,
              (Lines{"Install off", "foldernotfound off", "progress 25", "progress 100", "screen two"}));
    EXPECT_EQ(read_file(join_path(h.in_community("Brindlecove_WASM_V2.0.3"), "module.wasm")), "installed earlier");
    EXPECT_EQ(read_file(h.paths.pathpath), h.community);
}

TEST(Install, TrailingSeparatorNamesTheSameFolder)
{
    // A slash is tried as well as the platform's separator, because Windows accepts both in a
    // typed path. Where the two are the same, the loop runs the same case twice.
    for (const char separator : {path_separator(), '/'}) {
        const std::string id = std::string("separator ") + separator;
        InstallHarness h;
        make_folder_with_file(h.in_community("Brindlecove_WASM_V2.0.0"), "old.wasm", "old");
        const std::string typed = h.community + separator;

        const InstallResult result = h.install(typed);

        EXPECT_EQ(result.outcome, InstallOutcome::Installed) << id << ": " << result.message;
        EXPECT_FALSE(exists(h.in_community("Brindlecove_WASM_V2.0.0"))) << id;
        EXPECT_EQ(read_file(join_path(h.in_community("Brindlecove_WASM_V2.0.3"), "module.wasm")), "module") << id;
        // The folder is saved as typed.
        EXPECT_EQ(read_file(h.paths.pathpath), typed) << id;
    }
}

TEST(Install, TargetThatIsNoFolderIsRefused)
{
    InstallHarness h;
    const std::string file = h.in_community("notes.txt");
    make_folder_with_file(h.community, "notes.txt", "a file");
    struct Case {
        const char* id;
        std::string Path;
    };
    // `file-with-separator` must not pass as a folder just because of how it ends.
    // `instruction-text` is the page's own message, which must not be taken for a path.
    // `embedded-nul` begins with the real Community folder, so a check that stops at the nul would
    // accept it.
    const Case cases[] = {
        {"missing", h.in_community("nowhere")},
        {"file", file},
        {"file-with-separator", file + path_separator()},
        {"relative", "Community"},
        {"instruction-text", kCommunityNotFound},
        {"empty", ""},
        {"embedded-nul", h.community + std::string(1, '\0') + "x"},
    };
    for (const Case& c : cases) {
        // All rows share one harness and its lists keep growing, so they are emptied before each
        // run. The log is not, as it has to stay empty through all of them.
        h.view.events.clear();
        h.trace.lines.clear();

        const InstallResult result = h.install(c.Path);

        EXPECT_EQ(result.outcome, InstallOutcome::FolderNotFound) << c.id;
        EXPECT_EQ(h.view.events, (Lines{"Install off", "foldernotfound on", "Install on"})) << c.id;
        EXPECT_EQ(h.trace.lines, (Lines{"TEXTBOX VALUE NOT VALID\n"})) << c.id;
        EXPECT_TRUE(h.log.lines.empty()) << c.id;
        EXPECT_FALSE(exists(h.paths.pathpath)) << c.id;
        EXPECT_FALSE(exists(h.in_community("Brindlecove_WASM_V2.0.3"))) << c.id;
    }
}

TEST(Install, RemovalThatKeepsFailingGivesUpWithAMessage)
{
    FaultyFolderOps files;
    // A negative number never runs out, so each removal fails.
    files.failing_removals = -1;
    InstallHarness h(files);
    make_folder_with_file(h.in_community("Brindlecove_WASM_V1.0.2"), "old.wasm", "old");

    const InstallResult result = h.install(h.community);

    EXPECT_EQ(result.outcome, InstallOutcome::Failed);
    EXPECT_EQ(result.message, "Skarveld could not remove the old module folder " +
                                  h.in_community("Brindlecove_WASM_V1.0.2") + ". Close the simulator and try again.");
    EXPECT_EQ(files.removals, kFolderAttempts);
    // The wait belongs to each attempt, the last one included, so the total is half a second times
    // the number of attempts.
    EXPECT_EQ(h.clock.total_slept(), Millis(500) * kFolderAttempts);
    // The copy is not started while an earlier module is still there, as two versions would then
    // lie side by side.
    EXPECT_EQ(files.copies, 0);
    EXPECT_EQ(h.view.events.back(), "Install on");
    EXPECT_FALSE(exists(h.paths.pathpath));
    // The running state must not name the folder either, or the program would go on as if the
    // module were installed.
    EXPECT_EQ(h.state.WASM_folder.get(), "");
}

TEST(Install, RemovalThatFailsSomeTimesStillSucceeds)
{
    // Covers the limit from both sides. One failure fewer than `kFolderAttempts` leaves a last
    // attempt, which succeeds; as many failures as attempts use them all up, the old module stays
    // and the new one is not copied.
    for (int failures = 1; failures <= kFolderAttempts; ++failures) {
        // Made anew for each count, since the failures and the attempts are counted in this
        // object.
        FaultyFolderOps files;
        files.failing_removals = failures;
        InstallHarness h(files);
        make_folder_with_file(h.in_community("Brindlecove_WASM_V1.0.7"), "old.wasm", "old");

        const InstallResult result = h.install(h.community);

        const bool expect_installed = failures < kFolderAttempts;
        EXPECT_EQ(result.outcome, expect_installed ? InstallOutcome::Installed : InstallOutcome::Failed)
            << "failures " << failures;
        EXPECT_EQ(exists(h.in_community("Brindlecove_WASM_V1.0.7")), !expect_installed) << "failures " << failures;
        EXPECT_EQ(exists(h.in_community("Brindlecove_WASM_V2.0.3")), expect_installed) << "failures " << failures;
    }
}

TEST(Install, CopyThatKeepsFailingLeavesNoHalfModule)
{
    FaultyFolderOps files;
    files.failing_copies = -1;
    // A copy can report failure after some files have been written, which is the state a cleanup
    // has to deal with.
    files.copy_before_failing = true;
    InstallHarness h(files);

    const InstallResult result = h.install(h.community);

    EXPECT_EQ(result.outcome, InstallOutcome::Failed);
    EXPECT_EQ(result.message, "Skarveld could not copy the simulator module into " + h.community +
                                  ". Check that the folder can be written to, close the simulator and try again.");
    EXPECT_EQ(files.copies, kFolderAttempts);
    // The simulator looks for the module under this name, so nothing may appear there until a copy
    // has succeeded.
    EXPECT_FALSE(exists(h.in_community("Brindlecove_WASM_V2.0.3")));
    EXPECT_FALSE(exists(h.paths.pathpath));
    EXPECT_EQ(h.view.events.back(), "Install on");
}

TEST(Install, CopyThatFailsOnceIsRetried)
{
    FaultyFolderOps files;
    files.failing_copies = 1;
    files.copy_before_failing = true;
    InstallHarness h(files);

    const InstallResult result = h.install(h.community);

    EXPECT_EQ(result.outcome, InstallOutcome::Installed) << result.message;
    // The line about installing is logged for each attempt, so one failure and one success give it
    // twice, while the module is reported found only once.
    EXPECT_EQ(h.log.lines, (Lines{kInstalling, kInstalling, kFound}));
    EXPECT_EQ(read_file(join_path(h.in_community("Brindlecove_WASM_V2.0.3"), "module.wasm")), "module");
}

TEST(Install, MissingProgramModuleIsReportedNotSaved)
{
    InstallHarness h;
    // Takes away the source of the copy while the target stays valid, so the failure comes from
    // the program's own files.
    std::filesystem::remove_all(std::filesystem::path(h.paths.WASMpath));

    const InstallResult result = h.install(h.community);

    EXPECT_EQ(result.outcome, InstallOutcome::Failed);
    // A message of its own: closing the simulator or changing the folder's rights, as the copy
    // message advises, would not bring the module back.
    EXPECT_EQ(result.message, "Skarveld could not find its simulator module in " + h.paths.WASMpath +
                                  ". Reinstall Skarveld, then try again.");
    EXPECT_FALSE(exists(h.paths.pathpath));
    EXPECT_EQ(h.view.events.back(), "Install on");
}

TEST(Install, UnwritableSavedFolderFileStillInstalls)
{
    InstallHarness h;
    // Set after the harness is built and before the installation, so that only the saving fails.
    h.paths.pathpath = join_path(h.dir.str(), "missing folder/path.txt");

    // The module is in place by the time the folder is saved, so a failed save is logged but does
    // not turn the result into a failure.
    EXPECT_EQ(h.install(h.community).outcome, InstallOutcome::Installed);
    EXPECT_EQ(h.state.WASM_folder.get(), h.community);
    EXPECT_EQ(h.view.events.back(), "screen two");
    EXPECT_EQ(h.log.lines.back(), "\nSETTINGS NOT SAVED: " + h.paths.pathpath + ": its folder is missing");
}

}  // namespace
}  // namespace skarveld
