#pragma once
// The FlyByWire aircraft's side synchronisation: the events that bring the
// first officer's EFIS in line with the captain's.
#include "profiles/common/profile_context.h"

namespace skarveld {

// A FlyByWire barometer setting as hPa times 16: above 100 it is hPa, at or
// below it inHg.
int flybywire_baro_hpa16(float baro);

// The periodic synchronisation the encoder sends.
void flybywire_side_sync(ProfileContext& context);

// The immediate synchronisation: the A380's own events, then those of the
// development or the stable A320 build; a development build also brings the
// first officer's barometer to the captain's.
void flybywire_efis_both(ProfileContext& context);

}  // namespace skarveld
