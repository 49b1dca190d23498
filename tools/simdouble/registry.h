#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sim/simconnect_abi.h"

namespace skarveld::simdouble {

namespace sc = skarveld::simconnect;

// One datum of a simulation variable data definition.
struct Datum {
    std::string name;
    sc::SIMCONNECT_DATATYPE type = sc::SIMCONNECT_DATATYPE_FLOAT32;
    sc::DWORD datum_id = 0;
};

struct DataRequest {
    sc::DWORD request_id = 0;
    sc::DWORD define_id = 0;
    sc::SIMCONNECT_PERIOD period = sc::SIMCONNECT_PERIOD_NEVER;
    sc::DWORD flags = 0;
    bool done = false;  // a ONCE request already answered
};

// One datum of a client data definition: `size` bytes at `offset` of the area.
struct ClientDatum {
    sc::DWORD offset = 0;
    sc::DWORD size = 0;
};

struct ClientDataRequest {
    sc::DWORD area_id = 0;
    sc::DWORD request_id = 0;
    sc::DWORD define_id = 0;
    sc::SIMCONNECT_CLIENT_DATA_PERIOD period = sc::SIMCONNECT_CLIENT_DATA_PERIOD_NEVER;
    sc::DWORD flags = 0;
    bool done = false;
};

// What one client registered on its connection; a new connection starts empty.
struct Registry {
    std::map<sc::DWORD, std::string> system_events;  // client event id -> "SimStart" or "frame"
    std::map<sc::DWORD, std::vector<Datum>> definitions;
    std::vector<DataRequest> data_requests;  // in the order they were first made
    std::map<sc::DWORD, sc::DWORD> group_priorities;
    std::map<sc::DWORD, std::string> area_names;  // client data id -> area name
    std::map<sc::DWORD, sc::DWORD> area_sizes;    // created areas
    std::map<sc::DWORD, std::vector<ClientDatum>> client_definitions;
    std::vector<ClientDataRequest> client_data_requests;
    std::map<sc::DWORD, std::string> events;     // client event id -> simulator event name
    std::map<sc::DWORD, sc::DWORD> event_groups;  // client event id -> notification group
};

// Bounds on what one connection may register, so that a runaway client
// cannot exhaust memory.
constexpr std::size_t kMaxEntries = 100000;
constexpr std::size_t kMaxDatumsPerDefinition = 1000;
// The largest client data area SimConnect allows.
constexpr sc::DWORD kMaxClientDataSize = 8192;

// Whether the connection holds kMaxEntries registrations already.
bool registry_full(const Registry& registry);

// Bytes of a fixed-size datum type; 0 for types the double does not serve.
sc::DWORD datum_size(sc::SIMCONNECT_DATATYPE type);
bool is_text_type(sc::SIMCONNECT_DATATYPE type);

// Bytes of one untagged record of definition `datums`.
std::size_t record_size(const std::vector<Datum>& datums);

// A name the client passes: null, or no terminator within the 256
// characters SimConnect allows, is refused.
std::optional<std::string> read_client_name(const char* text);

// Client data area id registered under `name`, if any.
const sc::DWORD* area_id_of(const Registry& registry, const std::string& name);

}  // namespace skarveld::simdouble
