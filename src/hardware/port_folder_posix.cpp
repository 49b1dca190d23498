/*
 * Looks the folder up in the environment, where a variable set to an empty string counts as unset.
 */
#include "hardware/port_folder.h"

#include <cstdlib>

namespace skarveld {

std::string port_folder()
{
    if (const char* dir = std::getenv("SKARVELD_PORT_DIR"); dir != nullptr && *dir != '\0') {
        return dir;
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') {
        return {};
    }
    return std::string(home) + "/.skarveld/dosdevices";
}

}  // namespace skarveld
