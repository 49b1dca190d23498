#pragma once
#include "profiles/common/refresh_cycle.h"
#include "sim/module_contract.h"

namespace skarveld {

// What the unsupported profile asks of the module on every sixth frame: the
// values that identify the aircraft, and the presence answer.
inline constexpr RefreshRow kUnsupportedRefresh[] = {
    {277, 19},                        // "Halcyonwerk-lvar_access.fbwreturn"
    {341, 46},                        // "Halcyonwerk-lvar_access.fenix"
    {342, 47},                        // "Halcyonwerk-lvar_access.A320"
    {kPingEvent, ping_request_word},  // "Brindlecove-lvar_access.PING"
    {349, 77},                        // "Brindlecove-lvar_access.FENIX_ALT_RETURN"
    {499, 118},                       // "Brindlecove-lvar_access.INI"
};

}  // namespace skarveld
