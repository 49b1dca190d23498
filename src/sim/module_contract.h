#pragma once
// What the bridge and the Brindlecove simulator module agree on beyond the
// names of the registration tables; docs/module-contract.md describes it for
// module authors.
#include <cstdint>

#include "sim/checked_ids.h"

namespace skarveld {

// Presence check: the bridge transmits kPingEvent with ping_request_word as
// its data word; the module answers by writing ping into kPingArea.
constexpr std::uint32_t kPingEvent = event_id(345, "Brindlecove-lvar_access.PING");
constexpr std::uint32_t kPingArea = area_id(48, "Brindlecove_PING");
// "PING" and "PONG" in ASCII: unlike the area numbers that other refresh
// events carry, neither can be mistaken for an ordinary value.
constexpr std::int32_t ping_request_word = 0x50494E47;
constexpr std::int32_t ping = 0x504F4E47;

// Probes the module publishes for the aircraft identification.
constexpr std::uint32_t kFbwProbeArea = area_id(19, "Halcyonwerk-fbw");                 // 1 with FlyByWire
constexpr std::uint32_t kFenixProbeArea = area_id(51, "Brindlecove_FENIX_ALT_RETURN");   // > 0 with Fenix
constexpr std::uint32_t kIniBuildsProbeArea = area_id(57, "Brindlecove_A320v2_SPD");     // non-zero with iniBuilds

// Profiles transmit their refresh list on every sixth arrival of the area-19
// value, which the simulator delivers on every visual frame.
constexpr int kRefreshEvery = 6;

}  // namespace skarveld
