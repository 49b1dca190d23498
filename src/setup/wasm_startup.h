#pragma once
#include <string>

#include "setup/discovery_state.h"
#include "setup/saved_folder.h"
#include "setup/setup_io.h"

namespace skarveld {

// Everything the set-up keeps for the window.
struct SetupState {
    DiscoveryState discovery;
    StartPage start_page;
    InstallState install;
};

enum class FirstPage {
    Start,      // show the start page as filled in `start_page`
    Operating,  // the module is installed: switch to the operating page
};

// The start-up decision, run once while the window is built (with
// `detectexisting` true). When the saved Community folder already holds the
// current module the window goes straight to the operating page; the editions
// are scanned all the same, for a later return to the start page. Otherwise
// the discovery fills the start page.
FirstPage WASMINSTALL(bool detectexisting, const KnownFolders& known, const std::string& pathpath,
                      SetupState& state, SetupIo& io);

}  // namespace skarveld
