#pragma once
#include <atomic>

namespace skarveld {

// The panel options and flags that the window, the hardware worker and the
// simulator worker share; each is written by one side and read by the others.
struct PanelOptions {
    std::atomic<int> EXPEDSTATUS{0};     // 0 EXPED, 1 FD, 2 LS, 3 take-off configuration
    std::atomic<int> efis_s_status{0};   // 0 default, 1 alternative ND selector
    std::atomic<int> efis_c_status{0};   // 0 both sides, 1 captain, 2 first officer
    std::atomic<int> EFIS_connected{0};  // 1 while the EFIS panel is attached
    std::atomic<int> s_changed{0};       // 1 after the ND selector option was chosen
    // The display model and the profiles' state belong to the simulator
    // worker, so other threads only ask for a display reset or an immediate
    // side synchronisation here and the worker carries it out in its pass.
    std::atomic<int> display_reset_requested{0};
    std::atomic<int> efis_both_requested{0};
};

// True once per request: clears the flag that another thread raised.
inline bool take_request(std::atomic<int>& flag)
{
    return flag.exchange(0) != 0;
}

}  // namespace skarveld
