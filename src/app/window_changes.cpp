/*
 * Compares two snapshots of the window and puts the differences into lines of text.
 * describe_changes drives it and appends in a fixed order: page, visibility, then picture and text
 * control by control, then progress and check states. The helpers above it either word a single
 * change or append to the list they are given. Both snapshots are only read and nothing is kept
 * between calls, so the caller has to hold on to the earlier state.
 */
#include "app/window_changes.h"

#include <algorithm>

#include "app/window_pages.h"

namespace skarveld {
namespace {

// Indexed by the value of Control, so the order must follow the enumerators: Install has value 3
// and takes the fourth name. The assertion below catches a missing or extra name, but not two that
// are swapped.
constexpr std::string_view kControlNames[] = {
    "WASM_label1", "Path",      "Fileexplorer", "Install",   "install_progress", "Verify",    "Caution",
    "foldernotfound", "Steam",  "WindowsStore", "HardwareLED", "AddonLED",       "EFIS_LED",  "firmwareversion",
    "FCU_tab",     "EFIS_tab",  "FD",           "LS",        "Default",          "to_conf",   "efis_def",
    "efis_alt",    "efis_capt", "efis_fo",      "efis_both", "Reset",            "StartwithMSFS",
    "StartwithMSFS_status",     "Close_button",
    "Minimize_button", "movedialog", "Versionnumber", "simconnect_missing",
    "settings_unsaved",
};
static_assert(std::size(kControlNames) == kControlCount, "one name per control");

std::string_view page_name(Background background)
{
    // There is no default case, so a compiler that checks switches over enums can point out a new
    // Background that has no words yet.
    switch (background) {
    case Background::Blankpage:
        return "start page";
    case Background::FCU_bkg:
        return "operating page, FCU tab";
    case Background::label1:
        return "operating page, EFIS tab";
    }
    return "unknown page";
}

bool is_lamp(Control control)
{
    return std::find(std::begin(kLamps), std::end(kLamps), control) != std::end(kLamps);
}

bool is_pressed_picture(Picture picture)
{
    return picture == Picture::close_photo || picture == Picture::minimize_photo || picture == Picture::RESET_photo;
}

// The words for a picture change, or empty when it is not worth a line: a
// setting losing its selection always comes with another gaining it.
std::string picture_change(Control control, Picture before, Picture after)
{
    const std::string name(control_name(control));
    // Lamps come first because their change to no picture matters: Green to None gives "dark",
    // while for a setting the same change falls through to the empty result.
    if (is_lamp(control)) {
        const char* state = after == Picture::Green ? "lit" : after == Picture::White ? "lit white" : "dark";
        return "lamp " + name + ": " + state;
    }
    if (after == Picture::Red) {
        return name + ": selected";
    }
    if (is_pressed_picture(after)) {
        return name + ": pressed";
    }
    // Tested after the new picture, so a change from one pressed picture to another reads as
    // pressed; close_photo to None reads as released.
    if (is_pressed_picture(before)) {
        return name + ": released";
    }
    return {};
}

void add_visibility(std::vector<std::string>& lines, const WindowModel& before, const WindowModel& after)
{
    std::string shown;
    std::string hidden;
    for (std::size_t i = 0; i < kControlCount; ++i) {
        if (before.visible[i] == after.visible[i]) {
            continue;
        }
        // Each name brings its own leading space, so "shown:" followed by " FD LS" becomes "shown:
        // FD LS". Names keep the order of Control, and a side without changes adds no line.
        std::string& list = after.visible[i] ? shown : hidden;
        list += ' ';
        list += kControlNames[i];
    }
    if (!shown.empty()) {
        lines.push_back("shown:" + shown);
    }
    if (!hidden.empty()) {
        lines.push_back("hidden:" + hidden);
    }
}

void add_flag(std::vector<std::string>& lines, bool before, bool after, std::string_view name, const char* on,
              const char* off)
{
    if (before != after) {
        lines.push_back(std::string(name) + ": " + (after ? on : off));
    }
}

}  // namespace

std::string_view control_name(Control control)
{
    const auto index = static_cast<std::size_t>(control);
    // Control::Count and anything above it would read past the table, so they get a fixed name
    // instead.
    return index < kControlCount ? kControlNames[index] : std::string_view("unknown");
}

// The connection state, the profile and the focused control are not compared; a change in those
// alone gives an empty list.
std::vector<std::string> describe_changes(const WindowModel& before, const WindowModel& after)
{
    std::vector<std::string> lines;
    if (before.background != after.background) {
        lines.push_back("page: " + std::string(page_name(after.background)));
    }
    add_visibility(lines, before, after);
    for (std::size_t i = 0; i < kControlCount; ++i) {
        const auto control = static_cast<Control>(i);
        // Unlike texts, pictures are compared whether or not the control is visible, so a lamp
        // that changes while hidden is still told.
        if (before.picture[i] != after.picture[i]) {
            if (std::string line = picture_change(control, before.picture[i], after.picture[i]); !line.empty()) {
                lines.push_back(std::move(line));
            }
        }
        // A text counts when it can be seen: changed on a shown control, or
        // on a control that has just been shown.
        const bool seen_anew = after.visible[i] && (!before.visible[i] || before.text[i] != after.text[i]);
        // A text that was cleared gives no line, nor does a label shown while it is still empty.
        if (seen_anew && !after.text[i].empty()) {
            lines.push_back(std::string(kControlNames[i]) + ": \"" + after.text[i] + "\"");
        }
    }
    if (before.install_progress != after.install_progress) {
        lines.push_back("install_progress: " + std::to_string(after.install_progress));
    }
    add_flag(lines, before.install_enabled, after.install_enabled, "Install", "enabled", "disabled");
    add_flag(lines, before.steam_checked, after.steam_checked, "Steam", "checked", "unchecked");
    add_flag(lines, before.windows_store_checked, after.windows_store_checked, "WindowsStore", "checked",
             "unchecked");
    add_flag(lines, before.start_with_msfs_checked, after.start_with_msfs_checked, "StartwithMSFS", "checked",
             "unchecked");
    return lines;
}

}  // namespace skarveld
