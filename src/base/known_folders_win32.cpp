#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

#include "base/known_folders.h"

namespace skarveld {
namespace {

std::optional<std::string> known_folder(REFKNOWNFOLDERID id)
{
    PWSTR wide = nullptr;
    if (FAILED(SHGetKnownFolderPath(id, 0, nullptr, &wide))) {
        CoTaskMemFree(wide);
        return std::nullopt;
    }
    // Paths are narrow text; a unit beyond 8 bits has no narrow form, and
    // keeping only its low byte could name some other folder.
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

}  // namespace

std::optional<std::string> roaming_folder()
{
    return known_folder(FOLDERID_RoamingAppData);
}

std::optional<std::string> local_folder()
{
    return known_folder(FOLDERID_LocalAppData);
}

char path_separator()
{
    return '\\';
}

}  // namespace skarveld
