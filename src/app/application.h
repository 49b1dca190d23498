#pragma once
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

#include "app/desktop.h"
#include "app/diagnostics_report.h"
#include "app/file_locations.h"
#include "app/hardware_worker.h"
#include "app/keyboard.h"
#include "app/log.h"
#include "app/settings.h"
#include "app/simulator_worker.h"
#include "app/start_with_msfs.h"
#include "app/tray_menu.h"
#include "app/window_model.h"
#include "app/work_gate.h"
#include "app/work_pace.h"
#include "app/worker_roster.h"
#include "base/clock.h"
#include "base/instance_request.h"
#include "base/traffic_ring.h"
#include "base/shared_flags.h"
#include "hardware/discovery.h"
#include "hardware/panel_options.h"
#include "hardware/panel_port.h"
#include "hardware/port_notice.h"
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
    // The window disappears at once; the program may still finish its work
    // unseen before it ends.
    virtual void hide() = 0;
    // From any thread: the window closes and the program ends.
    virtual void request_close() = 0;
    // Back from the notification area or the taskbar: shown, restored and
    // in front.
    virtual void show_window() = 0;
};

// A panel discovery over the program's panel port, ended early by `stop`:
// `discover_panel` in the program; tests script the results instead of
// probing real COM ports.
using PanelSearch = std::function<DiscoveryResult(PanelPort& port, Discovery& discovery, Clock& clock,
                                                  const std::stop_token& stop, const SearchReason& reason)>;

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
    // The name under which a later start asks this program for its
    // diagnostics report; empty: nobody can ask.
    std::string diagnostics_request;
    // The simulator worker's pace; only the benchmarks choose the fixed one.
    PassPace pace = PassPace::on_work;
    // This program's full name, for Skarveld's entry in exe.xml.
    std::string program_path = {};
    // Started with "/msfs": the program ends once the simulator it connected
    // to quits.
    bool started_by_simulator = false;
};

// The name the program's diagnostics requests go by.
inline constexpr const char* kDiagnosticsRequest = "Local\\$myprogram$ diagnostics";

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
    // fills the start page or switches to the operating page at once. From
    // here on the program answers diagnostics requests.
    void start();

    // What the report says now, and the report written beside the log: its
    // path, or empty when it cannot be written.
    DiagnosticsFacts diagnostics_facts() const;
    std::string write_diagnostics() const;

    void changetoscreentwo();
    void startMSFSworker();
    void startSERIALTESTING();

    // Mouse input routed by the view. `point` is relative to the control.
    void press(Control control, Point point);
    void release(Control control);
    // The press ended without a release: the mouse was taken away (another
    // window took it, Alt+Tab). A drag stops where it is; a held button lets
    // go without acting.
    void cancel_press(Control control);
    void move(Point point);
    // A press and release over the same control.
    void click(Control control);
    // The user edited the path box.
    void Path_TextChanged(std::string text);
    // A key for the window: Tab and Shift+Tab move the focus, Space and
    // Enter press the focused control (Enter in the path box installs), and
    // Escape closes the page's prompt, the start page's "Folder not found.".
    void key(Key key);
    // The focus moved by other means: a click into the path box.
    void focus(Control control);

    // From any thread: the system's word that a COM port arrived or was
    // removed (the window's device notices on Windows, the port folder's
    // watch natively), handed to the hardware worker.
    void port_notice(PortChange change, int port);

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
    void StartwithMSFS_Click();

    // A choice from the notification area's menu.
    void tray_command(TrayCommand command);
    // Whether minimising hides the window to the notification area; an
    // option kept in its file, off until chosen.
    bool minimizes_to_tray() const { return minimize_to_tray_; }

    // Any close of the window, by its button, by the system or at the end of
    // the session: the window hides at once, the workers stop, work on the
    // module in progress finishes, the panel is blanked and released last,
    // and the window closes. A close during the installation waits for it.
    void close_window();
    // Whether the user's session may end now: not while the installation
    // copies the module, which a forced end would leave half copied.
    bool may_end_session() const { return !installing_; }

    // Asks both workers to stop and waits up to `grace` for those at work;
    // work on the module in progress finishes, and none starts afterwards.
    // False when a worker still runs (it waits on the user in a message box,
    // or overran the grace): the caller ends the process, which ends it too.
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

    void activate(Control control, Key key);
    SetupIo setup_io();
    SettingsContext settings_context();
    StartWithMsfsContext start_with_msfs_context();
    void toggle_minimize_to_tray();
    void report_from_tray();
    void simulator_left();
    void shut_down();
    void shut_panel_down();
    void delete_installed_module();
    void refill_start_page(WindowModel& window);
    void edition_click(bool Steam, bool WindowsStore);
    void tell_user(const std::string& text, PromptOwner owner);

    void listen_for_diagnostics();

    ApplicationSetup setup_;
    FileLocations files_;
    Log log_;
    // The panel's and the simulator's last traffic, for the report; made
    // before the port and the link that add to them.
    TrafficRing panel_traffic_;
    TrafficRing sim_traffic_;
    ProbeLog probes_;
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
    bool installing_ = false;
    bool close_after_install_ = false;
    bool shut_down_ = false;
    bool minimize_to_tray_ = false;
    WorkerRoster roster_;
    WorkerDesktop worker_desktop_;
    WorkGate module_work_;
    SimulatorWorkerIo sim_io_;
    SimulatorWorker sim_worker_;
    std::optional<HardwareWorker> hw_worker_;

    // Workers last: they stop and join before the state they use goes. The
    // one stop of both workers and of every panel search.
    std::stop_source shutdown_;
    std::jthread MSFSworker;
    std::jthread SERIALSTATUS;
    std::optional<RequestListener> diagnostics_requests_;
    std::jthread diagnostics_listener_;
};

}  // namespace skarveld
