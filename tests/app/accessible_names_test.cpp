/*
 * Checks the text a screen reader gets for a control: its name, followed by its state where it has
 * one. The first test applies one change to a newly built window and compares the exact wording;
 * the second walks the keyboard's tab order and requires a listed, non-empty name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "app/accessible_names.h"
#include "app/keyboard.h"
#include "app/window_changes.h"
#include "app/window_pages.h"

namespace skarveld {
namespace {

// One expectation: change runs on the built window before control is named, and id labels a
// failure.
struct NameCase {
    const char* id;
    void (*change)(WindowModel&);
    Control control;
    const char* name;
};

void nothing(WindowModel&) {}
void ls_selected(WindowModel& w) { w.set_picture(Control::LS, Picture::Red); }
void operating(WindowModel& w) { show_operating_page(w); }
// Changes the background alone, which is enough for the FCU tab to be named without "selected".
void efis_tab(WindowModel& w) { w.background = Background::label1; }
void install_off(WindowModel& w) { w.install_enabled = false; }
void steam_checked(WindowModel& w) { w.steam_checked = true; }
void white_lamp(WindowModel& w) { w.set_picture(Control::HardwareLED, Picture::White); }

// Wording depends on the control as well as its picture: a red LS reads "selected", while a white
// HardwareLED reads "lit". Rows using nothing pin the state build_window leaves, such as the dark
// lamp.
const NameCase kNames[] = {
    {"setting-by-its-text", nothing, Control::to_conf, "T.O CONFIG"},
    {"selected-setting", ls_selected, Control::LS, "LS, selected"},
    {"lamp-dark", nothing, Control::HardwareLED, "Vellbox FCU lamp, dark"},
    {"lamp-lit", operating, Control::EFIS_LED, "EFIS panel lamp, lit"},
    {"lamp-lit-white", white_lamp, Control::HardwareLED, "Vellbox FCU lamp, lit"},
    {"tab-selected", operating, Control::FCU_tab, "FCU settings, selected"},
    {"other-tab", efis_tab, Control::FCU_tab, "FCU settings"},
    {"install-disabled", install_off, Control::Install, "Install, unavailable"},
    {"edition-checked", steam_checked, Control::Steam, "Steam edition, checked"},
    {"sign-only-button", nothing, Control::Fileexplorer, "Browse for the Community folder"},
    {"chrome", nothing, Control::Close_button, "Close"},
    {"capitals-read-as-a-word", nothing, Control::Reset, "Reset"},
    {"label-is-its-text", nothing, Control::Versionnumber, "Version 2.2.5"},
};

TEST(AccessibleNames, NameAndState)
{
    for (const NameCase& c : kNames) {
        // Built anew for each row, so a change such as install_off can't leak into later rows.
        WindowModel window;
        build_window(window);
        c.change(window);
        EXPECT_EQ(accessible_name(window, c.control), c.name) << c.id;
    }
}

// Every control the keyboard reaches is named for a screen reader, the path
// box by its own edit control.
TEST(AccessibleNames, EveryFocusableControlHasAName)
{
    WindowModel window;
    build_window(window);
    for (const Control control : kTabOrder) {
        if (control == Control::Path) {
            continue;
        }
        // Checked apart from the name, because a control could have a name and still be absent
        // from kAccessibleControls.
        const bool listed = std::find(std::begin(kAccessibleControls), std::end(kAccessibleControls), control) !=
                            std::end(kAccessibleControls);
        EXPECT_TRUE(listed) << control_name(control);
        // EXPECT rather than ASSERT lets the loop go on and report every failing control in one
        // run.
        EXPECT_FALSE(accessible_name(window, control).empty()) << control_name(control);
    }
}

}  // namespace
}  // namespace skarveld
