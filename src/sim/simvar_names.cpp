/*
 * Holds the names and units of definitions 52 to 70 in two parallel tables, where row index plus
 * 52 is the definition (row 5 is 57, an altitude in feet), and maps a datum id to its SimConnect
 * data type.
 */
#include "sim/registration_tables.h"

namespace skarveld {

// Autopilot, time and barometer variables, definition 52 first; each one a
// FLOAT32 in the unit of the same row of simvarunit.
const char simvarname[kSimvarCount][kSimvarNameWidth] = {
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

// "feet per minute" fills a row exactly, 15 characters and the zero; a longer unit needs a larger
// kSimvarUnitWidth.
const char simvarunit[kSimvarCount][kSimvarUnitWidth] = {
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

simconnect::SIMCONNECT_DATATYPE datum_type(std::uint32_t datum_id)
{
    // Matched by id, not by index, because the table lists 50 before 49; 48 is its one FLOAT32
    // row.
    for (const AircraftVariable& variable : kAircraftVariables) {
        if (variable.definition == datum_id) {
            return variable.type;
        }
    }
    // Both ends count: kLastDefinition is 52 + 19 - 1 = 70.
    if (datum_id >= kFirstAutopilotDefinition && datum_id <= kLastDefinition) {
        return simconnect::SIMCONNECT_DATATYPE_FLOAT32;
    }
    // Ids outside 47 to 70, such as 46 or 71, end here.
    return simconnect::SIMCONNECT_DATATYPE_INVALID;
}

}  // namespace skarveld
