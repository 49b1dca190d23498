#pragma once
#include <cstdio>
#include <string>
#include <string_view>

namespace skarveld {

// The few path services that differ between Windows and POSIX.

// std::fopen for a UTF-8 path; Windows paths outside the ANSI code page open too.
std::FILE* open_file(const std::string& path, const char* mode);

// "C:\..." or "\\server\..." on Windows, "/..." on POSIX.
bool is_absolute_path(std::string_view path);

// A known folder from the base layer as UTF-8. On Windows the base layer
// keeps one byte per UTF-16 unit (Latin-1); on POSIX it is already UTF-8.
std::string known_folder_text(const std::string& narrow);

}  // namespace skarveld
