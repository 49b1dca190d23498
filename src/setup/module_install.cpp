#include "setup/module_install.h"

#include "setup/folder_ops.h"
#include "setup/module_names.h"
#include "setup/module_removal.h"
#include "setup/path_text.h"

namespace skarveld {
namespace {

// Waited after each removal try, after each copy try, and once more at full progress before the
// page changes.
constexpr Millis kStepPause{500};

SetupStatus remove_earlier_modules(const std::string& target, SetupIo& io, InstallView& view)
{
    for (const EarlierModule& module : kEarlierModules) {
        // For an absent folder this returns before the lambda runs, so log lines and progress
        // appear only for folders really present. A folder that stays put costs five tries of 500
        // ms, about 2.5 seconds.
        const bool gone = remove_until_gone(io.files, io.clock, target, module.folder, kStepPause, [&] {
            emit(io.log, "-Brindlecove - Previous WASM folder found-\n");
            emit(io.trace, "previous version WASM exist\n");
            emit(io.trace, "deleting WASM\n");
            emit(io.log, module.deletion_line);
            view.install_progress(60);
        });
        // Stopping here leaves the later folders untouched and keeps the current module from being
        // copied in beside an old one.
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

// One try at the copy: into the partial folder, cleared of whatever an
// earlier try or a cut left, then renamed into place.
bool copy_module(const std::string& target, const std::string& WASMpath, SetupIo& io, InstallView& view)
{
    emit(io.trace, "INSTALL WASM\n");
    emit(io.log, "-Brindlecove - Installing WASM folder-\n");
    const bool copied = io.files.remove_entry(target, kPartialModule) &&
                        io.files.copy_folder_as(WASMpath, join_path(target, kPartialModule));
    view.install_progress(60);
    io.clock.sleep_for(kStepPause);
    return copied && io.files.rename_entry(target, kPartialModule, kCurrentModule) && module_found(target, io);
}

// Copies the module in unless it is there; a copy that fails is cleared away
// and tried again, a few times.
SetupStatus place_current_module(const std::string& target, const std::string& WASMpath, SetupIo& io,
                                 InstallView& view)
{
    if (module_found(target, io)) {
        // A copy that an earlier installation left cut short, which the
        // simulator would load as a second module.
        io.files.remove_entry(target, kPartialModule);
        return {};
    }
    if (!io.files.is_directory(WASMpath)) {
        return {false, "Skarveld could not find its simulator module in " + WASMpath +
                           ". Reinstall Skarveld, then try again."};
    }
    for (int attempt = 0; attempt < kFolderAttempts; ++attempt) {
        if (copy_module(target, WASMpath, io, view)) {
            return {};
        }
    }
    io.files.remove_entry(target, kPartialModule);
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
    const bool saved = write_saved_folder(paths.pathpath, target, io.clock, io.log).ok;
    view.changetoscreentwo();
    return {InstallOutcome::Installed, {}, saved};
}

}  // namespace skarveld
