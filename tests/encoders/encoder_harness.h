#pragma once
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "hardware/encoder_state.h"
#include "hardware/inbound_parser.h"
#include "hardware/side_sync.h"

namespace skarveld::test {

// Splits commands joined for a table at their commas: "I,S250," gives
// "I," and "S250,".
inline std::vector<std::string> commands_of(std::string_view joined)
{
    std::vector<std::string> commands;
    std::size_t start = 0;
    for (std::size_t i = 0; i < joined.size(); ++i) {
        if (joined[i] == ',') {
            commands.emplace_back(joined.substr(start, i + 1 - start));
            start = i + 1;
        }
    }
    return commands;
}

// The panel's part of one pass of the main loop: the chunk arrives, the
// parser exposes its first message and the profile loop removes it.
inline void panel_pass(InboundParser& parser, ValueFeedback& feedback, std::string_view chunk)
{
    Indata(parser, chunk);
    process(parser, feedback);
    remove_current_message(parser);
}

// The active profile's side synchronisation, counted.
struct CountingSides final : SideSync {
    int runs = 0;
    void synchronise_sides() override { ++runs; }
};

// The simulator's clock as the encoders see it: ZULU TIME running at the
// simulation rate, advanced here in real seconds.
struct SimClock {
    double zulu = 100.02;  // seconds; small, so that the float keeps fine steps
    float rate = 1.0f;

    void advance(double real_seconds) { zulu += real_seconds * rate; }
    // Just past the next tenth of simulator time, where the dial turns, so
    // that timed expectations need no allowance for the dial's phase.
    void align_to_tenth() { zulu = std::ceil(zulu * 10.0) / 10.0 + 0.0005; }
    void apply(EncoderClock& clock) const
    {
        clock.delta_time = static_cast<float>(zulu);
        clock.LHY1 = rate;
    }
};

// One slot assignment in a table of cases; slot -1 ends a list.
struct SlotValue {
    int slot = -1;
    int value = 0;
};
using SlotValues = std::array<SlotValue, 3>;

template <typename Slots>
void assign(Slots& slots, const SlotValues& values)
{
    for (const SlotValue& v : values) {
        if (v.slot >= 0) {
            slots[static_cast<std::size_t>(v.slot)] = v.value;
        }
    }
}

// Send permissions as bits, for tables.
enum PermissionBit : int {
    kSpd = 1 << 0,
    kMach = 1 << 1,
    kHdg = 1 << 2,
    kAlt = 1 << 3,
    kVs = 1 << 4,
    kFpa = 1 << 5,
    kBaro = 1 << 6,
    kAllGranted = (1 << 7) - 1,
};

inline SendPermissions permissions_of(int bits)
{
    auto bit = [bits](int b) { return (bits & b) != 0 ? 1 : 0; };
    return SendPermissions{bit(kSpd), bit(kMach), bit(kHdg), bit(kAlt),
                           bit(kVs),  bit(kFpa),  bit(kBaro)};
}

inline int bits_of(const SendPermissions& p)
{
    return (p.SPD_send != 0 ? kSpd : 0) | (p.MACH_send != 0 ? kMach : 0) |
           (p.HDG_send != 0 ? kHdg : 0) | (p.ALT_send != 0 ? kAlt : 0) |
           (p.VS_send != 0 ? kVs : 0) | (p.FPA_send != 0 ? kFpa : 0) |
           (p.baro_send != 0 ? kBaro : 0);
}

}  // namespace skarveld::test
