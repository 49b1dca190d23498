#pragma once
#include <span>
#include <string>
#include <string_view>

namespace skarveld {

// A switch as Windows takes them, "/name" in any case ("/MSFS"), or
// "--name" as a Linux user would type it.
bool is_switch(std::string_view argument, std::string_view name);

enum class StartKind {
    Window,         // the program with its window
    Diagnostics,    // "/diagnostics": the report, then the program ends
    StartWithMsfs,  // "/startwithmsfs on|off": the setting applied, then the program ends
    Refused,        // a switch whose value is missing or unknown: the program ends at once
};

// What a start was asked for by its arguments (the program's name left out).
struct StartCommand {
    StartKind kind = StartKind::Window;
    // "/msfs", the switch of Skarveld's entry in exe.xml: the simulator
    // started the program, whose window then starts hidden in the
    // notification area and which ends when the simulator quits.
    bool by_simulator = false;
    bool start_with_msfs = false;  // the value asked for by "/startwithmsfs"
};

StartCommand start_command(std::span<const std::string> arguments);

// What "/startwithmsfs" did, for the installer's exit code and a user at a
// prompt.
struct StartWithMsfsOutcome {
    bool done = false;  // every edition found is as asked
    std::string message;
};

// Applies "Start with MSFS" for the account that runs the program, as its
// settings panel does, without a window: the setting's file and every
// edition's exe.xml. The installer and the uninstaller run this.
StartWithMsfsOutcome start_with_msfs_command(bool on);

}  // namespace skarveld
