#pragma once
#include <string>
#include <vector>

#include "panel_state.h"
#include "virtual_panel.h"

namespace skarveld::emu {

// One line of the command log: the command's bytes, with backslash and
// unprintable bytes escaped (\\, \xNN); a rejected command is prefixed with
// "! <status> ", so "grep -x" on a command finds only applied ones.
std::string log_line(const CommandRecord& record);

// Writes the drawing and the one-line form of the panel to `path` through a
// temporary file and a rename, so a reader never sees half a state. 0 or -1.
int write_state_file(const std::string& path, const PanelState& state);

// Appends one log line per record to `path`. 0 or -1.
int append_log(const std::string& path, const std::vector<CommandRecord>& records);

}  // namespace skarveld::emu
