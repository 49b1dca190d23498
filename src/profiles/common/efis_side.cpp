/*
 * Writes one side's reading into the EFIS slots, barometer first, then lamps; a slot the reading
 * has no value for keeps its earlier content.
 */
#include "profiles/common/efis_side.h"

#include "base/numbers.h"

namespace skarveld {
namespace {

void baro_numbers(const EfisReading& reading, const EfisBaroCoding& coding, EfisSlots& output_EFIS)
{
    if (reading.hpa.has_value()) {
        output_EFIS[efis_slot::baro_hg] = coding.hundredths(reading.hg);
        output_EFIS[efis_slot::baro_hpa] = round_to_int(*reading.hpa);
    } else if (reading.hg > coding.hpa_above) {
        // With hpa_above at 100, a reading of 1013.0 lands here, while 29.92 goes to baro_hg.
        output_EFIS[efis_slot::baro_hpa] = round_to_int(reading.hg);
    } else {
        output_EFIS[efis_slot::baro_hg] = coding.hundredths(reading.hg);
    }
}

}  // namespace

void show_efis_reading(const EfisReading& reading, const EfisBaroCoding& coding, EfisSlots& output_EFIS)
{
    baro_numbers(reading, coding, output_EFIS);
    output_EFIS[efis_slot::baro_mode] = coding.baro_mode(reading.baro_mode);
    output_EFIS[efis_slot::baro_unit] = coding.baro_unit(reading.baro_unit);
    for (std::size_t lamp = 0; lamp < kEfisLampCount; ++lamp) {
        if (reading.lamps[lamp].has_value()) {
            // The lamp index doubles as the slot offset from efis_fd, so the array and the slots
            // must keep the same order.
            output_EFIS[efis_slot::efis_fd + lamp] = *reading.lamps[lamp];
        }
    }
}

}  // namespace skarveld
