/*
 * Drives a WindowModel, which holds visibility, texts, pictures and the background, through page
 * switches, tab clicks and direct changes. The tests read the result back from the model, or
 * compare two models through describe_changes to get the lines a console user sees. The last tests
 * cover QueuedPoster, through which changes are handed over and take effect only when apply is
 * called with the window. build_window puts a model on the start page; tests that need only
 * pictures, texts or the progress number leave it out.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "app/settings.h"
#include "app/start_page_switch.h"
#include "app/window_changes.h"
#include "app/window_pages.h"
#include "app/window_queue.h"

namespace skarveld {
namespace {

// Every control and where it is shown: on the start page as built, and on
// the operating page as the switch leaves it (the EFIS settings wait for
// their tab, the build date for the panel's report).
struct VisibilityCase {
    const char* id;
    Control control;
    bool on_start_page;
    bool on_operating_page;
};

// The columns after the control are the start page, then the operating page. A control with false
// in both, such as foldernotfound, appears only on some later event, so neither switch may reveal
// it.
constexpr VisibilityCase kVisibility[] = {
    {"WASM_label1", Control::WASM_label1, true, false},
    {"Path", Control::Path, true, false},
    {"Fileexplorer", Control::Fileexplorer, true, false},
    {"Install", Control::Install, true, false},
    {"install_progress", Control::install_progress, true, false},
    {"Verify", Control::Verify, true, false},
    {"Caution", Control::Caution, true, false},
    {"foldernotfound", Control::foldernotfound, false, false},
    {"Steam", Control::Steam, true, false},
    {"WindowsStore", Control::WindowsStore, true, false},
    {"HardwareLED", Control::HardwareLED, false, true},
    {"AddonLED", Control::AddonLED, false, true},
    {"EFIS_LED", Control::EFIS_LED, false, true},
    {"firmwareversion", Control::firmwareversion, false, false},
    {"FCU_tab", Control::FCU_tab, false, true},
    {"EFIS_tab", Control::EFIS_tab, false, true},
    {"FD", Control::FD, false, true},
    {"LS", Control::LS, false, true},
    {"Default", Control::Default, false, true},
    {"to_conf", Control::to_conf, false, true},
    {"efis_def", Control::efis_def, false, false},
    {"efis_alt", Control::efis_alt, false, false},
    {"efis_capt", Control::efis_capt, false, false},
    {"efis_fo", Control::efis_fo, false, false},
    {"efis_both", Control::efis_both, false, false},
    {"Reset", Control::Reset, false, true},
    {"StartwithMSFS", Control::StartwithMSFS, false, true},
    {"StartwithMSFS_status", Control::StartwithMSFS_status, false, false},
    {"Close_button", Control::Close_button, true, true},
    {"Minimize_button", Control::Minimize_button, true, true},
    {"movedialog", Control::movedialog, true, true},
    {"Versionnumber", Control::Versionnumber, true, true},
    {"simconnect_missing", Control::simconnect_missing, false, false},
    {"settings_unsaved", Control::settings_unsaved, false, false},
};
// The loops below check only what is listed here, so a control without a row would go untested.
// Comparing the row count with kControlCount turns that into a build error.
static_assert(std::size(kVisibility) == kControlCount, "every control has a row");

// Checks the whole page, hidden controls included, so a control left over from the other page
// fails as surely as a missing one. The text in when tells apart the several calls made by one
// test.
void expect_page(const WindowModel& window, bool operating, const char* when)
{
    for (const VisibilityCase& c : kVisibility) {
        const bool expected = operating ? c.on_operating_page : c.on_start_page;
        EXPECT_EQ(window.is_visible(c.control), expected) << c.id << " " << when;
    }
    EXPECT_EQ(window.background, operating ? Background::FCU_bkg : Background::Blankpage) << when;
}

TEST(WindowPages, StartPageAsBuiltThenOperatingPageAndBackAgain)
{
    WindowModel window;
    build_window(window);
    expect_page(window, false, "as built");
    for (const Control lamp : kLamps) {
        EXPECT_FALSE(is_lit(window, lamp)) << static_cast<int>(lamp);
    }

    show_operating_page(window);
    expect_page(window, true, "after the switch");
    // The switch itself lights this lamp: nothing in the test has set it, and the loop above found
    // it dark.
    EXPECT_TRUE(is_lit(window, Control::EFIS_LED));

    // The simulator worker's way back when the module is to be installed again.
    window.install_progress = 60;
    // Progress and the disabled button stand for an installation that was under way. Both are
    // moved off their starting values so that the checks below can see show_start_page put them
    // back to 0 and enabled.
    window.install_enabled = false;
    show_start_page(window);
    // Looser than expect_page: it checks that the start page's own controls return and the
    // operating page's own controls go. The four controls left out by name are those shown on both
    // pages, and controls shown on neither page are not looked at.
    for (const VisibilityCase& c : kVisibility) {
        if (c.on_start_page && c.control != Control::movedialog && c.control != Control::Close_button &&
            c.control != Control::Minimize_button && c.control != Control::Versionnumber) {
            EXPECT_TRUE(window.is_visible(c.control)) << c.id << " back on the start page";
        }
        if (c.on_operating_page && !c.on_start_page) {
            EXPECT_FALSE(window.is_visible(c.control)) << c.id << " back on the start page";
        }
    }
    EXPECT_EQ(window.install_progress, 0);
    EXPECT_TRUE(window.install_enabled);

    // A second switch must give the full operating page again, so the way back may leave nothing
    // behind that disturbs it.
    show_operating_page(window);
    expect_page(window, true, "after the second switch");
}

struct TextCase {
    const char* id;
    Control control;
    const char* text;
};

// The last literal is split before "found." because a hex escape takes in every hex digit that
// follows it, and f is one; unsplit, the escape would run on into the word.
constexpr TextCase kTexts[] = {
    {"WASM_label1", Control::WASM_label1,
     "Brindlecove Skarveld will install necessary plugins to your MSFS Community folder."},
    {"Fileexplorer", Control::Fileexplorer, "..."},
    {"Install", Control::Install, "Install"},
    {"firmwareversion", Control::firmwareversion, "FCU Firmware build date: "},
    {"Versionnumber", Control::Versionnumber, "Version 2.2.5"},
    // Both spaces are no-break spaces.
    {"foldernotfound", Control::foldernotfound, "Folder\xC2\xA0not\xC2\xA0" "found."},
};

TEST(WindowPages, ControlsCarryTheirExactTexts)
{
    WindowModel window;
    build_window(window);
    for (const TextCase& c : kTexts) {
        EXPECT_EQ(window.text_of(c.control), c.text) << c.id;
    }
}

TEST(WindowPages, StartPageTextsAndEditionButtonsComeFromTheSetUp)
{
    WindowModel window;
    build_window(window);
    StartPage page;
    page.Verify = "Steam Version is detected.";
    page.Caution = "Caution";
    page.Path = "C:\\Community";
    // Only Steam is set. The other edition is left as StartPage starts it, and its button must
    // come out unchecked.
    page.Steam = true;
    show_start_page_texts(window, page);
    EXPECT_EQ(window.text_of(Control::Verify), page.Verify);
    EXPECT_EQ(window.text_of(Control::Caution), page.Caution);
    EXPECT_EQ(window.text_of(Control::Path), page.Path);
    EXPECT_TRUE(window.steam_checked);
    EXPECT_FALSE(window.windows_store_checked);
}

TEST(WindowPages, LampsAreLitOrDarkAndResetDarkensAllThree)
{
    WindowModel window;
    set_lamp(window, Control::HardwareLED, true);
    set_lamp(window, Control::AddonLED, true);
    // White counts as lit just as Green does: is_lit asks whether the lamp shines, not in which
    // colour. set_lamp gives Green for true and no picture for false.
    window.set_picture(Control::EFIS_LED, Picture::White);
    EXPECT_EQ(window.picture_of(Control::HardwareLED), Picture::Green);
    EXPECT_TRUE(is_lit(window, Control::EFIS_LED));
    set_lamp(window, Control::AddonLED, false);
    EXPECT_EQ(window.picture_of(Control::AddonLED), Picture::None);
    EXPECT_FALSE(is_lit(window, Control::AddonLED));

    // Settings use the same picture store as lamps, with Red for a selected one. This one is set
    // to show that darken_lamps clears the lamps and not every picture.
    window.set_picture(Control::LS, Picture::Red);
    darken_lamps(window);
    for (const Control lamp : kLamps) {
        EXPECT_FALSE(is_lit(window, lamp)) << static_cast<int>(lamp);
    }
    EXPECT_EQ(window.picture_of(Control::LS), Picture::Red) << "a selected setting is no lamp";
}

// The operating page's tabs through the settings handlers, with and without
// the EFIS panel attached.
struct TabCase {
    const char* id;
    int EFIS_connected;
    bool efis_buttons_shown;
};

constexpr TabCase kTabCases[] = {
    {"efis-attached", 1, true},
    {"efis-detached", 0, false},
};

TEST(WindowPages, TabsSwitchBackgroundAndSettingsGroups)
{
    for (const TabCase& c : kTabCases) {
        WindowModel window;
        build_window(window);
        show_operating_page(window);
        PanelOptions options;
        SharedFlags flags;
        FileLocations files;  // no files: the selections are kept in memory only
        // The stored selections below are the same in both cases, so the only difference between
        // the runs is whether the EFIS panel is attached.
        options.EFIS_connected = c.EFIS_connected;
        options.EXPEDSTATUS = 2;
        options.efis_s_status = 1;
        options.efis_c_status = 1;
        // The clicks act through this context while the checks read window and flags themselves,
        // so it has to refer to these objects and not to copies.
        SettingsContext settings{window, options, flags, files};

        EFIS_tab_Click(settings);
        EXPECT_EQ(window.background, Background::label1) << c.id;
        EXPECT_EQ(flags.EFIS_tab_status, 1) << c.id;
        // Opening the tab is not enough to show its settings: with EFIS_connected 0 they stay
        // hidden, though the background and the tab status change all the same.
        for (const Control control : kEfisSettings) {
            EXPECT_EQ(window.is_visible(control), c.efis_buttons_shown) << c.id << " " << static_cast<int>(control);
        }
        for (const Control control : kFcuSettings) {
            EXPECT_FALSE(window.is_visible(control)) << c.id << " " << static_cast<int>(control);
        }
        // The selections are marked even when the detached panel keeps their buttons hidden:
        // efis_s_status 1 selects efis_alt and efis_c_status 1 selects efis_capt.
        EXPECT_EQ(window.picture_of(Control::efis_alt), Picture::Red) << c.id;
        EXPECT_EQ(window.picture_of(Control::efis_capt), Picture::Red) << c.id;
        EXPECT_TRUE(window.is_visible(Control::EFIS_tab)) << c.id;

        // The way back must hide the EFIS group and show the FCU group whether or not the EFIS
        // panel is attached.
        FCU_tab_Click(settings);
        EXPECT_EQ(window.background, Background::FCU_bkg) << c.id;
        EXPECT_EQ(flags.EFIS_tab_status, 0) << c.id;
        for (const Control control : kEfisSettings) {
            EXPECT_FALSE(window.is_visible(control)) << c.id << " " << static_cast<int>(control);
        }
        for (const Control control : kFcuSettings) {
            EXPECT_TRUE(window.is_visible(control)) << c.id << " " << static_cast<int>(control);
        }
        // An EXPEDSTATUS of 2 selects LS, and Default must then carry no picture, since the two
        // are alternatives for one setting.
        EXPECT_EQ(window.picture_of(Control::LS), Picture::Red) << c.id;
        EXPECT_EQ(window.picture_of(Control::Default), Picture::None) << c.id;
    }
}

// What the console prints for a change of the window.
struct ChangeCase {
    const char* id;
    void (*change)(WindowModel&);
    std::vector<std::string> lines;
};

const ChangeCase kChangeCases[] = {
    {"nothing", [](WindowModel&) {}, {}},
    {"operating-page",
     [](WindowModel& w) { show_operating_page(w); },
     {"page: operating page, FCU tab",
      "shown: HardwareLED AddonLED EFIS_LED FCU_tab EFIS_tab FD LS Default to_conf Reset StartwithMSFS",
      "hidden: WASM_label1 Path Fileexplorer Install install_progress Verify Caution Steam WindowsStore", "lamp EFIS_LED: lit",
      "FCU_tab: \"FCU\"", "EFIS_tab: \"EFIS\"", "FD: \"FD\"", "LS: \"LS\"", "Default: \"EXPED\"",
      "to_conf: \"T.O CONFIG\"", "Reset: \"RESET\"", "StartwithMSFS: \"Start with MSFS\""}},
    {"lamps",
     [](WindowModel& w) {
         // These lamps are hidden on the start page and are told nevertheless: a picture change is
         // reported whatever the visibility, unlike a text. Green reads as lit, White as lit
         // white.
         set_lamp(w, Control::HardwareLED, true);
         w.set_picture(Control::EFIS_LED, Picture::White);
     },
     {"lamp HardwareLED: lit", "lamp EFIS_LED: lit white"}},
    {"selection-and-press",
     [](WindowModel& w) {
         w.set_picture(Control::FD, Picture::Red);
         w.set_picture(Control::Close_button, Picture::close_photo);
     },
     {"FD: selected", "Close_button: pressed"}},
    {"hidden-text-is-not-told", [](WindowModel& w) { w.set_text(Control::firmwareversion, "FCU firmware build date:20241117"); }, {}},
    {"shown-text-is-told",
     [](WindowModel& w) {
         // The text is set while the control is still hidden, and showing it makes the text news.
         // Both steps fall between the same two models, so the order here does not matter.
         w.set_text(Control::firmwareversion, "FCU firmware build date:20241117");
         w.show(Control::firmwareversion);
     },
     {"shown: firmwareversion", "firmwareversion: \"FCU firmware build date:20241117\""}},
    {"install-progress",
     [](WindowModel& w) {
         w.install_progress = 60;
         w.install_enabled = false;
         w.steam_checked = true;
         w.start_with_msfs_checked = true;
     },
     {"install_progress: 60", "Install: disabled", "Steam: checked", "StartwithMSFS: checked"}},
};

TEST(WindowChanges, DescribeWhatAConsoleUserSees)
{
    for (const ChangeCase& c : kChangeCases) {
        WindowModel before;
        build_window(before);
        // Starting from a copy keeps everything equal except what the change touches; the row
        // named nothing then has to give no lines at all.
        WindowModel after = before;
        c.change(after);
        EXPECT_EQ(describe_changes(before, after), c.lines) << c.id;
    }
}

TEST(WindowChanges, ReleasedButtonIsToldOnceItsPictureGoes)
{
    // Both pictures are gone in the second model, but only the button gives a line. A setting that
    // loses its Red mark is not reported.
    WindowModel before;
    before.set_picture(Control::Reset, Picture::RESET_photo);
    before.set_picture(Control::LS, Picture::Red);
    WindowModel after;
    EXPECT_EQ(describe_changes(before, after), std::vector<std::string>{"Reset: released"});
}

TEST(QueuedPoster, ChangesWaitForTheWindowThreadAndKeepTheirOrder)
{
    int wakes = 0;
    QueuedPoster poster([&wakes] { ++wakes; });
    WindowModel window;
    poster.post([](WindowModel& w) { w.set_text(Control::Verify, "first"); });
    // Appending to the text makes the order visible: run the other way round, the two changes
    // would leave only "first".
    poster.post([](WindowModel& w) { w.set_text(Control::Verify, w.text_of(Control::Verify) + " second"); });
    EXPECT_EQ(wakes, 2);
    EXPECT_EQ(window.text_of(Control::Verify), "") << "nothing runs before the window thread applies";
    EXPECT_TRUE(poster.apply(window));
    EXPECT_EQ(window.text_of(Control::Verify), "first second");
    // The result of apply says whether there was anything to run, so a second call on the emptied
    // queue returns false.
    EXPECT_FALSE(poster.apply(window)) << "each change runs once";
}

TEST(QueuedPoster, ChangePostedWhileApplyingWaitsForTheNextApply)
{
    // No wake function is given here, so a poster must also work without one. The outer change
    // posts from inside apply: the first apply ends at 25 and leaves the inner change queued, and
    // the second brings 60.
    QueuedPoster poster;
    WindowModel window;
    poster.post([&poster](WindowModel& w) {
        w.install_progress = 25;
        poster.post([](WindowModel& again) { again.install_progress = 60; });
    });
    EXPECT_TRUE(poster.apply(window));
    EXPECT_EQ(window.install_progress, 25);
    EXPECT_TRUE(poster.apply(window));
    EXPECT_EQ(window.install_progress, 60);
}

TEST(QueuedPoster, PostsFromManyThreadsAreAllApplied)
{
    // The wake function runs within post, thus on the workers' threads, and needs an atomic
    // counter. The progress number can stay a plain int because changes run only inside apply, on
    // this thread.
    std::atomic<int> wakes{0};
    QueuedPoster poster([&wakes] { ++wakes; });
    WindowModel window;
    constexpr int kThreads = 4;
    constexpr int kPosts = 500;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&poster] {
            for (int i = 0; i < kPosts; ++i) {
                poster.post([](WindowModel& w) { ++w.install_progress; });
            }
        });
    }
    // The window thread applies while the workers post.
    while (wakes < kThreads * kPosts) {
        poster.apply(window);
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    // Changes may have been queued after the loop's last apply. With the workers joined no more
    // can come, so this call picks up the rest before the count is checked.
    poster.apply(window);
    EXPECT_EQ(window.install_progress, kThreads * kPosts);
}

}  // namespace
}  // namespace skarveld
