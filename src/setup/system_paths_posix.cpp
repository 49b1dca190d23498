#include "setup/system_paths.h"

namespace skarveld {

std::FILE* open_file(const std::string& path, const char* mode)
{
    return std::fopen(path.c_str(), mode);
}

bool is_absolute_path(std::string_view path)
{
    return !path.empty() && path.front() == '/';
}

std::string known_folder_text(const std::string& narrow)
{
    return narrow;
}

}  // namespace skarveld
