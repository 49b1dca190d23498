#pragma once
// The SimConnect functions with the n-th call of one of them failing as a
// broken connection fails it: E_FAIL, and nothing done. Tests walk n = 1,
// 2, ... to fail every call of a run in turn. One armed wrapper at a time.
#include <atomic>
#include <string_view>

#include "sim/sim_library.h"

namespace skarveld::test {

namespace faulty_detail {

template <auto Field>
struct Faulty;
template <class... Args, simconnect::HRESULT(SKARVELD_SIMCONNECT_CALL* SimConnectApi::*Field)(Args...)>
struct Faulty<Field> {
    static inline SimConnectApi real;
    static inline std::atomic<int> countdown{0};
    static inline std::atomic<bool> injected{false};

    static simconnect::HRESULT SKARVELD_SIMCONNECT_CALL call(Args... args)
    {
        int left = countdown.load();
        while (left > 0 && !countdown.compare_exchange_weak(left, left - 1)) {
        }
        if (left == 1) {
            injected = true;
            return simconnect::kResultFail;
        }
        return (real.*Field)(args...);
    }
    static void install(SimConnectApi& api, int nth)
    {
        real = api;
        countdown = nth;
        injected = false;
        api.*Field = &call;
    }
    static bool fired() { return injected; }
};

}  // namespace faulty_detail

// One SimConnect function that a fault can be aimed at.
struct SimCallFault {
    std::string_view function;
    void (*install)(SimConnectApi& api, int nth);  // wraps the function in `api`
    bool (*fired)();                               // the armed call failed
};

template <auto Field>
constexpr SimCallFault sim_call_fault(std::string_view function)
{
    using F = faulty_detail::Faulty<Field>;
    return {function, &F::install, &F::fired};
}

// The functions the program calls on a connection, each recovered from:
// the connection's own calls, and the registration, which a refused call
// makes start again on a new connection.
inline constexpr SimCallFault kSimCallFaults[] = {
    sim_call_fault<&SimConnectApi::Open>("SimConnect_Open"),
    sim_call_fault<&SimConnectApi::CallDispatch>("SimConnect_CallDispatch"),
    sim_call_fault<&SimConnectApi::TransmitClientEvent>("SimConnect_TransmitClientEvent"),
    sim_call_fault<&SimConnectApi::SetDataOnSimObject>("SimConnect_SetDataOnSimObject"),
};

inline constexpr SimCallFault kRegistrationCallFaults[] = {
    sim_call_fault<&SimConnectApi::SubscribeToSystemEvent>("SimConnect_SubscribeToSystemEvent"),
    sim_call_fault<&SimConnectApi::AddToDataDefinition>("SimConnect_AddToDataDefinition"),
    sim_call_fault<&SimConnectApi::RequestDataOnSimObject>("SimConnect_RequestDataOnSimObject"),
    sim_call_fault<&SimConnectApi::SetNotificationGroupPriority>("SimConnect_SetNotificationGroupPriority"),
    sim_call_fault<&SimConnectApi::MapClientDataNameToID>("SimConnect_MapClientDataNameToID"),
    sim_call_fault<&SimConnectApi::AddToClientDataDefinition>("SimConnect_AddToClientDataDefinition"),
    sim_call_fault<&SimConnectApi::CreateClientData>("SimConnect_CreateClientData"),
    sim_call_fault<&SimConnectApi::RequestClientData>("SimConnect_RequestClientData"),
    sim_call_fault<&SimConnectApi::MapClientEventToSimEvent>("SimConnect_MapClientEventToSimEvent"),
    sim_call_fault<&SimConnectApi::AddClientEventToNotificationGroup>("SimConnect_AddClientEventToNotificationGroup"),
};

}  // namespace skarveld::test
