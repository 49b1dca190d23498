#pragma once
#include <string_view>

namespace skarveld {

// "C:\..." or "\\server\..." on Windows, "/..." on POSIX.
bool is_absolute_path(std::string_view path);

}  // namespace skarveld
