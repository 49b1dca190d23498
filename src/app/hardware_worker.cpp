#include "app/hardware_worker.h"

#include <algorithm>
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

// These results stand for a panel that is present but not driven; pass() makes no periodic search
// while one is stored.
bool is_incompatible(int port)
{
    return port == kNewerFirmwareFound || port == kOtherFirmwareFound;
}

// What the log says about a search's cause, for the causes that the panel
// port or the system give; empty for the others.
std::string cause_words(const SearchReason& reason)
{
    switch (reason.cause) {
    case SearchCause::port_error:
        return "Port error " + std::to_string(reason.os_error) + ", panel lost";
    case SearchCause::removal:
        return "Port removal notice, panel lost";
    case SearchCause::arrival:
        return "Port arrival notice";
    case SearchCause::port_back:
        return "Port back";
    case SearchCause::start:
    case SearchCause::presence:
    case SearchCause::periodic:
    case SearchCause::reset:
        break;
    }
    return {};
}

}  // namespace

DiscoveryResult discover_panel(PanelPort& port, Discovery& discovery, Clock& clock, const std::stop_token& stop,
                               const SearchReason& reason)
{
    port.closeSerial();
    StoppableClock waits(clock, stop);
    const int found = initSerial(port, discovery, waits, stop, reason);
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
    // The program's close ends a pause as a notice does.
    const std::stop_callback relay(stop_, [this] { links_.flags.hardware_wake.raise(); });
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

// The period, unless a notice for the worker ends it; looks at the lost
// port on the way.
void HardwareWorker::pause()
{
    const Millis end = links_.clock.now() + kPeriodUnit * state_.period;
    while (!stop_.stop_requested() && links_.clock.now() < end) {
        Millis step = end - links_.clock.now();
        if (state_.lost_port != 0) {
            step = std::min(step, kPortLook);
        }
        links_.clock.sleep_unless_stopped(step, links_.flags.hardware_wake.pause_token());
        if (notice_due()) {
            return;
        }
    }
}

// Takes what came during the pause and drops what does not concern the
// worker; true when the rest wants a pass now.
bool HardwareWorker::notice_due()
{
    take_notices();
    SharedFlags& flags = links_.flags;
    if (flags.SERIALstartloop != 1) {
        return false;
    }
    if (flags.hardwareconnected == 1) {
        // With the panel there, an arrival is another device's.
        state_.arrival.reset();
        if (state_.port_removed != flags.connectedPort) {
            state_.port_removed = 0;
        }
        const bool gone = links_.port_errors && links_.port_errors().gone;
        return gone || state_.port_removed != 0;
    }
    state_.port_removed = 0;
    look_at_lost_port();
    return state_.arrival.has_value();
}

// Requests are taken after their wake is cleared: a notice raised meanwhile
// wakes the next pause.
void HardwareWorker::take_notices()
{
    SharedFlags& flags = links_.flags;
    flags.hardware_wake.clear();
    if (const int arrived = flags.port_arrived.exchange(0); arrived != 0) {
        state_.arrival = SearchReason{SearchCause::arrival, arrived};
    }
    if (const int removed = flags.port_removed.exchange(0); removed != 0) {
        state_.port_removed = removed;
    }
}

// The lost port opening after it was away is the panel coming back, for
// one search; a port that opens and holds no panel is not searched again
// until it has been away.
void HardwareWorker::look_at_lost_port()
{
    if (state_.lost_port == 0 || state_.arrival || !links_.port_opens) {
        return;
    }
    const bool opens = links_.port_opens(state_.lost_port);
    if (opens && state_.lost_port_away) {
        state_.arrival = SearchReason{SearchCause::port_back, state_.lost_port};
    }
    state_.lost_port_away = !opens;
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
    // meanwhile. The Reset button's request, the port's own word and the
    // system's notice count as the panel lost.
    int unanswered = flags.hardwarecheckfail;
    take_notices();
    const std::optional<SearchReason> loss = take_loss();
    if (loss) {
        unanswered = kLostAfter;
        flags.hardwarecheckfail = kLostAfter;
    }
    if ((unanswered == 0 || unanswered == 1) && flags.connectedPort != kNothingFound) {
        panel_answering();
    }
    if (unanswered == kLostAfter) {
        panel_lost(loss.value_or(SearchReason{SearchCause::presence, flags.connectedPort}));
    } else if (state_.arrival && flags.hardwareconnected != 1) {
        const SearchReason arrival = *state_.arrival;
        state_.arrival.reset();
        rediscover(Search::Periodic, arrival);
    } else if (unanswered > kSearchEvery && unanswered % kSearchEvery == 0 && !is_incompatible(flags.connectedPort)) {
        rediscover(Search::Periodic, SearchReason{SearchCause::periodic});
    }
    if (flags.MSFSstartloop == 1) {
        ++flags.hardwarecheckfail;
    }
    if (flags.MSFSON == 0) {
        state_.period = kPeriodNoSimulator;
    }
    return WorkerStep::Continue;
}

// Logs the panel port's new errors; a loss for the pass besides the presence
// rule's, or none.
std::optional<SearchReason> HardwareWorker::take_loss()
{
    SharedFlags& flags = links_.flags;
    const PortErrors errors = links_.port_errors ? links_.port_errors() : PortErrors{};
    const bool new_error = errors.count != state_.port_errors_seen;
    state_.port_errors_seen = errors.count;
    const int port = flags.connectedPort;
    const bool connected = flags.hardwareconnected == 1;
    const bool removed = std::exchange(state_.port_removed, 0) == port && connected;
    const bool reset = flags.rediscovery_requested.exchange(0) != 0;
    const bool port_said = !reset && connected && errors.gone;
    // The error that loses the panel is told with the loss.
    if (new_error && !port_said) {
        log_port("Port error " + std::to_string(errors.last_error), port);
    }
    if (reset) {
        return SearchReason{SearchCause::reset, port};
    }
    if (!port_said && !removed) {
        return std::nullopt;
    }
    state_.lost_port = port;
    state_.lost_port_away = true;
    return port_said ? SearchReason{SearchCause::port_error, port, errors.last_error}
                     : SearchReason{SearchCause::removal, port};
}

// Yes to the prompt ends the worker. Otherwise a handled date is replaced by 1, so the next pass
// neither logs it nor asks about it again.
WorkerStep HardwareWorker::handle_build_date()
{
    const int date = links_.flags.builddate;
    if (date == 0 || date == 1) {
        return WorkerStep::Continue;
    }
    links_.log.append("\nBuild date: " + std::to_string(date) + "\n");
    const std::string label = "FCU firmware build date:" + std::to_string(date);
    // The label is captured by value, because the change may run after this function has returned.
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

void HardwareWorker::panel_lost(const SearchReason& reason)
{
    state_.period = kPeriodSearching;
    links_.flags.hardwareconnected = 0;
    post_lamp(Control::HardwareLED, Picture::None);
    post_lamp(Control::EFIS_LED, Picture::None);
    rediscover(Search::AfterLoss, reason);
}

void HardwareWorker::rediscover(Search search, const SearchReason& reason)
{
    if (const std::string words = cause_words(reason); !words.empty()) {
        log_port(words, reason.port);
    }
    links_.options.EFIS_connected = 0;
    const DiscoveryResult found = links_.rediscover(reason);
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
    // After a loss the question is put again regardless; a periodic search stays quiet once Yes
    // was answered. No leaves the mark unset, so a later find asks again.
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
    // Set once the notice has been shown, unlike newfirmwareprompt, which needs a Yes.
    state_.otherwareprompt = 1;
}

void HardwareWorker::panel_found(int port, Search search)
{
    links_.log.append("-Brindlecove - connected Port: " + std::to_string(port) + " -\n");
    state_.lost_port = 0;
    state_.arrival.reset();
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

// In the style of the other panel lines: "-Brindlecove - <what> - Port: <n> -".
void HardwareWorker::log_port(const std::string& what, int port)
{
    links_.log.append("-Brindlecove - " + what + " - Port: " + std::to_string(port) + " -\n");
}

void HardwareWorker::post_lamp(Control lamp, Picture picture)
{
    links_.window.post([lamp, picture](WindowModel& window) { window.set_picture(lamp, picture); });
}

void HardwareWorker::post_settings_visibility(SettingsMoment moment)
{
    // The EFIS state is taken now but the tab later through a pointer, so the flags must outlive
    // the posted change.
    const bool efis_attached = links_.options.EFIS_connected == 1;
    // The tab is read when the change runs on the window thread, which alone
    // switches tabs, so a tab click in between never leaves both groups shown.
    const std::atomic<int>* tab = &links_.flags.EFIS_tab_status;
    links_.window.post([moment, efis_attached, tab](WindowModel& window) {
        update_settings_visibility(window, moment, efis_attached, *tab == 1);
    });
}

}  // namespace skarveld
