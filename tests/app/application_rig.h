#pragma once
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/application.h"
#include "app/hardware_worker_harness.h"
#include "app/window_queue.h"
#include "setup/folder_ops.h"
#include "support/temp_dir.h"

namespace skarveld::test {

// The front end's side of the window, recorded.
class FakeHost final : public WindowHost {
public:
    void minimize() override { ++minimized; }
    Point window_origin() const override { return origin; }
    void move_window(Point moved) override
    {
        origin = moved;
        ++moves;
    }
    std::optional<std::string> pick_folder(const std::optional<std::string>& start) override
    {
        picker_start = start;
        ++pickers;
        return picked;
    }
    void refresh() override { ++refreshes; }
    void hide() override { hidden = true; }
    void request_close() override { close_requested = true; }
    void show_window() override { ++shown; }

    Point origin{200, 300};
    int minimized = 0;
    int moves = 0;
    int refreshes = 0;
    int pickers = 0;
    int shown = 0;
    std::optional<std::string> picked;
    std::optional<std::string> picker_start;
    bool hidden = false;
    std::atomic<bool> close_requested{false};
};

// Polls until `done` holds, for at most `limit`; only a broken program
// waits that long.
template <class Condition>
bool wait_until(Condition done, std::chrono::milliseconds limit = std::chrono::milliseconds(5000))
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

inline constexpr const char* kModuleFolder = "Brindlecove_WASM_V2.0.3";
// The program's full name for Skarveld's entry in exe.xml.
inline constexpr const char* kProgramPath = "C:\\Skarveld\\Skarveld.exe";

// An application in a fresh start directory that ships the module, with a
// Community folder beside it, no simulator edition installed, no SimConnect
// library, and panel discoveries answered from `found` (counted).
struct AppRig {
    AppRig()
    {
        dir.write("start/Brindlecove MSFS 2024/" + std::string(kModuleFolder) + "/layout.json", "{}");
        std::filesystem::create_directories(community());
        std::filesystem::create_directories(dir.path() / "roaming");
        std::filesystem::create_directories(dir.path() / "local");
    }

    std::string start() const { return (dir.path() / "start").string(); }
    std::string state_folder() const { return (dir.path() / "start" / "Brindlecove MSFS 2024").string(); }
    std::string community() const { return (dir.path() / "Community").string(); }
    std::string state_file(const char* name) const { return (dir.path() / "start" / "Brindlecove MSFS 2024" / name).string(); }

    Application& build(std::string simconnect_library = {})
    {
        if (simconnect_library.empty()) {
            simconnect_library = (dir.path() / "no-SimConnect-here").string();
        }
        KnownFolders known{(dir.path() / "roaming").string(), (dir.path() / "local").string()};
        PanelSearch search = [this](PanelPort& port, Discovery& discovery, Clock& clock,
                                    const std::stop_token& stop, const SearchReason& reason) {
            ++searches;
            if (search_override) {
                return search_override(port, discovery, clock, stop, reason);
            }
            return found;
        };
        FolderOps& ops = folders != nullptr ? *folders : real_folder_ops();
        ApplicationSetup setup{host,  poster, desktop, real_clock(), ops, start(), std::nullopt, known,
                               simconnect_library, search, {}, diagnostics_request};
        setup.program_path = kProgramPath;
        setup.started_by_simulator = started_by_simulator;
        app = std::make_unique<Application>(std::move(setup));
        return *app;
    }

    // Applies what the workers posted, as the window thread does.
    WindowModel& window()
    {
        poster.apply(app->window());
        return app->window();
    }

    TempDir dir;
    FakeHost host;
    QueuedPoster poster;
    ScriptedDesktop desktop;
    DiscoveryResult found;
    // Answers the searches in place of `found` once set.
    PanelSearch search_override;
    // The folder operations in place of the real ones, when set.
    FolderOps* folders = nullptr;
    // The name later starts ask for the diagnostics report by; empty: none.
    std::string diagnostics_request;
    // Started with "/msfs", as the simulator starts it.
    bool started_by_simulator = false;
    std::atomic<int> searches{0};
    std::unique_ptr<Application> app;
};

}  // namespace skarveld::test
