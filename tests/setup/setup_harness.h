#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "setup/folder_ops.h"
#include "setup/module_install.h"
#include "setup/path_text.h"
#include "setup/setup_io.h"
#include "support/fake_clock.h"
#include "support/temp_dir.h"

namespace skarveld::test {

// Keeps every text a sink received, in order.
struct TextRecorder {
    std::vector<std::string> lines;
    TextSink sink()
    {
        return [this](std::string_view text) { lines.emplace_back(text); };
    }
};

// Keeps every start-page change of an installation, in order.
class RecordingView final : public InstallView {
public:
    void Install_enabled(bool enabled) override { events.push_back(enabled ? "Install on" : "Install off"); }
    void foldernotfound_visible(bool visible) override
    {
        events.push_back(visible ? "foldernotfound on" : "foldernotfound off");
    }
    void install_progress(int value) override { events.push_back("progress " + std::to_string(value)); }
    void changetoscreentwo() override { events.push_back("screen two"); }
    std::vector<std::string> events;
};

// The real folder operations with failures injected by counting: the next N
// removals or copies fail (-1: every one), or the `nth_operation` among the
// removals, copies and renames, once. With `cut`, the nth operation is where
// the program ends instead: a copy is cut half way, a removal or a rename
// never happens, and no operation after it reaches the disk.
class FaultyFolderOps final : public FolderOps {
public:
    int failing_removals = 0;
    int failing_copies = 0;
    // A failing copy still writes the module first, like a copy cut short.
    bool copy_before_failing = false;
    bool cut = false;
    int removals = 0;
    int copies = 0;
    int renames = 0;
    int nth_operation = 0;
    bool nth_failed = false;

    bool is_directory(const std::string& folder) const override { return real().is_directory(folder); }
    bool has_entry(const std::string& folder, std::string_view name) const override
    {
        return real().has_entry(folder, name);
    }
    bool remove_entry(const std::string& folder, std::string_view name) override
    {
        ++removals;
        return !(ended() || nth_due() || consume(failing_removals)) && real().remove_entry(folder, name);
    }
    bool copy_folder_as(const std::string& source, const std::string& destination) override
    {
        ++copies;
        if (ended()) {
            return false;
        }
        if (!(nth_due() || consume(failing_copies))) {
            return real().copy_folder_as(source, destination);
        }
        if (cut) {
            copy_half(source, destination);
        } else if (copy_before_failing) {
            real().copy_folder_as(source, destination);
        }
        return false;
    }
    bool rename_entry(const std::string& folder, std::string_view from, std::string_view to) override
    {
        ++renames;
        return !(ended() || nth_due()) && real().rename_entry(folder, from, to);
    }

private:
    static FolderOps& real() { return real_folder_ops(); }
    static bool consume(int& failures)
    {
        if (failures == 0) {
            return false;
        }
        failures -= failures > 0 ? 1 : 0;
        return true;
    }
    bool nth_due()
    {
        if (nth_operation == 0 || --nth_operation != 0) {
            return false;
        }
        nth_failed = true;
        return true;
    }
    // After a cut the program is gone.
    bool ended() const { return cut && nth_failed; }
    // A copy the program's end cut half way: the folders made, each file
    // with half its bytes.
    static void copy_half(const std::string& source, const std::string& destination)
    {
        namespace fs = std::filesystem;
        fs::create_directories(fs::path(destination));
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(fs::path(source))) {
            const fs::path to = fs::path(destination) / fs::relative(entry.path(), fs::path(source));
            if (entry.is_directory()) {
                fs::create_directories(to);
                continue;
            }
            const std::string bytes = read_file(entry.path().string());
            std::ofstream(to, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
        }
    }
};

inline bool exists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(std::filesystem::path(path), error));
}

// A folder holding one file, like a module folder.
inline void make_folder_with_file(const std::string& folder, const std::string& file, const std::string& content)
{
    std::filesystem::create_directories(std::filesystem::path(folder));
    std::ofstream(std::filesystem::path(join_path(folder, file)), std::ios::binary) << content;
}

// A Community folder, the program's own module beside it, the saved-folder
// file's place, and recorders for everything the installation reports.
struct InstallHarness {
    explicit InstallHarness(FolderOps& files = real_folder_ops()) : io{files, clock, log.sink(), trace.sink()}
    {
        std::filesystem::create_directories(std::filesystem::path(community));
        std::filesystem::create_directories(std::filesystem::path(join_path(dir.str(), "Brindlecove MSFS 2024")));
        make_folder_with_file(paths.WASMpath, "module.wasm", "module");
    }

    InstallResult install(std::string_view Path) { return INSTALL_CLICK(Path, paths, state, io, view); }
    std::string in_community(std::string_view name) const { return join_path(community, name); }

    TempDir dir;
    std::string community = join_path(dir.str(), "Community");
    ModulePaths paths{join_path(dir.str(), "Brindlecove MSFS 2024/path.txt"),
                      join_path(dir.str(), "Brindlecove MSFS 2024/Brindlecove_WASM_V2.0.3")};
    FakeClock clock;
    TextRecorder log;
    TextRecorder trace;
    RecordingView view;
    InstallState state;
    SetupIo io;
};

}  // namespace skarveld::test
