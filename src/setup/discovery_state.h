#pragma once
#include <optional>
#include <string>

namespace skarveld {

// "Not found" in the edition paths.
inline constexpr const char* kNotFound = "0";

// The two application data folders the editions live under, as UTF-8; none
// when the system could not give one.
struct KnownFolders {
    std::optional<std::string> roaming;  // Steam edition
    std::optional<std::string> local;    // Microsoft Store edition
};

// What the discovery of the simulator's editions found. Owned by the window;
// read again whenever the start page is refilled.
struct DiscoveryState {
    std::string appdatapath;
    bool appdata = false;
    std::string localdatapath;
    bool localappdata = false;

    // Community folders: by the folder scan, and from each edition's UserCfg.opt.
    std::string steampath = kNotFound;
    std::string MSpath = kNotFound;
    std::string steampath_UserCfg = kNotFound;
    std::string MSpath_UserCfg = kNotFound;

    // 0 or 1; once set they stay set.
    int STEAMdetected = 0;      // edition folder present
    int WSdetected = 0;
    int STEAMdetected_u = 0;    // UserCfg.opt present
    int WSdetected_u = 0;
    int STEAMdetected_u_l = 0;  // an InstalledPackagesPath line was read
    int WSdetected_u_l = 0;

    int MSFSversiondetected = 0;  // 0 both editions, 1 Store only, 2 Steam only, 3 none
    int MSFSversionselected = 0;  // 1 after the Steam button's handler, 2 after the Store button's
};

// What the start page shows, for the window to display as it is.
struct StartPage {
    std::string Verify;
    std::string Caution;
    std::string Path;
    bool Steam = false;  // radio buttons: checked
    bool WindowsStore = false;
};

}  // namespace skarveld
