#include "app/application.h"

#include <utility>

#include "app/download_pages.h"
#include "app/option_file.h"
#include "app/settings_notice.h"
#include "app/window_pages.h"
#include "base/known_folders.h"
#include "base/program_folder.h"
#include "base/thread_name.h"
#include "hardware/panel_commands.h"
#include "setup/discovery.h"
#include "setup/module_install.h"
#include "setup/module_removal.h"
#include "setup/start_page.h"

namespace skarveld {
namespace {

// How long a close waits for the workers at work. The stop ends their
// pauses and searches at once; this only bounds one that overran it.
constexpr Millis kWorkerStopGrace{1500};

// Controls whose handler runs on a click, besides the settings buttons.
struct ClickRow {
    Control control;
    void (Application::*handler)();
};

constexpr ClickRow kClickRows[] = {
    {Control::Install, &Application::Install_Click},
    {Control::Fileexplorer, &Application::FILEEXPLORER_CLICK},
    {Control::Steam, &Application::Steam_Click},
    {Control::WindowsStore, &Application::WindowsStore_Click},
    {Control::FCU_tab, &Application::FCU_tab_Click},
    {Control::EFIS_tab, &Application::EFIS_tab_Click},
    {Control::StartwithMSFS, &Application::StartwithMSFS_Click},
};

// The window's own buttons act on the press and on the release.
struct PressRow {
    Control control;
    void (Application::*down)();
    void (Application::*up)();
};

constexpr PressRow kPressRows[] = {
    {Control::Close_button, &Application::Close_Clicked, &Application::Close_Release},
    {Control::Minimize_button, &Application::Minimize_Click, &Application::Minimize_Release},
    {Control::Reset, &Application::RESET_DOWN, &Application::RESET_UP},
};

const PressRow* press_row(Control control)
{
    for (const PressRow& row : kPressRows) {
        if (row.control == control) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace

// The start-page controls as the installation changes them.
class Application::InstallAdapter final : public InstallView {
public:
    explicit InstallAdapter(Application& app) : app_(app) {}
    void Install_enabled(bool enabled) override
    {
        app_.window_.install_enabled = enabled;
        app_.setup_.host.refresh();
    }
    void foldernotfound_visible(bool visible) override { app_.window_.show(Control::foldernotfound, visible); }
    void install_progress(int value) override
    {
        app_.window_.install_progress = value;
        app_.setup_.host.refresh();
    }
    void changetoscreentwo() override { app_.changetoscreentwo(); }

private:
    Application& app_;
};

ApplicationSetup system_setup(WindowHost& host, WindowPoster& poster, Desktop& desktop, TextSink trace)
{
    return ApplicationSetup{host,
                            poster,
                            desktop,
                            real_clock(),
                            real_folder_ops(),
                            start_directory(),
                            roaming_folder(),
                            system_known_folders(),
                            std::string(),
                            discover_panel,
                            std::move(trace),
                            kDiagnosticsRequest,
                            PassPace::on_work,
                            program_path()};
}

Application::Application(ApplicationSetup setup)
    : setup_(std::move(setup)),
      files_(settle_file_locations(setup_.start_directory, setup_.roaming_folder)),
      log_(files_.logpath),
      link_(setup_.simconnect_library),
      pace_(setup_.clock, {port_, link_, flags_}, setup_.pace),
      sim_({port_, link_, link_, options_, flags_, pace_}),
      worker_desktop_(setup_.desktop, roster_),
      sim_io_{link_,
              port_,
              log_,
              setup_.poster,
              worker_desktop_,
              setup_state_.install.WASM_folder,
              [this] { delete_installed_module(); },
              [this](WindowModel& window) { refill_start_page(window); }},
      sim_worker_(sim_.context, sim_io_)
{
    pace_.watch(sim_.parser);
    port_.set_traffic(&panel_traffic_);
    port_.set_gone_notice([this] { flags_.hardware_wake.raise(); });
    link_.set_traffic(&sim_traffic_);
    discovery_.probes = &probes_;
    log_.start();
    build_window(window_);
    minimize_to_tray_ = read_option_file(files_.minimizetotraypath, 1) == 1;
    sim_worker_.when_simulator_left([this] { simulator_left(); });
}

Application::~Application()
{
    shutdown_.request_stop();
}

void Application::start()
{
    listen_for_diagnostics();
    SetupIo io = setup_io();
    if (WASMINSTALL(true, setup_.known, files_.pathpath, setup_state_, io) == FirstPage::Operating) {
        changetoscreentwo();
        return;
    }
    show_start_page_texts(window_, setup_state_.start_page);
}

void Application::changetoscreentwo()
{
    show_operating_page(window_);
    SettingsContext settings = settings_context();
    EXPEDpreviousstatus(settings);
    StartWithMsfsContext start_with = start_with_msfs_context();
    restore_start_with_msfs(start_with);
    if (flags_.MSFStrend_on == 0 && !MSFSworker.joinable()) {
        startMSFSworker();
    } else {
        flags_.MSFSstartloop = 1;
    }
    if (flags_.SERIALtrend_on == 0 && !SERIALSTATUS.joinable()) {
        startSERIALTESTING();
    } else {
        flags_.SERIALstartloop = 1;
    }
}

void Application::startMSFSworker()
{
    roster_.started();
    MSFSworker = std::jthread([this] {
        name_this_thread("sim worker");
        sim_worker_.OnDoWork(shutdown_.get_token());
        roster_.finished();
    });
    flags_.MSFSstartloop = 1;
}

void Application::startSERIALTESTING()
{
    // The first discovery runs here, on the window thread: the window waits.
    options_.EFIS_connected = 0;
    const DiscoveryResult found =
        setup_.search_panel(port_, discovery_, setup_.clock, shutdown_.get_token(), SearchReason{SearchCause::start});
    flags_.connectedPort = found.port;
    options_.EFIS_connected = found.efis;
    if (found.port != 0) {
        flags_.hardwareconnected = 1;
    }
    set_lamp(window_, Control::EFIS_LED, found.efis == 1);
    window_.background = Background::FCU_bkg;
    window_.show(Control::FCU_tab);
    window_.show(Control::EFIS_tab);

    hw_worker_.emplace(HardwareWorkerLinks{
        flags_,
        options_,
        port_,
        log_,
        setup_.poster,
        worker_desktop_,
        setup_.clock,
        [this](const SearchReason& reason) {
            return setup_.search_panel(port_, discovery_, setup_.clock, shutdown_.get_token(), reason);
        },
        read_download_pages(files_),
        [this] { setup_.host.request_close(); },
        [this] { return port_.port_errors(); },
        port_opens,
    });
    roster_.started();
    // Both workers stop with the program's close, not by their threads' own tokens.
    SERIALSTATUS = std::jthread([this] {
        name_this_thread("hardware check");
        hw_worker_->OnDoWork1(shutdown_.get_token());
        roster_.finished();
    });
    flags_.SERIALstartloop = 1;
}

void Application::press(Control control, Point point)
{
    if (control == Control::movedialog) {
        dialog_DOWN(point);
    } else if (const PressRow* row = press_row(control)) {
        (this->*row->down)();
    }
}

void Application::release(Control control)
{
    // The focus goes to the version label, which shows none.
    window_.focused.reset();
    if (control == Control::movedialog) {
        dialog_UP();
    } else if (const PressRow* row = press_row(control)) {
        (this->*row->up)();
    }
}

void Application::cancel_press(Control control)
{
    if (control == Control::movedialog) {
        dialog_UP();
    } else if (press_row(control) != nullptr) {
        window_.set_picture(control, Picture::None);
    }
}

void Application::move(Point point)
{
    dialog_MOVE(point);
}

void Application::click(Control control)
{
    for (const ClickRow& row : kClickRows) {
        if (row.control == control) {
            (this->*row.handler)();
            return;
        }
    }
    SettingsContext settings = settings_context();
    click_setting(settings, control);
}

void Application::Path_TextChanged(std::string text)
{
    window_.set_text(Control::Path, std::move(text));
}

void Application::key(Key key)
{
    switch (key) {
    case Key::Tab:
    case Key::ShiftTab:
        window_.focused = next_focus(window_, window_.focused, key == Key::ShiftTab);
        return;
    case Key::Escape:
        window_.hide(Control::foldernotfound);
        return;
    case Key::Space:
    case Key::Enter:
        if (window_.focused && takes_focus(window_, *window_.focused)) {
            activate(*window_.focused, key);
        }
        return;
    }
}

void Application::focus(Control control)
{
    window_.focused = control;
}

// A key press on a control acts as a mouse click on it. In the path box only
// Enter acts: it starts the installation, where a line break means nothing.
void Application::activate(Control control, Key key)
{
    if (control == Control::Path) {
        if (key == Key::Enter) {
            Install_Click();
        }
        return;
    }
    if (const PressRow* row = press_row(control)) {
        (this->*row->down)();
        (this->*row->up)();
        return;
    }
    click(control);
}

void Application::Close_Clicked()
{
    window_.set_picture(Control::Close_button, Picture::close_photo);
}

void Application::Close_Release()
{
    window_.set_picture(Control::Close_button, Picture::None);
    close_window();
}

void Application::close_window()
{
    // A close reached while the installation waits on the system (its copy
    // may run the window's messages): the module is placed whole first.
    if (installing_) {
        close_after_install_ = true;
        return;
    }
    shut_down();
    setup_.host.request_close();
}

// The workers go first, so that no display update or re-discovery follows
// the panel's shutdown sequence.
void Application::shut_down()
{
    if (shut_down_) {
        return;
    }
    shut_down_ = true;
    setup_.host.hide();
    stop_workers(kWorkerStopGrace);
    shut_panel_down();
}

// The panel last found is blanked even when a search the close cut short had
// let go of its port.
void Application::shut_panel_down()
{
    const int last = flags_.connectedPort;
    if (!port_.is_open() && last >= kFirstComPort && last <= kLastComPort) {
        const PortHandle reopened = OpenPort(last);
        if (!reopened.is_none()) {
            SetPortBoudRate(reopened, kPanelBaudRate);
            port_.replace(reopened);
        }
    }
    sendWindowCloseSequence(port_);
    port_.closeSerial();
}

void Application::Minimize_Click()
{
    window_.set_picture(Control::Minimize_button, Picture::minimize_photo);
}

void Application::Minimize_Release()
{
    window_.set_picture(Control::Minimize_button, Picture::None);
    setup_.host.minimize();
}

void Application::port_notice(PortChange change, int port)
{
    if (port < kFirstComPort || port > kLastComPort) {
        return;
    }
    (change == PortChange::arrived ? flags_.port_arrived : flags_.port_removed) = port;
    flags_.hardware_wake.raise();
}

void Application::RESET_DOWN()
{
    darken_lamps(window_);
    window_.set_picture(Control::Reset, Picture::RESET_photo);
    flags_.setup_requested = 1;
    flags_.rediscovery_requested = 1;
    // The display model belongs to the simulator worker, which resets it.
    options_.display_reset_requested = 1;
    flags_.simulator_wake.raise();
}

void Application::RESET_UP()
{
    window_.set_picture(Control::Reset, Picture::None);
}

void Application::dialog_DOWN(Point point)
{
    drag_.dragging = true;
    drag_.offset = point;
}

// The point is relative to the label, which moves with the window: the window
// follows the mouse by exactly its movement since the press.
void Application::dialog_MOVE(Point point)
{
    if (!drag_.dragging) {
        return;
    }
    const Point origin = setup_.host.window_origin();
    setup_.host.move_window({origin.x + point.x - drag_.offset.x, origin.y + point.y - drag_.offset.y});
}

void Application::dialog_UP()
{
    drag_.dragging = false;
}

void Application::Install_Click()
{
    // A disabled button takes no clicks, nor a second one during its own run.
    if (!window_.install_enabled || installing_ || shut_down_) {
        return;
    }
    SetupIo io = setup_io();
    InstallAdapter view(*this);
    const ModulePaths paths{files_.pathpath, files_.WASMpath};
    installing_ = true;
    const InstallResult result =
        INSTALL_CLICK(window_.text_of(Control::Path), paths, setup_state_.install, io, view);
    installing_ = false;
    if (close_after_install_) {
        close_window();
        return;
    }
    if (result.outcome == InstallOutcome::Failed) {
        tell_user(result.message, PromptOwner::Window);
    }
    if (!result.folder_saved) {
        tell_setting_unsaved(window_, files_.pathpath);
    }
}

void Application::FILEEXPLORER_CLICK()
{
    if (const auto chosen = setup_.host.pick_folder(browse_start_folder(setup_state_.discovery))) {
        window_.set_text(Control::Path, *chosen);
    }
}

void Application::Steam_Click()
{
    edition_click(true, false);
}

void Application::WindowsStore_Click()
{
    edition_click(false, true);
}

void Application::FCU_tab_Click()
{
    SettingsContext settings = settings_context();
    skarveld::FCU_tab_Click(settings);
}

void Application::EFIS_tab_Click()
{
    SettingsContext settings = settings_context();
    skarveld::EFIS_tab_Click(settings);
}

void Application::StartwithMSFS_Click()
{
    StartWithMsfsContext start_with = start_with_msfs_context();
    StartwithMSFS_CheckedChanged(start_with);
}

void Application::tray_command(TrayCommand command)
{
    switch (command) {
    case TrayCommand::Show:
        setup_.host.show_window();
        return;
    case TrayCommand::Diagnostics:
        report_from_tray();
        return;
    case TrayCommand::MinimizeToTray:
        toggle_minimize_to_tray();
        return;
    case TrayCommand::Exit:
        close_window();
        return;
    }
}

void Application::toggle_minimize_to_tray()
{
    minimize_to_tray_ = !minimize_to_tray_;
    if (!write_option_file(files_.minimizetotraypath, minimize_to_tray_ ? 1 : 0, setup_.clock, setup_io().log).ok) {
        tell_setting_unsaved(window_, files_.minimizetotraypath);
    }
}

void Application::report_from_tray()
{
    const std::string path = write_diagnostics();
    tell_user(path.empty() ? "The diagnostics report could not be written beside Skarveld's log."
                           : "Diagnostics report written: " + path,
              PromptOwner::Window);
}

// On the simulator worker, when a connection of this run has ended. A
// program the simulator started leaves with it, as its close button does;
// the close runs on the window thread, which owns the window and the workers.
void Application::simulator_left()
{
    if (setup_.started_by_simulator) {
        setup_.poster.post([this](WindowModel&) { close_window(); });
    }
}

bool Application::stop_workers(Millis grace)
{
    shutdown_.request_stop();
    const WorkerRoster::Settled settled = roster_.wait_settled(grace);
    module_work_.close();
    if (settled != WorkerRoster::Settled::AllFinished) {
        return false;
    }
    for (std::jthread* worker : {&MSFSworker, &SERIALSTATUS}) {
        if (worker->joinable()) {
            worker->join();
        }
    }
    return true;
}

StartWithMsfsContext Application::start_with_msfs_context()
{
    return StartWithMsfsContext{window_,       files_,       exe_xml_files(setup_.known, setup_.folders),
                                setup_.program_path, setup_.clock, setup_io().log};
}

SetupIo Application::setup_io()
{
    return SetupIo{setup_.folders, setup_.clock, [this](std::string_view text) { log_.append(text); },
                   setup_.trace};
}

SettingsContext Application::settings_context()
{
    return SettingsContext{window_, options_, flags_, files_, setup_.clock, setup_io().log};
}

// On the simulator worker, after the user chose to install the module again.
// The removal runs whole or not at all: a close waits for it, and once the
// close began it does not start, so the next start never finds a module
// half removed.
void Application::delete_installed_module()
{
    if (!module_work_.enter()) {
        return;
    }
    SetupIo io = setup_io();
    const SetupStatus status = delete_wrong_WASM(files_.pathpath, io);
    module_work_.leave();
    if (!status.ok) {
        tell_user(status.message, PromptOwner::None);
    }
}

// On the window thread, when the simulator worker sent the window back to
// the start page: the discovery's result is shown again.
void Application::refill_start_page(WindowModel& window)
{
    fill_start_page(setup_state_.discovery, setup_state_.start_page, setup_.trace);
    show_start_page_texts(window, setup_state_.start_page);
}

// The edition buttons behave as a radio group: the handlers of the buttons
// that change run, and the last one's text lands in the path box. A click on
// the button already checked changes nothing, the typed path included.
void Application::edition_click(bool Steam, bool WindowsStore)
{
    StartPage& page = setup_state_.start_page;
    page.Path = window_.text_of(Control::Path);
    check_edition_buttons(setup_state_.discovery, page, Steam, WindowsStore, setup_.trace);
    window_.set_text(Control::Path, page.Path);
    window_.steam_checked = page.Steam;
    window_.windows_store_checked = page.WindowsStore;
}

void Application::tell_user(const std::string& text, PromptOwner owner)
{
    Desktop& desktop = owner == PromptOwner::Window ? setup_.desktop : worker_desktop_;
    desktop.ask(Prompt{"Brindlecove Skarveld", text, PromptButtons::Ok, PromptIcon::Warning, owner});
}

}  // namespace skarveld
