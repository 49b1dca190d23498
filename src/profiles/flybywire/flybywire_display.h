#pragma once
// What the panel shows for a FlyByWire aircraft, derived from the module's
// values, and the events that bring the first officer's FD, LS or (A380) VV
// in line with the captain's when the EXPED key serves them. The older
// variant decodes the EFIS from filter codes; the newer one (the A32NX
// development build) copies the module's values of each side.
#include "hardware/display_model.h"
#include "profiles/flybywire/flybywire_state.h"
#include "sim/sim_sink.h"

namespace skarveld {

// The aircraft flags the derivation depends on (from aircraft identification).
struct FbwAircraft {
    int FBW_320 = 0;  // 1 A320 family: its own ND filter coding
    int FBW_380 = 0;  // 1 A380: own EFIS values, no managed dots, VV and LS sync
};

// The EFIS panel: both barometer numbers, the unit and mode, and the lamps of
// the side `efis_c_status` chooses (2 first officer, otherwise captain).
void process_fbw_EFIS(const FlybywireState& fbw, const FbwAircraft& aircraft, int efis_c_status,
                      EfisSlots& output_EFIS);

// The FCU. `EXPEDSTATUS` chooses what the EXPED lamp shows and which sides are
// kept in step; the latches FBW_FD_SYNC, FBW_LS_SYNC and FBW_VV_SYNC in `fbw`
// make each disagreement send one event.
void process_fbw(FlybywireState& fbw, const FbwAircraft& aircraft, int EXPEDSTATUS, OutputSlots& output,
                 SimSink& sim);

// The newer variant's EFIS panel, from the side `efis_c_status` chooses: the
// barometer number in its own unit (the other unit's number kept), the unit
// (-1 for neither when the module reports no known unit), mode and lamps.
void process_fbw_EFIS_new(const FlybywireState& fbw, int efis_c_status, EfisSlots& output_EFIS);

// The newer variant's FCU: as process_fbw over the development build's
// values, one vertical value for both windows, the Mach and TRK-FPA flags
// taking effect at once, and the module's own FD and LS sync events.
void process_fbw_new(FlybywireState& fbw, int EXPEDSTATUS, OutputSlots& output, SimSink& sim);

}  // namespace skarveld
