#pragma once
// The simulation variables the bridge reads, by name and unit, each under its
// own data definition. Constant data in a header so that definition ids can be
// checked against their names while compiling.
#include <cstddef>
#include <cstdint>

#include "sim/simconnect_abi.h"

namespace skarveld {

// Simulation variable data definitions: definition = request = datum id.
constexpr std::uint32_t kFirstDefinition = 47;
constexpr std::uint32_t kAtcTypeDefinition = 47;
constexpr std::uint32_t kAtcHeavyDefinition = 48;
constexpr std::uint32_t kAtcNameDefinition = 49;
constexpr std::uint32_t kAtcModelDefinition = 50;
constexpr std::uint32_t kTitleDefinition = 51;
// Rows of simvarname and simvarunit describe definitions 52 onwards.
constexpr std::uint32_t kFirstAutopilotDefinition = 52;
constexpr std::size_t kSimvarCount = 19;
constexpr std::uint32_t kLastDefinition = kFirstAutopilotDefinition + kSimvarCount - 1;

// Widths in characters, terminating zero included.
constexpr std::size_t kSimvarNameWidth = 36;
constexpr std::size_t kSimvarUnitWidth = 16;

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

// Autopilot, time and barometer variables, definition 52 first; each one a
// FLOAT32 in the unit of the same row of simvarunit.
inline constexpr char simvarname[kSimvarCount][kSimvarNameWidth] = {
    /* 52 */ "AUTOPILOT AIRSPEED HOLD VAR:1",
    /* 53 */ "AUTOPILOT MACH HOLD VAR:1",
    /* 54 */ "AUTOPILOT HEADING LOCK DIR:3",
    /* 55 */ "AUTOPILOT APPROACH HOLD",
    /* 56 */ "AUTOPILOT GLIDESLOPE HOLD",
    /* 57 */ "AUTOPILOT ALTITUDE LOCK VAR:3",
    /* 58 */ "AUTOPILOT ALTITUDE SLOT INDEX",
    /* 59 */ "AUTOPILOT SPEED SLOT INDEX",
    /* 60 */ "AUTOPILOT HEADING SLOT INDEX",
    /* 61 */ "AUTOPILOT VERTICAL HOLD VAR:3",
    /* 62 */ "AUTOPILOT MANAGED SPEED IN MACH",
    /* 63 */ "AUTOPILOT THROTTLE ARM",
    /* 64 */ "AUTOPILOT FLIGHT DIRECTOR ACTIVE:1",
    /* 65 */ "AUTOPILOT FLIGHT DIRECTOR ACTIVE:2",
    /* 66 */ "ZULU TIME",
    /* 67 */ "KOHLSMAN SETTING MB:1",
    /* 68 */ "KOHLSMAN SETTING HG:1",
    /* 69 */ "KOHLSMAN SETTING MB:2",
    /* 70 */ "KOHLSMAN SETTING HG:2",
};

inline constexpr char simvarunit[kSimvarCount][kSimvarUnitWidth] = {
    /* 52 */ "knot",
    /* 53 */ "number",
    /* 54 */ "Degrees",
    /* 55 */ "bool",
    /* 56 */ "bool",
    /* 57 */ "feet",
    /* 58 */ "number",
    /* 59 */ "number",
    /* 60 */ "number",
    /* 61 */ "feet per minute",
    /* 62 */ "bool",
    /* 63 */ "bool",
    /* 64 */ "bool",
    /* 65 */ "bool",
    /* 66 */ "Seconds",
    /* 67 */ "millibars",
    /* 68 */ "inHg",
    /* 69 */ "millibars",
    /* 70 */ "inHg",
};

}  // namespace skarveld
