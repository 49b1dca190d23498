#pragma once
#include <functional>
#include <optional>
#include <stop_token>
#include <utility>

#include "app/desktop.h"
#include "app/log.h"
#include "app/window_model.h"
#include "hardware/panel_port.h"
#include "profiles/common/profile_context.h"
#include "profiles/common/profile.h"
#include "setup/saved_folder.h"
#include "sim/sim_link.h"

namespace skarveld {

// How often a refused connection is tried again; the panel is served on
// every pass in between.
inline constexpr Millis kOpenRetry{250};
// The pause of a pass that has nothing to do (operating page not active, or
// no panel and no simulator).
inline constexpr Millis kIdlePause{10};

// The simulator worker's own state.
struct SimulatorWorkerState {
    int old_MSFSON = 9;               // connection state last written to the log
    int hardwareconnected_old = 999;  // `hardwareconnected` seen by the previous pass
    bool panel_served = false;        // the panel was taken as present at the last step
    bool connect_work_due = true;     // the profiles' connection work, due again once a pass ran
    int WASM_ignore = 0;              // 1 once the user declined the module re-install
    std::optional<Millis> last_open;  // time of the last connection attempt
    unsigned failed_writes_seen = 0;  // the panel port's failed writes already redrawn for
    bool library_missing_shown = false;   // the window's notice of a missing SimConnect library
    bool library_missing_logged = false;  // its log line, written once per run
};

// What the worker reaches besides the profiles' state.
struct SimulatorWorkerIo {
    SimLink& link;    // opened, registered and closed here
    PanelPort& port;  // read once per pass
    Log& log;
    WindowPoster& window;
    Desktop& desktop;                      // the missing-module prompt
    const SharedText& WASM_folder;         // the Community folder, read at every new connection
    std::function<void()> delete_wrong_WASM;  // removes the installed module (window layer)
    WindowChange refill_start_page;           // refills the start page after the switch back; may be empty
};

// The simulator worker (`OnDoWork`): connects to the simulator, registers,
// and runs the main loop's passes: read the panel, choose the profile, set it
// up on a change, run its loop and display pass, check for the module. It is
// the only reader of the panel's messages and the only pump of the
// simulator's.
class SimulatorWorker {
public:
    SimulatorWorker(ProfileContext& context, SimulatorWorkerIo& io) : context_(context), io_(io) {}

    // Steps until `stop` is requested, which also ends the pause the worker
    // waits in, then closes the simulator connection.
    void OnDoWork(const std::stop_token& stop);
    // One step: a connection attempt (when due) and a pass without the
    // simulator, or one main-loop pass while connected.
    void step();

    const SimulatorWorkerState& state() const { return state_; }

    // Runs on this worker each time a connection ends, by the simulator's
    // quit or its vanishing; set before the worker starts.
    void when_simulator_left(std::function<void()> left) { simulator_left_ = std::move(left); }

private:
    void serve_requests();
    void not_connected_step();
    bool open_due() const;
    bool open_and_register();
    void show_library_state();
    void on_connected();
    void run_connect_work();
    void serve_without_simulator();
    void main_pass();
    void panel_pass();
    void no_panel_pass();
    // Whether the profile must be set up: the aircraft changed, or a set-up
    // was asked for.
    bool set_up_due();
    const Profile& active_profile() const;
    void set_up(const Profile& profile);
    void show_module_lamp(const Profile& profile);
    void set_module_lamp(bool lit);
    void log_profile(const Profile& profile);
    void post_simulator_state(bool connected);
    void read_panel();
    void module_check();
    void module_prompt();

    ProfileContext& context_;
    SimulatorWorkerIo& io_;
    SimulatorWorkerState state_;
    std::function<void()> simulator_left_;
};

}  // namespace skarveld
