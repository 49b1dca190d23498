// The simulator worker's pass, connected and idle, makes no heap allocation:
// at 30 frames a second and more, an allocation in every pass is a steady
// cost and a chance to stall on the allocator's lock. The worker is wired as
// the program wires it (the panel port on a pseudo-terminal as the command
// sink, the simulator link with both traffic records as the simulator sink),
// with the simulator double in this process; the double's own work stands
// for the simulator's library and is left out of the count.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "counting_allocator.h"
#include "hardware/pty_support.h"
#include "hardware/serial_port.h"
#include "integration/bridge_rig.h"
#include "sim/aircraft_identification.h"
#include "support/fake_clock.h"
#include "support/in_process_double.h"

namespace skarveld::test {
namespace {

namespace sc = simconnect;
using namespace std::chrono_literals;

constexpr int kPanelPort = 3;

// The double's functions, each called outside the count; the messages it
// hands over are counted again, as their handling is the worker's.
template <auto Member>
struct Uncounted;
template <class... Args, sc::HRESULT(SKARVELD_SIMCONNECT_CALL* SimConnectApi::*Member)(Args...)>
struct Uncounted<Member> {
    static inline sc::HRESULT(SKARVELD_SIMCONNECT_CALL* original)(Args...) = nullptr;

    static sc::HRESULT SKARVELD_SIMCONNECT_CALL call(Args... args)
    {
        const CountingSwitch library(false);
        return original(args...);
    }
    static void install(SimConnectApi& api)
    {
        original = api.*Member;
        api.*Member = &call;
    }
};

template <auto... Members>
void leave_out_of_the_count(SimConnectApi& api)
{
    (Uncounted<Members>::install(api), ...);
}

struct Delivery {
    sc::DispatchProc proc;
    void* context;
};

void SKARVELD_SIMCONNECT_CALL deliver_counted(sc::SIMCONNECT_RECV* data, sc::DWORD size, void* context)
{
    const auto* delivery = static_cast<const Delivery*>(context);
    const CountingSwitch worker(true);
    delivery->proc(data, size, delivery->context);
}

using DispatchCall = Uncounted<&SimConnectApi::CallDispatch>;

sc::HRESULT SKARVELD_SIMCONNECT_CALL dispatch_uncounted(sc::HANDLE handle, sc::DispatchProc proc, void* context)
{
    Delivery delivery{proc, context};
    return DispatchCall::call(handle, &deliver_counted, &delivery);
}

SimConnectApi uncounted(SimConnectApi api)
{
    using A = SimConnectApi;
    leave_out_of_the_count<&A::Open, &A::Close, &A::CallDispatch, &A::SubscribeToSystemEvent,
                           &A::AddToDataDefinition, &A::RequestDataOnSimObject, &A::SetNotificationGroupPriority,
                           &A::MapClientDataNameToID, &A::AddToClientDataDefinition, &A::CreateClientData,
                           &A::RequestClientData, &A::MapClientEventToSimEvent,
                           &A::AddClientEventToNotificationGroup, &A::TransmitClientEvent,
                           &A::SetDataOnSimObject>(api);
    api.CallDispatch = &dispatch_uncounted;
    return api;
}

// The worker as the program wires it (BridgeRig), on a fake clock that
// moves as the passes pause (the double one frame per dispatch) or on the
// program's own pace over the wall clock (the double at 30 frames a second).
struct IdleRig {
    explicit IdleRig(bool on_pace) : paced(on_pace), bridge(true, on_pace ? nullptr : &fake)
    {
        bridge.port.set_traffic(&panel_traffic);
        bridge.link.set_traffic(&sim_traffic);
        fcntl(pty.master(), F_SETFL, fcntl(pty.master(), F_GETFL) | O_NONBLOCK);
    }
    ~IdleRig() { bridge.port.closeSerial(); }

    // The panel on a pseudo-terminal and the double flying the default
    // Airbus; false when either cannot be had.
    bool start()
    {
        if (!pty.ok() || !ports.ok() || !ports.link(kPanelPort, pty.path())) {
            return false;
        }
        bridge.port.replace(OpenPort(kPanelPort));
        sim = std::make_unique<InProcessDouble>(paced ? "clock realtime 30\n" : "clock step\n",
                                                paced ? real_clock() : static_cast<const Clock&>(fake));
        return bridge.port.is_open() && bridge.link.attach(uncounted(sim->api()));
    }
    void step()
    {
        bridge.worker.step();
        drain_panel();
    }
    // Takes what the worker wrote to the panel, so that its writes never wait.
    void drain_panel() const
    {
        char buffer[4096];
        while (read(pty.master(), buffer, sizeof buffer) > 0) {
        }
    }
    // Steps until the default Airbus is served and has been for `settle`
    // more passes; false when it never is.
    bool served_and_settled(int settle)
    {
        const SharedFlags& flags = bridge.flags;
        const auto served = [&flags] { return flags.MSFSON == 1 && flags.old_aircraft == kDefaultProfile; };
        for (int pass = 0; pass < 20000 && !served(); ++pass) {
            step();
        }
        for (int pass = 0; pass < settle && served(); ++pass) {
            step();
        }
        return served();
    }
    int transmits() { return sim->calls("SimConnect_TransmitClientEvent"); }
    // The idle panel's answer to the hardware worker's presence request,
    // which this worker reads and handles.
    void panel_answers() const { pty.write_to_port("901;956;"); }
    bool answers_handled()
    {
        const std::vector<std::string> lines = panel_traffic.lines();
        return bridge.flags.hardwarecheckfail == 0 &&
               std::any_of(lines.begin(), lines.end(),
                           [](const std::string& line) { return line.ends_with(" panel< 901;956;"); });
    }

    const bool paced;
    FakeClock fake;
    Pty pty;
    PortFolder ports;
    TrafficRing panel_traffic;
    TrafficRing sim_traffic;
    std::unique_ptr<InProcessDouble> sim;  // outlives the link, which closes on it
    BridgeRig bridge;
};

std::string where(const AllocationTally& tally)
{
    return std::to_string(tally.count) + " allocations, the first of " + std::to_string(tally.first_size) +
           " bytes; break on skarveld::test::counted_allocation in a debugger to see where";
}

// Thousands of passes on the fake clock: every frame's messages, the refresh
// lists and the display pass, exactly the same on every run.
TEST(IdlePassAllocation, SteppedPassesAllocateNothing)
{
    IdleRig rig(false);
    ASSERT_TRUE(rig.start());
    ASSERT_TRUE(rig.served_and_settled(2000)) << "the default Airbus is served";
    const std::uint64_t delivered = rig.bridge.link.delivered();
    const int transmits = rig.transmits();
    rig.bridge.flags.hardwarecheckfail = 1;

    AllocationTally tally;
    {
        const CountedThread worker_thread;
        AllocationWindow window;
        for (int pass = 0; pass < 3000; ++pass) {
            if (pass % 500 == 0) {
                rig.panel_answers();
            }
            rig.step();
        }
        tally = window.close();
    }
    EXPECT_EQ(tally.count, 0u) << where(tally);
    EXPECT_EQ(rig.bridge.flags.MSFSON, 1) << "still connected";
    EXPECT_GE(rig.bridge.link.delivered() - delivered, 3000u) << "each pass handled a frame's messages";
    EXPECT_GT(rig.transmits(), transmits) << "refresh lists went out";
    EXPECT_TRUE(rig.answers_handled()) << "the panel's answers were read and handled";
}

// The program's own pace on the wall clock, on a thread of its own as the
// worker runs: the waits for work between the passes allocate nothing either.
TEST(IdlePassAllocation, PassesAtTheProgramsPaceAllocateNothing)
{
    IdleRig rig(true);
    ASSERT_TRUE(rig.start());
    AllocationTally tally;
    std::uint64_t delivered = 0;
    bool settled = false;
    std::thread worker([&] {
        settled = rig.served_and_settled(60);
        if (!settled) {
            return;
        }
        delivered = rig.bridge.link.delivered();
        rig.bridge.flags.hardwarecheckfail = 1;
        const CountedThread worker_thread;
        AllocationWindow window;
        const auto start = std::chrono::steady_clock::now();
        auto answer = start;
        while (std::chrono::steady_clock::now() < start + 1500ms) {
            // The panel's bytes end the worker's wait for work.
            if (std::chrono::steady_clock::now() >= answer) {
                rig.panel_answers();
                answer += 400ms;
            }
            rig.step();
        }
        tally = window.close();
        delivered = rig.bridge.link.delivered() - delivered;
    });
    worker.join();
    ASSERT_TRUE(settled) << "the default Airbus is served";
    EXPECT_EQ(tally.count, 0u) << where(tally);
    EXPECT_GE(delivered, 30u) << "the passes handled the frames of 1.5 s";
    EXPECT_TRUE(rig.answers_handled()) << "the panel's answers were read and handled";
}

}  // namespace
}  // namespace skarveld::test
