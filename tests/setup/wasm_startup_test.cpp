/*
 * Runs WASMINSTALL on folders built on disk and checks which first page it picks and what it
 * leaves in SetupState. Each case lays out the Community folder, the module and path.txt first,
 * because the decision is taken from them during the call. The SetupIo passed in carries the real
 * folder operations and a fake clock. A second run adds a recording trace sink and pins the exact
 * lines and their order.
 */
#include "setup/wasm_startup.h"

#include <gtest/gtest.h>

#include "edition_tree.h"
#include "setup/folder_ops.h"
#include "setup/start_page_texts.h"
#include "setup_harness.h"

namespace skarveld {
namespace {

using test::EditionTree;
using test::make_folder_with_file;

enum class Saved { Community, Marker, NoFile };

struct Case {
    const char* id;
    Saved saved;
    bool module;  // the current module sits in the Steam Community folder
    bool detectexisting;
    FirstPage expected;
};

constexpr Case kCases[] = {
    {"installed", Saved::Community, true, true, FirstPage::Operating},
    {"saved-without-module", Saved::Community, false, true, FirstPage::Start},
    // The mark says no folder is saved, whatever is on disk.
    {"marker-with-module", Saved::Marker, true, true, FirstPage::Start},
    {"no-saved-file", Saved::NoFile, true, true, FirstPage::Start},
    {"not-asked-to-detect", Saved::Community, true, false, FirstPage::Start},
};

TEST(WasmInstall, StartUpSkipsTheStartPageOnlyForAnInstalledModule)
{
    for (const Case& c : kCases) {
        // A new tree for each case keeps one case's module folder and path.txt from deciding the
        // next.
        EditionTree tree;
        tree.add_steam();
        const std::string community = tree.steam_scan_path();
        // The folder is created even without the module, so "saved-without-module" tests a missing
        // module inside an existing folder.
        std::filesystem::create_directories(std::filesystem::path(community));
        if (c.module) {
            make_folder_with_file(join_path(community, "Brindlecove_WASM_V2.0.3"), "module.wasm", "module");
        }
        const std::string pathpath = join_path(tree.custom.str(), "path.txt");
        // NoFile writes nothing, which keeps it apart from Marker, where path.txt exists but holds
        // kNoSavedFolder.
        if (c.saved != Saved::NoFile) {
            write_saved_folder(pathpath, c.saved == Saved::Community ? community : kNoSavedFolder);
        }
        test::FakeClock clock;
        SetupIo io{real_folder_ops(), clock, {}, {}};
        SetupState state;

        const FirstPage page = WASMINSTALL(c.detectexisting, tree.known(), pathpath, state, io);

        EXPECT_EQ(page, c.expected) << c.id;
        // The editions are scanned either way, for a later return to the start page.
        EXPECT_EQ(state.discovery.STEAMdetected, 1) << c.id;
        EXPECT_EQ(state.discovery.steampath, community) << c.id;
        // Both start page texts are expected only when that page is the outcome; for Operating
        // they stay empty.
        const bool start = c.expected == FirstPage::Start;
        EXPECT_EQ(state.start_page.Verify, start ? kSteamDetected : "") << c.id;
        EXPECT_EQ(state.start_page.Path, start ? community : "") << c.id;
        // The folder follows the saved path and the detect flag, not the module:
        // "saved-without-module" expects community here although its page is Start, while
        // "not-asked-to-detect" expects nothing.
        EXPECT_EQ(state.install.WASM_folder.get(), c.saved == Saved::Community && c.detectexisting ? community : "")
            << c.id;
    }
}

TEST(WasmInstall, TraceReportsTheDecision)
{
    EditionTree tree;
    const std::string community = join_path(tree.custom.str(), "Community");
    make_folder_with_file(join_path(community, "Brindlecove_WASM_V2.0.3"), "module.wasm", "module");
    const std::string pathpath = join_path(tree.custom.str(), "path.txt");
    write_saved_folder(pathpath, community);
    KnownFolders known = tree.known();
    // Dropping one known folder makes the two appdata lines of the trace differ, so swapped values
    // would show.
    known.local.reset();
    test::TextRecorder trace;
    test::FakeClock clock;
    SetupIo io{real_folder_ops(), clock, {}, trace.sink()};
    SetupState state;

    ASSERT_EQ(WASMINSTALL(true, known, pathpath, state, io), FirstPage::Operating);

    EXPECT_EQ(trace.lines, (std::vector<std::string>{"WASM INSTALLATION\n", "Check saved path\n", "\n---Result---\n",
                                                     "previous path exist: true \n", "appdata exist: true \n",
                                                     "local appdata exist: false \n", "----END----\n\n",
                                                     "WASM found\n", "existing WASM: true \n"}));
}

}  // namespace
}  // namespace skarveld
