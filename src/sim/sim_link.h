#pragma once
// The one connection to the simulator. It binds the SimConnect library at
// run time, keeps the connection handle, and serialises every call on it:
// the simulator worker pumps messages and registers, the window thread
// transmits events, and their calls must never overlap.
#include <cstdint>
#include <mutex>
#include <string>

#include "base/clock.h"
#include "base/traffic_ring.h"
#include "base/wake_signal.h"
#include "sim/sim_library.h"
#include "sim/sim_message.h"
#include "sim/sim_pump.h"
#include "sim/sim_registrar.h"
#include "sim/sim_sink.h"

namespace skarveld {

// A dispatch that fails breaks the connection only when the failures
// persist: this many calls in a row, failing over at least this long.
inline constexpr int kBrokenAfterFailures = 5;
inline constexpr Millis kBrokenAfter{100};

// Whether the SimConnect library could be bound, as of the last open.
enum class SimLibraryState { NotTried, Loaded, Missing };

class SimLink final : public SimSink, public SimPump, public SimRegistrar {
public:
    // Loads the library from its usual places at the first open. `clock`
    // times failing dispatches.
    SimLink() : SimLink(real_clock()) {}
    explicit SimLink(const Clock& clock);
    // Loads the library from this path (UTF-8) at the first open.
    explicit SimLink(std::string library_path, const Clock& clock = real_clock());
    ~SimLink() override;
    SimLink(const SimLink&) = delete;
    SimLink& operator=(const SimLink&) = delete;

    // Uses functions already in the process instead of a library. False, and
    // nothing changes, when one of them is missing.
    bool attach(const SimConnectApi& api);

    // Opens a new connection as client "Brindlecove", closing any previous
    // one first; not from inside a dispatch callback. Registration is the
    // caller's next step (register_all).
    SimStatus open();
    // Ends the connection. Inside a dispatch callback it takes effect when
    // the dispatch call returns.
    void close();
    bool connected() const;
    // Missing when the last open found no usable library (absent, not
    // loadable, or lacking a function): the simulator cannot be reached
    // whether it runs or not. Every open tries the load again.
    SimLibraryState library_state() const;
    // A registration call on this connection was refused, or made without
    // one: the library could not reach the simulator, and the connection
    // lacks a variable, event or area it was given.
    bool registration_refused() const;

    // What the link sends, with how each call went, and the simulator's
    // events it receives, are also added to `traffic` from now on; it must
    // outlive the link. Set before other threads use the link.
    void set_traffic(TrafficRing* traffic) { traffic_ = traffic; }

    // Raised by the library whenever messages are waiting (a library that
    // never raises it is possible: the waiter then keeps polling).
    const WakeSignal& messages() const { return messages_; }
    WakeSignal& messages() { return messages_; }
    // How many connections have been opened; a new one starts over in
    // trusting the message signal.
    std::uint64_t opens() const;
    // How many messages dispatch() has handed on since the link was made.
    std::uint64_t delivered() const;

    // Hands the pending messages to `fn`, checked: malformed messages are
    // skipped. A failing dispatch reports Failed and keeps the connection;
    // once failures persist (kBrokenAfterFailures in a row over at least
    // kBrokenAfter) the simulator went away without saying so, and the link
    // closes and reports Disconnected.
    SimStatus dispatch(SimMessageFn fn, void* context) override;
    // The same with a raw SimConnect callback, for callers that read the
    // messages themselves.
    SimStatus call_dispatch(simconnect::DispatchProc proc, void* context);

    // SimSink: to the user aircraft, group given as the highest priority.
    void transmit(std::uint32_t event, std::int32_t data) override;
    void transmit_refresh(std::span<const RefreshRow> rows) override;
    void set_float(std::uint32_t definition, float value) override;

    // SimRegistrar, on the open connection. A call the library refuses is
    // remembered until the next open (registration_refused).
    void subscribe_to_system_event(DWORD event_id, const char* system_event_name) override;
    void add_to_data_definition(DWORD define_id, const char* datum_name, const char* units_name,
                                simconnect::SIMCONNECT_DATATYPE datum_type, float epsilon, DWORD datum_id) override;
    void request_data_on_sim_object(DWORD request_id, DWORD define_id, DWORD object_id,
                                    simconnect::SIMCONNECT_PERIOD period, DWORD flags, DWORD origin, DWORD interval,
                                    DWORD limit) override;
    void set_notification_group_priority(DWORD group_id, DWORD priority) override;
    void map_client_data_name_to_id(const char* client_data_name, DWORD client_data_id) override;
    void add_to_client_data_definition(DWORD define_id, DWORD offset, DWORD size_or_type, float epsilon,
                                       DWORD datum_id) override;
    void create_client_data(DWORD client_data_id, DWORD size, DWORD flags) override;
    void request_client_data(DWORD client_data_id, DWORD request_id, DWORD define_id,
                             simconnect::SIMCONNECT_CLIENT_DATA_PERIOD period, DWORD flags, DWORD origin,
                             DWORD interval, DWORD limit) override;
    void map_client_event_to_sim_event(DWORD event_id, const char* event_name) override;
    void add_client_event_to_notification_group(DWORD group_id, DWORD event_id, simconnect::BOOL maskable) override;

private:
    bool bind_library();
    void close_locked();
    SimStatus dispatch_failed();
    TrafficOutcome send_event(std::uint32_t event, std::int32_t data);
    void note(const TrafficRecord& record);
    // One call on the open connection: done, refused by the library, or not
    // made for want of a connection.
    template <class Fn, class... Args>
    TrafficOutcome call(Fn fn, Args... args)
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        if (hSimconnect == nullptr) {
            return TrafficOutcome::not_connected;
        }
        return fn(hSimconnect, args...) == simconnect::kResultOk ? TrafficOutcome::done : TrafficOutcome::refused;
    }
    // One registration call, its refusal remembered.
    template <class Fn, class... Args>
    void register_call(Fn fn, Args... args)
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        if (call(fn, args...) != TrafficOutcome::done) {
            registration_refused_ = true;
        }
    }

    // Recursive: profiles transmit from inside their dispatch callback, on
    // the thread that already holds the lock for the dispatch call.
    mutable std::recursive_mutex mutex_;
    const Clock& clock_;
    std::string library_path_;
    SimLibrary library_;
    SimConnectApi api_;
    simconnect::HANDLE hSimconnect = nullptr;
    bool in_dispatch_ = false;
    bool close_pending_ = false;
    bool registration_refused_ = false;
    SimLibraryState library_state_ = SimLibraryState::NotTried;
    TrafficRing* traffic_ = nullptr;
    std::span<const RefreshRow> refresh_;  // the last refresh list, whose echo is not noted
    int failures_ = 0;     // failed dispatch calls in a row, counted up to kBrokenAfterFailures
    Millis first_failure_{};  // when the first of them failed
    WakeSignal messages_;
    std::uint64_t opens_ = 0;
    std::uint64_t delivered_ = 0;
};

}  // namespace skarveld
