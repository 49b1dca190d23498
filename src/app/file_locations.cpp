/*
 * Decides which folder holds the log and the state files, and sets up the roaming one when it is
 * needed. choose_file_locations only looks, while settle_file_locations may first create the
 * roaming folders and files and then makes the same choice. Both rely on one table of mark files,
 * so what is created is also what is looked for.
 */
#include "app/file_locations.h"

#include <filesystem>
#include <system_error>

#include "base/file_open.h"
#include "base/file_replace.h"
#include "base/known_folders.h"
#include "base/program_folder.h"
#include "base/utf8_path.h"
#include "setup/saved_folder.h"

namespace skarveld {
namespace {

// The entry directly in the roaming folder that marks a set-up state folder.
constexpr const char* kMarkEntry = "Brindlecove";

// The files that exist in every set-up state folder, with what a fresh one
// starts with: no saved Community folder and the EXPED key as EXPED.
struct MarkFile {
    // A pointer to member, so that one table can pick the same file out of any FileLocations.
    std::string FileLocations::*file;
    const char* first_content;
};

// Only these three decide whether a folder is set up. A missing file of another option does not
// rule the folder out.
constexpr MarkFile kMarkFiles[] = {
    {&FileLocations::logpath, ""},
    {&FileLocations::pathpath, kNoSavedFolder},
    {&FileLocations::expedpath, "0"},
};

std::string join(const std::string& folder, const char* name)
{
    return folder + path_separator() + name;
}

FileLocations in_state_folder(const std::string& parent)
{
    const std::string folder = join(parent, kStateFolderName);
    FileLocations files;
    files.logpath = join(folder, "Brindlecove_log.txt");
    files.pathpath = join(folder, "path.txt");
    files.expedpath = join(folder, "expedstatus.txt");
    files.efis_spath = join(folder, "efis_seletor.txt");
    files.efis_cpath = join(folder, "efis_control.txt");
    files.startwithmsfspath = join(folder, "startwithmsfs.txt");
    files.minimizetotraypath = join(folder, "minimizetotray.txt");
    return files;
}

bool roaming_is_installed(const std::string& roaming)
{
    const FileLocations candidate = in_state_folder(roaming);
    // The mark entry and all three files have to be there; one missing file is enough for false.
    // After the first miss, && spares the remaining looks at the disk.
    bool installed = entry_exists(join(roaming, kMarkEntry));
    for (const MarkFile& mark : kMarkFiles) {
        installed = installed && entry_exists(candidate.*mark.file);
    }
    return installed;
}

// One level only: a roaming folder that does not exist is not made up.
bool folder_in_place(const std::string& folder)
{
    std::error_code error;
    // create_directory returns false for a folder that already exists, so existence is tested
    // first. The error code keeps a failure from throwing.
    return entry_exists(folder) ||
           std::filesystem::create_directory(std::filesystem::path(std::u8string(folder.begin(), folder.end())), error);
}

void set_up_roaming(const std::string& roaming)
{
    const FileLocations files = in_state_folder(roaming);
    // When either folder cannot be made, no files are written. The roaming folder then still
    // counts as not set up, and the choice falls to the start directory.
    if (!folder_in_place(join(roaming, kMarkEntry)) || !folder_in_place(join(roaming, kStateFolderName))) {
        return;
    }
    for (const MarkFile& mark : kMarkFiles) {
        const std::string& path = files.*mark.file;
        // Only missing files are written, so a half-made state folder is completed without losing
        // settings already saved in it.
        if (!entry_exists(path)) {
            replace_file(path, mark.first_content, real_clock());
        }
    }
}

}  // namespace

FileLocations choose_file_locations(const std::string& start_directory,
                                    const std::optional<std::string>& roaming_folder)
{
    const bool roaming = roaming_folder && roaming_is_installed(*roaming_folder);
    FileLocations locations = in_state_folder(roaming ? *roaming_folder : start_directory);
    // The module ships beside the program, so its path comes from the start directory even when
    // the state files are in the roaming folder.
    locations.WASMpath = join(join(start_directory, kStateFolderName), kModuleFolderName);
    return locations;
}

FileLocations settle_file_locations(const std::string& start_directory,
                                    const std::optional<std::string>& roaming_folder)
{
    // The start directory is tried for writing only if a roaming folder is known and not yet set
    // up.
    if (roaming_folder && !roaming_is_installed(*roaming_folder) &&
        !folder_takes_files(join(start_directory, kStateFolderName))) {
        set_up_roaming(*roaming_folder);
    }
    return choose_file_locations(start_directory, roaming_folder);
}

std::string start_directory()
{
    const std::string folder = program_folder();
    return utf8_path(std::filesystem::path(std::u8string(folder.begin(), folder.end())));
}

}  // namespace skarveld
