#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

#include "app/file_locations.h"

namespace skarveld {

std::optional<std::string> roaming_folder()
{
    PWSTR wide = nullptr;
    if (FAILED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &wide))) {
        CoTaskMemFree(wide);
        return std::nullopt;
    }
    // The state paths are narrow text; a unit beyond 8 bits has no narrow
    // form, and keeping only its low byte could name some other folder.
    std::string narrow;
    bool representable = true;
    for (const wchar_t* unit = wide; *unit != L'\0'; ++unit) {
        representable = representable && *unit <= 0xFF;
        narrow.push_back(static_cast<char>(*unit & 0xFF));
    }
    CoTaskMemFree(wide);
    if (!representable) {
        return std::nullopt;
    }
    return narrow;
}

char path_separator()
{
    return '\\';
}

}  // namespace skarveld
