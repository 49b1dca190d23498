#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>

#include "sim/aircraft_identification.h"
#include "sim/message_builder.h"
#include "sim/sim_message.h"

namespace skarveld {
namespace {

using namespace skarveld::test;

// A bounded random test with a fixed seed: thousands of random, truncated
// and lying messages through the decoder and the identification rules. Each
// message sits in an allocation of exactly its size, so the sanitizers catch
// any read past its end.
class Fuzzer {
public:
    explicit Fuzzer(std::uint32_t seed) : rng_(seed) {}

    Bytes next()
    {
        switch (pick(4)) {
        case 0:
            return random_bytes();
        case 1:
            return mutate(valid_object_data());
        case 2:
            return mutate(valid_simple());
        default:
            return valid_object_data();
        }
    }

private:
    std::uint32_t pick(std::uint32_t n) { return std::uniform_int_distribution<std::uint32_t>(0, n - 1)(rng_); }
    unsigned char byte() { return static_cast<unsigned char>(pick(256)); }

    // Random bytes, with a plausible header half of the time so that the
    // kind-specific paths are reached.
    Bytes random_bytes()
    {
        Bytes bytes(pick(600));
        for (unsigned char& b : bytes) {
            b = byte();
        }
        if (bytes.size() >= 12 && pick(2) == 0) {
            constexpr std::uint32_t kKinds[] = {3, 4, 6, 7, 8, 16};
            const std::uint32_t size = static_cast<std::uint32_t>(bytes.size());
            const std::uint32_t kind = kKinds[pick(6)];
            std::memcpy(bytes.data(), &size, 4);
            std::memcpy(bytes.data() + 8, &kind, 4);
        }
        return bytes;
    }

    std::string random_text()
    {
        std::string text(pick(300), '\0');
        for (char& c : text) {
            c = static_cast<char>(byte() | 1);  // no terminator inside
        }
        return text;
    }

    Bytes valid_object_data()
    {
        const std::uint32_t count = pick(6);
        Bytes bytes = data_header(8, 47 + pick(25), count);
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint32_t id = pick(8) == 0 ? pick(1000) : 47 + pick(24);
            if (id == 47 || id == 49 || id == 50 || id == 51) {
                put_string_datum(bytes, id, random_text());
            } else {
                put_float_datum(bytes, id, static_cast<float>(pick(100000)) - 50000.0f);
            }
        }
        return sized(bytes);
    }

    Bytes valid_simple()
    {
        switch (pick(5)) {
        case 0:
            return quit_message();
        case 1:
            return event_message(pick(800));
        case 2:
            return filename_message(pick(4));
        case 3:
            return frame_message(30.0f, static_cast<float>(pick(16)));
        default: {
            double value;
            const std::uint64_t raw = (std::uint64_t{pick(0xFFFFFFFFu)} << 32) | pick(0xFFFFFFFFu);
            std::memcpy(&value, &raw, sizeof value);
            return client_data_message(100 + pick(230), value);
        }
        }
    }

    // One lie or injury per message.
    Bytes mutate(Bytes bytes)
    {
        switch (pick(5)) {
        case 0:
            bytes.resize(pick(static_cast<std::uint32_t>(bytes.size()) + 1));
            return bytes;
        case 1:
            return bytes.size() >= 4 ? truncated(bytes, pick(static_cast<std::uint32_t>(bytes.size()) + 1)) : bytes;
        case 2: {
            const std::uint32_t lie = pick(2) == 0 ? pick(2000) : 0xFFFFFFFFu - pick(16);
            if (bytes.size() >= 4) {
                std::memcpy(bytes.data(), &lie, 4);
            }
            return bytes;
        }
        case 3: {
            const std::uint32_t count = pick(2) == 0 ? pick(64) : 0xFFFFFFFFu - pick(16);
            if (bytes.size() >= 40) {
                std::memcpy(bytes.data() + 36, &count, 4);
            }
            return bytes;
        }
        default:
            for (int flips = 0; flips < 4 && !bytes.empty(); ++flips) {
                bytes[pick(static_cast<std::uint32_t>(bytes.size()))] = byte();
            }
            return bytes;
        }
    }

    std::mt19937 rng_;
};

struct Tally {
    int ok = 0;
    int object_data = 0;
    int datums = 0;
    int malformed = 0;
};

// The size the message claims for itself; the decoder accepts only claims
// within the buffer.
std::size_t claimed_size(const unsigned char* bytes)
{
    std::uint32_t claimed = 0;
    std::memcpy(&claimed, bytes, sizeof claimed);
    return claimed;
}

// Reads every field a profile could read, checking that it lies inside the
// message, not merely inside the buffer.
void exercise(const unsigned char* bytes, std::size_t size, AircraftIdentification& id, Tally& tally)
{
    SimMessage message;
    const SimDecode result = decode_sim_message(bytes, size, message);
    if (result == SimDecode::Malformed) {
        ++tally.malformed;
        return;
    }
    if (result != SimDecode::Ok) {
        return;
    }
    ++tally.ok;
    if (message.dwID == SimMessageKind::ObjectData) {
        ++tally.object_data;
        for (const SimDatum datum : message.data) {
            ++tally.datums;
            const auto* text = reinterpret_cast<const unsigned char*>(datum.text.data());
            if (!datum.text.empty()) {
                ASSERT_GE(text, bytes);
                ASSERT_LE(claimed_size(bytes), size);
                ASSERT_LE(text + datum.text.size(), bytes + claimed_size(bytes));
                ASSERT_LT(datum.text.size(), 256u);
            }
        }
    }
    identify_object_data(id, message);
    identify_client_data(id, message, ProbeSet::All);
    select_aircraft(id);
    ASSERT_GE(id.acf, 0);
    ASSERT_LE(id.acf, 4);
    ASSERT_GE(id.aircraft, 0);
    ASSERT_LE(id.aircraft, 4);
}

TEST(SimMessageFuzz, RandomAndLyingMessagesAreDecodedOrSkippedNeverOverread)
{
    constexpr int kRounds = 30000;
    Fuzzer fuzzer(20240611);
    AircraftIdentification id;
    Tally tally;
    for (int round = 0; round < kRounds; ++round) {
        const Bytes candidate = fuzzer.next();
        // Exactly the message's size, so an overread leaves the allocation.
        auto exact = std::make_unique<unsigned char[]>(candidate.size());
        if (!candidate.empty()) {
            std::memcpy(exact.get(), candidate.data(), candidate.size());
        }
        exercise(exact.get(), candidate.size(), id, tally);
        ASSERT_FALSE(::testing::Test::HasFatalFailure()) << "round " << round;
    }
    // The generator must reach the deep paths, not only the first checks.
    EXPECT_GT(tally.object_data, kRounds / 8);
    EXPECT_GT(tally.datums, kRounds / 4);
    EXPECT_GT(tally.malformed, kRounds / 8);
}

}  // namespace
}  // namespace skarveld
