#pragma once
#include "profiles/common/refresh_cycle.h"
#include "sim/checked_ids.h"
#include "sim/module_contract.h"

namespace skarveld {

// What the unsupported profile asks of the module on every sixth frame: the
// values that identify the aircraft, and the presence answer.
inline constexpr RefreshRow kUnsupportedRefresh[] = {
    {event_id(277, "Halcyonwerk-lvar_access.fbwreturn"), area_id(19, "Halcyonwerk-fbw")},
    {event_id(341, "Halcyonwerk-lvar_access.fenix"), area_id(46, "Halcyonwerk-fenix")},
    {event_id(342, "Halcyonwerk-lvar_access.A320"), area_id(47, "Halcyonwerk-A320")},
    {kPingEvent, ping_request_word},  // "Brindlecove-lvar_access.PING"
    {event_id(349, "Brindlecove-lvar_access.FENIX_ALT_RETURN"), 77},  // numbered by the module, not an area
    {event_id(499, "Brindlecove-lvar_access.INI"), area_id(118, "Brindlecove_INI")},
};

}  // namespace skarveld
