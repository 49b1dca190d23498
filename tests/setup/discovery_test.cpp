/*
 * Builds edition folders in temporary directories, runs the start-up's folder discovery over them
 * and compares the resulting state and start page with expected values. Each test lays out an
 * EditionTree first and then calls start_up, because the search runs inside that call and reads
 * the disk as it stands. Expected paths are kept as symbols and turned into text by where(), using
 * the same tree the search was given. The last test follows the trace lines instead of the result.
 */
#include "setup/discovery.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "edition_tree.h"
#include "setup/folder_ops.h"
#include "setup/start_page_texts.h"
#include "setup/wasm_startup.h"
#include "support/fake_clock.h"

namespace skarveld {
namespace {

using test::EditionTree;

// Symbols rather than paths, since the temporary folders get their names at run time and the case
// tables are written before any tree exists.
enum class Where { SteamScan, StoreScan, SteamCfg, StoreCfg, Instruction, NotFound };

std::string where(const EditionTree& tree, Where w)
{
    switch (w) {
    case Where::SteamScan: return tree.steam_scan_path();
    case Where::StoreScan: return tree.store_scan_path();
    // The last package line of kSteamCfg with its placeholder filled in, plus the Community
    // folder: "{custom}/Steam" becomes Steam/Community below the custom folder.
    case Where::SteamCfg: return join_path(tree.custom.str() + "/Steam", "Community");
    case Where::StoreCfg: return join_path(tree.custom.str() + "/Store", "Community");
    case Where::Instruction: return kCommunityNotFound;
    case Where::NotFound: break;
    }
    // An edition that was not found is expected to hold the text "0" as its path, not an empty
    // string.
    return "0";
}

// Several package lines, the last one decides; the next-boot line after it
// names the folder of a later start, not this one.
constexpr const char* kSteamCfg =
    "Version 1\r\nInstalledPackagesPath \"{custom}/SteamFirst\"\r\nInstalledPackagesPath \"{custom}/Steam\"\r\n"
    "InstalledPackagesPathNextBoot \"{custom}/NextBoot\"\r\n";
// Ends in a bare line feed where kSteamCfg uses carriage return and line feed, so both line
// endings are read by some case.
constexpr const char* kStoreCfg = "InstalledPackagesPath \"{custom}/Store\"\n";

// One layout and all that the start-up should make of it. A row with UserCfg.opt content must also
// name that edition's folder, because writing the file creates the folder under its exact name.
struct Case {
    const char* id;
    const char* steam_entry;  // edition folders made, or nullptr
    const char* store_entry;
    const char* steam_cfg;  // UserCfg.opt content, or nullptr
    const char* store_cfg;
    // 0 when both editions are found, 1 for the Store alone, 2 for Steam alone and 3 for neither.
    int detected;
    const char* Verify;
    const char* Caution;
    // The edition ticked on the page; no row expects both, and with both found the Store one is
    // ticked.
    bool Steam;
    bool WindowsStore;
    // 1 for Steam, 2 for the Store, 0 when nothing was found. The numbering differs from that of
    // detected: Steam alone is detected 2 but selected 1.
    int selected;
    // What the page shows: the selected edition's folder, or the instruction text when there is
    // none. The two paths after it keep each edition's own result, whichever is selected.
    Where Path;
    Where steampath;
    Where MSpath;
};

constexpr const char* kSteam = "Microsoft Flight Simulator 2024";
constexpr const char* kStore = "Microsoft.Limitless_8wekyb3d8bbwe";

// In "both-steam-user-cfg" the Steam path comes from its UserCfg.opt, yet the page shows the Store
// scan path, as the Store is still selected. In "letter-case" the folders exist but count as not
// found, so the search has to compare names itself even where the file system ignores case.
constexpr Case kCases[] = {
    {"both", kSteam, kStore, nullptr, nullptr, 0, kBothDetected, kVerifyCaution, false, true, 2, Where::StoreScan,
     Where::SteamScan, Where::StoreScan},
    {"store-only", nullptr, kStore, nullptr, nullptr, 1, kStoreDetected, kVerifyCaution, false, true, 2,
     Where::StoreScan, Where::NotFound, Where::StoreScan},
    {"steam-only", kSteam, nullptr, nullptr, nullptr, 2, kSteamDetected, kVerifyCaution, true, false, 1,
     Where::SteamScan, Where::SteamScan, Where::NotFound},
    {"none", nullptr, nullptr, nullptr, nullptr, 3, kNoneDetected, kLocateCaution, false, false, 0,
     Where::Instruction, Where::NotFound, Where::NotFound},
    {"letter-case", "microsoft flight simulator 2024", "microsoft.limitless_8wekyb3d8bbwe", nullptr, nullptr, 3,
     kNoneDetected, kLocateCaution, false, false, 0, Where::Instruction, Where::NotFound, Where::NotFound},
    {"steam-user-cfg", kSteam, nullptr, kSteamCfg, nullptr, 2, kSteamDetected, kVerifyCaution, true, false, 1,
     Where::SteamCfg, Where::SteamCfg, Where::NotFound},
    {"both-store-user-cfg", kSteam, kStore, nullptr, kStoreCfg, 0, kBothDetected, kVerifyCaution, false, true, 2,
     Where::StoreCfg, Where::SteamScan, Where::StoreCfg},
    {"both-steam-user-cfg", kSteam, kStore, kSteamCfg, nullptr, 0, kBothDetected, kVerifyCaution, false, true, 2,
     Where::StoreScan, Where::SteamCfg, Where::StoreScan},
    {"user-cfg-without-package-line", kSteam, nullptr, "Version 1\n", nullptr, 2, kSteamDetected, kVerifyCaution,
     true, false, 1, Where::SteamScan, Where::SteamScan, Where::NotFound},
};

// Holds the two results on their own, as the SetupState they come from ends with start_up.
struct Discovered {
    DiscoveryState discovery;
    StartPage page;
};

// The start-up with no saved folder, which runs the discovery.
Discovered start_up(const KnownFolders& known, const TextSink& trace = {})
{
    test::FakeClock clock;
    SetupIo io{real_folder_ops(), clock, {}, trace};
    SetupState state;
    // A new, empty folder, so the path.txt named below does not exist and no saved folder can cut
    // the discovery short.
    test::TempDir nothing_saved;
    const FirstPage page = WASMINSTALL(true, known, join_path(nothing_saved.str(), "path.txt"), state, io);
    // EXPECT and not ASSERT, because a fatal assertion can only return from a function without a
    // result.
    EXPECT_EQ(page, FirstPage::Start);
    return {state.discovery, state.start_page};
}

TEST(Discovery, EditionsFillTheStartPage)
{
    for (const Case& c : kCases) {
        // A new tree for each row, so that no edition of an earlier row can be found by a later
        // one.
        EditionTree tree;
        if (c.steam_entry != nullptr) {
            tree.add_steam(c.steam_entry);
        }
        if (c.store_entry != nullptr) {
            tree.add_store(c.store_entry);
        }
        if (c.steam_cfg != nullptr) {
            // Must follow the edition folder's creation only in meaning: the writer makes the
            // exact folder by itself if it is absent.
            tree.steam_user_cfg(c.steam_cfg);
        }
        if (c.store_cfg != nullptr) {
            tree.store_user_cfg(c.store_cfg);
        }

        const Discovered run = start_up(tree.known());

        EXPECT_EQ(run.discovery.MSFSversiondetected, c.detected) << c.id;
        EXPECT_EQ(run.page.Verify, c.Verify) << c.id;
        EXPECT_EQ(run.page.Caution, c.Caution) << c.id;
        EXPECT_EQ(run.page.Steam, c.Steam) << c.id;
        EXPECT_EQ(run.page.WindowsStore, c.WindowsStore) << c.id;
        EXPECT_EQ(run.discovery.MSFSversionselected, c.selected) << c.id;
        EXPECT_EQ(run.page.Path, where(tree, c.Path)) << c.id;
        EXPECT_EQ(run.discovery.steampath, where(tree, c.steampath)) << c.id;
        EXPECT_EQ(run.discovery.MSpath, where(tree, c.MSpath)) << c.id;
    }
}

TEST(Discovery, UserCfgUnderAnotherSpellingIsNotRead)
{
    // The file holds valid package lines under a name in lower case. If it were read, the page
    // would show the custom Steam folder; instead the scan path stays and the detection flag is 0.
    EditionTree tree;
    tree.add_steam();
    tree.steam_user_cfg(kSteamCfg, "usercfg.opt");

    const Discovered run = start_up(tree.known());

    EXPECT_EQ(run.discovery.STEAMdetected_u, 0);
    EXPECT_EQ(run.page.Path, tree.steam_scan_path());
}

TEST(Discovery, MissingKnownFolderWithNothingFoundAsksForTheFolder)
{
    // The two folder flags say which known folders the start-up is given. The rows place an
    // edition only in a folder that is given, so each edition laid out can be found.
    struct Missing {
        const char* id;
        bool roaming, local;
        bool steam, store;  // editions made in the folders that exist
        const char* Verify;
        Where Path;
    };
    // The missing-folder text appears only when nothing was found: with no local folder but Steam
    // present, the page reports Steam as usual.
    const Missing cases[] = {
        {"no-local-nothing-found", true, false, false, false, kNoAppdata, Where::Instruction},
        {"no-folders", false, false, false, false, kNoAppdata, Where::Instruction},
        {"no-local-steam-found", true, false, true, false, kSteamDetected, Where::SteamScan},
        {"no-roaming-store-found", false, true, false, true, kStoreDetected, Where::StoreScan},
    };
    for (const Missing& c : cases) {
        EditionTree tree;
        if (c.steam) {
            tree.add_steam();
        }
        if (c.store) {
            tree.add_store();
        }
        KnownFolders known = tree.known();
        if (!c.roaming) {
            // Makes the value absent, which is not the same as an empty path. The directory itself
            // stays on disk.
            known.roaming.reset();
        }
        if (!c.local) {
            known.local.reset();
        }

        const Discovered run = start_up(known);

        EXPECT_EQ(run.discovery.appdata, c.roaming) << c.id;
        EXPECT_EQ(run.discovery.localappdata, c.local) << c.id;
        EXPECT_EQ(run.page.Verify, c.Verify) << c.id;
        EXPECT_EQ(run.page.Path, where(tree, c.Path)) << c.id;
    }
}

TEST(Discovery, TraceFollowsTheSearch)
{
    // Both editions, with a UserCfg.opt for the Store alone, so the trace must report one true and
    // one false for the UserCfg lines and end on the Windows selection.
    EditionTree tree;
    tree.add_steam();
    tree.add_store();
    tree.store_user_cfg(kStoreCfg);
    std::vector<std::string> lines;

    // Each text is copied into a string, since a view need not outlive the call that passes it.
    start_up(tree.known(), [&lines](std::string_view text) { lines.emplace_back(text); });

    // Compared as whole strings, so the blank before some of the line ends is part of what is
    // expected.
    const std::vector<std::string> expected = {
        "Steam version detected\n",  "Windows store version detected\n", "Windows store version u detected\n",
        "STEAM found: true \n",      "WS found: true \n",                "STEAM UserCfg found: false \n",
        "WS UserCfg found: true \n", "Windows version selected\n",
    };
    // In this order, among the start-up's other lines.
    auto at = lines.begin();
    for (const std::string& line : expected) {
        // The search goes on from the last match, so a line that came earlier is not found again.
        // Starting at the match itself does no harm, because the expected lines all differ.
        at = std::find(at, lines.end(), line);
        // Fatal, as a search from the end would report every later line as missing too.
        ASSERT_NE(at, lines.end()) << "missing or out of order: " << line;
    }
}

}  // namespace
}  // namespace skarveld
