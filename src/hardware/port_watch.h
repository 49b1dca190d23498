#pragma once
// Linux only: the system's word on COM ports arriving and going. Windows
// broadcasts it to the window (WM_DEVICECHANGE); natively a port is an
// entry com<n> of the port folder, so the folder is watched.
#include <functional>
#include <thread>

#include "base/wake_signal.h"
#include "hardware/port_notice.h"

namespace skarveld {

class PortWatch {
public:
    using Notice = std::function<void(PortChange change, int port)>;

    // Watches the port folder (port_folder) from a thread of its own, on
    // which `notice` runs for each entry com<n> made, moved in, removed or
    // moved away. Nothing is heard when the folder cannot be watched.
    explicit PortWatch(Notice notice);
    // Stops the thread.
    ~PortWatch();
    PortWatch(const PortWatch&) = delete;
    PortWatch& operator=(const PortWatch&) = delete;

    bool watching() const { return watch_ >= 0; }

private:
    void run();
    void read_events();

    Notice notice_;
    int watch_ = -1;  // the inotify descriptor
    WakeSignal stop_;
    std::thread thread_;
};

}  // namespace skarveld
