#pragma once
#include <atomic>

#include "base/wake_signal.h"

namespace skarveld {

// The value of `old_aircraft` that no profile number equals: the next pass
// sets the active profile up again.
inline constexpr int kForceSetUp = 999;

// The flags that the window thread and the two workers share, each written
// by one side and read by the others. The panel options and the display
// requests live in PanelOptions beside the encoders.
struct SharedFlags {
    std::atomic<int> MSFStrend_on{0};       // the simulator worker has started
    std::atomic<int> SERIALtrend_on{0};     // the hardware worker has started
    std::atomic<int> MSFSstartloop{0};      // 1 while the operating page is active
    std::atomic<int> SERIALstartloop{0};    // 1 while the hardware worker may check the panel
    std::atomic<int> MSFSON{0};             // 1 while connected to the simulator
    std::atomic<int> hardwareconnected{0};  // 1 while the panel is taken as present
    std::atomic<int> hardwarecheckfail{0};  // presence checks without an answer
    // 1 from the Reset button until the hardware worker takes it: a request
    // of its own, so that a presence reply arriving meanwhile cannot undo it.
    std::atomic<int> rediscovery_requested{0};
    std::atomic<int> builddate{0};          // 0 unknown, yyyymmdd once reported, 1 once handled
    std::atomic<int> connectedPort{0};      // last discovery result: a port, 600, 700 or 0
    std::atomic<int> old_aircraft{9};       // profile set up last; 999 forces a new set-up
    std::atomic<int> EFIS_tab_status{0};    // 1 while the EFIS settings tab is shown
    // Raised for work of the simulator worker that neither the panel's bytes
    // nor the simulator's messages announce: a stop, a display request, a
    // panel found.
    WakeSignal simulator_wake;
};

}  // namespace skarveld
