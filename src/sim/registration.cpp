/*
 * Registers variables, client data areas and events by walking the fixed tables and deriving ids
 * from row positions. It keeps no state between calls, so every connection receives the same ids.
 * Variables are defined before they are requested, and each area is named, defined and created
 * before its request, because the later calls refer to the ids set up by the earlier ones.
 */
#include "sim/registration.h"

#include "sim/registration_tables.h"

namespace skarveld {
namespace {

namespace sc = simconnect;

struct SystemEvent {
    std::uint32_t event_id;
    const char* name;
};
constexpr SystemEvent kSystemEvents[] = {
    {kSimStartEvent, "SimStart"},
    {kFrameEvent, "frame"},
};

// Datum id = definition id, so each datum of a tagged message names its variable.
void add_variable(SimRegistrar& link, std::uint32_t definition, const char* name, const char* unit,
                  sc::SIMCONNECT_DATATYPE type)
{
    link.add_to_data_definition(definition, name, unit, type, 0.0f, definition);
}

sc::SIMCONNECT_CLIENT_DATA_PERIOD area_period(std::uint32_t area)
{
    // ON_SET delivers an area when it is written, while VISUAL_FRAME delivers on each frame, which
    // a clock needs even if the value stands still.
    return area == kEveryFrameArea ? sc::SIMCONNECT_CLIENT_DATA_PERIOD_VISUAL_FRAME
                                   : sc::SIMCONNECT_CLIENT_DATA_PERIOD_ON_SET;
}

sc::BOOL is_maskable(std::uint32_t event_id)
{
    return event_id == kLocLogicEvent || event_id == kApprLogicEvent ? 0 : 1;
}

}  // namespace

void initsimvar(SimRegistrar& link)
{
    for (const SystemEvent& event : kSystemEvents) {
        link.subscribe_to_system_event(event.event_id, event.name);
    }
    for (const AircraftVariable& variable : kAircraftVariables) {
        add_variable(link, variable.definition, variable.name, variable.unit, variable.type);
    }
    for (std::uint32_t row = 0; row < kSimvarCount; ++row) {
        // Name and unit are taken from the same row, so the two tables must stay in step.
        add_variable(link, kFirstAutopilotDefinition + row, simvarname[row], simvarunit[row],
                     sc::SIMCONNECT_DATATYPE_FLOAT32);
    }
    link.set_notification_group_priority(kNotificationGroup, sc::SIMCONNECT_GROUP_PRIORITY_HIGHEST);
    // The definition id doubles as request id, which the identification relies on when it filters
    // messages. The tagged format sends each value with its datum id, so a receiver can tell which
    // variable it holds.
    for (std::uint32_t definition = kFirstDefinition; definition <= kLastDefinition; ++definition) {
        link.request_data_on_sim_object(definition, definition, sc::SIMCONNECT_OBJECT_ID_USER,
                                        sc::SIMCONNECT_PERIOD_SIM_FRAME, sc::SIMCONNECT_DATA_REQUEST_FLAG_TAGGED, 0,
                                        0, 0);
    }
}

void initlvar(SimRegistrar& link)
{
    // Area 19, for example, gets definition 18 and request 119, and its name comes from row 19 -
    // kFirstArea.
    for (std::uint32_t area = kFirstArea; area < kFirstArea + kAreaCount; ++area) {
        link.map_client_data_name_to_id(lvardataname[area - kFirstArea], area);
        link.add_to_client_data_definition(area_definition(area), sc::SIMCONNECT_CLIENTDATAOFFSET_AUTO, kAreaSize,
                                           0.0f, sc::SIMCONNECT_UNUSED);
        link.create_client_data(area, kAreaSize, sc::SIMCONNECT_CREATE_CLIENT_DATA_FLAG_DEFAULT);
        link.request_client_data(area, area_request(area), area_definition(area), area_period(area),
                                 sc::SIMCONNECT_CLIENT_DATA_REQUEST_FLAG_DEFAULT, 0, 0, 0);
    }
}

void initcommands(SimRegistrar& link)
{
    for (std::uint32_t event = kFirstEvent; event < kFirstEvent + kEventCount; ++event) {
        // The event id must be mapped to a name before it can join the group.
        link.map_client_event_to_sim_event(event, lvareventname[event - kFirstEvent]);
        link.add_client_event_to_notification_group(kNotificationGroup, event, is_maskable(event));
    }
}

void register_all(SimRegistrar& link)
{
    initsimvar(link);
    initlvar(link);
    initcommands(link);
}

}  // namespace skarveld
