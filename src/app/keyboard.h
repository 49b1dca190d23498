#pragma once
#include <optional>

#include "app/window_model.h"

namespace skarveld {

// The keys the window answers itself; every other key goes to the path box.
enum class Key { Tab, ShiftTab, Space, Enter, Escape };

// The controls the keyboard reaches, in reading order: the start page, the
// operating page's status and settings panels, then the window's chrome.
inline constexpr Control kTabOrder[] = {
    Control::Steam,    Control::WindowsStore, Control::Path,     Control::Fileexplorer, Control::Install,
    Control::Reset,    Control::FCU_tab,      Control::EFIS_tab, Control::Default,      Control::FD,
    Control::LS,       Control::to_conf,      Control::efis_def, Control::efis_alt,     Control::efis_capt,
    Control::efis_fo,  Control::efis_both,    Control::StartwithMSFS, Control::Minimize_button, Control::Close_button,
};

// A control the window shows and that takes input now.
bool takes_focus(const WindowModel& window, Control control);

// Where Tab (Shift+Tab: `backwards`) takes the focus from `from`: the next
// control that takes it, round past the end; none when no control does.
std::optional<Control> next_focus(const WindowModel& window, std::optional<Control> from, bool backwards);

}  // namespace skarveld
