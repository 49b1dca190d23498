/*
 * Works out the paths of the state files from one chosen parent folder. The roaming folder is
 * preferred if it holds the expected entries; the start directory is the fallback and is taken
 * without a check.
 */
#include "app/file_locations.h"

#include <filesystem>
#include <system_error>

#include "base/file_open.h"
#include "base/known_folders.h"
#include "base/utf8_path.h"

namespace skarveld {
namespace {

std::string join(const std::string& folder, const char* name)
{
    return folder + path_separator() + name;
}

FileLocations in_state_folder(const std::string& parent)
{
    const std::string folder = join(parent, kStateFolderName);
    // The values go by position and must follow the field order of FileLocations; the last,
    // WASMpath, is left for choose_file_locations to fill.
    return {join(folder, "Brindlecove_log.txt"), join(folder, "path.txt"),    join(folder, "expedstatus.txt"),
            join(folder, "efis_seletor.txt"),    join(folder, "efis_control.txt"), std::string()};
}

bool roaming_is_installed(const std::string& roaming)
{
    const FileLocations candidate = in_state_folder(roaming);
    return entry_exists(join(roaming, "Brindlecove")) && entry_exists(candidate.logpath) &&
           entry_exists(candidate.pathpath) && entry_exists(candidate.expedpath);
}

}  // namespace

FileLocations choose_file_locations(const std::string& start_directory,
                                    const std::optional<std::string>& roaming_folder)
{
    const bool roaming = roaming_folder && roaming_is_installed(*roaming_folder);
    FileLocations locations = in_state_folder(roaming ? *roaming_folder : start_directory);
    // The module path comes from the start directory even when the state files are in the roaming
    // folder.
    locations.WASMpath = join(join(start_directory, kStateFolderName), kModuleFolderName);
    return locations;
}

std::string start_directory()
{
    // The error code form returns an empty path on failure instead of throwing.
    std::error_code error;
    return utf8_path(std::filesystem::current_path(error));
}

}  // namespace skarveld
