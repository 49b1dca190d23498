/*
 * Turns the program's arguments into a start kind, and carries out the "Start with MSFS" kind
 * without a window. Only the first argument selects the switch; an unknown one leaves the
 * defaults, an ordinary start with the window. The command itself goes through the same routine as
 * the check box, with a window model nobody sees.
 */
#include "app/start_command.h"

#include <algorithm>

#include "app/start_with_msfs.h"
#include "base/known_folders.h"
#include "base/program_folder.h"
#include "setup/discovery.h"
#include "setup/folder_ops.h"

namespace skarveld {
namespace {

constexpr std::string_view kPrefixes[] = {"/", "--"};

bool same_letters(std::string_view typed, std::string_view wanted)
{
    // Only the typed side is lowered, and only A to Z, so `wanted` must be given in lower case.
    return std::ranges::equal(typed, wanted, [](char t, char w) {
        return (t >= 'A' && t <= 'Z' ? t - 'A' + 'a' : t) == w;
    });
}

// "on" or "off", in any case; none for anything else.
int on_off(std::string_view value)
{
    return same_letters(value, "on") ? 1 : same_letters(value, "off") ? 0 : -1;
}

}  // namespace

bool is_switch(std::string_view argument, std::string_view name)
{
    for (const std::string_view prefix : kPrefixes) {
        if (argument.starts_with(prefix) && same_letters(argument.substr(prefix.size()), name)) {
            return true;
        }
    }
    return false;
}

StartCommand start_command(std::span<const std::string> arguments)
{
    StartCommand command;
    if (arguments.empty()) {
        return command;
    }
    const std::string& first = arguments.front();
    if (is_switch(first, "diagnostics")) {
        command.kind = StartKind::Diagnostics;
    } else if (is_switch(first, "msfs")) {
        command.by_simulator = true;
    } else if (is_switch(first, "startwithmsfs")) {
        // Exactly two arguments are needed: "/startwithmsfs" alone or "/startwithmsfs on now"
        // gives -1 and is refused.
        const int value = arguments.size() == 2 ? on_off(arguments[1]) : -1;
        command.kind = value < 0 ? StartKind::Refused : StartKind::StartWithMsfs;
        command.start_with_msfs = value == 1;
    }
    return command;
}

StartWithMsfsOutcome start_with_msfs_command(bool on)
{
    const FileLocations files = settle_file_locations(start_directory(), roaming_folder());
    WindowModel unseen;
    StartWithMsfsContext context{unseen, files, exe_xml_files(system_known_folders(), real_folder_ops()),
                                 program_path()};
    const auto reports = set_start_with_msfs(context, on);
    std::string message = start_with_msfs_text(reports, on);
    // The text is empty only after switching off with no failure, and a prompt still needs an
    // answer.
    if (message.empty()) {
        message = "Start with MSFS is off: no exe.xml holds Skarveld's entry.";
    }
    return {start_with_msfs_done(reports, on), std::move(message)};
}

}  // namespace skarveld
