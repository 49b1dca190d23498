#include <gtest/gtest.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "base/clock.h"
#include "simdouble/frame_time.h"
#include "simdouble/simconnect_double.h"

namespace skarveld::simdouble {
namespace {

using std::chrono::milliseconds;

constexpr milliseconds kBound{2000};     // for what must come
constexpr milliseconds kSilence{100};    // ten frames at 100 fps, for what must not

// The client's event as the bridge makes it: an eventfd whose value is the
// HANDLE given to SimConnect_Open.
class EventFd {
public:
    EventFd() : fd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}
    ~EventFd() { close(fd_); }
    EventFd(const EventFd&) = delete;
    EventFd& operator=(const EventFd&) = delete;

    sc::HANDLE handle() const { return reinterpret_cast<sc::HANDLE>(static_cast<std::intptr_t>(fd_)); }

    // The raises since the last look, waiting up to `bound` for one; 0 when
    // none came.
    std::uint64_t wait(milliseconds bound)
    {
        const auto deadline = Steady::now() + bound;
        for (;;) {
            if (const std::uint64_t raised = take()) {
                return raised;
            }
            const auto left = std::chrono::ceil<milliseconds>(deadline - Steady::now()).count();
            if (left <= 0) {
                return 0;
            }
            pollfd readable{fd_, POLLIN, 0};
            poll(&readable, 1, static_cast<int>(left));
        }
    }

    // The raises since the last look, without waiting.
    std::uint64_t take()
    {
        std::uint64_t count = 0;
        return read(fd_, &count, sizeof count) == sizeof count ? count : 0;
    }

private:
    int fd_;
};

// A double on the real clock (the event follows the steady clock) with a
// client that counts what it is handed.
struct Client {
    explicit Client(std::string_view scenario_text)
    {
        Scenario scenario;
        const auto error = parse_scenario(scenario_text, scenario);
        EXPECT_FALSE(error) << (error ? error->message : "");
        sim = std::make_unique<SimConnectDouble>(scenario, real_clock(), recorder);
    }

    sc::HRESULT open(sc::HANDLE event) { return sim->Open(&handle, "Brindlecove", nullptr, 0, event, 0); }

    sc::HRESULT dispatch()
    {
        received.clear();
        return sim->CallDispatch(handle, &Client::collect, this);
    }

    bool got(sc::DWORD id) const
    {
        for (const sc::DWORD kind : received) {
            if (kind == id) {
                return true;
            }
        }
        return false;
    }

    // VS up, heard by notification group 1: a transmit that queues a message.
    void enroll_event()
    {
        ASSERT_EQ(sim->MapClientEventToSimEvent(handle, 212, "AP_VS_VAR_INC"), sc::kResultOk);
        ASSERT_EQ(sim->AddClientEventToNotificationGroup(handle, 1, 212, 0), sc::kResultOk);
    }
    sc::HRESULT transmit(sc::DWORD event) { return sim->TransmitClientEvent(handle, 0, event, 0, 1, 0); }

    Recorder recorder;
    std::unique_ptr<SimConnectDouble> sim;
    sc::HANDLE handle = nullptr;
    std::vector<sc::DWORD> received;

private:
    static void SKARVELD_SIMCONNECT_CALL collect(sc::SIMCONNECT_RECV* data, sc::DWORD, void* context)
    {
        static_cast<Client*>(context)->received.push_back(data->dwID);
    }
};

TEST(ClientEvent, RaisedAtOpenThenAtEveryFrameNeverBeforeTheDoubleHasRunIt)
{
    const auto before = Steady::now();
    Client c("clock realtime 100\n");
    EventFd event;
    ASSERT_EQ(c.open(event.handle()), sc::kResultOk);
    ASSERT_EQ(c.sim->SubscribeToSystemEvent(c.handle, 3, "frame"), sc::kResultOk);
    std::uint64_t raises = event.wait(kBound);
    ASSERT_GE(raises, 1u) << "the open";

    for (int round = 0; round < 5; ++round) {
        const std::uint64_t more = event.wait(kBound);
        ASSERT_GE(more, 1u) << "round " << round;
        raises += more;
        ASSERT_EQ(c.dispatch(), sc::kResultOk);
        // The k-th frame raise is for frame k or later; a dispatch after it
        // must find that frame run, or the raise came early.
        EXPECT_GE(c.sim->world().sim.frame, raises - 1) << "round " << round;
        if (round == 0) {
            EXPECT_TRUE(c.got(sc::SIMCONNECT_RECV_ID_EVENT_FRAME));
        }
    }
    // One raise per frame at most (and the open's): no busy loop.
    const auto elapsed = std::chrono::ceil<milliseconds>(Steady::now() - before).count();
    EXPECT_LE(raises, frame_at(elapsed, 100) + 1);
}

TEST(ClientEvent, RaisedOnceWhenTransmitsQueueMessagesUntilTheNextDispatch)
{
    Client c("clock realtime 0.1\n");  // the first frame boundary is 10 s away
    EventFd event;
    ASSERT_EQ(c.open(event.handle()), sc::kResultOk);
    EXPECT_EQ(event.take(), 1u) << "the open";

    ASSERT_EQ(c.sim->MapClientEventToSimEvent(c.handle, 213, "AP_VS_VAR_DEC"), sc::kResultOk);
    ASSERT_EQ(c.transmit(213), sc::kResultOk);
    EXPECT_EQ(event.take(), 0u) << "no group hears it, nothing waits";

    c.enroll_event();
    ASSERT_EQ(c.transmit(212), sc::kResultOk);
    ASSERT_EQ(c.transmit(212), sc::kResultOk);
    EXPECT_EQ(event.take(), 1u) << "the notifications wait, one raise for both";
    ASSERT_EQ(c.dispatch(), sc::kResultOk);
    EXPECT_TRUE(c.got(sc::SIMCONNECT_RECV_ID_EVENT));

    ASSERT_EQ(c.transmit(212), sc::kResultOk);
    EXPECT_EQ(event.take(), 1u) << "raised again after the dispatch";
}

TEST(ClientEvent, SteppedTimeIsNeverSignalled)
{
    Client c("clock step 100\n");
    EventFd event;
    ASSERT_EQ(c.open(event.handle()), sc::kResultOk);
    c.enroll_event();
    ASSERT_EQ(c.transmit(212), sc::kResultOk);
    ASSERT_EQ(c.dispatch(), sc::kResultOk);
    ASSERT_TRUE(c.got(sc::SIMCONNECT_RECV_ID_EVENT));
    EXPECT_EQ(event.wait(kSilence), 0u);
}

TEST(ClientEvent, WithoutAnEventTheConnectionRunsAsBefore)
{
    Client c("clock realtime 100\n");
    ASSERT_EQ(c.open(nullptr), sc::kResultOk);
    c.enroll_event();
    ASSERT_EQ(c.transmit(212), sc::kResultOk);
    ASSERT_EQ(c.dispatch(), sc::kResultOk);
    EXPECT_TRUE(c.got(sc::SIMCONNECT_RECV_ID_EVENT));
    EXPECT_EQ(c.sim->Close(c.handle), sc::kResultOk);
    EXPECT_NE(c.recorder.lines()[0].find(" event_handle=null "), std::string_view::npos);
}

// Dispatches (each after a raise) until `done`; false when it never came.
bool dispatch_until(Client& c, EventFd& event, const std::function<bool(sc::HRESULT)>& done)
{
    const auto deadline = Steady::now() + kBound;
    while (Steady::now() < deadline) {
        event.wait(milliseconds(50));
        if (done(c.dispatch())) {
            return true;
        }
    }
    return false;
}

struct Ending {
    const char* id;
    const char* scenario;
    std::function<void(Client&, EventFd&)> end;
};

// However the connection ends, its event is never raised again: the client
// may close it.
TEST(ClientEvent, SilentOnceTheConnectionEnds)
{
    const Ending endings[] = {
        {"close", "", [](Client& c, EventFd&) { EXPECT_EQ(c.sim->Close(c.handle), sc::kResultOk); }},
        {"quit delivered", "at 5 quit\n",
         [](Client& c, EventFd& event) {
             EXPECT_TRUE(dispatch_until(c, event, [&c](sc::HRESULT) { return c.got(sc::SIMCONNECT_RECV_ID_QUIT); }));
         }},
        {"vanished, raised until closed", "at 5 vanish\n",
         [](Client& c, EventFd& event) {
             EXPECT_TRUE(dispatch_until(c, event, [](sc::HRESULT hr) { return hr != sc::kResultOk; }));
             event.take();
             EXPECT_GE(event.wait(kBound), 1u) << "the client learns at once that calls fail";
             EXPECT_EQ(c.sim->Close(c.handle), sc::kResultOk);
         }},
        {"opened again without an event", "", [](Client& c, EventFd&) { EXPECT_EQ(c.open(nullptr), sc::kResultOk); }},
        {"opened again with another event", "",
         [](Client& c, EventFd& event) {
             EventFd other;
             EXPECT_EQ(c.open(other.handle()), sc::kResultOk);
             event.take();
             EXPECT_EQ(event.wait(kSilence), 0u);
             EXPECT_GE(other.wait(kBound), 1u);
             EXPECT_EQ(c.sim->Close(c.handle), sc::kResultOk);
         }},
        {"double destroyed", "", [](Client& c, EventFd&) { c.sim.reset(); }},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.id);
        Client c(std::string("clock realtime 100\n") + ending.scenario);
        EventFd event;
        ASSERT_EQ(c.open(event.handle()), sc::kResultOk);
        ASSERT_GE(event.wait(kBound), 1u);
        ending.end(c, event);
        event.take();
        EXPECT_EQ(event.wait(kSilence), 0u);
    }
}

}  // namespace
}  // namespace skarveld::simdouble
