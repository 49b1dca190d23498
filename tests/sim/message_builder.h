#pragma once
// Builds SimConnect messages byte by byte, as the simulator lays them out,
// so tests can deliver well-formed and deliberately broken ones.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace skarveld::test {

using Bytes = std::vector<unsigned char>;

inline void put_u32(Bytes& bytes, std::uint32_t value)
{
    unsigned char raw[4];
    std::memcpy(raw, &value, sizeof raw);
    bytes.insert(bytes.end(), raw, raw + sizeof raw);
}

inline void put_f32(Bytes& bytes, float value)
{
    std::uint32_t raw;
    std::memcpy(&raw, &value, sizeof raw);
    put_u32(bytes, raw);
}

inline void put_f64(Bytes& bytes, double value)
{
    unsigned char raw[8];
    std::memcpy(raw, &value, sizeof raw);
    bytes.insert(bytes.end(), raw, raw + sizeof raw);
}

// Sets dwSize to the message's length, as the simulator does.
inline Bytes sized(Bytes bytes)
{
    const auto size = static_cast<std::uint32_t>(bytes.size());
    std::memcpy(bytes.data(), &size, sizeof size);
    return bytes;
}

inline Bytes header(std::uint32_t id)
{
    Bytes bytes;
    put_u32(bytes, 0);  // dwSize, filled in by sized()
    put_u32(bytes, 1);  // dwVersion
    put_u32(bytes, id);
    return bytes;
}

inline Bytes quit_message() { return sized(header(3)); }

inline Bytes event_message(std::uint32_t event_id, std::uint32_t data = 0, std::uint32_t id = 4)
{
    Bytes bytes = header(id);
    put_u32(bytes, 0);  // uGroupID
    put_u32(bytes, event_id);
    put_u32(bytes, data);
    return sized(bytes);
}

inline Bytes filename_message(std::uint32_t event_id, const std::string& file = "flight.FLT")
{
    Bytes bytes = event_message(event_id, 0, 6);
    Bytes name(260, 0);
    std::memcpy(name.data(), file.data(), file.size() < 259 ? file.size() : 259);
    bytes.insert(bytes.end(), name.begin(), name.end());
    put_u32(bytes, 0);  // dwFlags
    return sized(bytes);
}

inline Bytes frame_message(float frame_rate, float sim_speed)
{
    Bytes bytes = event_message(3, 0, 7);
    put_f32(bytes, frame_rate);
    put_f32(bytes, sim_speed);
    return sized(bytes);
}

// The header of SIMOBJECT_DATA and CLIENT_DATA, up to where the data starts.
inline Bytes data_header(std::uint32_t id, std::uint32_t request, std::uint32_t define_count)
{
    Bytes bytes = header(id);
    put_u32(bytes, request);  // dwRequestID
    put_u32(bytes, 0);        // dwObjectID
    put_u32(bytes, request);  // dwDefineID
    put_u32(bytes, 2);        // dwFlags: tagged
    put_u32(bytes, 1);        // dwentrynumber
    put_u32(bytes, 1);        // dwoutof
    put_u32(bytes, define_count);
    return bytes;
}

// Tagged datums appended one by one.
inline void put_float_datum(Bytes& bytes, std::uint32_t id, float value)
{
    put_u32(bytes, id);
    put_f32(bytes, value);
}

inline void put_string_datum(Bytes& bytes, std::uint32_t id, const std::string& text)
{
    put_u32(bytes, id);
    Bytes field(256, 0);
    std::memcpy(field.data(), text.data(), text.size() < 256 ? text.size() : 256);
    bytes.insert(bytes.end(), field.begin(), field.end());
}

inline Bytes float_data_message(std::uint32_t request, std::uint32_t datum, float value)
{
    Bytes bytes = data_header(8, request, 1);
    put_float_datum(bytes, datum, value);
    return sized(bytes);
}

inline Bytes string_data_message(std::uint32_t request, std::uint32_t datum, const std::string& text)
{
    Bytes bytes = data_header(8, request, 1);
    put_string_datum(bytes, datum, text);
    return sized(bytes);
}

inline Bytes client_data_message(std::uint32_t request, double value)
{
    Bytes bytes = data_header(16, request, 1);
    put_f64(bytes, value);
    return sized(bytes);
}

// The message cut to `size` bytes, its dwSize telling the truth about the cut.
inline Bytes truncated(Bytes bytes, std::size_t size)
{
    bytes.resize(size);
    return size >= 4 ? sized(bytes) : bytes;
}

// The message with another dwDefineCount, its bytes unchanged.
inline Bytes with_define_count(Bytes bytes, std::uint32_t count)
{
    std::memcpy(bytes.data() + 36, &count, sizeof count);
    return bytes;
}

}  // namespace skarveld::test
