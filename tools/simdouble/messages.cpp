/*
 * Builds the byte images of SimConnect messages that a dispatch callback receives. The fixed-size
 * messages fill a zeroed structure and pass through bytes_of, which stamps the common header; the
 * two data messages share one builder and differ only in their message id. Each result owns its
 * bytes, so the structures on the stack can go away.
 */
#include "simdouble/messages.h"

#include <cstring>

namespace skarveld::simdouble {
namespace {

// Recv must be trivially copyable, since its bytes are copied as they stand. The three header
// fields are overwritten here, so callers fill only the rest.
template <typename Recv>
Message bytes_of(Recv& recv, sc::DWORD id)
{
    recv.dwSize = sizeof(Recv);
    recv.dwVersion = kServerVersion;
    recv.dwID = id;
    Message message(sizeof(Recv));
    std::memcpy(message.data(), &recv, sizeof(Recv));
    return message;
}

// The data starts where the structure declares dwData; the message is the
// fixed part followed by exactly the data, and dwSize counts both.
Message data_message(sc::DWORD id, const DataHeader& header, std::span<const std::byte> data)
{
    sc::SIMCONNECT_RECV_SIMOBJECT_DATA recv{};
    recv.dwSize = static_cast<sc::DWORD>(sc::kObjectDataOffset + data.size());
    recv.dwVersion = kServerVersion;
    recv.dwID = id;
    recv.dwRequestID = header.request_id;
    recv.dwObjectID = header.object_id;
    recv.dwDefineID = header.define_id;
    recv.dwFlags = header.flags;
    // Each data message is sent as entry 1 of 1, never as part of a longer list.
    recv.dwentrynumber = 1;
    recv.dwoutof = 1;
    recv.dwDefineCount = header.define_count;
    Message message(sc::kObjectDataOffset + data.size());
    std::memcpy(message.data(), &recv, sc::kObjectDataOffset);
    // An empty span may carry a null pointer, which memcpy must not be given even for zero bytes.
    if (!data.empty()) {
        std::memcpy(message.data() + sc::kObjectDataOffset, data.data(), data.size());
    }
    return message;
}

}  // namespace

Message event_message(sc::DWORD group_id, sc::DWORD event_id, sc::DWORD data)
{
    sc::SIMCONNECT_RECV_EVENT recv{};
    recv.uGroupID = group_id;
    recv.uEventID = event_id;
    recv.dwData = data;
    return bytes_of(recv, sc::SIMCONNECT_RECV_ID_EVENT);
}

Message frame_message(sc::DWORD event_id, float frame_rate, float sim_speed)
{
    sc::SIMCONNECT_RECV_EVENT_FRAME recv{};
    recv.uGroupID = sc::SIMCONNECT_RECV_EVENT::UNKNOWN_GROUP;
    recv.uEventID = event_id;
    recv.fFrameRate = frame_rate;
    recv.fSimSpeed = sim_speed;
    return bytes_of(recv, sc::SIMCONNECT_RECV_ID_EVENT_FRAME);
}

Message quit_message()
{
    sc::SIMCONNECT_RECV_QUIT recv{};
    return bytes_of(recv, sc::SIMCONNECT_RECV_ID_QUIT);
}

Message object_data_message(const DataHeader& header, std::span<const std::byte> data)
{
    return data_message(sc::SIMCONNECT_RECV_ID_SIMOBJECT_DATA, header, data);
}

Message client_data_message(const DataHeader& header, std::span<const std::byte> data)
{
    return data_message(sc::SIMCONNECT_RECV_ID_CLIENT_DATA, header, data);
}

}  // namespace skarveld::simdouble
