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
    std::string WASMpath;    // the simulator module shipped beside the program
};

// Chooses the roaming folder when the product's installer put its state folder
// there (marked by "Brindlecove" and the three files that always exist once it
// ran), else the start directory.
FileLocations choose_file_locations(const std::string& start_directory,
                                    const std::optional<std::string>& roaming_folder);

// The process's current directory in generic form (forward slashes).
std::string start_directory();

}  // namespace skarveld
