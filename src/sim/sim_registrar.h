#pragma once
#include "sim/simconnect_abi.h"

namespace skarveld {

// The registration calls of the SimConnect API, less the connection handle.
// The simulator link implements them on its open connection; tests record
// them. A name the simulator does not know is not refused here (the
// simulator answers it later and leaves its identifier without data); a
// call the library refuses could not reach the simulator, and the link
// remembers it.
class SimRegistrar {
public:
    using DWORD = simconnect::DWORD;

    virtual ~SimRegistrar() = default;
    virtual void subscribe_to_system_event(DWORD event_id, const char* system_event_name) = 0;
    virtual void add_to_data_definition(DWORD define_id, const char* datum_name, const char* units_name,
                                        simconnect::SIMCONNECT_DATATYPE datum_type, float epsilon,
                                        DWORD datum_id) = 0;
    virtual void request_data_on_sim_object(DWORD request_id, DWORD define_id, DWORD object_id,
                                            simconnect::SIMCONNECT_PERIOD period, DWORD flags, DWORD origin,
                                            DWORD interval, DWORD limit) = 0;
    virtual void set_notification_group_priority(DWORD group_id, DWORD priority) = 0;
    virtual void map_client_data_name_to_id(const char* client_data_name, DWORD client_data_id) = 0;
    virtual void add_to_client_data_definition(DWORD define_id, DWORD offset, DWORD size_or_type, float epsilon,
                                               DWORD datum_id) = 0;
    virtual void create_client_data(DWORD client_data_id, DWORD size, DWORD flags) = 0;
    virtual void request_client_data(DWORD client_data_id, DWORD request_id, DWORD define_id,
                                     simconnect::SIMCONNECT_CLIENT_DATA_PERIOD period, DWORD flags, DWORD origin,
                                     DWORD interval, DWORD limit) = 0;
    virtual void map_client_event_to_sim_event(DWORD event_id, const char* event_name) = 0;
    virtual void add_client_event_to_notification_group(DWORD group_id, DWORD event_id,
                                                        simconnect::BOOL maskable) = 0;
};

}  // namespace skarveld
