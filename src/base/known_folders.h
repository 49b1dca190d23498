#pragma once
#include <optional>
#include <string>

namespace skarveld {

// The user's application data folders as UTF-8 paths. On Windows the known
// folders FOLDERID_RoamingAppData and FOLDERID_LocalAppData; on Linux
// $XDG_CONFIG_HOME (else ~/.config) and $XDG_DATA_HOME (else ~/.local/share).
// None when unknown.
std::optional<std::string> roaming_folder();
std::optional<std::string> local_folder();

// The separator that joins names onto a folder.
char path_separator();

}  // namespace skarveld
