#pragma once
#include <array>
#include <string>

#include "setup/discovery_state.h"

namespace skarveld {

class FolderOps;

enum class MsfsEdition { Steam, Store };

// One edition's exe.xml, the list of programs the simulator starts.
struct ExeXmlFile {
    MsfsEdition edition = MsfsEdition::Steam;
    bool found = false;  // the edition's folder, the one holding UserCfg.opt, exists
    std::string path;    // empty when the application data folder is unknown
};

// The exe.xml of each edition, Steam first, under the folders the Community
// folder discovery reads: for Steam the roaming folder's
// `Microsoft Flight Simulator 2024\exe.xml`, for the Microsoft Store the
// local folder's `Packages\Microsoft.Limitless_8wekyb3d8bbwe\LocalCache\exe.xml`.
std::array<ExeXmlFile, 2> exe_xml_files(const KnownFolders& folders, const FolderOps& files);

}  // namespace skarveld
