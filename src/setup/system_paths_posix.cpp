/*
 * Accepts only text starting with '/', so an empty path fails.
 */
#include "setup/system_paths.h"

namespace skarveld {

bool is_absolute_path(std::string_view path)
{
    return !path.empty() && path.front() == '/';
}

}  // namespace skarveld
