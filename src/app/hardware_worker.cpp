#include "app/hardware_worker.h"

#include <utility>

#include "app/stoppable_clock.h"
#include "hardware/panel_commands.h"

namespace skarveld {
namespace {

// Unanswered presence requests after which the panel counts as lost.
constexpr int kLostAfter = 2;
// A lost panel is searched for on every third period.
constexpr int kSearchEvery = 3;

constexpr const char* kFirmwareCaption = "Firmware update required";
constexpr const char* kFirmwareText =
    "This Skarveld version requires new firmware.\n"
    "Skarveld will now quit to download the installer, please click \u201cYes\u201d to proceed or "
    "\u201cNo\u201d\u00a0to\u00a0cancel. ";
constexpr const char* kSoftwareCaption = "Skarveld update required";
constexpr const char* kSoftwareText =
    "Please update Skarveld, click \u201cYes\u201d to proceed to download and installation\u00a0instructions.";
constexpr const char* kOtherFirmwareCaption = "SPAD.neXt firmware detected";
constexpr const char* kOtherFirmwareText = "SPAD.neXt firmware detected, please upload Vellbox stock firmware";

bool is_incompatible(int port)
{
    return port == kNewerFirmwareFound || port == kOtherFirmwareFound;
}

}  // namespace

DiscoveryResult discover_panel(PanelPort& port, Discovery& discovery, Clock& clock, const std::stop_token& stop)
{
    port.closeSerial();
    StoppableClock waits(clock, stop);
    const int found = initSerial(port, discovery, waits, stop);
    return {found, return_efis(discovery)};
}

void builddateupdate(WindowModel& window, const std::string& text)
{
    window.set_text(Control::firmwareversion, text);
    window.show(Control::firmwareversion);
}

HardwareWorker::HardwareWorker(HardwareWorkerLinks links) : links_(std::move(links)) {}

void HardwareWorker::OnDoWork1(std::stop_token stop)
{
    stop_ = std::move(stop);
    links_.flags.SERIALtrend_on = 1;
    state_.period = kPeriodSearching;
    while (!stop_.stop_requested()) {
        if (pass() == WorkerStep::End) {
            if (links_.close_window) {
                links_.close_window();
            }
            return;
        }
        pause();
    }
}

void HardwareWorker::pause()
{
    links_.clock.sleep_unless_stopped(kPeriodUnit * state_.period, stop_);
}

WorkerStep HardwareWorker::pass()
{
    SharedFlags& flags = links_.flags;
    if (flags.SERIALstartloop != 1) {
        return WorkerStep::Continue;
    }
    sendCheckHardware(links_.panel);
    if (flags.builddate == 0) {
        sendbuilddate(links_.panel);
    }
    if (handle_build_date() == WorkerStep::End) {
        return WorkerStep::End;
    }
    // One reading for the whole pass: the simulator worker clears the count
    // meanwhile. The Reset button's request counts as the panel lost.
    int unanswered = flags.hardwarecheckfail;
    if (flags.rediscovery_requested.exchange(0) != 0) {
        unanswered = kLostAfter;
        flags.hardwarecheckfail = kLostAfter;
    }
    if ((unanswered == 0 || unanswered == 1) && flags.connectedPort != kNothingFound) {
        panel_answering();
    }
    if (unanswered == kLostAfter) {
        panel_lost();
    } else if (unanswered > kSearchEvery && unanswered % kSearchEvery == 0 && !is_incompatible(flags.connectedPort)) {
        rediscover(Search::Periodic);
    }
    if (flags.MSFSstartloop == 1) {
        ++flags.hardwarecheckfail;
    }
    if (flags.MSFSON == 0) {
        state_.period = kPeriodNoSimulator;
    }
    return WorkerStep::Continue;
}

WorkerStep HardwareWorker::handle_build_date()
{
    const int date = links_.flags.builddate;
    if (date == 0 || date == 1) {
        return WorkerStep::Continue;
    }
    links_.log.append("\nBuild date: " + std::to_string(date) + "\n");
    const std::string label = "FCU firmware build date:" + std::to_string(date);
    links_.window.post([label](WindowModel& window) { builddateupdate(window, label); });
    if (date < kFirmwareFloor &&
        links_.desktop.ask({kFirmwareCaption, kFirmwareText, PromptButtons::YesNo, PromptIcon::Warning}) ==
            PromptAnswer::Yes) {
        links_.desktop.open_web_page(links_.pages.firmware);
        return WorkerStep::End;
    }
    links_.flags.builddate = 1;
    return WorkerStep::Continue;
}

void HardwareWorker::panel_answering()
{
    state_.period = kPeriodAnswering;
    post_lamp(Control::HardwareLED, Picture::Green);
    links_.flags.hardwareconnected = 1;
    post_lamp(Control::EFIS_LED, links_.options.EFIS_connected == 1 ? Picture::Green : Picture::None);
    post_settings_visibility(SettingsMoment::Check);
}

void HardwareWorker::panel_lost()
{
    state_.period = kPeriodSearching;
    links_.flags.hardwareconnected = 0;
    post_lamp(Control::HardwareLED, Picture::None);
    post_lamp(Control::EFIS_LED, Picture::None);
    rediscover(Search::AfterLoss);
}

void HardwareWorker::rediscover(Search search)
{
    links_.options.EFIS_connected = 0;
    const DiscoveryResult found = links_.rediscover();
    if (stop_.stop_requested()) {
        // The program is closing: the search was cut short, and the panel
        // last found is the one its close blanks.
        return;
    }
    links_.flags.connectedPort = found.port;
    links_.options.EFIS_connected = found.efis;
    switch (found.port) {
    case kNothingFound:
        // The lamps stay dark; the search repeats every third period.
        break;
    case kNewerFirmwareFound:
        newer_firmware_found(search);
        break;
    case kOtherFirmwareFound:
        other_firmware_found(search);
        break;
    default:
        panel_found(found.port, search);
        break;
    }
}

void HardwareWorker::newer_firmware_found(Search search)
{
    links_.log.append("-Brindlecove - Newer Vellbox firmware detected - Port: " + std::to_string(kNewerFirmwareFound) +
                      " -\n");
    if (search == Search::Periodic && state_.newfirmwareprompt == 1) {
        return;
    }
    if (links_.desktop.ask({kSoftwareCaption, kSoftwareText, PromptButtons::YesNo, PromptIcon::Warning}) ==
        PromptAnswer::Yes) {
        links_.desktop.open_web_page(links_.pages.software);
        state_.newfirmwareprompt = 1;
    }
}

void HardwareWorker::other_firmware_found(Search search)
{
    links_.log.append("-Brindlecove - SPAD.neXt firmware detected - Port: " + std::to_string(kOtherFirmwareFound) +
                      " -\n");
    if (search == Search::Periodic && state_.otherwareprompt == 1) {
        return;
    }
    links_.desktop.ask({kOtherFirmwareCaption, kOtherFirmwareText, PromptButtons::Ok, PromptIcon::Warning});
    state_.otherwareprompt = 1;
}

void HardwareWorker::panel_found(int port, Search search)
{
    links_.log.append("-Brindlecove - connected Port: " + std::to_string(port) + " -\n");
    post_lamp(Control::HardwareLED, Picture::Green);
    const Picture detached = search == Search::AfterLoss ? Picture::White : Picture::None;
    post_lamp(Control::EFIS_LED, links_.options.EFIS_connected == 1 ? Picture::Green : detached);
    post_settings_visibility(SettingsMoment::Rediscovery);
    state_.period = kPeriodFound;
    links_.flags.hardwarecheckfail = 0;
    links_.flags.hardwareconnected = 1;
    links_.flags.setup_requested = 1;
    links_.options.display_reset_requested = 1;
    links_.flags.simulator_wake.raise();
}

void HardwareWorker::post_lamp(Control lamp, Picture picture)
{
    links_.window.post([lamp, picture](WindowModel& window) { window.set_picture(lamp, picture); });
}

void HardwareWorker::post_settings_visibility(SettingsMoment moment)
{
    const bool efis_attached = links_.options.EFIS_connected == 1;
    // The tab is read when the change runs on the window thread, which alone
    // switches tabs, so a tab click in between never leaves both groups shown.
    const std::atomic<int>* tab = &links_.flags.EFIS_tab_status;
    links_.window.post([moment, efis_attached, tab](WindowModel& window) {
        update_settings_visibility(window, moment, efis_attached, *tab == 1);
    });
}

}  // namespace skarveld
