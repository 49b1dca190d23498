// Every removal and copy of an installation failing in turn, by counting:
// whatever fails, the installation either ends installed, with the whole
// module in place and the folder saved, or fails with a message, the folder
// not saved and no part of a module left behind.
#include <gtest/gtest.h>

#include <filesystem>

#include "setup/module_install.h"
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
        if (!files.nth_failed || ::testing::Test::HasFailure()) {
            EXPECT_GT(n, 2) << "an earlier module's removal and the copy were both reached";
            break;
        }
    }
}

}  // namespace
}  // namespace skarveld
