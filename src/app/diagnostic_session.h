#pragma once
#include <optional>
#include <string>

#include "base/clock.h"
#include "setup/discovery_state.h"

namespace skarveld {

// What a diagnostic session looks at: the places the program itself would.
struct SessionSetup {
    std::string start_directory;  // generic form
    std::optional<std::string> roaming_folder;
    KnownFolders known;
    std::string simconnect_library;  // empty: the usual places
};

// A short session of the program's own when none is running: the file
// locations, the simulator discovery, the module folders' hashes, one panel
// discovery over the COM ports (asking a panel it finds for its build date),
// one connection attempt to the simulator. It shows no window and leaves the
// log alone. Writes the report beside the log and returns its path, or
// empty when it cannot be written.
std::string run_diagnostic_session(const SessionSetup& setup, Clock& clock);

}  // namespace skarveld
