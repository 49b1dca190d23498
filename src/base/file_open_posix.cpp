/*
 * Works by plain C library and POSIX calls on the path's bytes as given, keeping no state between
 * calls.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "base/file_open.h"

namespace skarveld {

std::FILE* open_file(const std::string& path, const char* mode)
{
    return std::fopen(path.c_str(), mode);
}

bool remove_file(const std::string& path)
{
    return std::remove(path.c_str()) == 0;
}

bool entry_exists(const std::string& path)
{
    struct stat status {};
    return stat(path.c_str(), &status) == 0;
}

bool folder_takes_files(const std::string& folder)
{
    struct stat status {};
    // Asks the permissions instead of making a probe file, so nothing needs removing.
    return stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && access(folder.c_str(), W_OK) == 0;
}

}  // namespace skarveld
