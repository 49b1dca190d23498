#include "sim/sim_link.h"

#include <algorithm>
#include <utility>

namespace skarveld {
namespace {

namespace sc = simconnect;

constexpr const char* kClientName = "Brindlecove";
// Events and variable writes always address the user aircraft.
constexpr sc::SIMCONNECT_OBJECT_ID objectID = sc::SIMCONNECT_OBJECT_ID_USER;

struct DispatchTarget {
    SimMessageFn fn;
    void* context;
    std::uint64_t* delivered;                   // counts the messages handed to `fn`
    TrafficRing* traffic;                       // may be null
    const std::span<const RefreshRow>* refresh;  // the last refresh list sent
};

bool in_refresh_list(std::span<const RefreshRow> rows, std::uint32_t event)
{
    return std::any_of(rows.begin(), rows.end(), [event](const RefreshRow& row) { return row.event == event; });
}

// The simulator's events go to the traffic ring; the data that streams in
// every frame would push everything else out of it, and so would the
// simulator's echo of each refresh list, which its one line stands for.
void note_received(const DispatchTarget& target, const SimMessage& message)
{
    switch (message.dwID) {
    case SimMessageKind::Quit:
        return target.traffic->add({.kind = TrafficKind::quit});
    case SimMessageKind::Event:
    case SimMessageKind::EventFilename:
        if (in_refresh_list(*target.refresh, message.uEventID)) {
            return;
        }
        return target.traffic->add({.kind = TrafficKind::event_received, .id = message.uEventID});
    default:
        return;
    }
}

void SKARVELD_SIMCONNECT_CALL deliver_checked(sc::SIMCONNECT_RECV* pData, sc::DWORD cbData, void* pContext)
{
    const auto* target = static_cast<const DispatchTarget*>(pContext);
    SimMessage message;
    if (target->fn != nullptr && decode_sim_message(pData, cbData, message) == SimDecode::Ok) {
        ++*target->delivered;
        if (target->traffic != nullptr) {
            note_received(*target, message);
        }
        target->fn(message, target->context);
    }
}

}  // namespace

SimLink::SimLink(const Clock& clock) : clock_(clock) {}

SimLink::SimLink(std::string library_path, const Clock& clock)
    : clock_(clock), library_path_(std::move(library_path))
{
}

SimLink::~SimLink()
{
    close();
    unload_sim_library(library_);
}

bool SimLink::attach(const SimConnectApi& api)
{
    if (!api_complete(api)) {
        return false;
    }
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    close_locked();
    api_ = api;
    library_state_ = SimLibraryState::Loaded;
    return true;
}

bool SimLink::bind_library()
{
    if (api_complete(api_)) {
        return true;
    }
    const bool loaded = library_path_.empty() ? load_sim_library(library_) : load_sim_library(library_, library_path_);
    if (loaded) {
        api_ = library_.api;
    }
    library_state_ = loaded ? SimLibraryState::Loaded : SimLibraryState::Missing;
    return loaded;
}

SimStatus SimLink::open()
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    close_locked();
    if (!bind_library()) {
        return SimStatus::NotRunning;
    }
    sc::HANDLE handle = nullptr;
    // The library raises the event whenever messages are waiting, so the
    // worker can sleep until there is something to dispatch.
    const std::intptr_t event = messages_.waitable();
    const sc::HRESULT result =
        api_.Open(&handle, kClientName, nullptr, 0, event == -1 ? nullptr : reinterpret_cast<sc::HANDLE>(event), 0);
    if (result != sc::kResultOk || handle == nullptr) {
        return SimStatus::NotRunning;
    }
    hSimconnect = handle;
    registration_refused_ = false;
    ++opens_;
    note({.kind = TrafficKind::connected});
    return SimStatus::Ok;
}

void SimLink::close()
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    // Closing the handle under a running dispatch call would pull it from
    // under the library; the dispatch call finishes the job.
    if (in_dispatch_) {
        close_pending_ = true;
        return;
    }
    close_locked();
}

void SimLink::close_locked()
{
    if (hSimconnect != nullptr) {
        api_.Close(hSimconnect);
        hSimconnect = nullptr;
        note({.kind = TrafficKind::closed});
    }
    failures_ = 0;
}

void SimLink::note(const TrafficRecord& record)
{
    if (traffic_ != nullptr) {
        traffic_->add(record);
    }
}

SimLibraryState SimLink::library_state() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return library_state_;
}

std::uint64_t SimLink::delivered() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return delivered_;
}

std::uint64_t SimLink::opens() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return opens_;
}

bool SimLink::registration_refused() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return registration_refused_;
}

bool SimLink::connected() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return hSimconnect != nullptr && !close_pending_;
}

SimStatus SimLink::dispatch(SimMessageFn fn, void* context)
{
    DispatchTarget target{fn, context, &delivered_, traffic_, &refresh_};
    return call_dispatch(&deliver_checked, &target);
}

SimStatus SimLink::call_dispatch(sc::DispatchProc proc, void* context)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (hSimconnect == nullptr || in_dispatch_) {
        return SimStatus::Disconnected;
    }
    in_dispatch_ = true;
    const sc::HRESULT result = api_.CallDispatch(hSimconnect, proc, context);
    in_dispatch_ = false;
    const SimStatus status = sc::succeeded(result) ? SimStatus::Ok : dispatch_failed();
    if (status == SimStatus::Ok) {
        failures_ = 0;
    }
    if (status == SimStatus::Disconnected || close_pending_) {
        close_pending_ = false;
        close_locked();
    }
    return status;
}

// One failed dispatch is no dead simulator: the library can fail a call and
// serve the next, and giving the connection up would blank the panel and set
// everything up again for nothing. A simulator that died fails every call
// from then on. Both conditions count: passes come about every millisecond,
// so a few failures alone are only a hiccup, and a stalled pass can put a
// long time between two failures that are no pattern yet.
SimStatus SimLink::dispatch_failed()
{
    const Millis now = clock_.now();
    if (failures_ == 0) {
        first_failure_ = now;
    }
    if (failures_ < kBrokenAfterFailures) {
        ++failures_;
    }
    const bool persistent = failures_ >= kBrokenAfterFailures && now - first_failure_ >= kBrokenAfter;
    return persistent ? SimStatus::Disconnected : SimStatus::Failed;
}

TrafficOutcome SimLink::send_event(std::uint32_t event, std::int32_t data)
{
    // The data word travels as the 32-bit two's complement of a signed value.
    return call(api_.TransmitClientEvent, objectID, event, static_cast<sc::DWORD>(data),
                sc::SIMCONNECT_GROUP_PRIORITY_HIGHEST, sc::SIMCONNECT_EVENT_FLAG_GROUPID_IS_PRIORITY);
}

void SimLink::transmit(std::uint32_t event, std::int32_t data)
{
    const TrafficOutcome outcome = send_event(event, data);
    note({.kind = TrafficKind::event_sent, .outcome = outcome, .id = event, .data = data});
}

void SimLink::transmit_refresh(std::span<const RefreshRow> rows)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    refresh_ = rows;
    const TrafficOutcome connection = hSimconnect == nullptr ? TrafficOutcome::not_connected : TrafficOutcome::done;
    std::int32_t refused = 0;
    for (const RefreshRow& row : rows) {
        if (send_event(row.event, row.data) == TrafficOutcome::refused) {
            ++refused;
        }
    }
    note({.kind = TrafficKind::refresh_list,
          .outcome = refused > 0 ? TrafficOutcome::refused : connection,
          .id = static_cast<std::uint32_t>(rows.size()),
          .data = refused});
}

// A write carries a value the panel set once (a knob turned to it); nothing
// sends it again, so a write the library refused is tried once more.
void SimLink::set_float(std::uint32_t definition, float value)
{
    const auto write = [&] {
        return call(api_.SetDataOnSimObject, definition, objectID, sc::SIMCONNECT_DATA_SET_FLAG_DEFAULT, sc::DWORD{0},
                    static_cast<sc::DWORD>(sizeof value), static_cast<void*>(&value));
    };
    TrafficOutcome outcome = write();
    if (outcome == TrafficOutcome::refused) {
        const TrafficOutcome again = write();
        outcome = again == TrafficOutcome::done ? TrafficOutcome::done_after_refusal : again;
    }
    note({.kind = TrafficKind::variable_write, .outcome = outcome, .id = definition, .value = value});
}

void SimLink::subscribe_to_system_event(DWORD event_id, const char* system_event_name)
{
    register_call(api_.SubscribeToSystemEvent, event_id, system_event_name);
}

void SimLink::add_to_data_definition(DWORD define_id, const char* datum_name, const char* units_name,
                                     sc::SIMCONNECT_DATATYPE datum_type, float epsilon, DWORD datum_id)
{
    register_call(api_.AddToDataDefinition, define_id, datum_name, units_name, datum_type, epsilon, datum_id);
}

void SimLink::request_data_on_sim_object(DWORD request_id, DWORD define_id, DWORD object_id,
                                         sc::SIMCONNECT_PERIOD period, DWORD flags, DWORD origin, DWORD interval,
                                         DWORD limit)
{
    register_call(api_.RequestDataOnSimObject, request_id, define_id, object_id, period, flags, origin, interval,
                  limit);
}

void SimLink::set_notification_group_priority(DWORD group_id, DWORD priority)
{
    register_call(api_.SetNotificationGroupPriority, group_id, priority);
}

void SimLink::map_client_data_name_to_id(const char* client_data_name, DWORD client_data_id)
{
    register_call(api_.MapClientDataNameToID, client_data_name, client_data_id);
}

void SimLink::add_to_client_data_definition(DWORD define_id, DWORD offset, DWORD size_or_type, float epsilon,
                                            DWORD datum_id)
{
    register_call(api_.AddToClientDataDefinition, define_id, offset, size_or_type, epsilon, datum_id);
}

void SimLink::create_client_data(DWORD client_data_id, DWORD size, DWORD flags)
{
    register_call(api_.CreateClientData, client_data_id, size, flags);
}

void SimLink::request_client_data(DWORD client_data_id, DWORD request_id, DWORD define_id,
                                  sc::SIMCONNECT_CLIENT_DATA_PERIOD period, DWORD flags, DWORD origin, DWORD interval,
                                  DWORD limit)
{
    register_call(api_.RequestClientData, client_data_id, request_id, define_id, period, flags, origin, interval,
                  limit);
}

void SimLink::map_client_event_to_sim_event(DWORD event_id, const char* event_name)
{
    register_call(api_.MapClientEventToSimEvent, event_id, event_name);
}

void SimLink::add_client_event_to_notification_group(DWORD group_id, DWORD event_id, sc::BOOL maskable)
{
    register_call(api_.AddClientEventToNotificationGroup, group_id, event_id, maskable);
}

}  // namespace skarveld
