#include "sim/sim_message.h"

#include <cstring>

#include "sim/registration_tables.h"
#include "sim/simconnect_abi.h"

namespace skarveld {
namespace {

namespace sc = simconnect;

constexpr std::size_t kDatumIdSize = sizeof(std::uint32_t);
constexpr std::size_t kFloat32Size = sizeof(float);

// Reads a packed structure from the start of the message; the caller has
// checked that the message is at least that long.
template <class T>
T read_as(const unsigned char* bytes)
{
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

std::uint32_t read_u32(const unsigned char* bytes) { return read_as<std::uint32_t>(bytes); }

// Bytes a datum's value occupies, or 0 for an id the bridge never registered.
std::size_t datum_width(std::uint32_t datum_id)
{
    switch (datum_type(datum_id)) {
    case sc::SIMCONNECT_DATATYPE_FLOAT32:
        return kFloat32Size;
    case sc::SIMCONNECT_DATATYPE_STRING256:
        return sc::kString256Size;
    default:
        return 0;
    }
}

// Walks `count` tagged datums through `size` bytes and says whether every
// one fits and every string ends inside its field.
bool tagged_data_fits(const unsigned char* bytes, std::size_t size, std::uint32_t count)
{
    for (std::uint32_t i = 0; i < count; ++i) {
        if (size < kDatumIdSize) {
            return false;
        }
        const std::uint32_t id = read_u32(bytes);
        const std::size_t width = datum_width(id);
        // An unknown id hides the size of everything behind it.
        if (width == 0 || size - kDatumIdSize < width) {
            return false;
        }
        const unsigned char* field = bytes + kDatumIdSize;
        if (width == sc::kString256Size && std::memchr(field, 0, width) == nullptr) {
            return false;
        }
        bytes += kDatumIdSize + width;
        size -= kDatumIdSize + width;
    }
    return true;
}

SimDecode decode_event(const unsigned char* bytes, std::size_t size, std::size_t minimum, SimMessage& out)
{
    if (size < minimum) {
        return SimDecode::Malformed;
    }
    out.uEventID = read_as<sc::SIMCONNECT_RECV_EVENT>(bytes).uEventID;
    return SimDecode::Ok;
}

SimDecode decode_frame(const unsigned char* bytes, std::size_t size, SimMessage& out)
{
    if (size < sizeof(sc::SIMCONNECT_RECV_EVENT_FRAME)) {
        return SimDecode::Malformed;
    }
    const auto frame = read_as<sc::SIMCONNECT_RECV_EVENT_FRAME>(bytes);
    out.uEventID = frame.uEventID;
    out.fSimSpeed = frame.fSimSpeed;
    return SimDecode::Ok;
}

SimDecode decode_object_data(const unsigned char* bytes, std::size_t size, SimMessage& out)
{
    if (size < sizeof(sc::SIMCONNECT_RECV_SIMOBJECT_DATA)) {
        return SimDecode::Malformed;
    }
    const auto header = read_as<sc::SIMCONNECT_RECV_SIMOBJECT_DATA>(bytes);
    const unsigned char* data = bytes + sc::kObjectDataOffset;
    if (!tagged_data_fits(data, size - sc::kObjectDataOffset, header.dwDefineCount)) {
        return SimDecode::Malformed;
    }
    out.dwRequestID = header.dwRequestID;
    out.data = TaggedData(data, header.dwDefineCount);
    return SimDecode::Ok;
}

SimDecode decode_client_data(const unsigned char* bytes, std::size_t size, SimMessage& out)
{
    if (size < sc::kObjectDataOffset + sizeof(double)) {
        return SimDecode::Malformed;
    }
    out.dwRequestID = read_as<sc::SIMCONNECT_RECV_CLIENT_DATA>(bytes).dwRequestID;
    out.value = read_as<double>(bytes + sc::kObjectDataOffset);
    return SimDecode::Ok;
}

SimDecode decode_kind(const unsigned char* bytes, std::size_t size, std::uint32_t id, SimMessage& out)
{
    switch (id) {
    case sc::SIMCONNECT_RECV_ID_QUIT:
        return SimDecode::Ok;
    case sc::SIMCONNECT_RECV_ID_EVENT:
        return decode_event(bytes, size, sizeof(sc::SIMCONNECT_RECV_EVENT), out);
    case sc::SIMCONNECT_RECV_ID_EVENT_FILENAME:
        return decode_event(bytes, size, sizeof(sc::SIMCONNECT_RECV_EVENT_FILENAME), out);
    case sc::SIMCONNECT_RECV_ID_EVENT_FRAME:
        return decode_frame(bytes, size, out);
    case sc::SIMCONNECT_RECV_ID_SIMOBJECT_DATA:
        return decode_object_data(bytes, size, out);
    case sc::SIMCONNECT_RECV_ID_CLIENT_DATA:
        return decode_client_data(bytes, size, out);
    default:
        return SimDecode::Ignored;
    }
}

}  // namespace

SimDatum TaggedData::iterator::operator*() const
{
    SimDatum datum;
    datum.id = read_u32(at_);
    const unsigned char* field = at_ + kDatumIdSize;
    if (datum_width(datum.id) == sc::kString256Size) {
        const auto* text = reinterpret_cast<const char*>(field);
        const auto* end = static_cast<const char*>(std::memchr(text, 0, sc::kString256Size));
        datum.text = std::string_view(text, static_cast<std::size_t>(end - text));
    } else {
        datum.value = read_as<float>(field);
    }
    return datum;
}

TaggedData::iterator& TaggedData::iterator::operator++()
{
    at_ += kDatumIdSize + datum_width(read_u32(at_));
    --left_;
    return *this;
}

SimDecode decode_sim_message(const void* message, std::size_t size, SimMessage& out)
{
    const auto* bytes = static_cast<const unsigned char*>(message);
    // Not even the common header: nothing can be read.
    if (bytes == nullptr || size < sizeof(sc::SIMCONNECT_RECV)) {
        return SimDecode::Malformed;
    }
    const auto header = read_as<sc::SIMCONNECT_RECV>(bytes);
    // The buffer the library hands over may be longer than the message in
    // it, so the message's own size bounds every read; a message that claims
    // more than the buffer holds, or less than its header, is not one.
    if (header.dwSize > size || header.dwSize < sizeof(sc::SIMCONNECT_RECV)) {
        return SimDecode::Malformed;
    }
    out = SimMessage{};
    out.dwID = static_cast<SimMessageKind>(header.dwID);
    return decode_kind(bytes, header.dwSize, header.dwID, out);
}

}  // namespace skarveld
