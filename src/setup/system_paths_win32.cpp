#include <windows.h>

#include "setup/system_paths.h"
#include "setup/wide_path.h"

namespace skarveld {
namespace {

bool is_slash(char c)
{
    return c == '\\' || c == '/';
}

bool is_letter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

std::FILE* open_file(const std::string& path, const char* mode)
{
    std::wstring wide_name;
    std::wstring wide_mode;
    if (!widen_path(path, wide_name) || !widen_path(mode, wide_mode)) {
        return nullptr;
    }
    return _wfopen(wide_name.c_str(), wide_mode.c_str());
}

bool is_absolute_path(std::string_view path)
{
    const bool drive = path.size() >= 3 && is_letter(path[0]) && path[1] == ':' && is_slash(path[2]);
    const bool unc = path.size() >= 3 && is_slash(path[0]) && is_slash(path[1]) && !is_slash(path[2]);
    return drive || unc;
}

std::string known_folder_text(const std::string& narrow)
{
    std::string utf8;
    for (const char c : narrow) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            utf8.push_back(c);
        } else {
            utf8.push_back(static_cast<char>(0xC0 | (byte >> 6)));
            utf8.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
        }
    }
    return utf8;
}

}  // namespace skarveld
