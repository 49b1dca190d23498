#pragma once
#include "app/window_model.h"
#include "setup/discovery_state.h"

namespace skarveld {

// Controls that every page shows: the window's own chrome.
inline constexpr Control kChromeControls[] = {Control::Close_button, Control::Minimize_button, Control::movedialog,
                                              Control::Versionnumber};

// The start-page controls that the switch to the operating page hides.
inline constexpr Control kStartPageControls[] = {
    Control::WASM_label1,  Control::Verify, Control::Caution,        Control::install_progress, Control::Path,
    Control::Install,      Control::Fileexplorer, Control::foldernotfound, Control::WindowsStore,
    Control::Steam,
};

// The operating-page controls that the switch shows; the EFIS settings wait
// for their tab, the build date for the panel's report.
inline constexpr Control kOperatingPageControls[] = {
    Control::FD,       Control::Default,     Control::to_conf, Control::LS,      Control::Reset,
    Control::AddonLED, Control::HardwareLED, Control::EFIS_LED, Control::FCU_tab, Control::EFIS_tab,
    Control::StartwithMSFS,
};

// The three lamps, which Reset darkens together.
inline constexpr Control kLamps[] = {Control::HardwareLED, Control::EFIS_LED, Control::AddonLED};

// The window as it is built: every control's text, the start page and the
// chrome shown, everything else hidden, no lamp lit.
void build_window(WindowModel& window);

// The operating page: its background, the start page hidden, the lamps and
// the FCU settings shown, the EFIS lamp lit.
void show_operating_page(WindowModel& window);

// What the set-up found for the start page: its texts and edition buttons.
void show_start_page_texts(WindowModel& window, const StartPage& page);

// A lamp is lit with the green picture and dark with none.
void set_lamp(WindowModel& window, Control lamp, bool lit);
bool is_lit(const WindowModel& window, Control lamp);
void darken_lamps(WindowModel& window);

}  // namespace skarveld
