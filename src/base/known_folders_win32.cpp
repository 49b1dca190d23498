/*
 * Asks the shell for the user's roaming and local folders and returns them as UTF-8, or none on
 * failure or an empty path.
 */
#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

#include "base/known_folders.h"
#include "base/wide_text.h"

namespace skarveld {
namespace {

std::optional<std::string> known_folder(REFKNOWNFOLDERID id)
{
    PWSTR wide = nullptr;
    const HRESULT result = SHGetKnownFolderPath(id, 0, nullptr, &wide);
    std::optional<std::string> folder;
    if (SUCCEEDED(result) && wide != nullptr && wide[0] != L'\0') {
        folder = utf8_of(wide);
    }
    // The shell allocates the string and the caller frees it, after a failure too; null is
    // allowed.
    CoTaskMemFree(wide);
    return folder;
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
