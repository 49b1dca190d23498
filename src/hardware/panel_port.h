#pragma once
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string_view>

#include "base/traffic_ring.h"
#include "hardware/command_sink.h"
#include "hardware/serial_port.h"

namespace skarveld {

// The most bytes one read of the panel port delivers.
inline constexpr int kChunkSize = 256;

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

private:
    mutable std::mutex p1_lock;
    PortHandle p1 = kNoPort;
    std::atomic<unsigned> failed_writes_{0};
    TrafficRing* traffic_ = nullptr;
    // Ends after the destructor has closed the port, which ends its wait.
    PortArrival arrival;
};

}  // namespace skarveld
