#pragma once
#include <mutex>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "base/clock.h"
#include "hardware/panel_port.h"

namespace skarveld {

// Which ports the last scan probed and what each answered, for the
// diagnostics report; any thread may read it while a scan runs.
class ProbeLog {
public:
    void begin_scan();
    // `answer` as read (empty when the port stayed silent), noted as the
    // panel's decoded codes or, for any other device, only its length.
    void add(int port, std::string_view answer);
    std::vector<std::string> last_scan() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;  // one per existing port, at most 256
};

// What discovery keeps between runs.
struct Discovery {
    int init_efis = 0;            // EFIS panel as last reported: 1 attached, 0 not
    ProbeLog* probes = nullptr;   // where the scans are noted; none: nowhere
};

// Results of initSerial besides a port number.
inline constexpr int kNothingFound = 0;
inline constexpr int kNewerFirmwareFound = 600;  // a panel with newer firmware answered
inline constexpr int kOtherFirmwareFound = 700;  // a panel with SPAD.neXt firmware answered

inline constexpr int kFirstComPort = 1;
inline constexpr int kLastComPort = 256;
inline constexpr int kPanelBaudRate = 9600;

// Probes COM1 to COM256 with the presence request and returns the number of
// the first port where the panel answers, which then becomes the panel port;
// else 600, 700 or 0, and the panel port is none. Each existing port costs
// two waits of one second on `clock`. The caller closes the panel port first.
// A `stop` request ends the scan between ports and between the steps of a
// probe, with 0 and no port: the program is closing and nothing more may be
// written to any device.
int initSerial(PanelPort& port, Discovery& discovery, Clock& clock, const std::stop_token& stop = {});

int return_efis(const Discovery& discovery);

}  // namespace skarveld
