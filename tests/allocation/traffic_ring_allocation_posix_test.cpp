// Records go into the traffic rings from every pass of the simulator
// worker: adding one, of any kind, allocates nothing.
#include <gtest/gtest.h>

#include <string>

#include "base/traffic_ring.h"
#include "counting_allocator.h"

namespace skarveld::test {
namespace {

TEST(TrafficRingAllocation, AddingARecordAllocatesNothing)
{
    const std::string long_run(3 * kTrafficTextLength, 'x');
    TrafficRing ring(8);
    AllocationTally tally;
    {
        const CountedThread this_thread;
        AllocationWindow window;
        for (int i = 0; i < 100; ++i) {
            ring.add({.kind = TrafficKind::panel_read}, long_run);
            ring.add({.kind = TrafficKind::panel_write, .outcome = TrafficOutcome::write_failed}, "H275,");
            ring.add({.kind = TrafficKind::event_sent, .id = 344, .data = i});
            ring.add({.kind = TrafficKind::refresh_list, .id = 47});
            ring.add({.kind = TrafficKind::refresh_list, .id = 47});
            ring.add({.kind = TrafficKind::variable_write, .outcome = TrafficOutcome::refused, .id = 54, .value = 1});
        }
        tally = window.close();
    }
    EXPECT_EQ(tally.count, 0u) << "the first of " << tally.first_size << " bytes";
    EXPECT_FALSE(ring.lines().empty());
}

}  // namespace
}  // namespace skarveld::test
