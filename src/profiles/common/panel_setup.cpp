#include "profiles/common/panel_setup.h"

#include "hardware/panel_commands.h"

namespace skarveld {
namespace {

constexpr void (*kWindowsEnabled[])(CommandSink&) = {sendheadingenable, sendspeedenable, sendaltenable,
                                                      sendvsenable};

}  // namespace

void send_limits(CommandSink& panel, std::span<const Limit> limits)
{
    for (const Limit& limit : limits) {
        limit.send(panel, limit.value);
    }
}

void send_windows_enabled(CommandSink& panel)
{
    for (const auto enable : kWindowsEnabled) {
        enable(panel);
    }
}

}  // namespace skarveld
