#pragma once
// The fixed identifiers and names under which the bridge registers with the
// simulator. Profiles, the identification and the simulator module refer to
// simulator data and commands only through these numbers, so they never
// change between connections.
#include <cstddef>
#include <cstdint>

#include "sim/simconnect_abi.h"

namespace skarveld {

// System event subscriptions.
constexpr std::uint32_t kSimStartEvent = 1;  // "SimStart"
constexpr std::uint32_t kFrameEvent = 3;     // "frame"

// Every client event sits in this notification group.
constexpr std::uint32_t kNotificationGroup = 0;

// Simulation variable data definitions: definition = request = datum id.
constexpr std::uint32_t kFirstDefinition = 47;
constexpr std::uint32_t kLastDefinition = 70;
constexpr std::uint32_t kAtcTypeDefinition = 47;
constexpr std::uint32_t kAtcHeavyDefinition = 48;
constexpr std::uint32_t kAtcNameDefinition = 49;
constexpr std::uint32_t kAtcModelDefinition = 50;
constexpr std::uint32_t kTitleDefinition = 51;
// Rows of simvarname and simvarunit describe definitions 52 onwards.
constexpr std::uint32_t kFirstAutopilotDefinition = 52;

// Client data areas of the simulator module: area i has client data
// definition i - 1 and request i + 100, and holds one 8-byte float.
constexpr std::uint32_t kFirstArea = 1;
constexpr std::uint32_t kAreaCount = 226;
constexpr std::uint32_t kAreaRequestOffset = 100;
constexpr std::uint32_t kAreaSize = 8;
// The one area requested on every visual frame: its arrival clocks the
// module refresh cycle.
constexpr std::uint32_t kEveryFrameArea = 19;

// Client events: event e has the name in row e - 201 of lvareventname.
constexpr std::uint32_t kFirstEvent = 201;
constexpr std::uint32_t kEventCount = 543;
// "My.event" and "My.event2" come back to the bridge itself, so no other
// client may mask them.
constexpr std::uint32_t kLocLogicEvent = 240;
constexpr std::uint32_t kApprLogicEvent = 251;

// Row counts and widths (characters, terminating zero included).
constexpr std::size_t kSimvarCount = 19;
constexpr std::size_t kSimvarNameWidth = 36;
constexpr std::size_t kSimvarUnitWidth = 16;
constexpr std::size_t kAreaNameWidth = 40;
constexpr std::size_t kEventNameWidth = 100;

extern const char simvarname[kSimvarCount][kSimvarNameWidth];
extern const char simvarunit[kSimvarCount][kSimvarUnitWidth];
extern const char lvardataname[kAreaCount][kAreaNameWidth];
extern const char lvareventname[kEventCount][kEventNameWidth];

// The five aircraft description variables that precede the autopilot rows,
// in the order they are added to their definitions (ATC MODEL before ATC
// NAME). Strings have no unit.
struct AircraftVariable {
    std::uint32_t definition;
    const char* name;
    const char* unit;
    simconnect::SIMCONNECT_DATATYPE type;
};
inline constexpr AircraftVariable kAircraftVariables[] = {
    {kAtcTypeDefinition, "ATC TYPE", nullptr, simconnect::SIMCONNECT_DATATYPE_STRING256},
    {kAtcHeavyDefinition, "ATC HEAVY", "bool", simconnect::SIMCONNECT_DATATYPE_FLOAT32},
    {kAtcModelDefinition, "ATC MODEL", nullptr, simconnect::SIMCONNECT_DATATYPE_STRING256},
    {kAtcNameDefinition, "ATC NAME", nullptr, simconnect::SIMCONNECT_DATATYPE_STRING256},
    {kTitleDefinition, "TITLE", nullptr, simconnect::SIMCONNECT_DATATYPE_STRING256},
};

constexpr std::uint32_t area_request(std::uint32_t area) { return area + kAreaRequestOffset; }
constexpr std::uint32_t area_definition(std::uint32_t area) { return area - kFirstArea; }

// The data type the simulator delivers for a datum id, or INVALID for an id
// the bridge never registered (whose size, and so everything after it in a
// tagged message, is unknown).
simconnect::SIMCONNECT_DATATYPE datum_type(std::uint32_t datum_id);

}  // namespace skarveld
