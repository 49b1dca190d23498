#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include "setup/discovery_state.h"
#include "setup/path_text.h"
#include "support/temp_dir.h"

namespace skarveld::test {

// Roaming and local application data folders in which a test lays out the
// simulator's editions, and a folder for custom package locations.
struct EditionTree {
    TempDir roaming;
    TempDir local;
    TempDir custom;

    KnownFolders known() const { return {roaming.str(), local.str()}; }

    // The edition folder, under the exact name or any other spelling.
    std::string add_steam(const char* entry = "Microsoft Flight Simulator 2024") const
    {
        return make(join_path(roaming.str(), entry));
    }
    std::string add_store(const char* entry = "Microsoft.Limitless_8wekyb3d8bbwe") const
    {
        return make(join_path(join_path(local.str(), "Packages"), entry));
    }
    std::string steam_scan_path() const
    {
        return join_path(roaming.str(), "Microsoft Flight Simulator 2024/Packages/Community");
    }
    std::string store_scan_path() const
    {
        return join_path(local.str(), "Packages/Microsoft.Limitless_8wekyb3d8bbwe/LocalCache/Packages/Community");
    }

    // Writes the edition's UserCfg.opt; "{custom}" in the content stands for
    // the custom folder.
    void steam_user_cfg(const std::string& content, const char* name = "UserCfg.opt") const
    {
        write_cfg(join_path(roaming.str(), "Microsoft Flight Simulator 2024"), name, content);
    }
    void store_user_cfg(const std::string& content) const
    {
        write_cfg(join_path(local.str(), "Packages/Microsoft.Limitless_8wekyb3d8bbwe/LocalCache"), "UserCfg.opt",
                  content);
    }
    std::string in_custom(const char* relative) const { return join_path(custom.str(), relative); }

private:
    static std::string make(const std::string& folder)
    {
        std::filesystem::create_directories(std::filesystem::path(folder));
        return folder;
    }
    void write_cfg(const std::string& folder, const char* name, std::string content) const
    {
        for (std::size_t at; (at = content.find("{custom}")) != std::string::npos;) {
            content.replace(at, 8, custom.str());
        }
        make(folder);
        std::ofstream(std::filesystem::path(join_path(folder, name)), std::ios::binary) << content;
    }
};

}  // namespace skarveld::test
