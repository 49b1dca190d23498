#include "app/simulator_worker.h"

#include "app/library_notice.h"
#include "app/window_pages.h"
#include "hardware/display_resets.h"
#include "hardware/encoder_timing.h"
#include "hardware/inbound_parser.h"
#include "profiles/common/profile_pass.h"
#include "profiles/profile_table.h"
#include "sim/module_contract.h"
#include "sim/registration.h"

namespace skarveld {

void SimulatorWorker::OnDoWork(const std::stop_token& stop)
{
    // The stop also ends the pause the worker may be waiting in.
    const std::stop_callback wake(stop, [this] { context_.flags.simulator_wake.raise(); });
    context_.flags.MSFStrend_on = 1;
    while (!stop.stop_requested()) {
        step();
    }
    io_.link.close();
}

void SimulatorWorker::step()
{
    serve_requests();
    if (context_.flags.MSFSON != 1) {
        not_connected_step();
        return;
    }
    main_pass();
    // The simulator quit or vanished during the pass: let go of the old
    // connection now rather than at the next open.
    if (context_.flags.MSFSON != 1) {
        io_.link.close();
        post_simulator_state(false);
        if (simulator_left_) {
            simulator_left_();
        }
    }
}

// Other threads only ask; the display model and the profiles' state belong
// to this worker, so the work happens here.
void SimulatorWorker::serve_requests()
{
    if (take_request(context_.options.display_reset_requested)) {
        resetDISPLAY(context_.display, context_.feedback);
    }
    // What a panel sent and nobody handled before it was lost goes with it:
    // left in the parser, it would pass for work, and no pause would wait;
    // and a panel that comes back starts a new line, its first message never
    // joined to the half one the unplugging left.
    const bool panel_served = context_.flags.hardwareconnected == 1;
    if (state_.panel_served && !panel_served) {
        context_.parser = InboundParser{};
    }
    state_.panel_served = panel_served;
    // A command the panel never got leaves it showing an old value, limit or
    // label until that changes again: after a failed write the panel is set
    // up and drawn again, as when it returns.
    const unsigned failed_writes = io_.port.failed_writes();
    if (failed_writes != state_.failed_writes_seen) {
        state_.failed_writes_seen = failed_writes;
        context_.flags.setup_requested = 1;
    }
    if (take_request(context_.options.efis_both_requested) && context_.flags.MSFSON == 1) {
        EFIS_both(active_profile(), context_);
    }
}

void SimulatorWorker::not_connected_step()
{
    if (open_due()) {
        state_.last_open = context_.clock.now();
        const bool opened = open_and_register();
        show_library_state();
        if (opened) {
            on_connected();
            return;
        }
    }
    serve_without_simulator();
}

bool SimulatorWorker::open_due() const
{
    return !state_.last_open || context_.clock.now() - *state_.last_open >= kOpenRetry;
}

// A registration the library refused leaves the connection without a
// variable, event or area until the simulator restarts; such a connection is
// let go, and the next attempt opens and registers again.
bool SimulatorWorker::open_and_register()
{
    if (io_.link.open() != SimStatus::Ok) {
        return false;
    }
    register_all(io_.link);
    if (io_.link.registration_refused()) {
        io_.link.close();
        return false;
    }
    return true;
}

// Without a usable library the simulator cannot be reached even when it
// runs, which the user must be told apart from a simulator that is not
// running. Every attempt loads the library again, so one copied into the
// program's folder later is taken up and the notice goes.
void SimulatorWorker::show_library_state()
{
    const bool missing = io_.link.library_state() == SimLibraryState::Missing;
    if (missing && !state_.library_missing_logged) {
        // Log entries begin with their line break.
        std::string line = "\n";
        line += library_missing_text();
        io_.log.append(line);
        state_.library_missing_logged = true;
    }
    if (missing != state_.library_missing_shown) {
        state_.library_missing_shown = missing;
        io_.window.post([missing](WindowModel& model) { model.show(Control::simconnect_missing, missing); });
    }
}

void SimulatorWorker::on_connected()
{
    context_.flags.MSFSON = 1;
    if (state_.old_MSFSON != 1) {
        context_.flags.setup_requested = 1;
        resetDISPLAY(context_.display, context_.feedback);
        io_.log.append("\nMSFS ON.");
        state_.old_MSFSON = 1;
        post_simulator_state(true);
    }
    end_hold_back(context_.encoder);
    // The main loop marks every pass, so the work runs once per connection.
    if (state_.connect_work_due) {
        run_connect_work();
        state_.connect_work_due = false;
    }
}

void SimulatorWorker::run_connect_work()
{
    const std::string community_folder = io_.WASM_folder.get();
    for (const ProfileRow& row : profile_rows()) {
        if (row.entry->on_connect != nullptr) {
            row.entry->on_connect(context_, Connection{community_folder});
        }
    }
}

// No simulator: the unsupported profile, which the failed connection made
// the active one, keeps answering the panel, so the hardware worker goes on
// seeing its presence answers.
void SimulatorWorker::serve_without_simulator()
{
    reset_on_failed_connection(context_.id);
    if (context_.flags.hardwareconnected == 1 && context_.flags.MSFSstartloop == 1) {
        read_panel();
        active_profile().loop(context_);
    } else {
        context_.clock.sleep_for(kIdlePause);
    }
    context_.flags.MSFSON = 0;
    if (state_.old_MSFSON != 0) {
        io_.log.append("\nMSFS OFF.");
        set_module_lamp(false);
        state_.old_MSFSON = 0;
    }
}

void SimulatorWorker::main_pass()
{
    state_.connect_work_due = true;
    if (context_.flags.MSFSstartloop != 1) {
        context_.clock.sleep_for(kIdlePause);
        return;
    }
    const int hardwareconnected = context_.flags.hardwareconnected;
    if (hardwareconnected == 1) {
        panel_pass();
    } else if (hardwareconnected == 0) {
        no_panel_pass();
    } else {
        context_.clock.sleep_for(kIdlePause);
        return;
    }
    module_check();
}

void SimulatorWorker::panel_pass()
{
    if (state_.hardwareconnected_old != 1) {
        context_.flags.setup_requested = 1;
        state_.hardwareconnected_old = 1;
    }
    read_panel();
    select_aircraft(context_.id);
    const Profile& profile = active_profile();
    if (set_up_due()) {
        set_up(profile);
        context_.flags.old_aircraft = context_.id.aircraft;
    }
    profile.loop(context_);
    // After a quit in this loop the panel has just been blanked; a display
    // pass would light it again with the old aircraft's values.
    if (context_.flags.MSFSON == 1) {
        display_pass(profile, context_);
    }
}

void SimulatorWorker::no_panel_pass()
{
    state_.hardwareconnected_old = 0;
    select_aircraft(context_.id);
    // Without a panel there is nothing to show, and the profile's own loop
    // pumps the messages whichever of its variants the aircraft needs.
    const Profile& profile = profile_entry(context_.id.aircraft);
    if (set_up_due()) {
        log_profile(profile);
        show_module_lamp(profile);
        context_.flags.old_aircraft = context_.id.aircraft;
    }
    profile.loop(context_);
}

// The request is taken here, with the comparison: one raised during the
// set-up that follows is kept for the next pass.
bool SimulatorWorker::set_up_due()
{
    const bool requested = take_request(context_.flags.setup_requested);
    return requested || context_.id.aircraft != context_.flags.old_aircraft;
}

const Profile& SimulatorWorker::active_profile() const
{
    return served_variant(profile_entry(context_.id.aircraft), context_);
}

void SimulatorWorker::set_up(const Profile& profile)
{
    context_.encoder.alt_sent_init = 0;
    context_.encoder.output_delay = profile.output_delay;
    show_module_lamp(profile);
    log_profile(profile);
    resetDISPLAY(context_.display, context_.feedback);
    profile.init(context_);
}

// A profile's lamp shows the module, except after the user chose to ignore
// a module that does not answer.
void SimulatorWorker::show_module_lamp(const Profile& profile)
{
    const bool ignored_missing = context_.module.Brindlecove_PING != ping && state_.WASM_ignore == 1;
    const bool lit = profile.module_lamp && !ignored_missing;
    // The profile's name goes with it, for the notification area's tooltip.
    io_.window.post([lit, name = std::string(profile.name)](WindowModel& model) {
        set_lamp(model, Control::AddonLED, lit);
        model.profile = name;
    });
}

// Log entries begin with their line break.
void SimulatorWorker::log_profile(const Profile& profile)
{
    std::string line = "\n";
    line += profile.name;
    io_.log.append(line);
}

// The words of the notification area's tooltip.
void SimulatorWorker::post_simulator_state(bool connected)
{
    io_.window.post([connected](WindowModel& model) { model.simulator_connected = connected; });
}

void SimulatorWorker::set_module_lamp(bool lit)
{
    io_.window.post([lit](WindowModel& model) { set_lamp(model, Control::AddonLED, lit); });
}

void SimulatorWorker::read_panel()
{
    Indata(context_.parser, io_.port);
    process(context_.parser, context_.feedback);
}

}  // namespace skarveld
