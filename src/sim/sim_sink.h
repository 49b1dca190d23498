#pragma once
#include <cstdint>
#include <span>

namespace skarveld {

// One event of a profile's refresh list: the module publishes the value the
// event names into the area or under the number that `data` gives.
struct RefreshRow {
    std::uint32_t event;
    std::int32_t data;
};

// What profiles and encoders may do to the simulator: transmit a client event
// to the user aircraft, or write one FLOAT32 simulation variable. The
// simulator link implements it; tests record.
class SimSink {
public:
    virtual ~SimSink() = default;
    // Event `event` (a registered client event identifier) with its 32-bit
    // data word; negative values travel in two's complement.
    virtual void transmit(std::uint32_t event, std::int32_t data) = 0;
    // A refresh list, which goes out several times a second: each row
    // transmitted in order. The link's traffic record notes the list as one
    // line, which counts the same list sent again, so that it does not crowd
    // out the rest.
    virtual void transmit_refresh(std::span<const RefreshRow> rows)
    {
        for (const RefreshRow& row : rows) {
            transmit(row.event, row.data);
        }
    }
    // One FLOAT32 value into data definition `definition` on the user aircraft.
    virtual void set_float(std::uint32_t definition, float value) = 0;
};

}  // namespace skarveld
