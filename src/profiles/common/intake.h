#pragma once
// The dispatch every profile's intake is built on: QUIT, the frame rate,
// the identification probes, the module's presence answer and the refresh
// cycle are handled here the same way for all; a profile adds its refresh
// list, where its values go, and its own reactions to events.
#include <cstdint>
#include <span>
#include <type_traits>

#include "profiles/common/field_rows.h"
#include "profiles/common/profile_context.h"
#include "profiles/common/refresh_cycle.h"
#include "sim/aircraft_identification.h"
#include "sim/sim_message.h"

namespace skarveld {

struct Intake {
    std::span<const RefreshRow> refresh;  // sent on every sixth area-19 arrival
    ProbeSet probes = ProbeSet::FbwAndFenix;
    // ZULU TIME and the simulation rate feed the encoders' clock.
    bool clock = false;
    // Stores one simulation variable (its datum of the tagged message) or one
    // module value; none: the profile keeps no such values.
    void (*variable)(ProfileContext& context, std::uint32_t definition, double value) = nullptr;
    void (*area)(ProfileContext& context, std::uint32_t area, double value) = nullptr;
    // Every EVENT notification ("SimStart" included), and EVENT_FILENAME
    // "SimStart"; none: ignored.
    void (*event)(const SimMessage& message, ProfileContext& context) = nullptr;
    void (*flight_loaded)(ProfileContext& context) = nullptr;
};

// A profile's field rows as an intake hook: `State` is the profile's state
// in ProfileStates, `Rows` its rows.
template <class State, const auto& Rows>
void store_rows(ProfileContext& context, std::uint32_t id, double value)
{
    store_field<State>(own_state<State>(context.states), Rows, id, value);
}

// Handles one simulator message for the profile that `intake` describes.
void dispatch_intake(const SimMessage& message, ProfileContext& context, const Intake& intake);

}  // namespace skarveld
