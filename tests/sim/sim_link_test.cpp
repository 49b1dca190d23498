#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "sim/message_builder.h"
#include "sim/recording_registrar.h"
#include "sim/registration.h"
#include "sim/sim_link.h"
#include "support/fake_clock.h"
#include "support/faulty_sim_api.h"

namespace skarveld {
namespace {

namespace sc = simconnect;
using test::Bytes;
using test::RecordingRegistrar;

// A SimConnect library inside the test: plain functions with the ABI's
// signatures, recording what the link hands them and failing on request.
struct FakeSim {
    int open_failures = 0;  // the next N opens fail
    bool open_without_handle = false;
    int dispatch_failures = 0;  // the next N dispatch calls fail
    int refusals = 0;           // the next N transmits and writes are refused
    std::vector<Bytes> pending;  // delivered by the next dispatch call
    void (*during_dispatch)() = nullptr;

    // Holds only Open, Close and CallDispatch entries, in call order; the other calls go to the
    // records below. Refused opens and dispatches are logged too.
    std::vector<std::string> log;
    // The same recorder type that register_all can fill directly, so the calls that came through
    // the link can be compared with the direct ones.
    RecordingRegistrar registrations;
    struct Transmit {
        sc::DWORD object, event, data, group, flags;
    };
    std::vector<Transmit> transmits;
    // The size is kept beside the value because the value is decoded only for four-byte writes.
    struct Write {
        sc::DWORD definition, object, flags, count, size;
        float value;
    };
    std::vector<Write> writes;

    // Counts up with each successful open, so a logged close shows which connection it ended:
    // 0x100 prints as 256, the next as 257.
    std::uintptr_t next_handle = 0x100;
    // Number of fake calls now running. It and the overlap count are atomic because they must stay
    // correct even when the link fails to serialise its callers.
    std::atomic<int> inside{0};
    std::atomic<int> overlaps{0};
};
// The library's functions are plain C functions with no object of their own, so they find their
// state here. It is null outside the fixture's tests, and a fake function must not be called then.
FakeSim* fake = nullptr;

// Counts calls that run while another call is still inside the library.
class Inside {
public:
    // The counter's previous value is non-zero when another call has not yet left. This also
    // counts a call nested in a dispatch callback on the same thread, so the overlap count means a
    // race only in tests whose callbacks make no calls.
    Inside()
    {
        if (fake->inside.fetch_add(1) != 0) {
            ++fake->overlaps;
        }
        // Gives another thread a chance to run while this call is still counted as inside, which
        // makes a lack of locking more likely to show.
        std::this_thread::yield();
    }
    // Each fake function creates its guard first, so the guard is destroyed last and early failure
    // returns are covered as well.
    ~Inside() { fake->inside.fetch_sub(1); }
};

// Prints the handle as a decimal number, which gives log entries the same text on every platform.
std::string handle_text(sc::HANDLE handle) { return std::to_string(reinterpret_cast<std::uintptr_t>(handle)); }

sc::HRESULT SKARVELD_SIMCONNECT_CALL FakeOpen(sc::HANDLE* out, sc::LPCSTR name, sc::HWND window, sc::DWORD user_event,
                                              sc::HANDLE event_handle, sc::DWORD config_index)
{
    Inside inside;
    // Builds one line from the name, window, user event, event handle and configuration index, so
    // a single string comparison checks all the open arguments.
    fake->log.push_back(std::string("Open ") + name + (window == nullptr ? " nowindow" : " window") + " " +
                        std::to_string(user_event) + (event_handle == nullptr ? " noevent " : " event ") +
                        std::to_string(config_index));
    // Each refused open uses up one failure and leaves the output handle unwritten. With a count
    // of 2, two opens fail and the third succeeds.
    if (fake->open_failures > 0) {
        --fake->open_failures;
        return sc::kResultFail;
    }
    *out = fake->open_without_handle ? nullptr : reinterpret_cast<sc::HANDLE>(fake->next_handle++);
    return sc::kResultOk;
}

sc::HRESULT SKARVELD_SIMCONNECT_CALL FakeClose(sc::HANDLE handle)
{
    Inside inside;
    fake->log.push_back("Close " + handle_text(handle));
    return sc::kResultOk;
}

sc::HRESULT SKARVELD_SIMCONNECT_CALL FakeCallDispatch(sc::HANDLE, sc::DispatchProc proc, void* context)
{
    Inside inside;
    fake->log.push_back("CallDispatch");
    // A failing dispatch delivers nothing, keeps the pending messages for a later call and leaves
    // no end entry in the log.
    if (fake->dispatch_failures > 0) {
        --fake->dispatch_failures;
        return sc::kResultFail;
    }
    // The messages are taken out before delivery, so each is delivered once and a callback that
    // queues new ones does not disturb the loop. The buffers live until this function returns.
    std::vector<Bytes> messages;
    messages.swap(fake->pending);
    for (Bytes& message : messages) {
        proc(reinterpret_cast<sc::SIMCONNECT_RECV*>(message.data()), static_cast<sc::DWORD>(message.size()), context);
    }
    if (fake->during_dispatch != nullptr) {
        fake->during_dispatch();
    }
    // Written after the callbacks, so a test can tell whether a close happened during the dispatch
    // or after it.
    fake->log.push_back("CallDispatch end");
    return sc::kResultOk;
}

sc::HRESULT SKARVELD_SIMCONNECT_CALL FakeSubscribe(sc::HANDLE, sc::DWORD event, const char* name)
{
    // This and the other registration fakes drop the handle and pass the remaining arguments on in
    // the recorder's order. A swapped pair here would look like a fault of the link.
    Inside inside;
    fake->registrations.subscribe_to_system_event(event, name);
    return sc::kResultOk;
}

sc::HRESULT SKARVELD_SIMCONNECT_CALL FakeAddToDataDefinition(sc::HANDLE, sc::DWORD definition, const char* name,
                                                             const char* unit, sc::SIMCONNECT_DATATYPE type,
                                                             float epsilon, sc::DWORD datum)
{
    Inside inside;
    fake->registrations.add_to_data_definition(definition, name, unit, type, epsilon, datum);
    return sc::kResultOk;
}

sc::HRESULT SKARVELD_SIMCONNECT_CALL FakeRequestData(sc::HANDLE, sc::DWORD request, sc::DWORD definition,
                                                     sc::DWORD object, sc::SIMCONNECT_PERIOD period, sc::DWORD flags,
                                                     sc::DWORD origin, sc::DWORD interval, sc::DWORD limit)
{
    Inside inside;
    fake->registrations.request_data_on_sim_object(request, definition, object, period, flags, origin, interval,
                                                   limit);
    return sc::kResultOk;
}

sc::HRESULT SKARVELD_SIMCONNECT_CALL FakeGroupPriority(sc::HANDLE, sc::DWORD group, sc::DWORD priority)
{
    Inside inside;
    fake->registrations.set_notification_group_priority(group, priority);
    return sc::kResultOk;
}

sc::HRESULT SKARVELD_SIMCONNECT_CALL FakeMapArea(sc::HANDLE, const char* name, sc::DWORD area)
{
    Inside inside;
    fake->registrations.map_client_data_name_to_id(name, area);
    return sc::kResultOk;
}

sc::HRESULT SKARVELD_SIMCONNECT_CALL FakeAddToAreaDefinition(sc::HANDLE, sc::DWORD definition, sc::DWORD offset,
                                                             sc::DWORD size, float epsilon, sc::DWORD datum)
{
    Inside inside;
    fake->registrations.add_to_client_data_definition(definition, offset, size, epsilon, datum);
    return sc::kResultOk;
}

sc::HRESULT SKARVELD_SIMCONNECT_CALL FakeCreateArea(sc::HANDLE, sc::DWORD area, sc::DWORD size, sc::DWORD flags)
{
    Inside inside;
    fake->registrations.create_client_data(area, size, flags);
    return sc::kResultOk;
}

sc::HRESULT SKARVELD_SIMCONNECT_CALL FakeRequestArea(sc::HANDLE, sc::DWORD area, sc::DWORD request,
                                                     sc::DWORD definition, sc::SIMCONNECT_CLIENT_DATA_PERIOD period,
                                                     sc::DWORD flags, sc::DWORD origin, sc::DWORD interval,
                                                     sc::DWORD limit)
{
    Inside inside;
    fake->registrations.request_client_data(area, request, definition, period, flags, origin, interval, limit);
    return sc::kResultOk;
}

sc::HRESULT SKARVELD_SIMCONNECT_CALL FakeMapEvent(sc::HANDLE, sc::DWORD event, const char* name)
{
    Inside inside;
    fake->registrations.map_client_event_to_sim_event(event, name);
    return sc::kResultOk;
}

sc::HRESULT SKARVELD_SIMCONNECT_CALL FakeAddToGroup(sc::HANDLE, sc::DWORD group, sc::DWORD event, sc::BOOL maskable)
{
    Inside inside;
    fake->registrations.add_client_event_to_notification_group(group, event, maskable);
    return sc::kResultOk;
}

sc::HRESULT SKARVELD_SIMCONNECT_CALL FakeTransmit(sc::HANDLE, sc::DWORD object, sc::DWORD event, sc::DWORD data,
                                                  sc::DWORD group, sc::DWORD flags)
{
    Inside inside;
    if (fake->refusals > 0) {
        --fake->refusals;
        return sc::kResultFail;
    }
    fake->transmits.push_back({object, event, data, group, flags});
    return sc::kResultOk;
}

sc::HRESULT SKARVELD_SIMCONNECT_CALL FakeSetData(sc::HANDLE, sc::DWORD definition, sc::DWORD object, sc::DWORD flags,
                                                 sc::DWORD count, sc::DWORD size, void* data)
{
    Inside inside;
    if (fake->refusals > 0) {
        --fake->refusals;
        return sc::kResultFail;
    }
    float value = 0.0f;
    if (size == sizeof value) {
        std::memcpy(&value, data, sizeof value);
    }
    fake->writes.push_back({definition, object, flags, count, size, value});
    return sc::kResultOk;
}

// Returns a fresh table by value, so a test can clear an entry or install a fault without changing
// what other tests attach.
SimConnectApi fake_api()
{
    SimConnectApi api;
    api.Open = &FakeOpen;
    api.Close = &FakeClose;
    api.CallDispatch = &FakeCallDispatch;
    api.SubscribeToSystemEvent = &FakeSubscribe;
    api.AddToDataDefinition = &FakeAddToDataDefinition;
    api.RequestDataOnSimObject = &FakeRequestData;
    api.SetNotificationGroupPriority = &FakeGroupPriority;
    api.MapClientDataNameToID = &FakeMapArea;
    api.AddToClientDataDefinition = &FakeAddToAreaDefinition;
    api.CreateClientData = &FakeCreateArea;
    api.RequestClientData = &FakeRequestArea;
    api.MapClientEventToSimEvent = &FakeMapEvent;
    api.AddClientEventToNotificationGroup = &FakeAddToGroup;
    api.TransmitClientEvent = &FakeTransmit;
    api.SetDataOnSimObject = &FakeSetData;
    return api;
}

class SimLinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must be set before anything can call a fake function, since all of them use the pointer
        // without a check.
        fake = &sim;
        ASSERT_TRUE(link.attach(fake_api()));
    }
    void TearDown() override
    {
        // Closing a live connection calls FakeClose, which still needs the pointer, so the pointer
        // is cleared afterwards.
        link.close();
        fake = nullptr;
    }

    // Members are destroyed in reverse order, so the link goes first, while the clock it was given
    // and the fake state still exist.
    FakeSim sim;
    test::FakeClock clock;
    SimLink link{clock};
};

// What a profile's dispatch function receives.
struct Received {
    std::vector<SimMessageKind> kinds;
    std::vector<std::uint32_t> ids;
    SimLink* link = nullptr;
};

// Passing a null context is fine only in tests that queue no messages, because the context is used
// as soon as one arrives.
void receive(const SimMessage& message, void* context)
{
    auto* received = static_cast<Received*>(context);
    received->kinds.push_back(message.dwID);
    // Events carry their number in a different field from data messages. A quit message has
    // neither, and its request number reads as 0.
    received->ids.push_back(message.dwID == SimMessageKind::Event ? message.uEventID : message.dwRequestID);
}

// One null entry is enough for a refusal. Otherwise the gap would only show when the link first
// called through it.
TEST(SimLinkAttach, RefusesAnIncompleteFunctionSet)
{
    SimConnectApi api = fake_api();
    api.SetDataOnSimObject = nullptr;
    SimLink link;
    EXPECT_FALSE(link.attach(api));
}

TEST(SimLinkLibrary, MissingLibraryMeansNotRunning)
{
    SimLink link("/nonexistent/folder/libSimConnect.so");
    // The library is looked for by open, not by the constructor, so the state has not moved yet.
    EXPECT_EQ(link.library_state(), SimLibraryState::NotTried);
    EXPECT_EQ(link.open(), SimStatus::NotRunning);
    EXPECT_EQ(link.library_state(), SimLibraryState::Missing) << "told apart from a refused open";
    EXPECT_FALSE(link.connected());
    EXPECT_EQ(link.dispatch(&receive, nullptr), SimStatus::Disconnected);
    // These calls have no result to check; the point is that they return harmlessly when no
    // library was ever loaded.
    link.transmit(201, 1);
    link.set_float(54, 1.0f);
    register_all(link);
}

TEST_F(SimLinkTest, OpensAsBrindlecoveWithoutWindowButWithAMessageEvent)
{
    ASSERT_EQ(link.open(), SimStatus::Ok);
    EXPECT_TRUE(link.connected());
    EXPECT_EQ(link.library_state(), SimLibraryState::Loaded);
    ASSERT_EQ(sim.log.size(), 1u);
    EXPECT_EQ(sim.log[0], "Open Brindlecove nowindow 0 event 0");
}

// Counted fault injection: the open fails N times, then the link connects.
TEST_F(SimLinkTest, RefusedOpensMeanNotRunningUntilOneSucceeds)
{
    for (int failures = 1; failures <= 3; ++failures) {
        // From the second round on, this ends the connection the previous round made, so every
        // round starts unconnected.
        link.close();
        sim.open_failures = failures;
        for (int attempt = 0; attempt < failures; ++attempt) {
            EXPECT_EQ(link.open(), SimStatus::NotRunning) << failures << " failures, attempt " << attempt;
            EXPECT_FALSE(link.connected()) << failures << " failures, attempt " << attempt;
        }
        EXPECT_EQ(link.open(), SimStatus::Ok) << failures << " failures";
        EXPECT_TRUE(link.connected()) << failures << " failures";
    }
    sim.open_without_handle = true;
    // The result code alone is not enough: without a handle, later calls would have nothing to
    // address.
    EXPECT_EQ(link.open(), SimStatus::NotRunning) << "success without a handle";
}

TEST_F(SimLinkTest, ReopenClosesThePreviousConnection)
{
    ASSERT_EQ(link.open(), SimStatus::Ok);
    ASSERT_EQ(link.open(), SimStatus::Ok);
    // The three entries are open, close, open: the old handle is released before a new one is
    // requested.
    ASSERT_EQ(sim.log.size(), 3u);
    EXPECT_EQ(sim.log[1], "Close 256");
    link.close();
    // The second close finds no connection and must not reach the library, so the log stays at
    // four entries.
    link.close();
    EXPECT_EQ(sim.log.back(), "Close 257");
    EXPECT_EQ(sim.log.size(), 4u);
}

TEST_F(SimLinkTest, TransmitAddressesTheUserAircraftAtHighestPriority)
{
    ASSERT_EQ(link.open(), SimStatus::Ok);
    link.transmit(203, 5);
    link.transmit(345, -5);
    ASSERT_EQ(sim.transmits.size(), 2u);
    const FakeSim::Transmit& first = sim.transmits[0];
    EXPECT_EQ(first.object, 0u);
    EXPECT_EQ(first.event, 203u);
    EXPECT_EQ(first.data, 5u);
    EXPECT_EQ(first.group, 1u) << "SIMCONNECT_GROUP_PRIORITY_HIGHEST";
    EXPECT_EQ(first.flags, 0x10u) << "SIMCONNECT_EVENT_FLAG_GROUPID_IS_PRIORITY";
    // The signed argument travels in an unsigned 32-bit field, so -5 arrives as 4294967291.
    EXPECT_EQ(sim.transmits[1].data, 0xFFFFFFFBu) << "two's complement of -5";
}

// A refresh list goes out row by row but takes one line of the traffic
// record, which would otherwise hold little else; the simulator's echo of
// its events takes none.
TEST_F(SimLinkTest, ARefreshListIsSentWholeAndRecordedAsOneLine)
{
    TrafficRing traffic(8);
    link.set_traffic(&traffic);
    ASSERT_EQ(link.open(), SimStatus::Ok);
    constexpr RefreshRow kRows[] = {{610, 1}, {611, 2}, {612, -3}};
    link.transmit_refresh(kRows);
    link.transmit(344, 0);
    sim.pending = {test::event_message(611), test::event_message(344), test::event_message(612)};
    Received received;
    EXPECT_EQ(link.dispatch(&receive, &received), SimStatus::Ok);
    EXPECT_EQ(received.ids, (std::vector<std::uint32_t>{611, 344, 612})) << "the profile still sees every event";
    ASSERT_EQ(sim.transmits.size(), 4u);
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        EXPECT_EQ(sim.transmits[i].event, kRows[i].event) << i;
        EXPECT_EQ(sim.transmits[i].data, static_cast<std::uint32_t>(kRows[i].data)) << i;
    }
    const std::vector<std::string> lines = traffic.lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[1].find(" sim> refresh list of 3 events"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find(" sim> event 344 data 0"), std::string::npos) << lines[2];
    EXPECT_NE(lines[3].find(" sim< event 344"), std::string::npos) << lines[3];
    link.set_traffic(nullptr);
}

// The same refresh list sent again and again keeps one line, so the
// traffic around it stays in the record.
TEST_F(SimLinkTest, ARefreshListSentAgainAndAgainKeepsOneLine)
{
    TrafficRing traffic(4);
    link.set_traffic(&traffic);
    ASSERT_EQ(link.open(), SimStatus::Ok);
    constexpr RefreshRow kRows[] = {{610, 1}, {611, 2}};
    link.transmit(344, 0);
    for (int i = 0; i < 300; ++i) {
        link.transmit_refresh(kRows);
    }
    const std::vector<std::string> lines = traffic.lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[1].find(" sim> event 344 data 0"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find(" sim> refresh list of 2 events (sent 300 times, the last at "), std::string::npos)
        << lines[2];
    EXPECT_EQ(sim.transmits.size(), 601u) << "every row of every list went out";
    link.set_traffic(nullptr);
}

// A call the library refused, or one made without a connection, is not
// recorded as sent.
TEST_F(SimLinkTest, TheTrafficRecordSaysHowEachCallWent)
{
    enum class Call { event, write, refresh };
    struct Case {
        const char* id;
        Call call;
        bool connected;
        int refusals;
        const char* line;
    };
    constexpr Case kCases[] = {
        {"event-sent", Call::event, true, 0, "sim> event 344 data 0"},
        {"event-refused", Call::event, true, 1, "sim> event 344 data 0 refused"},
        {"event-without-connection", Call::event, false, 0, "sim> event 344 data 0 not sent: no connection"},
        {"write-made", Call::write, true, 0, "sim> set 54 to 275.000000"},
        {"write-made-again", Call::write, true, 1, "sim> set 54 to 275.000000 (refused once, made again)"},
        {"write-refused-twice", Call::write, true, 2, "sim> set 54 to 275.000000 refused"},
        {"write-without-connection", Call::write, false, 0, "sim> set 54 to 275.000000 not sent: no connection"},
        {"refresh-sent", Call::refresh, true, 0, "sim> refresh list of 3 events"},
        {"refresh-row-refused", Call::refresh, true, 1, "sim> refresh list of 3 events, 1 of them refused"},
        {"refresh-without-connection", Call::refresh, false, 0,
         "sim> refresh list of 3 events not sent: no connection"},
    };
    constexpr RefreshRow kRows[] = {{610, 1}, {611, 2}, {612, -3}};
    for (const Case& c : kCases) {
        TrafficRing traffic;
        link.set_traffic(&traffic);
        link.close();
        if (c.connected) {
            ASSERT_EQ(link.open(), SimStatus::Ok) << c.id;
        }
        sim.refusals = c.refusals;
        switch (c.call) {
        case Call::event:
            link.transmit(344, 0);
            break;
        case Call::write:
            link.set_float(54, 275.0f);
            break;
        case Call::refresh:
            link.transmit_refresh(kRows);
            break;
        }
        const std::vector<std::string> lines = traffic.lines();
        ASSERT_FALSE(lines.empty()) << c.id;
        EXPECT_EQ(lines.back().substr(lines.back().find(' ') + 1), c.line) << c.id;
        EXPECT_EQ(sim.refusals, 0) << c.id << ": every refusal was met";
        link.set_traffic(nullptr);
    }
}

TEST_F(SimLinkTest, SetFloatWritesOneFourByteValue)
{
    ASSERT_EQ(link.open(), SimStatus::Ok);
    link.set_float(57, 12000.0f);
    ASSERT_EQ(sim.writes.size(), 1u);
    const FakeSim::Write& write = sim.writes[0];
    EXPECT_EQ(write.definition, 57u);
    EXPECT_EQ(write.object, 0u);
    EXPECT_EQ(write.flags, 0u);
    EXPECT_EQ(write.count, 0u);
    EXPECT_EQ(write.size, 4u);
    EXPECT_EQ(write.value, 12000.0f);
}

// A value written once is not sent again, so a refused write is made once more.
TEST_F(SimLinkTest, ARefusedWriteIsMadeOnceMore)
{
    constexpr test::SimCallFault kRefusedWrite =
        test::sim_call_fault<&SimConnectApi::SetDataOnSimObject>("SimConnect_SetDataOnSimObject");
    SimConnectApi api = fake_api();
    kRefusedWrite.install(api, 1);
    // Replaces the table attached by the fixture. It is done before open, so the connection runs
    // on the table with the fault in it.
    ASSERT_TRUE(link.attach(api));
    ASSERT_EQ(link.open(), SimStatus::Ok);

    link.set_float(57, 12000.0f);

    EXPECT_TRUE(kRefusedWrite.fired());
    // A fired fault together with one recorded write shows that the first attempt was refused and
    // the repeat arrived. Two records would mean the value was sent twice.
    ASSERT_EQ(sim.writes.size(), 1u);
    EXPECT_EQ(sim.writes[0].value, 12000.0f);
}

// A registration call the library refused is remembered until the next
// open, which the simulator worker then makes.
TEST_F(SimLinkTest, ARefusedRegistrationCallIsRememberedUntilTheNextOpen)
{
    for (const test::SimCallFault& fault : test::kRegistrationCallFaults) {
        SimConnectApi api = fake_api();
        // The fault is armed for one call, so the first registration meets it and the second one,
        // after the reopen, runs clean.
        fault.install(api, 1);
        ASSERT_TRUE(link.attach(api));
        ASSERT_EQ(link.open(), SimStatus::Ok);
        register_all(link);
        EXPECT_TRUE(fault.fired()) << fault.function;
        EXPECT_TRUE(link.registration_refused()) << fault.function;

        // Opening again is what clears the remembered refusal; the registration that follows must
        // not set it again.
        ASSERT_EQ(link.open(), SimStatus::Ok);
        register_all(link);
        EXPECT_FALSE(link.registration_refused()) << fault.function;
    }
}

// The fixture has attached the functions but nothing has opened, so this checks the connection
// test itself rather than a lack of library.
TEST_F(SimLinkTest, NothingReachesTheLibraryWithoutAConnection)
{
    link.transmit(201, 1);
    link.set_float(54, 90.0f);
    register_all(link);
    EXPECT_EQ(link.dispatch(&receive, nullptr), SimStatus::Disconnected);
    EXPECT_TRUE(sim.transmits.empty());
    EXPECT_TRUE(sim.writes.empty());
    EXPECT_TRUE(sim.registrations.calls.empty());
    EXPECT_TRUE(sim.log.empty());
}

// The library sees exactly the calls the registration makes, argument for argument.
TEST_F(SimLinkTest, RegistrationPassesThroughUnchanged)
{
    ASSERT_EQ(link.open(), SimStatus::Ok);
    register_all(link);
    RecordingRegistrar direct;
    register_all(direct);
    // Stops the test on a different count, because the loop uses one index for both lists.
    ASSERT_EQ(sim.registrations.calls.size(), direct.calls.size());
    for (std::size_t i = 0; i < direct.calls.size(); ++i) {
        const auto& seen = sim.registrations.calls[i];
        EXPECT_EQ(seen.fn, direct.calls[i].fn) << "call " << i;
        EXPECT_EQ(seen.args, direct.calls[i].args) << "call " << i;
        EXPECT_EQ(seen.texts, direct.calls[i].texts) << "call " << i;
        EXPECT_EQ(seen.epsilon, direct.calls[i].epsilon) << "call " << i;
    }
}

TEST_F(SimLinkTest, DispatchDeliversWellFormedMessagesAndSkipsTheRest)
{
    ASSERT_EQ(link.open(), SimStatus::Ok);
    // Four of the seven must arrive: event 240, client data 119, the intact float message 54 and
    // the quit. The shortened event, the message claiming nine values and the bare header are
    // dropped without stopping those after them.
    sim.pending = {
        test::event_message(240),
        test::truncated(test::event_message(251), 20),
        test::client_data_message(119, 1.0),
        test::with_define_count(test::float_data_message(54, 54, 90.0f), 9),
        test::float_data_message(54, 54, 90.0f),
        test::sized(test::header(1)),
        test::quit_message(),
    };
    Received received;
    EXPECT_EQ(link.dispatch(&receive, &received), SimStatus::Ok);
    EXPECT_EQ(received.kinds, (std::vector<SimMessageKind>{SimMessageKind::Event, SimMessageKind::ClientData,
                                                           SimMessageKind::ObjectData, SimMessageKind::Quit}));
    EXPECT_EQ(received.ids, (std::vector<std::uint32_t>{240, 119, 54, 0}));
    // Delivering a quit message does not close the link; that is left to the receiving function.
    EXPECT_TRUE(link.connected());
}

// A simulator that vanished without QUIT: every dispatch fails, the link
// closes once the failures persist, and the next open starts afresh.
TEST_F(SimLinkTest, PersistentlyFailingDispatchDisconnectsAndReopenRecovers)
{
    ASSERT_EQ(link.open(), SimStatus::Ok);
    // More failures than the loop can use before the link gives up, so no dispatch succeeds by
    // chance.
    sim.dispatch_failures = 1000;
    SimStatus status = SimStatus::Ok;
    int calls = 0;
    for (; calls < 1000 && status != SimStatus::Disconnected; ++calls) {
        status = link.dispatch(&receive, nullptr);
        // The clock moves after each call, so call n happens at n - 1 ms. Call 100 comes at 99 ms
        // and is still tolerated; call 101 comes at 100 ms and ends the connection.
        clock.advance(Millis(1));
    }
    EXPECT_EQ(status, SimStatus::Disconnected);
    EXPECT_EQ(calls, 101) << "a call every millisecond, the first at 0 ms";
    EXPECT_FALSE(link.connected());
    EXPECT_EQ(sim.log.back(), "Close 256");
    link.transmit(201, 0);
    EXPECT_TRUE(sim.transmits.empty());

    // The 101 calls left 899 failures unused, which would otherwise spoil the dispatch after the
    // reopen.
    sim.dispatch_failures = 0;
    ASSERT_EQ(link.open(), SimStatus::Ok);
    Received received;
    sim.pending = {test::event_message(1)};
    EXPECT_EQ(link.dispatch(&receive, &received), SimStatus::Ok);
    EXPECT_EQ(received.ids, std::vector<std::uint32_t>{1});
}

// Which runs of failing dispatches give the connection up: only failures
// that persist, kBrokenAfterFailures in a row over at least kBrokenAfter.
struct FailureRun {
    // The delay is applied before every call, the first included. A run with zero calls does
    // nothing.
    int calls;
    int ms_before_each;
    bool fail;
    SimStatus each;  // what every call of the run reports
};

// Rows with fewer than five runs are filled up with zeroed ones, which the loops pass over.
struct FailureCase {
    const char* id;
    FailureRun runs[5];
};

// Both limits must be met. At 1 ms steps the 100th failure is 99 ms after the first and the next
// is 100 ms after it. At 1000 ms steps time is long past, but only the fifth failure disconnects.
// After a success, four failures in 150 ms are again too few, and the fifth breaks the link.
const FailureCase kFailureCases[] = {
    {"one-failure", {{1, 0, true, SimStatus::Failed}, {1, 1, false, SimStatus::Ok}}},
    {"at-pass-pace-the-time-decides",
     {{100, 1, true, SimStatus::Failed}, {1, 1, true, SimStatus::Disconnected}}},
    {"slow-failures-need-the-count",
     {{1, 0, true, SimStatus::Failed}, {3, 1000, true, SimStatus::Failed}, {1, 1000, true, SimStatus::Disconnected}}},
    {"a-success-starts-the-count-again",
     {{4, 50, true, SimStatus::Failed},
      {1, 50, false, SimStatus::Ok},
      {4, 50, true, SimStatus::Failed},
      {1, 50, true, SimStatus::Disconnected}}},
    {"failures-spread-over-successes",
     {{1, 60, true, SimStatus::Failed},
      {1, 60, false, SimStatus::Ok},
      {1, 60, true, SimStatus::Failed},
      {1, 60, false, SimStatus::Ok},
      {1, 60, true, SimStatus::Failed}}},
};

TEST_F(SimLinkTest, FailingDispatchBreaksTheConnectionOnlyWhenFailuresPersist)
{
    for (const FailureCase& c : kFailureCases) {
        // Also replaces a connection the previous case left open, so no failures carry over. The
        // clock is not set back, as only time differences matter.
        ASSERT_EQ(link.open(), SimStatus::Ok) << c.id;
        int index = 0;
        for (const FailureRun& run : c.runs) {
            for (int call = 0; call < run.calls; ++call) {
                clock.advance(Millis(run.ms_before_each));
                // Arms one failure for exactly the next call, or none.
                sim.dispatch_failures = run.fail ? 1 : 0;
                EXPECT_EQ(link.dispatch(&receive, nullptr), run.each) << c.id << " run " << index << " call " << call;
            }
            ++index;
        }
        // Every injected failure has been used up by now, so a live link dispatches normally and
        // only a closed one reports Disconnected. The connected state must agree with that.
        const bool broke = link.dispatch(&receive, nullptr) == SimStatus::Disconnected;
        EXPECT_EQ(link.connected(), !broke) << c.id;
    }
}

TEST_F(SimLinkTest, ReopenForgetsTheFailuresOfTheLastConnection)
{
    ASSERT_EQ(link.open(), SimStatus::Ok);
    // Four failures at 0, 100, 200 and 300 ms: long enough in time, but one short of the count. If
    // the reopen kept them, the next failure would be the fifth and would disconnect.
    for (int call = 0; call < 4; ++call) {
        sim.dispatch_failures = 1;
        ASSERT_EQ(link.dispatch(&receive, nullptr), SimStatus::Failed);
        clock.advance(Millis(100));
    }
    ASSERT_EQ(link.open(), SimStatus::Ok);
    sim.dispatch_failures = 1;
    EXPECT_EQ(link.dispatch(&receive, nullptr), SimStatus::Failed);
    EXPECT_TRUE(link.connected());
}

// Profiles transmit from inside their dispatch function, on the thread
// that holds the link for the dispatch call.
void transmit_on_event(const SimMessage& message, void* context)
{
    auto* received = static_cast<Received*>(context);
    if (message.dwID == SimMessageKind::Event) {
        received->link->transmit(264, 0);
        received->link->transmit(265, 0);
    }
}

// The link must let the thread that is dispatching call back in; a lock that cannot be taken twice
// by one thread would hang here.
TEST_F(SimLinkTest, TransmitFromInsideTheDispatchCallback)
{
    ASSERT_EQ(link.open(), SimStatus::Ok);
    sim.pending = {test::event_message(240)};
    Received received;
    received.link = &link;
    EXPECT_EQ(link.dispatch(&transmit_on_event, &received), SimStatus::Ok);
    ASSERT_EQ(sim.transmits.size(), 2u);
    EXPECT_EQ(sim.transmits[0].event, 264u);
    EXPECT_EQ(sim.transmits[1].event, 265u);
}

// Needs a context whose link is set, as the tests using it provide.
void close_on_quit(const SimMessage& message, void* context)
{
    if (message.dwID == SimMessageKind::Quit) {
        static_cast<Received*>(context)->link->close();
    }
}

// Closing the handle at once would pull it away from a library call still in progress. The link
// therefore accepts the request in the callback and closes when the dispatch has come back, which
// the last two log entries prove.
TEST_F(SimLinkTest, CloseInsideTheCallbackWaitsForTheDispatchToReturn)
{
    ASSERT_EQ(link.open(), SimStatus::Ok);
    sim.pending = {test::quit_message()};
    Received received;
    received.link = &link;
    EXPECT_EQ(link.dispatch(&close_on_quit, &received), SimStatus::Ok);
    EXPECT_FALSE(link.connected());
    // Guards the index below, which would wrap round on a shorter log.
    ASSERT_GE(sim.log.size(), 2u);
    EXPECT_EQ(sim.log[sim.log.size() - 2], "CallDispatch end");
    EXPECT_EQ(sim.log.back(), "Close 256");
}

// The window thread transmits while the worker pumps and writes: no two
// calls may be inside the library at once.
TEST_F(SimLinkTest, CallsFromTwoThreadsNeverOverlap)
{
    ASSERT_EQ(link.open(), SimStatus::Ok);
    constexpr int kRounds = 2000;
    std::thread window([this] {
        for (int i = 0; i < kRounds; ++i) {
            link.transmit(201, i);
        }
    });
    for (int i = 0; i < kRounds; ++i) {
        // The null context is never used, since no messages are queued in this test.
        link.dispatch(&receive, nullptr);
        link.set_float(54, static_cast<float>(i));
    }
    // The other thread must have finished before its records are counted.
    window.join();
    EXPECT_EQ(sim.overlaps.load(), 0);
    // The full counts show that calls were made to wait for each other and not dropped when the
    // link was busy.
    EXPECT_EQ(sim.transmits.size(), static_cast<std::size_t>(kRounds));
    EXPECT_EQ(sim.writes.size(), static_cast<std::size_t>(kRounds));
}

}  // namespace
}  // namespace skarveld
