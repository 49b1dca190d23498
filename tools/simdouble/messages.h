#pragma once
#include <cstddef>
#include <span>
#include <vector>

#include "sim/simconnect_abi.h"

namespace skarveld::simdouble {

namespace sc = skarveld::simconnect;

// One received message, bytes exactly as the dispatch callback gets them.
using Message = std::vector<std::byte>;

// The SimConnect version the double reports in every message's dwVersion.
constexpr sc::DWORD kServerVersion = 6;

Message event_message(sc::DWORD group_id, sc::DWORD event_id, sc::DWORD data);
Message frame_message(sc::DWORD event_id, float frame_rate, float sim_speed);
Message quit_message();

// The fields of SIMOBJECT_DATA and CLIENT_DATA in front of the data.
struct DataHeader {
    sc::DWORD request_id = 0;
    sc::DWORD object_id = 0;
    sc::DWORD define_id = 0;
    sc::DWORD flags = 0;
    sc::DWORD define_count = 0;
};

Message object_data_message(const DataHeader& header, std::span<const std::byte> data);
Message client_data_message(const DataHeader& header, std::span<const std::byte> data);

}  // namespace skarveld::simdouble
