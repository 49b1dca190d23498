/*
 * Runs a table of argument lists through start_command and compares the kind and both flags of
 * each result with the expected row. A second test passes kStartedBySimulatorSwitch itself instead
 * of a spelled-out copy, so a change to the constant that start_command does not recognise fails
 * here.
 */
#include "app/start_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/diagnostics_command.h"
#include "setup/exe_xml_edit.h"

namespace skarveld {
namespace {

struct CommandCase {
    const char* id;
    std::vector<std::string> arguments;
    StartKind kind;
    bool by_simulator;
    // False for an "off" request and for a refused one alike, so the flag means something only
    // once kind is StartWithMsfs.
    bool start_with_msfs;
};

// A near miss such as "/msf", or "msfs" without a prefix, still expects an ordinary window.
// Refused is expected only when the startwithmsfs switch is recognised but its value is missing,
// unknown or followed by a second one.
const CommandCase kCommandCases[] = {
    {"none", {}, StartKind::Window, false, false},
    {"msfs", {"/msfs"}, StartKind::Window, true, false},
    {"msfs-capitals", {"/MSFS"}, StartKind::Window, true, false},
    {"msfs-linux", {"--msfs"}, StartKind::Window, true, false},
    {"msfs-cut", {"/msf"}, StartKind::Window, false, false},
    {"msfs-no-prefix", {"msfs"}, StartKind::Window, false, false},
    {"diagnostics", {"/Diagnostics"}, StartKind::Diagnostics, false, false},
    {"on", {"/startwithmsfs", "on"}, StartKind::StartWithMsfs, false, true},
    {"off-capitals", {"/StartWithMSFS", "OFF"}, StartKind::StartWithMsfs, false, false},
    {"on-linux", {"--startwithmsfs", "On"}, StartKind::StartWithMsfs, false, true},
    {"no-value", {"/startwithmsfs"}, StartKind::Refused, false, false},
    {"unknown-value", {"/startwithmsfs", "yes"}, StartKind::Refused, false, false},
    {"extra-value", {"/startwithmsfs", "on", "off"}, StartKind::Refused, false, false},
    {"unknown-switch", {"/start"}, StartKind::Window, false, false},
};

TEST(StartCommand, SwitchesInAnyCase)
{
    for (const CommandCase& c : kCommandCases) {
        const StartCommand command = start_command(c.arguments);
        EXPECT_EQ(command.kind, c.kind) << c.id;
        EXPECT_EQ(command.by_simulator, c.by_simulator) << c.id;
        EXPECT_EQ(command.start_with_msfs, c.start_with_msfs) << c.id;
    }
}

// The switch exe.xml's entry carries is the one the start takes as the simulator's.
TEST(StartCommand, TheEntrysSwitchIsTheSimulators)
{
    const std::vector<std::string> entry{std::string(kStartedBySimulatorSwitch)};
    EXPECT_TRUE(start_command(entry).by_simulator);
    EXPECT_EQ(start_command(entry).kind, StartKind::Window);
    // Diagnostics has its own check on a single argument, which must not claim the simulator's
    // switch as well.
    EXPECT_FALSE(asks_for_diagnostics(entry.front()));
}

}  // namespace
}  // namespace skarveld
