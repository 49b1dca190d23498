#pragma once
#include <string>

#include "app/window_model.h"

namespace skarveld {

// The painted controls a screen reader is told about: every control the
// keyboard reaches but the path box, which is a real edit control, then the
// lamps and the labels.
inline constexpr Control kAccessibleControls[] = {
    Control::Steam,       Control::WindowsStore, Control::Fileexplorer,    Control::Install,
    Control::Reset,       Control::FCU_tab,      Control::EFIS_tab,        Control::Default,
    Control::FD,          Control::LS,           Control::to_conf,         Control::efis_def,
    Control::efis_alt,    Control::efis_capt,    Control::efis_fo,         Control::efis_both,
    Control::StartwithMSFS,
    Control::Minimize_button, Control::Close_button, Control::HardwareLED, Control::AddonLED,
    Control::EFIS_LED,    Control::WASM_label1,  Control::Verify,          Control::Caution,
    Control::foldernotfound, Control::firmwareversion, Control::Versionnumber, Control::simconnect_missing,
    Control::settings_unsaved, Control::StartwithMSFS_status,
};

// What a screen reader says for `control`: its name and, where it has one,
// its state ("LS, selected", "EFIS panel lamp, dark"). A label is its text.
std::string accessible_name(const WindowModel& window, Control control);

}  // namespace skarveld
