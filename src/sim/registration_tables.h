#pragma once
// The fixed identifiers and names under which the bridge registers with the
// simulator. Profiles, the identification and the simulator module refer to
// simulator data and commands only through these numbers, so they never
// change between connections. The name tables and their sizes live in the
// headers included here.
#include <cstdint>

#include "sim/checked_ids.h"
#include "sim/lvar_data_names.h"
#include "sim/lvar_event_names.h"
#include "sim/simconnect_abi.h"
#include "sim/simvar_names.h"

namespace skarveld {

// System event subscriptions.
constexpr std::uint32_t kSimStartEvent = 1;  // "SimStart"
constexpr std::uint32_t kFrameEvent = 3;     // "frame"

// Every client event sits in this notification group.
constexpr std::uint32_t kNotificationGroup = 0;

// Client data areas of the simulator module: area i has client data
// definition i - 1 and request i + 100, and holds one 8-byte float.
constexpr std::uint32_t kAreaRequestOffset = 100;
constexpr std::uint32_t kAreaSize = 8;
// The one area requested on every visual frame: its arrival clocks the
// module refresh cycle.
constexpr std::uint32_t kEveryFrameArea = area_id(19, "Halcyonwerk-fbw");

// "My.event" and "My.event2" come back to the bridge itself, so no other
// client may mask them.
constexpr std::uint32_t kLocLogicEvent = event_id(240, "My.event");
constexpr std::uint32_t kApprLogicEvent = event_id(251, "My.event2");

constexpr std::uint32_t area_request(std::uint32_t area) { return area + kAreaRequestOffset; }
constexpr std::uint32_t area_definition(std::uint32_t area) { return area - kFirstArea; }

// The data type the simulator delivers for a datum id, or INVALID for an id
// the bridge never registered (whose size, and so everything after it in a
// tagged message, is unknown).
simconnect::SIMCONNECT_DATATYPE datum_type(std::uint32_t datum_id);

}  // namespace skarveld
