/*
 * Removes module folders and checks for the current one, judging success by whether the entry is
 * still listed. The two functions that work on the saved folder read its path from the file on
 * each call instead of taking it from InstallState.
 */
#include "setup/module_removal.h"

#include "setup/folder_ops.h"
#include "setup/module_names.h"
#include "setup/path_text.h"
#include "setup/saved_folder.h"

namespace skarveld {

bool remove_until_gone(FolderOps& files, Clock& clock, const std::string& folder, std::string_view name,
                       Millis pause, const std::function<void()>& before_try)
{
    for (int attempt = 0; attempt < kFolderAttempts; ++attempt) {
        if (!files.has_entry(folder, name)) {
            return true;
        }
        before_try();
        // The call's own result is not used; the next has_entry check decides whether another try
        // is needed.
        files.remove_entry(folder, name);
        clock.sleep_for(pause);
    }
    // The loop looks only before each try, so the outcome of the fifth removal is seen here.
    return !files.has_entry(folder, name);
}

std::string removal_failure(const std::string& folder, std::string_view name, bool earlier_version)
{
    return std::string("Skarveld could not remove the ") + (earlier_version ? "old " : "") + "module folder " +
           join_path(folder, name) + ". Close the simulator and try again.";
}

int detectexistingWASMfolder(const std::string& pathpath, const FolderOps& files, const TextSink& trace)
{
    if (files.has_entry(read_saved_folder(pathpath), kCurrentModule)) {
        emit(trace, "WASM found\n");
        return 1;
    }
    emit(trace, "WASM not found\n");
    return 0;
}

SetupStatus delete_wrong_WASM(const std::string& pathpath, SetupIo& io)
{
    const std::string folder = read_saved_folder(pathpath);
    if (!io.files.is_directory(folder)) {
        return {};
    }
    // Five tries at 100 ms wait half a second at most, and nothing is logged between them.
    if (!remove_until_gone(io.files, io.clock, folder, kCurrentModule, Millis(100), [] {})) {
        return {false, removal_failure(folder, kCurrentModule, false)};
    }
    return {};
}

}  // namespace skarveld
