#pragma once
#include <cstdint>

#include "hardware/panel_options.h"
#include "profiles/fenix/fenix_state.h"
#include "profiles/flybywire/flybywire_state.h"
#include "profiles/inibuilds/inibuilds_state.h"
#include "sim/sim_sink.h"

namespace skarveld {

// Side synchronisation: the events that bring the first officer's EFIS in
// line with the captain's while one EFIS panel drives both sides.

// The panel's baro report as the iniBuilds baro data, hPa times 16: a report
// above 1500 is inHg times 100, anything else hPa.
std::uint32_t inibuilds_baro_data(float baro_value);

// A FlyByWire barometer setting as hPa times 16: above 100 it is hPa, at or
// below it inHg.
int flybywire_baro_hpa16(float baro);

void inibuilds_side_sync(const InibuildsState& inibuilds, float baro_value, SimSink& sim);

// Also toggles the first officer's LS and FD once while they differ from the
// captain's; the latches in `fenix` keep a toggle from repeating until the
// two sides have agreed again.
void fenix_side_sync(FenixState& fenix, SimSink& sim);

// The periodic synchronisation of the display encoder for `aircraft`.
void periodic_side_sync(int aircraft, const InibuildsState& inibuilds, float baro_value,
                        SimSink& sim);

// What the immediate synchronisation reads and writes besides the options.
struct EfisBothContext {
    int aircraft;        // the active profile, kUnsupportedProfile to kIniBuildsProfile
    int FBW_380;         // an A380 model is loaded
    int FBW_320;         // an A20N model is loaded
    int FBW_ver_dev;     // the installed FlyByWire A320 is a development build
    float baro_value;    // the panel's last baro report
    const InibuildsState& inibuilds;
    FlybywireState& flybywire;
    FenixState& fenix;
};

// Immediate side synchronisation when the user chooses both sides; nothing
// without the EFIS panel attached. It reads the profiles' state, so it runs
// on the simulator worker (see PanelOptions::efis_both_requested).
void EFIS_both(const EfisBothContext& context, const PanelOptions& options, SimSink& sim);

}  // namespace skarveld
