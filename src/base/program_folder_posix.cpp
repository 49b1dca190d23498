/*
 * Reads the /proc/self/exe link and cuts off the last name for the folder; a failed read gives an
 * empty path and so an empty folder.
 */
#include <limits.h>
#include <unistd.h>

#include "base/program_folder.h"

namespace skarveld {

std::string program_path()
{
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    // A full buffer may mean a truncated path.
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof path) {
        return {};
    }
    // readlink adds no closing NUL, so the length it returned bounds the string.
    return std::string(path, static_cast<std::size_t>(length));
}

std::string program_folder()
{
    const std::string executable = program_path();
    const std::size_t slash = executable.rfind('/');
    return slash == std::string::npos ? std::string() : executable.substr(0, slash);
}

}  // namespace skarveld
