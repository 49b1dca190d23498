#pragma once
#include <filesystem>
#include <string>

namespace skarveld {

// A path of the standard library as the program's UTF-8 text, whatever the
// system's code page: a folder under an accented user name keeps its name.
inline std::string utf8_path(const std::filesystem::path& path)
{
    const std::u8string text = path.generic_u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace skarveld
