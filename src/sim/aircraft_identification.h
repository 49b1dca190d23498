#pragma once
// Which profile drives the panel, from what the simulator reports about the
// loaded aircraft: its ATC MODEL and TITLE strings, and three probe values
// the simulator module publishes. Every profile's dispatch feeds the rules
// below, so identification goes on whatever profile is active; the
// simulator loop applies the selection on every pass.
#include <cstdint>
#include <string_view>

#include "sim/sim_message.h"

namespace skarveld {

// Profile numbers held in `aircraft`.
constexpr int kUnsupportedProfile = 0;
constexpr int kDefaultProfile = 1;
constexpr int kFlyByWireProfile = 2;
constexpr int kFenixProfile = 3;
constexpr int kIniBuildsProfile = 4;

struct AircraftIdentification {
    int acf = 0;  // aircraft class 0 to 4, from the strings
    // Variant flags from ATC MODEL.
    int LVFR_330 = 0;
    int FBW_380 = 0;
    int FBW_320 = 0;
    int INI_BEL = 0;
    int INI_RR = 0;  // the model string was empty: the title decides
    // Probes.
    int fbwlvar = 0;          // area 19, truncated
    int atc_fnx_or_lvfr = 0;  // 1 when FENIX_ALT > 0
    int inibuilds_a320 = 0;   // 1 when A320v2_SPD != 0
    float FENIX_ALT = 0.0f;   // feet, the Fenix FCU altitude
    float A320v2_SPD = 0.0f;  // the iniBuilds FCU speed: knots, or Mach
    int aircraft = kUnsupportedProfile;
    int MSFS_started = 2;  // 0 after a QUIT until the next "SimStart"
};

// Model rule: one ATC MODEL string, compared byte for byte.
void apply_model(AircraftIdentification& id, std::string_view model);
// Title rule: decides the class only when the model string was empty.
void apply_title(AircraftIdentification& id, std::string_view title);

// Probe updates, each from the 8-byte float of its area.
void apply_fbw_probe(AircraftIdentification& id, double value);
void apply_fenix_probe(AircraftIdentification& id, double value);
void apply_inibuilds_probe(AircraftIdentification& id, double value);

// Runs the model and title rules over a SIMOBJECT_DATA message (requests 50
// and 51, datums of the same id); other messages change nothing.
void identify_object_data(AircraftIdentification& id, const SimMessage& message);

// Which probes a profile's dispatch feeds: area 57 only reaches the default
// and iniBuilds profiles.
enum class ProbeSet { FbwAndFenix, All };
// Runs the probe updates over a CLIENT_DATA message; true when it was one.
bool identify_client_data(AircraftIdentification& id, const SimMessage& message, ProbeSet probes);

// Selection rule: sets `aircraft` from the class and the probes; a class
// outside 0 to 4 leaves it as it is.
void select_aircraft(AircraftIdentification& id);

// A QUIT: class and profile back to unsupported until fresh data arrives.
void reset_on_quit(AircraftIdentification& id);
// A failed connection attempt.
void reset_on_failed_connection(AircraftIdentification& id);
// A "SimStart": true, with class and profile reset, for the first one after
// a QUIT; the caller then clears its own per-run state.
bool reset_on_sim_start(AircraftIdentification& id);

}  // namespace skarveld
