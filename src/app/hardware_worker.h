#pragma once
#include <functional>
#include <optional>
#include <string>
#include <stop_token>

#include "app/desktop.h"
#include "app/download_pages.h"
#include "app/log.h"
#include "app/settings_visibility.h"
#include "app/window_model.h"
#include "base/clock.h"
#include "base/shared_flags.h"
#include "hardware/command_sink.h"
#include "hardware/discovery.h"
#include "hardware/panel_options.h"
#include "hardware/panel_port.h"

namespace skarveld {

// Pauses between two passes, in units of 100 ms.
inline constexpr int kPeriodSearching = 30;
inline constexpr int kPeriodFound = 50;
inline constexpr int kPeriodAnswering = 100;
inline constexpr int kPeriodNoSimulator = 100;
inline constexpr Millis kPeriodUnit{100};
// While the panel is away after its port said so, its port is looked at
// this often: where no arrival notice comes (Wine), its opening again is
// the sign that the panel is back.
inline constexpr Millis kPortLook{500};

// Panel firmware built before this date is too old for this program.
inline constexpr int kFirmwareFloor = 20241117;

// What a panel discovery found: `initSerial`'s result and the EFIS report.
struct DiscoveryResult {
    int port = 0;  // a port number, 600, 700 or 0
    int efis = 0;  // `return_efis`
};
using PanelRediscovery = std::function<DiscoveryResult(const SearchReason& reason)>;

// Closes the panel port and searches every COM port for the panel again,
// the one `reason` names and the panel's last one first. A `stop` request
// ends the search within a moment, with nothing found.
DiscoveryResult discover_panel(PanelPort& port, Discovery& discovery, Clock& clock, const std::stop_token& stop,
                               const SearchReason& reason = {});

// Shows the panel's build date in `firmwareversion`; a window change, posted.
void builddateupdate(WindowModel& window, const std::string& text);

// The hardware worker's own state.
struct HardwareWorkerState {
    int newfirmwareprompt = 0;  // the newer-firmware prompt was answered Yes
    int otherwareprompt = 0;    // the SPAD.neXt prompt was answered
    int period = kPeriodSearching;  // 100 ms units
    // Notices taken and not yet served: a search for a port that arrived or
    // came back, the port the system said was removed (0 none).
    std::optional<SearchReason> arrival;
    int port_removed = 0;
    unsigned port_errors_seen = 0;  // the panel port's errors already logged
    // The port lost to a port error or a removal, looked at until the panel
    // is found (0 none), and whether it was away at the last look.
    int lost_port = 0;
    bool lost_port_away = false;
};

// Everything outside the worker that it reads, writes or calls; the
// application owns all of it.
struct HardwareWorkerLinks {
    SharedFlags& flags;
    PanelOptions& options;  // `EFIS_connected`, and the display reset request
    CommandSink& panel;     // presence and build-date requests
    Log& log;
    WindowPoster& window;
    Desktop& desktop;
    Clock& clock;
    PanelRediscovery rediscover;  // `discover_panel` over the panel port in the program
    DownloadPages pages;
    // Runs on the worker's thread when the worker ended because the user
    // accepted the firmware update; the application closes the window.
    std::function<void()> close_window;
    // What the panel port's failed operations said (`PanelPort::port_errors`);
    // empty: the port never fails.
    std::function<PortErrors()> port_errors;
    // Whether a COM port opens now (`port_opens`); empty: none does.
    std::function<bool(int port)> port_opens;
};

enum class WorkerStep { Continue, End };

// `OnDoWork1`: watches the panel on a period of a few seconds, handles its
// build date once, notices when it stops answering, searches for it again and
// keeps the hardware and EFIS lamps and the settings buttons in step.
class HardwareWorker {
public:
    explicit HardwareWorker(HardwareWorkerLinks links);

    // The worker's body: passes and pauses until `stop` is requested or the
    // user accepted the firmware update (then `close_window`). A stop ends
    // the pause at once; a search it ends changes nothing. A notice for the
    // worker (`hardware_wake`) ends the pause too, and the next pass serves
    // it: the panel port gone, the system's removal of its port, a port that
    // arrived while no panel is there.
    void OnDoWork1(std::stop_token stop);

    // One pass without its pause; End once the user accepted the firmware update.
    WorkerStep pass();

    const HardwareWorkerState& state() const { return state_; }

private:
    enum class Search { AfterLoss, Periodic };

    void pause();
    bool notice_due();
    void take_notices();
    void look_at_lost_port();
    std::optional<SearchReason> take_loss();
    WorkerStep handle_build_date();
    void panel_answering();
    void panel_lost(const SearchReason& reason);
    void rediscover(Search search, const SearchReason& reason);
    void log_port(const std::string& what, int port);
    void newer_firmware_found(Search search);
    void other_firmware_found(Search search);
    void panel_found(int port, Search search);
    void post_lamp(Control lamp, Picture picture);
    void post_settings_visibility(SettingsMoment moment);

    HardwareWorkerLinks links_;
    HardwareWorkerState state_;
    std::stop_token stop_;
};

}  // namespace skarveld
