#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string_view>

#include "base/traffic_ring.h"
#include "hardware/command_sink.h"
#include "hardware/serial_port.h"

namespace skarveld {

// The most bytes one read of the panel port delivers.
inline constexpr int kChunkSize = 256;

// Failures in a row after which a port counts as gone even though none of
// them said so: a device that keeps failing is not written to for ever.
inline constexpr unsigned kFailuresGone = 5;

// What the panel port's failed operations said so far.
struct PortErrors {
    unsigned count = 0;            // reads, writes and waits that failed on an open port
    unsigned long last_error = 0;  // the OS code of the last one
    // The device behind the current port went away: an error said so, or
    // kFailuresGone came in a row. Until the port is replaced nothing more
    // is done with it.
    bool gone = false;
};

// The panel port `p1`, shared by the window thread and both workers. One lock
// guards the handle and every operation on it, so replacing the port during
// a re-discovery never lets another thread use a closed handle.
class PanelPort final : public CommandSink {
public:
    PanelPort() = default;
    PanelPort(const PanelPort&) = delete;
    PanelPort& operator=(const PanelPort&) = delete;
    // Closes the port without the release command.
    ~PanelPort() override;

    // One write of the whole command; nothing when no port is open. A write
    // to an open port that fails or falls short is counted.
    void send(std::string_view command) override;
    // Writes that failed so far: the panel may show what was never sent, so
    // the display is drawn again when this grows.
    unsigned failed_writes() const { return failed_writes_; }
    PortErrors port_errors() const;
    // Takes up to 256 bytes that have arrived, never waiting, into `buffer`
    // (257 bytes), NUL-terminated. NUL bytes from line noise are dropped so
    // the text after them is kept. 1 if any text was read, else 0 with an
    // empty chunk (also when no port is open).
    int receiveData(char* buffer);
    // Sends the release command "<," and closes the port; 0. Nothing when no port is open.
    int closeSerial();
    bool is_open() const;
    // Makes `handle` (or none) the panel port, closing the one it replaces
    // without the release command. Discovery hands over the port it found here.
    void replace(PortHandle handle);
    // Arms the wait for panel bytes on the current port (see PortArrival),
    // for the one thread that waits for them: the waitable, or -1 when no
    // port is open. Arm again after every wake, as the port may have changed.
    std::intptr_t arm_arrival();
    // Every command sent, marked when its write failed, and every chunk read
    // from now on is also added to `traffic`, which must outlive the port;
    // set before other threads use it.
    void set_traffic(TrafficRing* traffic) { traffic_ = traffic; }
    // Runs once a port's device is found gone, on the thread whose operation
    // found it, under the port's lock: it only raises a request. Set before
    // other threads use the port.
    void set_gone_notice(std::function<void()> notice) { gone_notice_ = std::move(notice); }

private:
    // Counts a failure, or ends a run of them.
    void note(const PortError& error);

    mutable std::mutex p1_lock;
    PortHandle p1 = kNoPort;
    std::atomic<unsigned> failed_writes_{0};
    TrafficRing* traffic_ = nullptr;
    PortErrors errors_;
    unsigned failures_in_a_row_ = 0;
    std::function<void()> gone_notice_;
    // Ends after the destructor has closed the port, which ends its wait.
    PortArrival arrival;
};

}  // namespace skarveld
