#pragma once
#include "app/window_model.h"

namespace skarveld::win32 {

inline constexpr int kClientWidth = 597;
inline constexpr int kClientHeight = 335;

struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr int right() const { return left + width; }
    constexpr int bottom() const { return top + height; }
    constexpr bool contains(int x, int y) const { return x >= left && x < right() && y >= top && y < bottom(); }
};

// How a control is drawn and whether the mouse reaches it.
enum class Look {
    Title,     // the drag label: the window's name on the header
    Text,      // a plain label
    Caution,   // an amber label
    Alert,     // a red label
    Notice,    // a red label of up to two lines
    Note,      // a plain label of up to two lines
    Small,     // the version label
    TextBox,   // the path box: a real edit control in a recessed frame
    Button,    // a push button
    Primary,   // the Install button
    Setting,   // a radio button shown as a button; RED when selected
    Tab,       // a settings tab
    Radio,     // an edition radio button
    Check,     // a check box
    Lamp,      // a disabled button used as a lamp
    Progress,  // the install progress bar
    Chrome,    // close and minimise
};

struct ControlLayout {
    Control control;
    Box box;
    Look look;
};

// Where every control sits, in client pixels. Both settings groups share the
// right-hand panel; only one of them is shown at a time.
inline constexpr ControlLayout kLayout[] = {
    // both pages
    {Control::movedialog, {0, 0, 520, 40}, Look::Title},
    {Control::Minimize_button, {525, 8, 30, 24}, Look::Chrome},
    {Control::Close_button, {559, 8, 30, 24}, Look::Chrome},
    {Control::Versionnumber, {20, 312, 92, 16}, Look::Small},
    {Control::simconnect_missing, {116, 302, 462, 30}, Look::Notice},
    // On the header, right of the title, where no other notice goes.
    {Control::settings_unsaved, {220, 5, 300, 30}, Look::Notice},
    // start page
    {Control::WASM_label1, {26, 56, 545, 20}, Look::Text},
    {Control::Verify, {26, 86, 545, 18}, Look::Text},
    {Control::Caution, {26, 106, 545, 18}, Look::Caution},
    {Control::Steam, {26, 134, 96, 22}, Look::Radio},
    {Control::WindowsStore, {130, 134, 170, 22}, Look::Radio},
    {Control::Path, {26, 164, 498, 52}, Look::TextBox},
    {Control::Fileexplorer, {532, 164, 40, 52}, Look::Button},
    {Control::foldernotfound, {26, 222, 300, 18}, Look::Alert},
    {Control::install_progress, {26, 264, 410, 10}, Look::Progress},
    {Control::Install, {452, 251, 120, 36}, Look::Primary},
    // operating page
    {Control::HardwareLED, {36, 82, 46, 26}, Look::Lamp},
    {Control::AddonLED, {36, 122, 46, 26}, Look::Lamp},
    {Control::EFIS_LED, {36, 162, 46, 26}, Look::Lamp},
    {Control::firmwareversion, {36, 206, 232, 18}, Look::Text},
    {Control::Reset, {36, 246, 112, 34}, Look::Button},
    {Control::FCU_tab, {300, 64, 130, 28}, Look::Tab},
    {Control::EFIS_tab, {434, 64, 130, 28}, Look::Tab},
    {Control::Default, {300, 130, 130, 40}, Look::Setting},
    {Control::FD, {434, 130, 130, 40}, Look::Setting},
    {Control::LS, {300, 180, 130, 40}, Look::Setting},
    {Control::to_conf, {434, 180, 130, 40}, Look::Setting},
    {Control::efis_def, {300, 128, 130, 34}, Look::Setting},
    {Control::efis_alt, {434, 128, 130, 34}, Look::Setting},
    {Control::efis_capt, {300, 204, 84, 34}, Look::Setting},
    {Control::efis_fo, {390, 204, 84, 34}, Look::Setting},
    {Control::efis_both, {480, 204, 84, 34}, Look::Setting},
    // Below either tab's settings, shown with both.
    {Control::StartwithMSFS, {300, 248, 264, 20}, Look::Check},
    {Control::StartwithMSFS_status, {300, 270, 264, 28}, Look::Note},
};

// Where the background pictures put their captions and panels.
inline constexpr Box kStatusPanel{20, 52, 264, 248};
inline constexpr Box kSettingsPanel{288, 52, 290, 248};
inline constexpr int kLampCaptionLeft = 96;
inline constexpr Box kExpedCaption{300, 104, 264, 18};
inline constexpr Box kSelectorCaption{300, 104, 264, 18};
inline constexpr Box kSideCaption{300, 180, 264, 18};

inline const ControlLayout* layout_of(Control control)
{
    for (const ControlLayout& entry : kLayout) {
        if (entry.control == control) {
            return &entry;
        }
    }
    return nullptr;
}

// Controls that take the mouse: everything but plain labels and lamps.
inline constexpr bool takes_mouse(Look look)
{
    return look != Look::Text && look != Look::Caution && look != Look::Alert && look != Look::Notice &&
           look != Look::Note &&
           look != Look::Small && look != Look::Lamp && look != Look::Progress && look != Look::TextBox;
}

}  // namespace skarveld::win32
