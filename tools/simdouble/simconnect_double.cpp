/*
 * Implements the client-facing calls on top of a simulated world. The calls follow one pattern: do
 * the work, build a line with the arguments and the result, and record it, whether the call
 * succeeded or not. Simulated time moves only inside Open and CallDispatch, either up to the wall
 * clock's frame or by one step. Messages gather in the connection's outbox until a dispatch takes
 * them out and feeds them to the callback. The client's event object is tied to one connection
 * through signalled_ and is stopped once that connection has gone.
 */
#include "simdouble/simconnect_double.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "simdouble/datum_codec.h"
#include "simdouble/frame_time.h"

namespace skarveld::simdouble {
namespace {

constexpr sc::HRESULT kOk = sc::kResultOk;
constexpr sc::HRESULT kFail = sc::kResultFail;
constexpr std::byte kPadding{0xFF};

bool is_quit(const Message& message)
{
    sc::SIMCONNECT_RECV recv{};
    // Copies the header out, as the message is a plain byte buffer and not an object of this type.
    std::memcpy(&recv, message.data(), sizeof recv);
    return recv.dwID == sc::SIMCONNECT_RECV_ID_QUIT;
}

// Each written value as the record shows it.
void record_values(const std::vector<Datum>& datums, const SimVars& vars, CallText& call)
{
    // Reads the values back from the variables instead of the client's bytes, so the line shows
    // what was stored, one "value" per datum in definition order. A variable with no entry shows
    // as 0 or as an empty text.
    for (const Datum& datum : datums) {
        if (is_text_type(datum.type)) {
            const auto text = vars.strings.find(datum.name);
            call.text("value", text == vars.strings.end() ? std::string_view() : std::string_view(text->second));
        } else {
            const auto number = vars.numbers.find(datum.name);
            call.real("value", number == vars.numbers.end() ? 0.0 : number->second);
        }
    }
}

}  // namespace

// A handle is just the connection's number in pointer form and points at nothing; number 0 gives
// the null handle. handle_number is the reverse.
sc::HANDLE handle_of(std::uint32_t number)
{
    return reinterpret_cast<sc::HANDLE>(static_cast<std::uintptr_t>(number));
}

std::uint64_t handle_number(sc::HANDLE handle)
{
    return reinterpret_cast<std::uintptr_t>(handle);
}

// client_event_ is built from start_ and world_, and members are initialised in the order the
// class declares them, so both must be declared before it.
SimConnectDouble::SimConnectDouble(const Scenario& scenario, const Clock& clock, Recorder& recorder)
    : clock_(clock),
      recorder_(recorder),
      mode_(scenario.clock),
      start_(clock.now()),
      world_(make_world(scenario)),
      // Realtime frames start on the clock's whole milliseconds, which count
      // steady time: signalled from the exact time instead, every frame's
      // signal would come late by the start's fraction of a millisecond.
      client_event_(Steady::time_point(start_), world_.sim.frames_per_second)
{
}

// Works the frame out from the time since construction instead of counting calls, so irregular
// polling causes no drift.
std::uint64_t SimConnectDouble::realtime_frame() const
{
    return frame_at((clock_.now() - start_).count(), world_.sim.frames_per_second);
}

// signalled_ holds the number of the connection whose event is running, 0 for none. Call this
// after anything that may have ended or replaced the connection, or the old client's event would
// go on being signalled.
void SimConnectDouble::follow_connection()
{
    const Connection& connection = world_.connection;
    if (signalled_ != 0 && (connection.link == Link::none || connection.handle != signalled_)) {
        client_event_.stop();
        signalled_ = 0;
    }
}

void SimConnectDouble::advance_for_open()
{
    if (mode_ == ClockMode::realtime) {
        run_to_frame(world_, realtime_frame());
    } else if (!world_.sim.up) {
        step_frame(world_);
    }
}

void SimConnectDouble::advance_for_dispatch()
{
    if (mode_ == ClockMode::realtime) {
        run_to_frame(world_, realtime_frame());
    } else {
        step_frame(world_);
    }
}

// Gives null unless the link is fully open and the handle is the current one. A closing connection
// is refused here, although CallDispatch still serves it.
Registry* SimConnectDouble::registry_of(HANDLE handle)
{
    Connection& connection = world_.connection;
    if (connection.link != Link::open || handle == nullptr || handle != handle_of(connection.handle)) {
        return nullptr;
    }
    return &connection.registry;
}

sc::HRESULT SimConnectDouble::Open(HANDLE* phSimConnect, sc::LPCSTR szName, sc::HWND hWnd, DWORD UserEventWin32,
                                   HANDLE hEventHandle, DWORD ConfigIndex)
{
    const HRESULT hr = open(phSimConnect, szName);
    CallText call("SimConnect_Open");
    call.pointer("handle_out", phSimConnect)
        .text("name", szName)
        .pointer("window", hWnd)
        .number("user_event", UserEventWin32)
        .pointer("event_handle", hEventHandle)
        .number("config", ConfigIndex)
        .result(hr);
    if (hr == kOk) {
        call.number("handle", world_.connection.handle);
        // The event belongs to this connection; stepped time is never
        // signalled, so a client keeps its polling pace under tests.
        signalled_ = 0;
        client_event_.stop();
        if (mode_ == ClockMode::realtime && hEventHandle != nullptr) {
            signalled_ = world_.connection.handle;
            client_event_.start(hEventHandle);
        }
    }
    record(call);
    return hr;
}

// Time moves before the arguments are looked at, so a refused call counts as well. The client's
// handle is cleared before the remaining checks, so after a failure it reads null and not a stale
// value.
sc::HRESULT SimConnectDouble::open(HANDLE* phSimConnect, sc::LPCSTR szName)
{
    advance_for_open();
    if (phSimConnect == nullptr) {
        return kFail;
    }
    *phSimConnect = nullptr;
    if (!read_client_name(szName) || !open_connection(world_)) {
        return kFail;
    }
    *phSimConnect = handle_of(world_.connection.handle);
    return kOk;
}

sc::HRESULT SimConnectDouble::Close(HANDLE hSimConnect)
{
    Connection& connection = world_.connection;
    const bool known = connection.link != Link::none && hSimConnect != nullptr &&
                       hSimConnect == handle_of(connection.handle);
    if (known) {
        connection = Connection{};
        // Must come after the reset, because it compares signalled_ with the connection as it now
        // stands.
        follow_connection();
    }
    const HRESULT hr = known ? kOk : kFail;
    record(CallText("SimConnect_Close").number("handle", handle_number(hSimConnect)).result(hr));
    return hr;
}

sc::HRESULT SimConnectDouble::CallDispatch(HANDLE hSimConnect, sc::DispatchProc pfcnDispatch, void* pContext)
{
    if (!dispatching_) {
        client_event_.dispatching();
        advance_for_dispatch();
    }
    Connection& connection = world_.connection;
    const bool live = (connection.link == Link::open || connection.link == Link::closing) && hSimConnect != nullptr &&
                      hSimConnect == handle_of(connection.handle);
    const bool callable = live && pfcnDispatch != nullptr && !dispatching_;
    // A scenario's failure hits a call that would have succeeded; the
    // messages wait for the next one.
    const bool injected = callable && take_dispatch_failure();
    const HRESULT hr = callable && !injected ? kOk : kFail;
    std::deque<Message> messages;
    if (hr == kOk) {
        // Swapping empties the outbox before any callback runs, so what callbacks queue goes into
        // a fresh list and does not change the one being walked.
        messages.swap(connection.outbox);
    }
    CallText call("SimConnect_CallDispatch");
    call.number("handle", handle_number(hSimConnect))
        .presence("callback", pfcnDispatch != nullptr)
        .pointer("context", pContext)
        .result(hr)
        .number("messages", messages.size());
    if (injected) {
        call.word("injected");
    }
    // Recorded before delivery, so the calls a callback makes appear after the dispatch that
    // caused them. On failure the list is empty, so a null callback is not called.
    record(call);
    deliver(messages, pfcnDispatch, pContext);
    follow_connection();
    return hr;
}

bool SimConnectDouble::take_dispatch_failure()
{
    if (world_.sim.dispatch_failures == 0) {
        return false;
    }
    --world_.sim.dispatch_failures;
    return true;
}

// Hands each message to the callback. Calls the callback makes (transmits
// above all) queue their answers for the next dispatch. Delivery stops when
// QUIT has gone out or the callback closed the connection.
void SimConnectDouble::deliver(std::deque<Message>& messages, sc::DispatchProc pfcnDispatch, void* pContext)
{
    // The number is remembered because a callback may close the connection and open another; the
    // rest of the old messages must not reach the new one.
    const std::uint32_t handle = world_.connection.handle;
    dispatching_ = true;
    for (Message& message : messages) {
        if (world_.connection.handle != handle || world_.connection.link == Link::none) {
            break;
        }
        // The library's buffer may run on past the message: cbData then
        // exceeds dwSize, and what follows is nothing a client may read.
        message.resize(message.size() + world_.sim.message_padding, kPadding);
        pfcnDispatch(reinterpret_cast<sc::SIMCONNECT_RECV*>(message.data()), static_cast<DWORD>(message.size()),
                     pContext);
        if (is_quit(message)) {
            world_.connection = Connection{};
            break;
        }
    }
    dispatching_ = false;
}

sc::HRESULT SimConnectDouble::TransmitClientEvent(HANDLE hSimConnect, DWORD ObjectID, DWORD EventID, DWORD dwData,
                                                  DWORD GroupID, DWORD Flags)
{
    bool lost = false;
    // The outbox is measured before and after, so the event is raised only if this call queued
    // something.
    const std::size_t waiting = world_.connection.outbox.size();
    const HRESULT hr = transmit(hSimConnect, ObjectID, EventID, dwData, lost);
    if (world_.connection.outbox.size() > waiting) {
        // The notification and the module's answer wait between frames.
        client_event_.raise_once();
    }
    CallText call("SimConnect_TransmitClientEvent");
    call.number("handle", handle_number(hSimConnect))
        .number("object", ObjectID)
        .number("event", EventID)
        .signed_number("data", static_cast<std::int32_t>(dwData))
        .number("group", GroupID)
        .number("flags", Flags)
        .result(hr);
    if (hr == kOk) {
        // Indexing cannot add an entry here, since success means transmit found the event id.
        call.text("event_name", std::string_view(world_.connection.registry.events[EventID]));
    }
    if (lost) {
        // Only the record tells a lost step from one that moved the aircraft.
        call.word("lost");
    }
    record(call);
    return hr;
}

// `lost` is written only on success, so the caller must set it beforehand.
sc::HRESULT SimConnectDouble::transmit(HANDLE hSimConnect, DWORD ObjectID, DWORD EventID, DWORD dwData, bool& lost)
{
    Registry* registry = registry_of(hSimConnect);
    if (registry == nullptr || ObjectID != sc::SIMCONNECT_OBJECT_ID_USER || !registry->events.contains(EventID)) {
        return kFail;
    }
    lost = transmit_event(EventID, dwData, world_.sim, world_.connection);
    return kOk;
}

sc::HRESULT SimConnectDouble::SetDataOnSimObject(HANDLE hSimConnect, DWORD DefineID, DWORD ObjectID, DWORD Flags,
                                                 DWORD ArrayCount, DWORD cbUnitSize, void* pDataSet)
{
    // Stays null when the write is refused, and then no values are added to the line.
    const std::vector<Datum>* written = nullptr;
    const HRESULT hr = set_data(hSimConnect, DefineID, ObjectID, Flags, ArrayCount, cbUnitSize, pDataSet, written);
    CallText call("SimConnect_SetDataOnSimObject");
    call.number("handle", handle_number(hSimConnect))
        .number("define", DefineID)
        .number("object", ObjectID)
        .number("flags", Flags)
        .number("count", ArrayCount)
        .number("unit_size", cbUnitSize)
        .pointer("data", pDataSet)
        .result(hr);
    if (written != nullptr) {
        record_values(*written, world_.sim.vars, call);
    }
    record(call);
    return hr;
}

// Writes one untagged record for the user aircraft: the size must be the
// definition's exactly, so the double never reads past the client's data.
sc::HRESULT SimConnectDouble::set_data(HANDLE hSimConnect, DWORD DefineID, DWORD ObjectID, DWORD Flags,
                                       DWORD ArrayCount, DWORD cbUnitSize, const void* pDataSet,
                                       const std::vector<Datum>*& written)
{
    Registry* registry = registry_of(hSimConnect);
    // An array count of 0 is taken like 1, a single record; larger arrays are refused.
    if (registry == nullptr || ObjectID != sc::SIMCONNECT_OBJECT_ID_USER ||
        Flags != sc::SIMCONNECT_DATA_SET_FLAG_DEFAULT || ArrayCount > 1 || pDataSet == nullptr) {
        return kFail;
    }
    const auto definition = registry->definitions.find(DefineID);
    if (definition == registry->definitions.end() || cbUnitSize != record_size(definition->second)) {
        return kFail;
    }
    const auto* bytes = static_cast<const std::byte*>(pDataSet);
    for (const Datum& datum : definition->second) {
        const std::size_t size = datum_size(datum.type);
        store_value(datum, std::span<const std::byte>(bytes, size), world_.sim.vars);
        // Records are packed: after an INT32 the next datum starts at byte 4, whatever its type.
        // The size check above keeps the walk inside the client's record.
        bytes += size;
    }
    written = &definition->second;
    return kOk;
}

}  // namespace skarveld::simdouble
