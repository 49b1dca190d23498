/*
 * Finds the user's folders from the XDG variables, else under HOME, else gives none.
 */
#include <cstdlib>

#include "base/known_folders.h"

namespace skarveld {
namespace {

std::optional<std::string> xdg_folder(const char* variable, const char* home_default)
{
    // A relative value is passed over, as the XDG specification asks; an empty one fails the same
    // test, its first character being the NUL.
    if (const char* value = std::getenv(variable); value != nullptr && value[0] == '/') {
        return std::string(value);
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        return std::string(home) + home_default;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> roaming_folder()
{
    return xdg_folder("XDG_CONFIG_HOME", "/.config");
}

std::optional<std::string> local_folder()
{
    return xdg_folder("XDG_DATA_HOME", "/.local/share");
}

char path_separator()
{
    return '/';
}

}  // namespace skarveld
