#include <windows.h>

#include "base/file_open.h"
#include "base/wide_text.h"

namespace skarveld {

std::FILE* open_file(const std::string& path, const char* mode)
{
    std::wstring wide_name;
    std::wstring wide_mode;
    if (path.empty() || !widen_path(path, wide_name) || !widen_path(mode, wide_mode)) {
        return nullptr;
    }
    return _wfopen(wide_name.c_str(), wide_mode.c_str());
}

bool remove_file(const std::string& path)
{
    std::wstring wide;
    return !path.empty() && widen_path(path, wide) && DeleteFileW(wide.c_str()) != 0;
}

bool entry_exists(const std::string& path)
{
    std::wstring wide;
    return !path.empty() && widen_path(path, wide) && GetFileAttributesW(wide.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace skarveld
