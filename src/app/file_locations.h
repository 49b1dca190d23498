#pragma once
#include <optional>
#include <string>

namespace skarveld {

inline constexpr const char* kStateFolderName = "Brindlecove MSFS 2024";
inline constexpr const char* kModuleFolderName = "Brindlecove_WASM_V2.0.3";

// Where the log and the state files live; fixed once at start-up.
struct FileLocations {
    std::string logpath;     // "Brindlecove_log.txt"
    std::string pathpath;    // "path.txt", the saved Community folder
    std::string expedpath;   // "expedstatus.txt", the function of the EXPED key
    std::string efis_spath;  // "efis_seletor.txt", the EFIS ND setting
    std::string efis_cpath;  // "efis_control.txt", the EFIS side setting
    std::string startwithmsfspath;   // "startwithmsfs.txt", 1 when the simulator starts Skarveld
    std::string minimizetotraypath;  // "minimizetotray.txt", 1 when minimising hides to the notification area
    std::string WASMpath;    // the simulator module shipped beside the program
};

// Chooses the roaming folder when its state folder is in place (marked by
// "Brindlecove" and the three files that always exist once it was set up),
// else the start directory.
FileLocations choose_file_locations(const std::string& start_directory,
                                    const std::optional<std::string>& roaming_folder);

// The locations the program uses. When the start directory's state folder
// cannot take files (the program installed for all users in Program Files,
// started by an account the installer did not set up), the roaming state
// folder is set up first, as the installer would: whatever of it is missing
// is made, and a file already there is kept as it is. Then as
// choose_file_locations.
FileLocations settle_file_locations(const std::string& start_directory,
                                    const std::optional<std::string>& roaming_folder);

// The folder of the program itself in generic form (forward slashes),
// whatever the current directory: a start by a script, by the simulator or
// from a command prompt finds what ships beside the program.
std::string start_directory();

}  // namespace skarveld
