/*
 * Sets up and alters a WindowModel in place; nothing here draws. build_window has to come first,
 * because it resets the whole model, while the other functions change only their own part and
 * leave the rest as it was. The control lists they loop over decide what each page shows, and lamp
 * changes go through set_lamp, so a lamp's state lives only in its picture.
 */
#include "app/window_pages.h"

#include <string>

#include "app/library_notice.h"
#include "app/log.h"
#include "setup/start_page_texts.h"

namespace skarveld {
namespace {

struct ControlText {
    Control control;
    const char* text;  // UTF-8
};

// Texts the window is built with. The start page's discovery texts and the
// build date arrive later; labels without an entry start empty.
constexpr ControlText kControlTexts[] = {
    {Control::WASM_label1, "Brindlecove Skarveld will install necessary plugins to your MSFS Community folder."},
    {Control::Fileexplorer, "..."},
    {Control::Install, "Install"},
    {Control::foldernotfound, kFoldernotfound},
    {Control::Steam, "Steam"},
    {Control::WindowsStore, "Microsoft Store"},
    {Control::firmwareversion, "FCU Firmware build date: "},
    {Control::FCU_tab, "FCU"},
    {Control::EFIS_tab, "EFIS"},
    {Control::Default, "EXPED"},
    {Control::FD, "FD"},
    {Control::LS, "LS"},
    {Control::to_conf, "T.O CONFIG"},
    {Control::efis_def, "DEFAULT"},
    {Control::efis_alt, "ALTERNATE"},
    {Control::efis_both, "BOTH"},
    {Control::efis_capt, "CAPT"},
    {Control::efis_fo, "F/O"},
    {Control::Reset, "RESET"},
    {Control::StartwithMSFS, "Start with MSFS"},
    {Control::movedialog, "Brindlecove Skarveld"},
};

}  // namespace

void build_window(WindowModel& window)
{
    // Starting from a fresh model drops every earlier text, picture, flag and the focus, so this
    // must precede the texts. A second call would also lose what show_start_page_texts had filled
    // in.
    window = WindowModel{};
    for (const ControlText& entry : kControlTexts) {
        window.set_text(entry.control, entry.text);
    }
    window.set_text(Control::Versionnumber, std::string("Version ") + version);
    // Shown on either page by the simulator worker, when it finds no library.
    window.set_text(Control::simconnect_missing, library_missing_text());
    for (const Control control : kChromeControls) {
        window.show(control);
    }
    // This list includes foldernotfound, since the page switch must hide it too; that is why it is
    // hidden again after the loop.
    for (const Control control : kStartPageControls) {
        window.show(control);
    }
    // The label only answers an Install into a folder that does not exist.
    window.hide(Control::foldernotfound);
}

void show_operating_page(WindowModel& window)
{
    // Only the background, visibility and the EFIS lamp change here. Texts, check states and the
    // other lamps' pictures carry over, so a lamp lit earlier appears lit once its control is
    // shown.
    window.background = Background::FCU_bkg;
    for (const Control control : kStartPageControls) {
        window.hide(control);
    }
    for (const Control control : kOperatingPageControls) {
        window.show(control);
    }
    set_lamp(window, Control::EFIS_LED, true);
}

void show_start_page_texts(WindowModel& window, const StartPage& page)
{
    // Visibility is left alone, so this can run while these controls are hidden. The two edition
    // flags are copied independently: both may be set, or neither.
    window.set_text(Control::Verify, page.Verify);
    window.set_text(Control::Caution, page.Caution);
    window.set_text(Control::Path, page.Path);
    window.steam_checked = page.Steam;
    window.windows_store_checked = page.WindowsStore;
}

void set_lamp(WindowModel& window, Control lamp, bool lit)
{
    window.set_picture(lamp, lit ? Picture::Green : Picture::None);
}

bool is_lit(const WindowModel& window, Control lamp)
{
    // Any picture counts as lit, White included, although set_lamp itself only gives Green or
    // None.
    return window.picture_of(lamp) != Picture::None;
}

void darken_lamps(WindowModel& window)
{
    for (const Control lamp : kLamps) {
        set_lamp(window, lamp, false);
    }
}

}  // namespace skarveld
