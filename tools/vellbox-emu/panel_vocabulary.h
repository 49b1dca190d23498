#pragma once
#include <string_view>

#include "panel_state.h"

namespace skarveld::emu {

enum class CommandStatus { applied, unknown, malformed, overlong };

// What the host asked the panel to answer.
enum class Request { none, presence, build_date, alt_inc_detect };

struct CommandOutcome {
    CommandStatus status = CommandStatus::unknown;
    Request request = Request::none;
};

// Applies one whole command, its comma included ("S250,"), to the panel
// state. Unknown or malformed commands leave the state untouched.
CommandOutcome apply_command(PanelState& state, std::string_view command);

// The state after "c," (reset all): as at power-on, with the panel's own
// switches where they stand.
PanelState reset_state(const PanelState& state);

const char* status_name(CommandStatus status);

}  // namespace skarveld::emu
