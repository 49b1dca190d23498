/*
 * Looks a datum id up in the tables used for registration: the listed aircraft variables come
 * first, then the autopilot range, which is uniformly FLOAT32.
 */
#include "sim/registration_tables.h"

namespace skarveld {

simconnect::SIMCONNECT_DATATYPE datum_type(std::uint32_t datum_id)
{
    for (const AircraftVariable& variable : kAircraftVariables) {
        if (variable.definition == datum_id) {
            return variable.type;
        }
    }
    if (datum_id >= kFirstAutopilotDefinition && datum_id <= kLastDefinition) {
        return simconnect::SIMCONNECT_DATATYPE_FLOAT32;
    }
    return simconnect::SIMCONNECT_DATATYPE_INVALID;
}

}  // namespace skarveld
