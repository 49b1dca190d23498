#pragma once
#include <string>
#include <string_view>

#include "setup/saved_folder.h"
#include "setup/setup_io.h"

namespace skarveld {

// The start-page controls the installation changes while it runs.
class InstallView {
public:
    virtual ~InstallView() = default;
    virtual void Install_enabled(bool enabled) = 0;
    virtual void foldernotfound_visible(bool visible) = 0;
    virtual void install_progress(int value) = 0;  // 25, 60, 100
    // The module is in place: switch to the operating page.
    virtual void changetoscreentwo() = 0;
};

struct ModulePaths {
    std::string pathpath;  // the saved-folder file
    std::string WASMpath;  // the module folder shipped with the program
};

enum class InstallOutcome {
    Installed,       // the module is in place, the folder saved, the page switched
    FolderNotFound,  // the path box names no existing folder
    Failed,          // a removal or the copy kept failing; see the message
};

struct InstallResult {
    InstallOutcome outcome = InstallOutcome::Installed;
    std::string message;  // for the user when the outcome is Failed
    // False when the folder could not be written to the saved-folder file:
    // installed all the same, but the next start does not know the folder.
    bool folder_saved = true;
};

// Handler of the Install button, with the path box's text as the target
// Community folder: removes the module folders of earlier versions in order,
// copies the current module unless it is there already, saves the folder and
// switches the page. Waits go through io.clock.
InstallResult INSTALL_CLICK(std::string_view Path, const ModulePaths& paths, InstallState& state, SetupIo& io,
                            InstallView& view);

}  // namespace skarveld
