#pragma once
// The pieces of a diagnostics report that the running program and a
// diagnostic session find the same way.
#include <optional>
#include <string>
#include <vector>

#include "app/diagnostics_report.h"
#include "app/file_locations.h"
#include "hardware/discovery.h"
#include "hardware/panel_port.h"
#include "setup/discovery_state.h"
#include "sim/sim_link.h"

namespace skarveld {

// The version, the system, the state folder and how it was chosen, the
// saved Community folder and the module folders with their content hashes.
void gather_file_facts(DiagnosticsFacts& facts, const FileLocations& files,
                       const std::optional<std::string>& roaming_folder, const std::string& saved_folder);

// What the simulator discovery found for each edition.
std::vector<std::string> edition_lines(const DiscoveryState& discovery);

// A discovery result (port, 600, 700 or 0) in words.
std::string panel_words(int connectedPort);
// Each search kept: what started it and what it found.
std::vector<std::string> search_lines(const std::vector<SearchRecord>& searches);
std::string port_error_words(const PortErrors& errors);
std::string library_words(SimLibraryState state);
// The profile set up last, by its log name; empty when none is.
std::string aircraft_words(int old_aircraft);
std::vector<std::string> settings_lines(int EXPEDSTATUS, int efis_s_status, int efis_c_status);
// "Start with MSFS" with the words the window shows beside it (none
// without a window), and the option of minimising to the notification area.
std::vector<std::string> start_settings_lines(bool start_with_msfs, const std::string& shown, bool minimize_to_tray);

// The report's file beside the log.
std::string diagnostics_path(const FileLocations& files);

}  // namespace skarveld
