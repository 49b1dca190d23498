/*
 * Takes the roaming folder from the environment on POSIX systems: XDG_CONFIG_HOME if it is an
 * absolute path, else .config under HOME, else none.
 */
#include <cstdlib>

#include "app/file_locations.h"

namespace skarveld {

std::optional<std::string> roaming_folder()
{
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && config[0] == '/') {
        return std::string(config);
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        return std::string(home) + "/.config";
    }
    return std::nullopt;
}

char path_separator()
{
    return '/';
}

}  // namespace skarveld
