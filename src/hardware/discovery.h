#pragma once
#include <mutex>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "base/clock.h"
#include "hardware/panel_port.h"

namespace skarveld {

// What started a search for the panel.
enum class SearchCause {
    start,       // the operating page opened: the window's first search
    presence,    // the panel stopped answering its presence requests
    periodic,    // no panel: the search every third period
    reset,       // the Reset button
    port_error,  // an operation on the panel port said its device is gone
    removal,     // the system announced that the panel's port went away
    arrival,     // the system announced that a port arrived
    port_back,   // the port lost to a port error or a removal opens again
};

// Why a search runs, and the port it probes first.
struct SearchReason {
    SearchCause cause = SearchCause::start;
    int port = 0;                // the port the cause names: lost, arrived or back; 0 none
    unsigned long os_error = 0;  // port_error: the OS code that said so
};

// One search as the diagnostics report tells it.
struct SearchRecord {
    unsigned long number = 0;  // 1 for the run's first search
    SearchReason reason;
    int result = -1;  // initSerial's result; -1 while the search runs
};

// The searches kept for the report, newest last.
inline constexpr std::size_t kSearchesKept = 40;

// Which ports the last scan probed and what each answered, for the
// diagnostics report; any thread may read it while a scan runs.
class ProbeLog {
public:
    void begin_scan(const SearchReason& reason = {});
    // `answer` as read (empty when the port stayed silent), noted as the
    // panel's decoded codes or, for any other device, only its length.
    void add(int port, std::string_view answer);
    void end_scan(int result);
    std::vector<std::string> last_scan() const;
    // The last kSearchesKept searches: why each ran and what it found.
    std::vector<SearchRecord> searches() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;  // one per existing port, at most 256
    std::vector<SearchRecord> searches_;
    unsigned long searches_run_ = 0;
};

// What discovery keeps between runs.
struct Discovery {
    int init_efis = 0;            // EFIS panel as last reported: 1 attached, 0 not
    ProbeLog* probes = nullptr;   // where the scans are noted; none: nowhere
    int last_port = 0;            // where the panel was found last in this run; 0 never
};

// Results of initSerial besides a port number.
inline constexpr int kNothingFound = 0;
inline constexpr int kNewerFirmwareFound = 600;  // a panel with newer firmware answered
inline constexpr int kOtherFirmwareFound = 700;  // a panel with SPAD.neXt firmware answered

inline constexpr int kFirstComPort = 1;
inline constexpr int kLastComPort = 256;
inline constexpr int kPanelBaudRate = 9600;

// Probes the COM ports with the presence request and returns the number of
// the first port where the panel answers, which then becomes the panel port;
// else 600, 700 or 0, and the panel port is none. The port `reason` names
// comes first, then the port the panel was last found on, then COM1 to
// COM256. Each existing port costs a wait of one second on `clock` and then
// up to another while its answer comes: a whole answer ends that wait. The
// caller closes the panel port first. A `stop` request ends the scan between
// ports and between the steps of a probe, with 0 and no port: the program
// is closing and nothing more may be written to any device.
int initSerial(PanelPort& port, Discovery& discovery, Clock& clock, const std::stop_token& stop = {},
               const SearchReason& reason = {});

int return_efis(const Discovery& discovery);

}  // namespace skarveld
