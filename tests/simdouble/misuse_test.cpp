/*
 * Drives the SimConnect double with calls it has to refuse and checks that a refusal leaves the
 * connection intact. Two tables of named lambdas hold the calls: one has calls that fail just for
 * want of a live connection, the other has calls with a wrong argument. Both rely on the ids of
 * base_registration, which has to run after the session is opened, and the tests read the double's
 * own registry, handle and outbox to see what changed. The remaining tests cover a nested
 * dispatch, a queue that is never drained, and a long random run whose messages pass through
 * check_message.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "double_session.h"

namespace skarveld::simdouble {
namespace {

using test::Session;
using Call = sc::HRESULT (*)(SimConnectDouble&, sc::HANDLE);

// A name with no terminator within SimConnect's limit.
const std::vector<char> kUnterminated(300, 'x');

// A valid call of every function but Open, given a connection that holds
// the base registration below.
struct NamedCall {
    // Printed with each failure, because a lambda has no readable name, and compared with "close"
    // to leave that call out of the live run.
    const char* id;
    Call call;
};

// The ids fit beside the base registration. Definition 57, area 48, client definition 47 and event
// 237 are new, since an area id or event id that is already mapped cannot be given a second name;
// 54, 18, 19 and 236 are the registered ones the other calls refer to.
const NamedCall kEveryCall[] = {
    {"close", [](SimConnectDouble& d, sc::HANDLE h) { return d.Close(h); }},
    {"subscribe", [](SimConnectDouble& d, sc::HANDLE h) { return d.SubscribeToSystemEvent(h, 3, "frame"); }},
    {"define",
     [](SimConnectDouble& d, sc::HANDLE h) {
         return d.AddToDataDefinition(h, 57, "AUTOPILOT ALTITUDE LOCK VAR:3", "feet", sc::SIMCONNECT_DATATYPE_FLOAT32,
                                      0, 57);
     }},
    {"request-data",
     [](SimConnectDouble& d, sc::HANDLE h) {
         return d.RequestDataOnSimObject(h, 54, 54, 0, sc::SIMCONNECT_PERIOD_SIM_FRAME, 2, 0, 0, 0);
     }},
    {"priority", [](SimConnectDouble& d, sc::HANDLE h) { return d.SetNotificationGroupPriority(h, 0, 1); }},
    {"map-area", [](SimConnectDouble& d, sc::HANDLE h) { return d.MapClientDataNameToID(h, "Brindlecove_PING", 48); }},
    {"client-datum",
     [](SimConnectDouble& d, sc::HANDLE h) { return d.AddToClientDataDefinition(h, 47, 0xFFFFFFFFu, 8, 0, 0); }},
    {"create-area", [](SimConnectDouble& d, sc::HANDLE h) { return d.CreateClientData(h, 19, 8, 0); }},
    {"request-area",
     [](SimConnectDouble& d, sc::HANDLE h) {
         return d.RequestClientData(h, 19, 119, 18, sc::SIMCONNECT_CLIENT_DATA_PERIOD_VISUAL_FRAME, 0, 0, 0, 0);
     }},
    {"map-event",
     [](SimConnectDouble& d, sc::HANDLE h) { return d.MapClientEventToSimEvent(h, 237, "HEADING_BUG_DEC"); }},
    {"group", [](SimConnectDouble& d, sc::HANDLE h) { return d.AddClientEventToNotificationGroup(h, 0, 236, 1); }},
    {"transmit", [](SimConnectDouble& d, sc::HANDLE h) { return d.TransmitClientEvent(h, 0, 236, 0, 1, 16); }},
    {"set-data",
     [](SimConnectDouble& d, sc::HANDLE h) {
         float value = 1;
         // Four bytes match the single FLOAT32 in definition 54; eight are refused, as the table
         // of bad calls shows.
         return d.SetDataOnSimObject(h, 54, 0, 0, 0, 4, &value);
     }},
    {"dispatch",
     [](SimConnectDouble& d, sc::HANDLE h) {
         return d.CallDispatch(h, [](sc::SIMCONNECT_RECV*, sc::DWORD, void*) {}, nullptr);
     }},
};

// Registers one datum in definition 54, area 19, an eight-byte datum in client definition 18 and
// event 236. The results are ORed together, and success is the zero code, so a failure in one of
// the four calls survives into the return value and a single assertion in the caller covers them
// all. Both call tables and registry_sizes use these ids, so a change here has to be carried over
// to them.
sc::HRESULT base_registration(SimConnectDouble& d, sc::HANDLE h)
{
    sc::HRESULT worst = d.AddToDataDefinition(h, 54, "AUTOPILOT HEADING LOCK DIR:3", "Degrees",
                                              sc::SIMCONNECT_DATATYPE_FLOAT32, 0, 54);
    worst |= d.MapClientDataNameToID(h, "Halcyonwerk-fbw", 19);
    // The automatic offset places the datum after what the definition already holds, here at its
    // start, so definition 18 is eight bytes long from now on.
    worst |= d.AddToClientDataDefinition(h, 18, sc::SIMCONNECT_CLIENTDATAOFFSET_AUTO, 8, 0, sc::SIMCONNECT_UNUSED);
    worst |= d.MapClientEventToSimEvent(h, 236, "HEADING_BUG_INC");
    return worst;
}

// Every call fails, with no connection, with another connection's handle
// and after the connection closed, and the calls that are valid on a live
// connection all succeed there.
TEST(Misuse, CallsWithoutALiveConnectionFail)
{
    Session s("clock step");
    for (const NamedCall& c : kEveryCall) {
        EXPECT_EQ(c.call(*s.sim, nullptr), sc::kResultFail) << c.id << " before open, null handle";
        // 1 is the number the first Open hands out, as BadArgumentsFailAndChangeNothing checks.
        // Even the right value must fail while nothing is open.
        EXPECT_EQ(c.call(*s.sim, handle_of(1)), sc::kResultFail) << c.id << " before open";
    }
    ASSERT_EQ(s.open(), sc::kResultOk);
    // The ids have to exist before the foreign-handle loop. Without them a call could fail for an
    // unknown definition or event, and the loop would pass without testing the handle.
    ASSERT_EQ(base_registration(*s.sim, s.handle), sc::kResultOk);
    for (const NamedCall& c : kEveryCall) {
        EXPECT_EQ(c.call(*s.sim, handle_of(2)), sc::kResultFail) << c.id << " with a foreign handle";
    }
    for (const NamedCall& c : kEveryCall) {
        // Close would end the connection in the middle of the loop and make the calls after it
        // fail, so it gets its own assertion below. The string_view makes this a comparison of
        // text, not of pointers.
        if (std::string_view(c.id) != "close") {
            EXPECT_EQ(c.call(*s.sim, s.handle), sc::kResultOk) << c.id << " on the live connection";
        }
    }
    ASSERT_EQ(s.sim->Close(s.handle), sc::kResultOk);
    // The same handle and arguments were accepted a moment ago, so the closed connection is the
    // one difference. The table includes close itself, so a second Close has to fail too.
    for (const NamedCall& c : kEveryCall) {
        EXPECT_EQ(c.call(*s.sim, s.handle), sc::kResultFail) << c.id << " after close";
    }
}

// How many registrations of each kind the connection holds.
std::string registry_sizes(const Registry& r)
{
    // The maps' own sizes do not show a datum appended to an existing definition, so the datum
    // counts of 54 and 18 are listed as well. If a refused define on 54 still appended its datum,
    // the number of definitions would stay the same but the third figure would go from 1 to 2. The
    // count() checks yield 0 for a missing id, where at() would throw.
    return std::to_string(r.system_events.size()) + " " + std::to_string(r.definitions.size()) + " " +
           std::to_string(r.definitions.count(54) ? r.definitions.at(54).size() : 0) + " " +
           std::to_string(r.data_requests.size()) + " " + std::to_string(r.area_names.size()) + " " +
           std::to_string(r.area_sizes.size()) + " " + std::to_string(r.client_definitions.size()) + " " +
           std::to_string(r.client_definitions.count(18) ? r.client_definitions.at(18).size() : 0) + " " +
           std::to_string(r.client_data_requests.size()) + " " + std::to_string(r.events.size()) + " " +
           std::to_string(r.event_groups.size());
}

// These calls need the base registration and a created area 19. They stay close to a valid call,
// so that the named mistake is what gets refused. The client data sizes sit near SimConnect's
// limit of 8192 bytes: offset 8190 plus 8 bytes ends at 8198, and 8192 bytes placed after the 8
// already in definition 18 end at 8200. A new entry must not depend on an earlier one, because
// none of them may leave anything behind.
const NamedCall kBadCalls[] = {
    {"open-null-handle-out",
     [](SimConnectDouble& d, sc::HANDLE) { return d.Open(nullptr, "Brindlecove", nullptr, 0, nullptr, 0); }},
    {"dispatch-null-callback", [](SimConnectDouble& d, sc::HANDLE h) { return d.CallDispatch(h, nullptr, nullptr); }},
    {"subscribe-unknown-event",
     [](SimConnectDouble& d, sc::HANDLE h) { return d.SubscribeToSystemEvent(h, 5, "SimStop"); }},
    {"subscribe-null-name", [](SimConnectDouble& d, sc::HANDLE h) { return d.SubscribeToSystemEvent(h, 5, nullptr); }},
    {"subscribe-unterminated",
     [](SimConnectDouble& d, sc::HANDLE h) { return d.SubscribeToSystemEvent(h, 5, kUnterminated.data()); }},
    {"define-unknown-variable",
     [](SimConnectDouble& d, sc::HANDLE h) {
         // The beginning of a known variable name is not enough; the name has to match as a whole.
         return d.AddToDataDefinition(h, 54, "AUTOPILOT HEADING", "Degrees", sc::SIMCONNECT_DATATYPE_FLOAT32, 0, 54);
     }},
    {"define-text-as-number",
     [](SimConnectDouble& d, sc::HANDLE h) {
         // A text variable cannot be delivered as a number, and the next entry tests the opposite
         // direction.
         return d.AddToDataDefinition(h, 54, "TITLE", nullptr, sc::SIMCONNECT_DATATYPE_FLOAT32, 0, 51);
     }},
    {"define-number-as-text",
     [](SimConnectDouble& d, sc::HANDLE h) {
         return d.AddToDataDefinition(h, 54, "ZULU TIME", "Seconds", sc::SIMCONNECT_DATATYPE_STRING256, 0, 66);
     }},
    {"define-variable-length-type",
     [](SimConnectDouble& d, sc::HANDLE h) {
         // A variable-length string has no fixed size, so the data after it would have no fixed
         // offset.
         return d.AddToDataDefinition(h, 54, "TITLE", nullptr, sc::SIMCONNECT_DATATYPE_STRINGV, 0, 51);
     }},
    {"define-type-out-of-range",
     [](SimConnectDouble& d, sc::HANDLE h) {
         return d.AddToDataDefinition(h, 54, "ZULU TIME", "Seconds", static_cast<sc::SIMCONNECT_DATATYPE>(1000), 0, 66);
     }},
    {"define-unterminated-unit",
     [](SimConnectDouble& d, sc::HANDLE h) {
         // The variable name is valid here, so the refusal has to come from the length check on
         // the unit string.
         return d.AddToDataDefinition(h, 54, "ZULU TIME", kUnterminated.data(), sc::SIMCONNECT_DATATYPE_FLOAT32, 0, 66);
     }},
    {"request-undefined",
     [](SimConnectDouble& d, sc::HANDLE h) {
         return d.RequestDataOnSimObject(h, 55, 55, 0, sc::SIMCONNECT_PERIOD_SIM_FRAME, 2, 0, 0, 0);
     }},
    {"request-other-object",
     [](SimConnectDouble& d, sc::HANDLE h) {
         // Object 0, the user's aircraft, is the one used by the valid calls; another object id is
         // refused.
         return d.RequestDataOnSimObject(h, 54, 54, 5, sc::SIMCONNECT_PERIOD_SIM_FRAME, 2, 0, 0, 0);
     }},
    {"request-bad-period",
     [](SimConnectDouble& d, sc::HANDLE h) {
         return d.RequestDataOnSimObject(h, 54, 54, 0, static_cast<sc::SIMCONNECT_PERIOD>(-1), 2, 0, 0, 0);
     }},
    {"request-changed-flag",
     [](SimConnectDouble& d, sc::HANDLE h) {
         // 3 is the tagged flag, 2, together with the changed flag, 1. The valid request passes 2
         // alone.
         return d.RequestDataOnSimObject(h, 54, 54, 0, sc::SIMCONNECT_PERIOD_SIM_FRAME, 3, 0, 0, 0);
     }},
    {"request-interval",
     [](SimConnectDouble& d, sc::HANDLE h) {
         return d.RequestDataOnSimObject(h, 54, 54, 0, sc::SIMCONNECT_PERIOD_SIM_FRAME, 2, 0, 10, 0);
     }},
    {"map-area-empty-name", [](SimConnectDouble& d, sc::HANDLE h) { return d.MapClientDataNameToID(h, "", 20); }},
    {"map-area-name-to-second-id",
     [](SimConnectDouble& d, sc::HANDLE h) { return d.MapClientDataNameToID(h, "Halcyonwerk-fbw", 20); }},
    {"map-area-id-to-second-name",
     [](SimConnectDouble& d, sc::HANDLE h) { return d.MapClientDataNameToID(h, "Brindlecove_PING", 19); }},
    {"client-datum-zero-size",
     [](SimConnectDouble& d, sc::HANDLE h) { return d.AddToClientDataDefinition(h, 18, 0xFFFFFFFFu, 0, 0, 0); }},
    {"client-datum-type-code",
     [](SimConnectDouble& d, sc::HANDLE h) {
         // The conversion turns -6 into 0xFFFFFFFA. SimConnect lets this argument be a type code
         // as well as a byte count, and the double has to refuse the code, not take it for an
         // enormous size.
         return d.AddToClientDataDefinition(h, 18, 0xFFFFFFFFu, static_cast<sc::DWORD>(-6), 0, 0);
     }},
    {"client-datum-past-the-area",
     [](SimConnectDouble& d, sc::HANDLE h) { return d.AddToClientDataDefinition(h, 18, 8190, 8, 0, 0); }},
    {"client-definition-too-big",
     [](SimConnectDouble& d, sc::HANDLE h) { return d.AddToClientDataDefinition(h, 18, 0xFFFFFFFFu, 8192, 0, 0); }},
    {"create-unmapped-area", [](SimConnectDouble& d, sc::HANDLE h) { return d.CreateClientData(h, 20, 8, 0); }},
    {"create-huge-area", [](SimConnectDouble& d, sc::HANDLE h) { return d.CreateClientData(h, 19, 0xFFFFFFFFu, 0); }},
    {"create-bad-flags", [](SimConnectDouble& d, sc::HANDLE h) { return d.CreateClientData(h, 19, 8, 0x100); }},
    {"request-unmapped-area",
     [](SimConnectDouble& d, sc::HANDLE h) {
         return d.RequestClientData(h, 20, 120, 18, sc::SIMCONNECT_CLIENT_DATA_PERIOD_ON_SET, 0, 0, 0, 0);
     }},
    {"request-area-undefined",
     [](SimConnectDouble& d, sc::HANDLE h) {
         return d.RequestClientData(h, 19, 119, 99, sc::SIMCONNECT_CLIENT_DATA_PERIOD_ON_SET, 0, 0, 0, 0);
     }},
    {"request-area-tagged",
     [](SimConnectDouble& d, sc::HANDLE h) {
         // Flag 2 asks for tagged client data; the valid request passes 0.
         return d.RequestClientData(h, 19, 119, 18, sc::SIMCONNECT_CLIENT_DATA_PERIOD_ON_SET, 2, 0, 0, 0);
     }},
    {"map-event-twice",
     [](SimConnectDouble& d, sc::HANDLE h) { return d.MapClientEventToSimEvent(h, 236, "AP_MASTER"); }},
    {"map-event-null-name",
     [](SimConnectDouble& d, sc::HANDLE h) { return d.MapClientEventToSimEvent(h, 300, nullptr); }},
    {"group-unmapped-event",
     [](SimConnectDouble& d, sc::HANDLE h) { return d.AddClientEventToNotificationGroup(h, 0, 999, 1); }},
    {"transmit-unmapped", [](SimConnectDouble& d, sc::HANDLE h) { return d.TransmitClientEvent(h, 0, 999, 0, 1, 16); }},
    {"transmit-other-object",
     [](SimConnectDouble& d, sc::HANDLE h) { return d.TransmitClientEvent(h, 7, 236, 0, 1, 16); }},
    {"set-undefined",
     [](SimConnectDouble& d, sc::HANDLE h) {
         // The value and its size would suit definition 54, so the unknown definition 55 is the
         // reason for the refusal.
         float value = 1;
         return d.SetDataOnSimObject(h, 55, 0, 0, 0, 4, &value);
     }},
    {"set-null-data",
     [](SimConnectDouble& d, sc::HANDLE h) { return d.SetDataOnSimObject(h, 54, 0, 0, 0, 4, nullptr); }},
    {"set-size-larger-than-definition",
     [](SimConnectDouble& d, sc::HANDLE h) {
         // A real double backs the eight bytes, so the call fails because definition 54 holds four
         // bytes and not because the memory is too short.
         double value = 1;
         return d.SetDataOnSimObject(h, 54, 0, 0, 0, 8, &value);
     }},
    {"set-huge-size",
     [](SimConnectDouble& d, sc::HANDLE h) {
         // The size must be refused before the data is read, since just four bytes stand behind
         // the pointer.
         float value = 1;
         return d.SetDataOnSimObject(h, 54, 0, 0, 0, 0xFFFFFFFFu, &value);
     }},
    {"set-huge-count",
     [](SimConnectDouble& d, sc::HANDLE h) {
         // The count multiplied by 4 does not fit in 32 bits: the product wraps to 0xFFFFFFFC. The
         // call has to fail before a length made from it is used for reading.
         float value = 1;
         return d.SetDataOnSimObject(h, 54, 0, 0, 0xFFFFFFFFu, 4, &value);
     }},
    {"set-tagged",
     [](SimConnectDouble& d, sc::HANDLE h) {
         // Tagged data would carry a datum id in front of each value, and this buffer holds the
         // bare float.
         float value = 1;
         return d.SetDataOnSimObject(h, 54, 0, sc::SIMCONNECT_DATA_SET_FLAG_TAGGED, 0, 4, &value);
     }},
    {"set-other-object",
     [](SimConnectDouble& d, sc::HANDLE h) {
         float value = 1;
         return d.SetDataOnSimObject(h, 54, 9, 0, 0, 4, &value);
     }},
};

// Each bad call fails and leaves every registration as it was.
TEST(Misuse, BadArgumentsFailAndChangeNothing)
{
    Session s("clock step");
    ASSERT_EQ(s.open(), sc::kResultOk);
    ASSERT_EQ(base_registration(*s.sim, s.handle), sc::kResultOk);
    // Has to come before the snapshot, because it adds a size for area 19. With it, the refused
    // create calls meet an area that already exists.
    ASSERT_EQ(s.sim->CreateClientData(s.handle, 19, 8, 0), sc::kResultOk);
    const std::string before = registry_sizes(s.sim->world().connection.registry);
    // All the calls share one connection and one snapshot. If a call leaves something behind, the
    // entries after it report a difference too, so the first id reported is the one to look at.
    for (const NamedCall& c : kBadCalls) {
        EXPECT_EQ(c.call(*s.sim, s.handle), sc::kResultFail) << c.id;
        EXPECT_EQ(registry_sizes(s.sim->world().connection.registry), before) << c.id;
        // A refused Open must not replace the live connection or give it a new number.
        EXPECT_EQ(s.sim->world().connection.handle, 1u) << c.id;
    }
}

// A dispatch from inside the dispatch callback fails instead of recursing.
TEST(Misuse, DispatchInsideTheCallbackFails)
{
    struct Context {
        SimConnectDouble* sim;
        sc::HANDLE handle;
        int calls = 0;
        // Starts as success, so the final check fails if the callback never ran or never stored a
        // result.
        sc::HRESULT inner = sc::kResultOk;
    };
    Session s("clock step");
    ASSERT_EQ(s.open(), sc::kResultOk);
    ASSERT_EQ(s.sim->SubscribeToSystemEvent(s.handle, 3, "frame"), sc::kResultOk);
    Context context{s.sim.get(), s.handle};
    // The lambda captures nothing, so it can be passed as a plain callback; what it needs travels
    // through the context pointer.
    const auto callback = [](sc::SIMCONNECT_RECV*, sc::DWORD, void* p) {
        auto* c = static_cast<Context*>(p);
        ++c->calls;
        c->inner = c->sim->CallDispatch(c->handle, [](sc::SIMCONNECT_RECV*, sc::DWORD, void*) {}, nullptr);
    };
    EXPECT_EQ(s.sim->CallDispatch(s.handle, callback, &context), sc::kResultOk);
    // The one subscription yields one message, and the nested attempt must not cause it to be
    // delivered again.
    EXPECT_EQ(context.calls, 1);
    EXPECT_EQ(context.inner, sc::kResultFail);
}

// A client that transmits without ever dispatching cannot grow the queue
// without bound.
TEST(Misuse, QueueOfAClientThatNeverDispatchesIsBounded)
{
    Session s("clock step");
    ASSERT_EQ(s.open(), sc::kResultOk);
    ASSERT_EQ(s.sim->MapClientEventToSimEvent(s.handle, 236, "HEADING_BUG_INC"), sc::kResultOk);
    // Notifications come back for events in a notification group. Without this line the transmits
    // would leave the queue empty and the limit would not be reached.
    ASSERT_EQ(s.sim->AddClientEventToNotificationGroup(s.handle, 0, 236, 1), sc::kResultOk);
    // Goes ten past the limit. The results are ignored, because the test is about the queue's
    // length and not about what a transmit returns once the queue is full.
    for (std::size_t i = 0; i < kMaxOutbox + 10; ++i) {
        s.sim->TransmitClientEvent(s.handle, 0, 236, 0, 1, 16);
    }
    // Equality, not an upper bound, also proves that the loop really filled the queue.
    EXPECT_EQ(s.sim->world().connection.outbox.size(), kMaxOutbox);
}

// Every delivered message must describe itself truthfully: dwSize equal to
// the bytes handed over, and at least the structure its dwID names.
void SKARVELD_SIMCONNECT_CALL check_message(sc::SIMCONNECT_RECV* data, sc::DWORD size, void* context)
{
    // Faults are counted through the context pointer and judged once at the end of the run.
    auto* faults = static_cast<int*>(context);
    sc::SIMCONNECT_RECV recv{};
    // Has to come before the copy, which would otherwise read past a message shorter than the base
    // header.
    if (size < sizeof recv) {
        ++*faults;
        return;
    }
    std::memcpy(&recv, data, sizeof recv);
    const bool data_kind =
        recv.dwID == sc::SIMCONNECT_RECV_ID_SIMOBJECT_DATA || recv.dwID == sc::SIMCONNECT_RECV_ID_CLIENT_DATA;
    // Both data kinds share one layout, whose values begin at kObjectDataOffset, so a shorter
    // message could not hold its own header fields. Other kinds are held to the base header alone.
    const std::size_t minimum = data_kind ? sc::kObjectDataOffset : sizeof(sc::SIMCONNECT_RECV);
    if (recv.dwSize != size || size < minimum) {
        ++*faults;
    }
}

// Thousands of random calls with random, mostly wrong arguments (fixed seed):
// nothing crashes, leaks or reads out of bounds under the sanitizers, and
// every message delivered in between is well formed.
TEST(Misuse, RandomCallsNeverBreakTheDouble)
{
    // The generator's output is fixed by the standard, so a failure comes back when the same build
    // runs again. Adding or removing a draw changes the calls that follow it.
    std::mt19937 random(20240611);
    const auto pick = [&](auto const& pool) { return pool[random() % std::size(pool)]; };
    // Ids the double knows are mixed with values at the edges of the ranges. The pool is small on
    // purpose of repetition: the same id keeps coming up across calls, so registrations meet each
    // other and some calls succeed.
    const sc::DWORD ids[] = {0, 1, 3, 18, 19, 47, 48, 50, 54, 119, 236, 345, 0xFFFFFFFFu, 0x80000000u, 8192, 8193};
    const char* names[] = {"SimStart", "frame", "ATC MODEL", "TITLE", "AUTOPILOT HEADING LOCK DIR:3", "ZULU TIME",
                           "Halcyonwerk-fbw", "Brindlecove_PING", "HEADING_BUG_INC", "Brindlecove-lvar_access.PING",
                           "Halcyonwerk-lvar_access.fbwreturn", "", nullptr, kUnterminated.data(), "\x01\xff"};
    // Larger than the largest size passed below, 299999 with a count of at most 1, so an honest
    // read stays inside the buffer.
    std::vector<std::byte> buffer(300000, std::byte{0x41});
    Session s("clock step\nat 500 quit\nat 520 restart\nat 900 vanish\nat 950 restart");
    int faults = 0;
    for (int i = 0; i < 20000; ++i) {
        // One call in eight uses a handle numbered 0 to 3. The others use the session's handle,
        // which stays as the session set it up until the Open case below stores one.
        const sc::HANDLE h = random() % 8 == 0 ? handle_of(random() % 4) : s.handle;
        SimConnectDouble& d = *s.sim;
        // Case 12 falls to the default branch.
        switch (random() % 13) {
        case 0:
            d.Open(random() % 16 == 0 ? nullptr : &s.handle, pick(names), nullptr, 0, nullptr, 0);
            break;
        case 1:
            d.CallDispatch(h, check_message, &faults);
            break;
        case 2:
            d.SubscribeToSystemEvent(h, pick(ids), pick(names));
            break;
        case 3:
            d.AddToDataDefinition(h, pick(ids), pick(names), pick(names),
                                  static_cast<sc::SIMCONNECT_DATATYPE>(random() % 14), 0, pick(ids));
            break;
        case 4:
            d.RequestDataOnSimObject(h, pick(ids), pick(ids), random() % 2,
                                     static_cast<sc::SIMCONNECT_PERIOD>(random() % 6), random() % 4, 0, 0, 0);
            break;
        case 5:
            d.MapClientDataNameToID(h, pick(names), pick(ids));
            break;
        case 6:
            d.AddToClientDataDefinition(h, pick(ids), random() % 2 ? 0xFFFFFFFFu : pick(ids), pick(ids), 0, 0);
            break;
        case 7:
            d.CreateClientData(h, pick(ids), pick(ids), random() % 3);
            break;
        case 8:
            d.RequestClientData(h, pick(ids), pick(ids), pick(ids),
                                static_cast<sc::SIMCONNECT_CLIENT_DATA_PERIOD>(random() % 6), random() % 2, 0, 0, 0);
            break;
        case 9:
            d.MapClientEventToSimEvent(h, pick(ids), pick(names));
            break;
        case 10:
            d.AddClientEventToNotificationGroup(h, pick(ids) % 4, pick(ids), 1);
            break;
        case 11:
            d.TransmitClientEvent(h, 0, pick(ids), random(), 1, 16);
            break;
        default:
            d.SetDataOnSimObject(h, pick(ids), 0, 0, random() % 2, random() % 2 ? 4 : random() % 300000,
                                 random() % 16 == 0 ? nullptr : buffer.data());
            break;
        }
        // Checked after each call, so the run stops at the first one that lets the queue grow too
        // long.
        ASSERT_LE(s.sim->world().connection.outbox.size(), kMaxOutbox);
    }
    EXPECT_EQ(faults, 0);
}

}  // namespace
}  // namespace skarveld::simdouble
