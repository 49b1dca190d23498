#pragma once
#include <string>

#include "setup/discovery_state.h"
#include "setup/setup_io.h"

namespace skarveld {

class FolderOps;

// The system's roaming and local application data folders, as UTF-8.
KnownFolders system_known_folders();

// Takes the known folders into `appdatapath`/`appdata` and
// `localdatapath`/`localappdata`.
void obtain_known_folders(DiscoveryState& state, const KnownFolders& folders);

// The edition's Community folder when its folder is found by scanning its
// base folder (entry names compared exactly, letter case included), else "0".
// `appdata_type`: false Steam, true Microsoft Store.
std::string searchMSFSversion(DiscoveryState& state, const FolderOps& files, bool appdata_type,
                              const TextSink& trace);

// The Community folder named by the edition's UserCfg.opt, else "0". Read only
// once the edition itself was found.
std::string searchMSFSversion_u(DiscoveryState& state, const FolderOps& files, bool appdata_type,
                                const TextSink& trace);

// Both searches, for each edition whose known folder is available: Steam
// first, then the Microsoft Store.
void scan_editions(DiscoveryState& state, const FolderOps& files, const TextSink& trace);

}  // namespace skarveld
