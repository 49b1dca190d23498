#pragma once
#include <cstdint>

namespace skarveld {

// What profiles and encoders may do to the simulator: transmit a client event
// to the user aircraft, or write one FLOAT32 simulation variable. The
// simulator link implements it; tests record.
class SimSink {
public:
    virtual ~SimSink() = default;
    // Event `event` (a registered client event identifier) with its 32-bit
    // data word; negative values travel in two's complement.
    virtual void transmit(std::uint32_t event, std::int32_t data) = 0;
    // One FLOAT32 value into data definition `definition` on the user aircraft.
    virtual void set_float(std::uint32_t definition, float value) = 0;
};

}  // namespace skarveld
