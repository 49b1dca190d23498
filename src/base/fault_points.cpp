#include "base/fault_points.h"

#include <atomic>

namespace skarveld {
namespace {

struct Armed {
    std::atomic<int> countdown{0};  // operations left until the failing one
    std::atomic<bool> injected{false};
};

// One per FaultPoint, the last of which is file_write.
Armed g_points[static_cast<int>(FaultPoint::file_write) + 1];

Armed& armed(FaultPoint point)
{
    return g_points[static_cast<int>(point)];
}

}  // namespace

void arm_fault(FaultPoint point, int nth)
{
    armed(point).injected = false;
    armed(point).countdown = nth > 0 ? nth : 0;
}

bool fault_due(FaultPoint point)
{
    Armed& a = armed(point);
    int left = a.countdown.load(std::memory_order_relaxed);
    // Only the operation that takes the count from 1 to 0 fails.
    while (left > 0 && !a.countdown.compare_exchange_weak(left, left - 1)) {
    }
    if (left != 1) {
        return false;
    }
    a.injected = true;
    return true;
}

bool fault_injected(FaultPoint point)
{
    return armed(point).injected;
}

}  // namespace skarveld
