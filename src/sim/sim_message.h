#pragma once
// Checked reading of the messages the simulator delivers. A message is only
// decoded when every field read lies inside the size the simulator reported
// for it; profiles then see plain values and never touch the raw bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace skarveld {

// One datum of a tagged SIMOBJECT_DATA message.
struct SimDatum {
    std::uint32_t id = 0;    // datum id, equal to the definition id
    float value = 0.0f;      // FLOAT32 datums
    std::string_view text;   // STRING256 datums, up to their terminator
};

// The tagged datums of one SIMOBJECT_DATA message, already checked: every
// datum lies inside the message and every string is terminated.
class TaggedData {
public:
    class iterator {
    public:
        iterator(const unsigned char* at, std::uint32_t left) : at_(at), left_(left) {}
        SimDatum operator*() const;
        iterator& operator++();
        bool operator==(const iterator& other) const { return left_ == other.left_; }

    private:
        const unsigned char* at_;
        std::uint32_t left_;
    };

    TaggedData() = default;
    TaggedData(const unsigned char* bytes, std::uint32_t count) : bytes_(bytes), count_(count) {}
    iterator begin() const { return {bytes_, count_}; }
    iterator end() const { return {nullptr, 0}; }
    std::uint32_t size() const { return count_; }

private:
    const unsigned char* bytes_ = nullptr;
    std::uint32_t count_ = 0;
};

// The message kinds the profiles handle; SimConnect's own numbers.
enum class SimMessageKind : std::uint32_t {
    Quit = 3,
    Event = 4,
    EventFilename = 6,
    EventFrame = 7,
    ObjectData = 8,
    ClientData = 16,
};

// The fields of one message, named as in the SDK. Which ones are meaningful
// depends on dwID.
struct SimMessage {
    SimMessageKind dwID = SimMessageKind::Quit;
    std::uint32_t uEventID = 0;     // EVENT, EVENT_FILENAME, EVENT_FRAME
    float fSimSpeed = 0.0f;         // EVENT_FRAME: the simulation rate
    std::uint32_t dwRequestID = 0;  // SIMOBJECT_DATA, CLIENT_DATA
    TaggedData data;                // SIMOBJECT_DATA: its dwDefineCount datums
    double value = 0.0;             // CLIENT_DATA: the 8-byte float at the start of the area
};

enum class SimDecode {
    Ok,         // the message is in `out`
    Ignored,    // a well-formed kind that nothing uses (exceptions, open, ...)
    Malformed,  // too short for its kind, or its content runs past its end
};

// Decodes the message at the start of `message`, a buffer of `size` bytes as
// the dispatch call reports it (cbData). The message's own dwSize may be less
// than `size`, never more, and nothing past it is read. The views in `out`
// point into the message and live as long as it does (the duration of the
// dispatch callback).
SimDecode decode_sim_message(const void* message, std::size_t size, SimMessage& out);

}  // namespace skarveld
