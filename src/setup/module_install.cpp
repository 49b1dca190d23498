#include "setup/module_install.h"

#include "setup/folder_ops.h"
#include "setup/module_names.h"
#include "setup/module_removal.h"

namespace skarveld {
namespace {

constexpr Millis kStepPause{500};

SetupStatus remove_earlier_modules(const std::string& target, SetupIo& io, InstallView& view)
{
    for (const EarlierModule& module : kEarlierModules) {
        const bool gone = remove_until_gone(io.files, io.clock, target, module.folder, kStepPause, [&] {
            emit(io.log, "-Brindlecove - Previous WASM folder found-\n");
            emit(io.trace, "previous version WASM exist\n");
            emit(io.trace, "deleting WASM\n");
            emit(io.log, module.deletion_line);
            view.install_progress(60);
        });
        if (!gone) {
            return {false, removal_failure(target, module.folder, true)};
        }
    }
    return {};
}

bool module_found(const std::string& target, SetupIo& io)
{
    if (!io.files.has_entry(target, kCurrentModule)) {
        return false;
    }
    emit(io.log, "-Brindlecove - WASM folder found-\n");
    emit(io.trace, "WASM exist\n");
    return true;
}

// Copies the module in unless it is there; a copy that fails is cleared away
// and tried again, a few times.
SetupStatus place_current_module(const std::string& target, const std::string& WASMpath, SetupIo& io,
                                 InstallView& view)
{
    if (module_found(target, io)) {
        return {};
    }
    if (!io.files.is_directory(WASMpath)) {
        return {false, "Skarveld could not find its simulator module in " + WASMpath +
                           ". Reinstall Skarveld, then try again."};
    }
    for (int attempt = 0; attempt < kFolderAttempts; ++attempt) {
        emit(io.trace, "INSTALL WASM\n");
        emit(io.log, "-Brindlecove - Installing WASM folder-\n");
        const bool copied = io.files.copy_folder_into(WASMpath, target);
        view.install_progress(60);
        io.clock.sleep_for(kStepPause);
        if (copied && module_found(target, io)) {
            return {};
        }
        io.files.remove_entry(target, kCurrentModule);
    }
    return {false, "Skarveld could not copy the simulator module into " + target +
                       ". Check that the folder can be written to, close the simulator and try again."};
}

}  // namespace

InstallResult INSTALL_CLICK(std::string_view Path, const ModulePaths& paths, InstallState& state, SetupIo& io,
                            InstallView& view)
{
    view.Install_enabled(false);
    const std::string target(Path);
    if (!io.files.is_directory(target)) {
        emit(io.trace, "TEXTBOX VALUE NOT VALID\n");
        view.foldernotfound_visible(true);
        view.Install_enabled(true);
        return {InstallOutcome::FolderNotFound, {}};
    }
    view.foldernotfound_visible(false);
    view.install_progress(25);
    SetupStatus status = remove_earlier_modules(target, io, view);
    if (status.ok) {
        status = place_current_module(target, paths.WASMpath, io, view);
    }
    if (!status.ok) {
        view.Install_enabled(true);
        return {InstallOutcome::Failed, status.message};
    }
    view.install_progress(100);
    io.clock.sleep_for(kStepPause);
    // Saved before the page switch, which starts the simulator worker: it reads
    // the folder on its first connection.
    state.WASM_folder.set(target);
    write_saved_folder(paths.pathpath, target, io.clock, io.log);
    view.changetoscreentwo();
    return {};
}

}  // namespace skarveld
