#pragma once
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "app/desktop.h"
#include "app/file_locations.h"
#include "app/hardware_worker.h"
#include "app/log.h"
#include "app/settings.h"
#include "app/simulator_worker.h"
#include "app/window_model.h"
#include "app/work_pace.h"
#include "base/clock.h"
#include "base/shared_flags.h"
#include "hardware/discovery.h"
#include "hardware/panel_options.h"
#include "hardware/panel_port.h"
#include "profiles/simulator_state.h"
#include "setup/folder_ops.h"
#include "setup/wasm_startup.h"
#include "sim/sim_link.h"

namespace skarveld {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

// What only the front end can do with its window. Called on the window
// thread, except request_close.
class WindowHost {
public:
    virtual ~WindowHost() = default;
    virtual void minimize() = 0;
    // Screen position of the window's top-left corner.
    virtual Point window_origin() const = 0;
    virtual void move_window(Point origin) = 0;
    // The folder the user picked, starting in `start` (or where the picker
    // last was); none when cancelled.
    virtual std::optional<std::string> pick_folder(const std::optional<std::string>& start) = 0;
    // Shows the model now, during work that keeps the window thread busy.
    virtual void refresh() = 0;
    // From any thread: the window closes and the program ends.
    virtual void request_close() = 0;
};

// A panel discovery over the program's panel port: `discover_panel` in the
// program; tests script the results instead of probing real COM ports.
using PanelSearch = std::function<DiscoveryResult(PanelPort& port, Discovery& discovery, Clock& clock)>;

// What the application is built from besides its own state.
struct ApplicationSetup {
    WindowHost& host;
    WindowPoster& poster;  // workers' window changes, applied on the window thread
    Desktop& desktop;
    Clock& clock;
    FolderOps& folders;
    std::string start_directory;                // generic form
    std::optional<std::string> roaming_folder;  // for the file locations
    KnownFolders known;                         // for the simulator discovery
    std::string simconnect_library;             // empty: the usual places
    PanelSearch search_panel = discover_panel;
    TextSink trace;  // console diagnostics; empty: none
};

// The setup of the program itself: the real clock, folders, known folders
// and panel search.
ApplicationSetup system_setup(WindowHost& host, WindowPoster& poster, Desktop& desktop, TextSink trace);

// The program behind the main window (`MyForm`): it owns every subsystem's
// state, decides the first page, switches pages, starts the two workers, and
// turns the window's clicks into the handlers. Only the window thread calls
// it; the workers reach the window through the poster.
class Application {
public:
    // Decides the file locations and starts the log (the window's first
    // construction steps); the window is built with its start page.
    explicit Application(ApplicationSetup setup);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The last construction step: the installation start-up decision, which
    // fills the start page or switches to the operating page at once.
    void start();

    void changetoscreentwo();
    void startMSFSworker();
    void startSERIALTESTING();

    // Mouse input routed by the view. `point` is relative to the control.
    void press(Control control, Point point);
    void release(Control control);
    void move(Point point);
    // A press and release over the same control.
    void click(Control control);
    // The user edited the path box.
    void Path_TextChanged(std::string text);

    // Window handlers.
    void Close_Clicked();
    void Close_Release();
    void Minimize_Click();
    void Minimize_Release();
    void RESET_DOWN();
    void RESET_UP();
    void dialog_DOWN(Point point);
    void dialog_MOVE(Point point);
    void dialog_UP();
    void Install_Click();
    void FILEEXPLORER_CLICK();
    void Steam_Click();
    void WindowsStore_Click();
    void FCU_tab_Click();
    void EFIS_tab_Click();

    // Asks both workers to stop and waits up to `grace` for them; false when
    // one still runs (it is blocked in a message box or a discovery), and the
    // caller then ends the process as the workers would end with it.
    bool stop_workers(Millis grace);

    WindowModel& window() { return window_; }
    const FileLocations& files() const { return files_; }
    Log& log() { return log_; }
    SharedFlags& flags() { return flags_; }
    PanelOptions& options() { return options_; }
    PanelPort& port() { return port_; }
    SetupState& setup_state() { return setup_state_; }

private:
    class InstallAdapter;

    struct DragState {
        bool dragging = false;
        Point offset;  // the mouse in the drag label when the drag began
    };

    SetupIo setup_io();
    SettingsContext settings_context();
    void delete_installed_module();
    void refill_start_page(WindowModel& window);
    void edition_click(bool Steam, bool WindowsStore);
    void tell_user(const std::string& text);

    ApplicationSetup setup_;
    FileLocations files_;
    Log log_;
    SharedFlags flags_;
    PanelOptions options_;
    PanelPort port_;
    Discovery discovery_;
    SimLink link_;
    WorkPace pace_;
    SimulatorState sim_;
    WindowModel window_;
    SetupState setup_state_;
    DragState drag_;
    SimulatorWorkerIo sim_io_;
    SimulatorWorker sim_worker_;
    std::optional<HardwareWorker> hw_worker_;

    // Workers last: they stop and join before the state they use goes.
    std::mutex finished_mutex_;
    std::condition_variable finished_;
    int running_workers_ = 0;
    std::atomic<bool> sim_stop_{false};
    std::jthread MSFSworker;
    std::jthread SERIALSTATUS;
};

}  // namespace skarveld
