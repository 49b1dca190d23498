/*
 * Finds the Community folders of the Steam and Microsoft Store editions in two ways: from the
 * usual folder layout, and from the packages path written in UserCfg.opt. One table row per
 * edition holds the names to look for and the DiscoveryState members to fill, so the same code
 * serves both. obtain_known_folders has to run before scan_editions, which skips an edition
 * without a base folder. Within an edition searchMSFSversion runs first, because
 * searchMSFSversion_u depends on the detected flag it sets.
 */
#include "setup/discovery.h"

#include <initializer_list>

#include "base/known_folders.h"
#include "setup/edition_folders.h"
#include "setup/folder_ops.h"
#include "setup/path_text.h"
#include "setup/user_cfg.h"

namespace skarveld {
namespace {

// Where an edition keeps its files, relative to its base folder.
struct Edition {
    const char* scanned;        // folder enumerated for `entry`
    const char* entry;
    const char* community;
    const char* config_folder;  // holds UserCfg.opt
    const char* detected_trace;
    const char* detected_u_trace;
    // Pointers to members, not to objects: the table stays constant and works on whichever
    // DiscoveryState the caller passes, as in `state.*e.base`.
    std::string DiscoveryState::*base;
    bool DiscoveryState::*base_known;
    int DiscoveryState::*detected;
    int DiscoveryState::*detected_u;
    int DiscoveryState::*detected_u_l;
    std::string DiscoveryState::*path;
    std::string DiscoveryState::*path_UserCfg;
};

// Indexed by `appdata_type`.
constexpr Edition kEditions[] = {
    {"", "Microsoft Flight Simulator 2024", "Microsoft Flight Simulator 2024/Packages/Community",
     kSteamEditionFolder, "Steam version detected\n", "Steam version u detected\n",
     &DiscoveryState::appdatapath, &DiscoveryState::appdata, &DiscoveryState::STEAMdetected,
     &DiscoveryState::STEAMdetected_u, &DiscoveryState::STEAMdetected_u_l, &DiscoveryState::steampath,
     &DiscoveryState::steampath_UserCfg},
    {"Packages", "Microsoft.Limitless_8wekyb3d8bbwe",
     "Packages/Microsoft.Limitless_8wekyb3d8bbwe/LocalCache/Packages/Community",
     kStoreEditionFolder, "Windows store version detected\n",
     "Windows store version u detected\n", &DiscoveryState::localdatapath, &DiscoveryState::localappdata,
     &DiscoveryState::WSdetected, &DiscoveryState::WSdetected_u, &DiscoveryState::WSdetected_u_l,
     &DiscoveryState::MSpath, &DiscoveryState::MSpath_UserCfg},
};

constexpr const char* kUserCfg = "UserCfg.opt";

// false picks row 0, Steam, and true row 1, the Store, so the order of the rows in kEditions must
// not change.
const Edition& edition(bool appdata_type)
{
    return kEditions[appdata_type ? 1 : 0];
}

}  // namespace

KnownFolders system_known_folders()
{
    return {roaming_folder(), local_folder()};
}

void obtain_known_folders(DiscoveryState& state, const KnownFolders& folders)
{
    // A folder the system could not give leaves an empty path, so the flag, not the text, tells
    // whether the base is usable.
    state.appdata = folders.roaming.has_value();
    state.appdatapath = folders.roaming.value_or(std::string());
    state.localappdata = folders.local.has_value();
    state.localdatapath = folders.local.value_or(std::string());
}

std::string searchMSFSversion(DiscoveryState& state, const FolderOps& files, bool appdata_type,
                              const TextSink& trace)
{
    const Edition& e = edition(appdata_type);
    const std::string& base = state.*e.base;
    if (files.has_entry(join_path(base, e.scanned), e.entry)) {
        emit(trace, e.detected_trace);
        state.*e.detected = 1;
    }
    // Tests the lasting flag, not this scan's result: an edition found once still yields its
    // folder when a later scan misses it.
    return state.*e.detected == 1 ? join_path(base, e.community) : kNotFound;
}

std::string searchMSFSversion_u(DiscoveryState& state, const FolderOps& files, bool appdata_type,
                                const TextSink& trace)
{
    const Edition& e = edition(appdata_type);
    if (state.*e.detected != 1) {
        return kNotFound;
    }
    const std::string folder = join_path(state.*e.base, e.config_folder);
    if (files.has_entry(folder, kUserCfg)) {
        emit(trace, e.detected_u_trace);
        state.*e.detected_u = 1;
    }
    if (state.*e.detected_u != 1) {
        return kNotFound;
    }
    const std::optional<std::string> packages = read_installed_packages_path(join_path(folder, kUserCfg));
    if (!packages) {
        return kNotFound;
    }
    // Set only once a packages path was read; detected_u alone says no more than that UserCfg.opt
    // was seen.
    state.*e.detected_u_l = 1;
    return join_path(*packages, "Community");
}

void scan_editions(DiscoveryState& state, const FolderOps& files, const TextSink& trace)
{
    for (const bool appdata_type : {false, true}) {
        const Edition& e = edition(appdata_type);
        // A skipped edition keeps the paths it had, kNotFound at first.
        if (state.*e.base_known) {
            state.*e.path = searchMSFSversion(state, files, appdata_type, trace);
            state.*e.path_UserCfg = searchMSFSversion_u(state, files, appdata_type, trace);
        }
    }
}

}  // namespace skarveld
