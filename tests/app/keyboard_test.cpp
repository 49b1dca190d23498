/*
 * Checks the keyboard handling at two levels. The focus tests ask next_focus directly about a
 * window model, while the key tests feed presses to a whole Application built by AppRig and look
 * at its window, options and files afterwards. Both tables take their pages from the program's own
 * page builders, so a control added to a page or moved on it changes which control a given number
 * of Tabs reaches.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "app/application.h"
#include "app/application_rig.h"
#include "app/keyboard.h"
#include "app/window_changes.h"
#include "app/window_pages.h"

namespace skarveld {
namespace {

using test::AppRig;

// Writes an empty focus as "none", so that a failed comparison prints readable names for both
// sides.
std::string name_of(std::optional<Control> control)
{
    return control ? std::string(control_name(*control)) : std::string("none");
}

WindowModel start_page()
{
    WindowModel window;
    build_window(window);
    return window;
}

// Works on top of the start page, because show_operating_page changes a window that build_window
// has already filled.
WindowModel operating_page()
{
    WindowModel window = start_page();
    show_operating_page(window);
    return window;
}

struct FocusCase {
    const char* id;
    // A function, not a window, so that each case gets a freshly built page and no case sees what
    // an earlier one changed.
    WindowModel (*page)();
    bool install_enabled;
    std::optional<Control> from;
    bool backwards;
    std::optional<Control> to;
};

// The two disabled-install rows walk the same gap from both ends: Install lies between
// Fileexplorer and Minimize_button and must be passed over while it is disabled. In the last row
// the focus is on a control the page does not show, so the search starts again at the first one,
// Reset.
const FocusCase kFocusCases[] = {
    {"start-first", start_page, true, std::nullopt, false, Control::Steam},
    {"start-last-backwards", start_page, true, std::nullopt, true, Control::Close_button},
    {"box-to-browse", start_page, true, Control::Path, false, Control::Fileexplorer},
    {"disabled-install-skipped", start_page, false, Control::Fileexplorer, false, Control::Minimize_button},
    {"disabled-install-skipped-backwards", start_page, false, Control::Minimize_button, true, Control::Fileexplorer},
    {"round-past-the-end", start_page, true, Control::Close_button, false, Control::Steam},
    {"round-past-the-start", start_page, true, Control::Steam, true, Control::Close_button},
    {"operating-first", operating_page, true, std::nullopt, false, Control::Reset},
    {"fcu-settings-in-order", operating_page, true, Control::LS, false, Control::to_conf},
    // The EFIS settings wait for their tab; "Start with MSFS" follows the
    // FCU ones, and the chrome follows it.
    {"hidden-efis-settings-skipped", operating_page, true, Control::to_conf, false, Control::StartwithMSFS},
    {"start-with-msfs-to-chrome", operating_page, true, Control::StartwithMSFS, false, Control::Minimize_button},
    {"from-a-hidden-control", operating_page, true, Control::Install, false, Control::Reset},
};

TEST(Keyboard, TabMovesTheFocusThroughTheShownControlsInReadingOrder)
{
    for (const FocusCase& c : kFocusCases) {
        WindowModel window = c.page();
        // Set after the page is built, so the case's value replaces whatever the builder chose.
        window.install_enabled = c.install_enabled;
        EXPECT_EQ(name_of(next_focus(window, c.from, c.backwards)), name_of(c.to)) << c.id;
    }
}

TEST(Keyboard, NoControlToFocusLeavesNone)
{
    // A model no builder has filled shows no control, so the search has to end without a result
    // instead of going round for one.
    const WindowModel nothing_shown;
    EXPECT_EQ(next_focus(nothing_shown, std::nullopt, false), std::nullopt);
}

// Enter in the path box installs into the typed folder: no line break is
// taken into the path.
TEST(Keyboard, EnterInThePathBoxInstalls)
{
    AppRig rig;
    Application& app = rig.build();
    app.start();
    app.Path_TextChanged(rig.community());
    app.focus(Control::Path);
    app.key(Key::Space);
    EXPECT_EQ(app.window().background, Background::Blankpage) << "a space in the box is typed, not pressed";
    app.key(Key::Enter);
    // The folder shows that the installation ran. The next check compares the saved path byte for
    // byte, so a space or line break taken from the two keys would fail it.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(rig.community()) / test::kModuleFolder));
    EXPECT_EQ(test::read_file(app.files().pathpath), rig.community());
    EXPECT_EQ(app.window().background, Background::FCU_bkg);
    EXPECT_TRUE(app.stop_workers(std::chrono::milliseconds(5000)));
}

struct PressCase {
    const char* id;
    std::vector<Key> keys;  // from the operating page with no focus, EXPED option 3
    int EXPEDSTATUS;
    bool close_requested;
};

// In the third row five Tabs reach FD, Shift+Tab steps back to EXPED and Space selects it, giving
// 0. With no focus, a single Shift+Tab lands on the last control, the close button.
const PressCase kPressCases[] = {
    // Reset, FCU tab, EFIS tab, EXPED, FD, LS.
    {"space-selects-ls", {Key::Tab, Key::Tab, Key::Tab, Key::Tab, Key::Tab, Key::Tab, Key::Space}, 2, false},
    {"enter-selects-fd", {Key::Tab, Key::Tab, Key::Tab, Key::Tab, Key::Tab, Key::Enter}, 1, false},
    {"shift-tab-back-to-exped", {Key::Tab, Key::Tab, Key::Tab, Key::Tab, Key::Tab, Key::ShiftTab, Key::Space}, 0,
     false},
    {"enter-on-close-closes", {Key::ShiftTab, Key::Enter}, 3, true},
    {"nothing-focused-presses-nothing", {Key::Space, Key::Enter}, 3, false},
};

TEST(Keyboard, SpaceAndEnterPressTheFocusedControl)
{
    for (const PressCase& c : kPressCases) {
        AppRig rig;
        Application& app = rig.build();
        app.window() = operating_page();
        // The rows that select a setting expect 2, 1 or 0, so a 3 left at the end means that no
        // setting was pressed.
        app.options().EXPEDSTATUS = 3;
        for (const Key key : c.keys) {
            app.key(key);
        }
        EXPECT_EQ(app.options().EXPEDSTATUS, c.EXPEDSTATUS) << c.id;
        EXPECT_EQ(rig.host.close_requested, c.close_requested) << c.id;
    }
}

TEST(Keyboard, EscapeClosesTheFolderNotFoundPromptAndAClickDropsTheFocus)
{
    AppRig rig;
    Application& app = rig.build();
    app.start();
    // This folder does not exist, which is what makes the click on Install bring up the prompt.
    app.Path_TextChanged((rig.dir.path() / "nowhere").string());
    app.key(Key::Tab);
    app.click(Control::Install);
    ASSERT_TRUE(app.window().is_visible(Control::foldernotfound));
    app.key(Key::Escape);
    EXPECT_FALSE(app.window().is_visible(Control::foldernotfound));
    // Tab put the focus on Steam, and neither the click nor Escape moved it. Checking this first
    // ties the loss of focus below to the release.
    EXPECT_EQ(name_of(app.window().focused), "Steam");
    app.release(Control::Steam);
    EXPECT_EQ(app.window().focused, std::nullopt);
}

}  // namespace
}  // namespace skarveld
