/*
 * Checks the start page without a window: its fixed texts, the two edition buttons and the folder
 * where the picker opens. The button handlers read the detection results from DiscoveryState,
 * record the chosen edition in MSFSversionselected and return the text for the path box.
 * browse_start_folder later reads that same selection, so the handlers decide where browsing
 * starts.
 */
#include "setup/start_page.h"

#include <gtest/gtest.h>

#include "setup/start_page_texts.h"

namespace skarveld {
namespace {

using Lines = std::vector<std::string>;

// The texts as the window must show them, written with UTF-8 code units
// independently of the library's constants.
std::string utf8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

TEST(StartPageTexts, NoBreakSpacesWhereTheWindowHasThem)
{
    struct Text {
        const char* id;
        const char* actual;
        std::string expected;
    };
    const Text texts[] = {
        {"community-not-found", kCommunityNotFound,
         utf8(u8"Unable to locate MSFS Community folder. Please manually select it here if you are using boxed "
              u8"edition or have custom\u00A0location.")},
        {"steam-not-detected", kSteamNotDetected,
         utf8(u8"Not detected, please select the community folder if you are using\u00A0Steam\u00A0install.")},
        {"store-not-detected", kStoreNotDetected,
         utf8(u8"Not detected, please select the community folder if you are using\u00A0Microsoft store or "
              u8"xbox\u00A0install.")},
        {"folder-not-found", kFoldernotfound, utf8(u8"Folder\u00A0not\u00A0found.")},
    };
    for (const Text& t : texts) {
        EXPECT_EQ(t.actual, t.expected) << t.id;
    }
}

struct HandlerCase {
    const char* id;
    bool store;  // which handler
    int detected;
    const char* expected_path;
    int expected_selected;
};

// The selection changes to 1 for Steam or 2 for the store even when that edition was not detected.
// Only the returned text differs: the folder, or the hint to choose one by hand.
constexpr HandlerCase kHandlerCases[] = {
    {"steam-detected", false, 1, "/steam/Community", 1},
    {"steam-missing", false, 0, kSteamNotDetected, 1},
    {"store-detected", true, 1, "/store/Community", 2},
    {"store-missing", true, 0, kStoreNotDetected, 2},
};

TEST(EditionButtons, HandlersShowTheEditionFolderOrWhatToDo)
{
    for (const HandlerCase& c : kHandlerCases) {
        DiscoveryState state;
        state.steampath = "/steam/Community";
        state.MSpath = "/store/Community";
        (c.store ? state.WSdetected : state.STEAMdetected) = c.detected;
        Lines trace;

        // Both handlers share one signature, so the case can pick which to call.
        const std::string path = (c.store ? WINDOWS_CheckedChanged : STEAM_CheckedChanged)(
            state, [&trace](std::string_view text) { trace.emplace_back(text); });

        EXPECT_EQ(path, c.expected_path) << c.id;
        EXPECT_EQ(state.MSFSversionselected, c.expected_selected) << c.id;
        EXPECT_EQ(trace, (Lines{c.store ? "Windows version selected\n" : "Steam version selected\n"})) << c.id;
    }
}

struct ChangeCase {
    const char* id;
    bool from_steam, from_store;
    bool to_steam, to_store;
    Lines handlers;  // in the order they run
    const char* path;
};

TEST(EditionButtons, ChangedButtonsRaiseTheirHandlersLosingFirst)
{
    // A handler runs for each button whose state changes, also when it is switched off. From Steam
    // to the store, the Steam handler writes "/steam" first and the store handler then overwrites
    // it with "/store". The other order would leave the path of the edition just given up.
    // "store-to-none" still shows "/store", because the handler does not look at whether its
    // button went on or off.
    const ChangeCase cases[] = {
        {"none-to-store", false, false, false, true, {"Windows version selected\n"}, "/store"},
        {"steam-to-store", true, false, false, true, {"Steam version selected\n", "Windows version selected\n"},
         "/store"},
        {"store-to-steam", false, true, true, false, {"Windows version selected\n", "Steam version selected\n"},
         "/steam"},
        {"store-to-none", false, true, false, false, {"Windows version selected\n"}, "/store"},
        {"store-stays", false, true, false, true, {}, "unchanged"},
    };
    for (const ChangeCase& c : cases) {
        DiscoveryState state;
        // Both editions count as detected, so the handlers give folders and not the hint texts.
        state.STEAMdetected = state.WSdetected = 1;
        state.steampath = "/steam";
        state.MSpath = "/store";
        StartPage page;
        page.Steam = c.from_steam;
        page.WindowsStore = c.from_store;
        // Stays only if no handler runs, which is how "store-stays" proves that an unchanged
        // button raises nothing.
        page.Path = "unchanged";
        Lines handlers;

        check_edition_buttons(state, page, c.to_steam, c.to_store,
                              [&handlers](std::string_view text) { handlers.emplace_back(text); });

        EXPECT_EQ(handlers, c.handlers) << c.id;
        EXPECT_EQ(page.Steam, c.to_steam) << c.id;
        EXPECT_EQ(page.WindowsStore, c.to_store) << c.id;
        EXPECT_EQ(page.Path, c.path) << c.id;
    }
}

TEST(EditionButtons, RefillAfterTheUserChoseSteamShowsTheStoreAgain)
{
    DiscoveryState state;
    state.STEAMdetected = state.WSdetected = 1;
    state.steampath = "/steam";
    state.MSpath = "/store";
    StartPage page;
    // With both editions detected, filling the page selects the store.
    fill_start_page(state, page, {});
    check_edition_buttons(state, page, true, false, {});
    ASSERT_EQ(page.Path, "/steam");

    // Filling again starts from the detection results and drops the user's choice of Steam.
    // Buttons, path and selection must move back together, or the picker would open in the wrong
    // edition's folder.
    fill_start_page(state, page, {});

    EXPECT_TRUE(page.WindowsStore);
    EXPECT_FALSE(page.Steam);
    EXPECT_EQ(page.Path, "/store");
    EXPECT_EQ(state.MSFSversionselected, 2);
}

struct BrowseCase {
    const char* id;
    int selected;
    bool appdata, localappdata;
    const char* expected;  // nullptr: where the picker last was
};

// Steam uses the roaming folder and the store the local one. In the two "without" cases the other
// folder is available, which shows that there is no falling back to it.
constexpr BrowseCase kBrowseCases[] = {
    {"steam-selected", 1, true, true, "/roaming"},
    {"store-selected", 2, true, true, "/local"},
    {"steam-without-roaming", 1, false, true, nullptr},
    {"store-without-local", 2, true, false, nullptr},
    {"nothing-selected", 0, true, true, nullptr},
};

TEST(Browse, PickerStartsInTheSelectedEditionsKnownFolder)
{
    for (const BrowseCase& c : kBrowseCases) {
        DiscoveryState state;
        // Both paths are set in each case, so the flags below, not an empty path, must decide
        // whether a folder is offered.
        state.appdatapath = "/roaming";
        state.localdatapath = "/local";
        state.appdata = c.appdata;
        state.localappdata = c.localappdata;
        state.MSFSversionselected = c.selected;

        const std::optional<std::string> start = browse_start_folder(state);

        EXPECT_EQ(start.has_value(), c.expected != nullptr) << c.id;
        if (c.expected != nullptr && start) {
            EXPECT_EQ(*start, c.expected) << c.id;
        }
    }
}

}  // namespace
}  // namespace skarveld
