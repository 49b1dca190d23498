#include <span>

#include "hardware/panel_commands.h"
#include "profiles/default/stock_profile.h"

namespace skarveld {
namespace {

struct Limit {
    void (*send)(CommandSink&, long);
    long value;
};

// The default aircraft's knob ranges, in the panel's units.
constexpr Limit kKnobLimits[] = {
    {sendspeedlimit, 990}, {sendspeedlimitm, 0},     // knots
    {sendmachlimit, 99},   {sendmachlimitm, 0},      // Mach times 100
    {sendaltlimit, 49000}, {sendaltlimitm, 100},     // feet
    {sendvslimit, 6000},   {sendvslimitm, -6000},    // ft/min
    {sendfpalimit, 9900},  {sendfpalimitm, -9900},   // degrees times 1000
};

constexpr void (*kWindowsEnabled[])(CommandSink&) = {sendheadingenable, sendspeedenable, sendaltenable,
                                                      sendvsenable};

constexpr Limit kBaroLimits[] = {
    {sendBARO_minhg, 2799}, {sendBARO_maxhg, 3201},   // inHg times 100
    {sendBARO_minhpa, 948}, {sendBARO_maxhpa, 1084},  // hPa
};

void send_limits(CommandSink& panel, std::span<const Limit> limits)
{
    for (const Limit& limit : limits) {
        limit.send(panel, limit.value);
    }
}

}  // namespace

void stock_init(ProfileContext& context)
{
    CommandSink& panel = context.panel;
    sendMSFSdef(panel);
    send_limits(panel, kKnobLimits);
    sendaltroundn(panel);
    for (const auto enable : kWindowsEnabled) {
        enable(panel);
    }
    send_limits(panel, kBaroLimits);
    labelsetting(panel, "0", "", "", "");
}

}  // namespace skarveld
