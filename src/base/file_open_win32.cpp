#include <windows.h>

#include <string>

#include "base/file_open.h"
#include "base/wide_text.h"

namespace skarveld {

std::FILE* open_file(const std::string& path, const char* mode)
{
    std::wstring wide_name;
    std::wstring wide_mode;
    // The mode is widened too, since _wfopen takes both arguments as wide strings.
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
    // Folders have attributes as well, so they count as entries just as files do.
    return !path.empty() && widen_path(path, wide) && GetFileAttributesW(wide.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A file of this process's own name is made and goes with its handle: the
// folder's permissions answer, not an attribute that does not reflect them.
bool folder_takes_files(const std::string& folder)
{
    const std::string probe = folder + "\\skarveld-write-check-" + std::to_string(GetCurrentProcessId()) + ".tmp";
    std::wstring wide;
    if (folder.empty() || !widen_path(probe, wide)) {
        return false;
    }
    HANDLE file = CreateFileW(wide.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    CloseHandle(file);
    return true;
}

}  // namespace skarveld
