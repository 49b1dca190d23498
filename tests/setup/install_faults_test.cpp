// Every removal, copy and rename of an installation failing in turn, by
// counting: whatever fails, the installation either ends installed, with the
// whole module in place and the folder saved, or fails with a message, the
// folder not saved and no part of a module left behind. And the program
// ending at each of them in turn: the next start never takes what the cut
// left for an installed module, and the next installation makes it good.
#include <gtest/gtest.h>

#include <filesystem>

#include "edition_tree.h"
#include "setup/module_install.h"
#include "setup/module_names.h"
#include "setup/wasm_startup.h"
#include "setup_harness.h"

namespace skarveld {
namespace {

using test::exists;
using test::FaultyFolderOps;
using test::InstallHarness;
using test::make_folder_with_file;
using test::read_file;

TEST(InstallFaults, EveryFailingFolderOperationLeavesASoundState)
{
    for (int n = 1;; ++n) {
        FaultyFolderOps files;
        files.copy_before_failing = true;
        files.nth_operation = n;
        InstallHarness h(files);
        make_folder_with_file(h.in_community("Brindlecove_WASM_V1.0.7"), "module.wasm", "old");

        const InstallResult result = h.install(h.community);

        const std::string module = h.in_community("Brindlecove_WASM_V2.0.3");
        if (result.outcome == InstallOutcome::Installed) {
            EXPECT_EQ(read_file(join_path(module, "module.wasm")), "module") << "operation " << n;
            EXPECT_FALSE(exists(h.in_community("Brindlecove_WASM_V1.0.7"))) << "operation " << n;
            EXPECT_EQ(read_file(h.paths.pathpath), h.community) << "operation " << n;
        } else {
            EXPECT_FALSE(result.message.empty()) << "operation " << n;
            EXPECT_FALSE(exists(h.paths.pathpath)) << "operation " << n << ": a failed install is saved";
            EXPECT_TRUE(!exists(module) || read_file(join_path(module, "module.wasm")) == "module")
                << "operation " << n << ": half a module left";
        }
        EXPECT_FALSE(exists(h.in_community(kPartialModule))) << "operation " << n;
        if (!files.nth_failed || ::testing::Test::HasFailure()) {
            EXPECT_GT(n, 2) << "an earlier module's removal and the copy were both reached";
            break;
        }
    }
}

TEST(InstallFaults, AnInstallationCutAtAnyOperationIsMadeGoodByTheNext)
{
    for (int n = 1;; ++n) {
        const std::string what = "cut at operation " + std::to_string(n);
        FaultyFolderOps files;
        files.cut = true;
        files.nth_operation = n;
        InstallHarness h(files);
        make_folder_with_file(h.in_community("Brindlecove_WASM_V1.0.7"), "module.wasm", "old");
        // Saved by an earlier installation, whose module was then removed for
        // a re-installation.
        write_saved_folder(h.paths.pathpath, h.community);

        h.install(h.community);
        const bool cut = files.nth_failed;

        test::EditionTree tree;
        SetupState next_start;
        SetupIo real_io{real_folder_ops(), h.clock, h.log.sink(), {}};
        EXPECT_EQ(WASMINSTALL(true, tree.known(), h.paths.pathpath, next_start, real_io),
                  cut ? FirstPage::Start : FirstPage::Operating)
            << what;

        const InstallResult again = INSTALL_CLICK(h.community, h.paths, h.state, real_io, h.view);
        EXPECT_EQ(again.outcome, InstallOutcome::Installed) << what << ": " << again.message;
        EXPECT_EQ(read_file(join_path(h.in_community(kCurrentModule), "module.wasm")), "module") << what;
        EXPECT_FALSE(exists(h.in_community(kPartialModule))) << what << ": the cut copy is left";
        EXPECT_FALSE(exists(h.in_community("Brindlecove_WASM_V1.0.7"))) << what;
        EXPECT_EQ(read_file(h.paths.pathpath), h.community) << what;
        if (!cut || ::testing::Test::HasFailure()) {
            EXPECT_GT(n, 3) << "the removal, the copy and the rename were all reached";
            break;
        }
    }
}

// A copy cut short by an earlier installation is cleared also when the
// module is in place already: the simulator would load it as a second one.
TEST(InstallFaults, APartialCopyBesideAnInstalledModuleIsCleared)
{
    InstallHarness h;
    make_folder_with_file(h.in_community(kCurrentModule), "module.wasm", "module");
    make_folder_with_file(h.in_community(kPartialModule), "module.wasm", "mod");

    EXPECT_EQ(h.install(h.community).outcome, InstallOutcome::Installed);

    EXPECT_FALSE(exists(h.in_community(kPartialModule)));
    EXPECT_EQ(read_file(join_path(h.in_community(kCurrentModule), "module.wasm")), "module");
}

}  // namespace
}  // namespace skarveld
