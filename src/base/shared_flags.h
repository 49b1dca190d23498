#pragma once
#include <atomic>

#include "base/pause_break.h"
#include "base/wake_signal.h"

namespace skarveld {

// The flags that the window thread and the two workers share, each written
// by one side and read by the others. A request is the exception: any side
// raises it, and only the side that serves it takes it (an exchange with
// 0), so one raised while the last is served is kept for the next time. The
// panel options and the display requests live in PanelOptions beside the
// encoders.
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
    // 1 from a forced set-up of the active profile (Reset, a panel found or
    // back, a new connection or flight, a failed panel write) until the
    // simulator worker takes it where it compares `aircraft` with
    // `old_aircraft`. Other threads raise `simulator_wake` with it.
    std::atomic<int> setup_requested{0};
    std::atomic<int> old_aircraft{9};       // profile set up last; written by the simulator worker only
    std::atomic<int> EFIS_tab_status{0};    // 1 while the EFIS settings tab is shown
    // The COM port the system announced as arrived, or as removed, last (the
    // window on Windows, the port folder's watch natively), until the
    // hardware worker takes it; 0 none. Raised with `hardware_wake`.
    std::atomic<int> port_arrived{0};
    std::atomic<int> port_removed{0};
    // Ends the hardware worker's pause for those notices and for the panel
    // port's own word that its device is gone.
    PauseBreak hardware_wake;
    // Raised for work of the simulator worker that neither the panel's bytes
    // nor the simulator's messages announce: a stop, a set-up or display
    // request, a panel found.
    WakeSignal simulator_wake;
};

}  // namespace skarveld
