// The SimConnect message decoder fed one message: the input is the message,
// its length the size the dispatch call reports.
//
// Properties: nothing shorter than the common header decodes; a message is
// accepted only when its dwSize is no larger than what was delivered, and at
// least its kind's size; every datum of an accepted SIMOBJECT_DATA message
// lies within dwSize, as an independent walk finds it, and every string ends
// inside its field; decoding is repeatable; the identification rules keep
// their numbers in range. The message sits in an allocation of exactly its
// length, and under AddressSanitizer the bytes past a shorter dwSize are
// poisoned, so a read past dwSize is a finding even inside the delivery.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "fuzz_check.h"
#include "sim/aircraft_identification.h"
#include "sim/registration_tables.h"
#include "sim/sim_message.h"
#include "sim/simconnect_abi.h"

#if defined(__SANITIZE_ADDRESS__)
#define SKARVELD_FUZZ_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SKARVELD_FUZZ_ASAN 1
#endif
#endif
#if defined(SKARVELD_FUZZ_ASAN)
#include <sanitizer/asan_interface.h>
#endif

namespace skarveld::fuzz {
namespace {

namespace sc = simconnect;

std::uint32_t u32_at(const unsigned char* bytes)
{
    std::uint32_t value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// The bytes of [from, to) made unreadable for the sanitizer, and readable
// again at the end of the scope.
class Poisoned {
public:
    Poisoned(const unsigned char* from, std::size_t length) : from_(from), length_(length)
    {
#if defined(SKARVELD_FUZZ_ASAN)
        __asan_poison_memory_region(from_, length_);
#endif
    }
    ~Poisoned()
    {
#if defined(SKARVELD_FUZZ_ASAN)
        __asan_unpoison_memory_region(from_, length_);
#endif
    }
    Poisoned(const Poisoned&) = delete;
    Poisoned& operator=(const Poisoned&) = delete;

private:
    const unsigned char* from_;
    std::size_t length_;
};

std::size_t minimum_size(SimMessageKind kind)
{
    switch (kind) {
    case SimMessageKind::Quit:
        return sizeof(sc::SIMCONNECT_RECV);
    case SimMessageKind::Event:
        return sizeof(sc::SIMCONNECT_RECV_EVENT);
    case SimMessageKind::EventFilename:
        return sizeof(sc::SIMCONNECT_RECV_EVENT_FILENAME);
    case SimMessageKind::EventFrame:
        return sizeof(sc::SIMCONNECT_RECV_EVENT_FRAME);
    case SimMessageKind::ObjectData:
        return sizeof(sc::SIMCONNECT_RECV_SIMOBJECT_DATA);
    case SimMessageKind::ClientData:
        return sc::kObjectDataOffset + sizeof(double);
    }
    return 0;
}

bool is_handled_kind(std::uint32_t id)
{
    return id == 3 || id == 4 || id == 6 || id == 7 || id == 8 || id == 16;
}

// Walks the tagged datums as the layout defines them and compares each with
// what the decoder's view gives.
void check_object_data(const unsigned char* bytes, std::size_t message_size, const SimMessage& message)
{
    const std::uint32_t count = u32_at(bytes + 36);
    FUZZ_CHECK(message.data.size() == count);
    std::size_t at = sc::kObjectDataOffset;
    std::uint32_t seen = 0;
    for (const SimDatum datum : message.data) {
        FUZZ_CHECK(seen < count);
        if (seen++ >= count || at + 4 > message_size) {
            FUZZ_CHECK(at + 4 <= message_size);
            return;
        }
        const std::uint32_t id = u32_at(bytes + at);
        FUZZ_CHECK(datum.id == id);
        const auto type = datum_type(id);
        FUZZ_CHECK(type == sc::SIMCONNECT_DATATYPE_FLOAT32 || type == sc::SIMCONNECT_DATATYPE_STRING256);
        const std::size_t width = type == sc::SIMCONNECT_DATATYPE_STRING256 ? sc::kString256Size : sizeof(float);
        FUZZ_CHECK(at + 4 + width <= message_size);
        if (at + 4 + width > message_size) {
            return;
        }
        const unsigned char* field = bytes + at + 4;
        if (width == sc::kString256Size) {
            const auto* text = reinterpret_cast<const unsigned char*>(datum.text.data());
            FUZZ_CHECK(datum.text.empty() || text == field);
            FUZZ_CHECK(datum.text.size() < sc::kString256Size);
            FUZZ_CHECK(field[datum.text.size()] == 0);
            FUZZ_CHECK(std::memchr(field, 0, datum.text.size()) == nullptr);
        } else {
            FUZZ_CHECK(std::memcmp(&datum.value, field, sizeof(float)) == 0);
        }
        at += 4 + width;
    }
    FUZZ_CHECK(seen == count);
}

void decode_and_check(const unsigned char* bytes, std::size_t size)
{
    SimMessage message;
    const SimDecode result = decode_sim_message(bytes, size, message);
    SimMessage again;
    FUZZ_CHECK(decode_sim_message(bytes, size, again) == result);
    if (size < sizeof(sc::SIMCONNECT_RECV)) {
        FUZZ_CHECK(result == SimDecode::Malformed);
        return;
    }
    if (result == SimDecode::Malformed) {
        return;
    }
    const std::uint32_t dwSize = u32_at(bytes);
    const std::uint32_t dwID = u32_at(bytes + 8);
    FUZZ_CHECK(dwSize <= size && dwSize >= sizeof(sc::SIMCONNECT_RECV));
    FUZZ_CHECK(static_cast<std::uint32_t>(message.dwID) == dwID);
    FUZZ_CHECK((result == SimDecode::Ok) == is_handled_kind(dwID));
    if (result != SimDecode::Ok) {
        return;
    }
    FUZZ_CHECK(dwSize >= minimum_size(message.dwID));
    if (message.dwID == SimMessageKind::ObjectData) {
        check_object_data(bytes, dwSize, message);
    }
    AircraftIdentification id;
    identify_object_data(id, message);
    identify_client_data(id, message, ProbeSet::All);
    select_aircraft(id);
    FUZZ_CHECK(id.acf >= 0 && id.acf <= 4);
    FUZZ_CHECK(id.aircraft >= 0 && id.aircraft <= 4);
}

}  // namespace
}  // namespace skarveld::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Exactly the message's length, so that a read past its end leaves the allocation.
    const std::unique_ptr<unsigned char[]> message(new unsigned char[size]);
    if (size != 0) {
        std::memcpy(message.get(), data, size);
    }
    std::size_t readable = size;
    if (size >= 4) {
        const std::uint32_t dwSize = skarveld::fuzz::u32_at(message.get());
        if (dwSize >= 12 && dwSize < size) {
            readable = dwSize;
        }
    }
    const skarveld::fuzz::Poisoned past_dwSize(message.get() + readable, size - readable);
    skarveld::fuzz::decode_and_check(message.get(), size);
    return 0;
}
