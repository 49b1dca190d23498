#pragma once
#include <string>

#include "panel_state.h"

namespace skarveld::emu {

// What a window shows, as the characters of its digits: "250", ".78",
// "---", "+1200", "-3.0", or spaces when blank or the displays are off.
std::string window_text(const PanelState& state, WindowId id);
// The window's label as the panel lights it: SPD or MACH, HDG or TRK, ALT,
// V/S or FPA.
std::string window_label(const PanelState& state, WindowId id);
// The baro window: "29.92", "1013", "Std", or spaces when off.
std::string baro_text(const PanelState& state);

// The whole panel as one line, e.g.
// "SPD=250 HDG=---* ALT=12000* V/S=-1200 lamps=AP1,A/THR efis=FD baro=1013".
std::string render_line(const PanelState& state);

// The FCU and EFIS as a boxed drawing with seven-segment windows.
std::string render_panel(const PanelState& state);

}  // namespace skarveld::emu
