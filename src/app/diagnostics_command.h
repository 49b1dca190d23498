#pragma once
#include <string>
#include <string_view>

#include "base/clock.h"

namespace skarveld {

// The start that asks for a diagnostics report: "/diagnostics", or
// "--diagnostics" as a Linux user would type it, in any case, as Windows
// switches are ("/DIAGNOSTICS").
bool asks_for_diagnostics(std::string_view argument);

// What the user is told afterwards.
struct DiagnosticsOutcome {
    bool written = false;
    std::string message;
};

// A start with /diagnostics. While another instance runs, that instance is
// asked to write its report, which keeps the traffic it has seen, and this
// start waits for the file beside the log; otherwise a diagnostic session of
// this start's own writes it.
DiagnosticsOutcome diagnostics_command(bool another_instance_runs, Clock& clock);

}  // namespace skarveld
