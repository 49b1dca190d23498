#pragma once
#include <string>

#include "base/clock.h"
#include "sim/simconnect_abi.h"
#include "simdouble/client_event.h"
#include "simdouble/recorder.h"
#include "simdouble/scenario.h"
#include "simdouble/world.h"

namespace skarveld::simdouble {

// The SimConnect functions the bridge calls, over the simulated world. Each
// call is checked (a bad handle, pointer, name, id or size fails with
// kResultFail and changes nothing), recorded, and answered as the simulator
// would. Not thread-safe: the library wraps it in a lock. In realtime mode
// the event handle given to Open is raised like the real library raises it
// (ClientEvent), from a thread of the double's own that never touches the
// world.
class SimConnectDouble {
public:
    using HANDLE = sc::HANDLE;
    using HRESULT = sc::HRESULT;
    using DWORD = sc::DWORD;

    // Time starts at construction; `clock` drives the realtime mode. The
    // client's event is raised by the steady clock, so only a steady `clock`
    // has its frames signalled as they begin.
    SimConnectDouble(const Scenario& scenario, const Clock& clock, Recorder& recorder);

    HRESULT Open(HANDLE* phSimConnect, sc::LPCSTR szName, sc::HWND hWnd, DWORD UserEventWin32, HANDLE hEventHandle,
                 DWORD ConfigIndex);
    HRESULT Close(HANDLE hSimConnect);
    HRESULT CallDispatch(HANDLE hSimConnect, sc::DispatchProc pfcnDispatch, void* pContext);
    HRESULT SubscribeToSystemEvent(HANDLE hSimConnect, DWORD EventID, const char* SystemEventName);
    HRESULT AddToDataDefinition(HANDLE hSimConnect, DWORD DefineID, const char* DatumName, const char* UnitsName,
                                sc::SIMCONNECT_DATATYPE DatumType, float fEpsilon, DWORD DatumID);
    HRESULT RequestDataOnSimObject(HANDLE hSimConnect, DWORD RequestID, DWORD DefineID, DWORD ObjectID,
                                   sc::SIMCONNECT_PERIOD Period, DWORD Flags, DWORD origin, DWORD interval,
                                   DWORD limit);
    HRESULT SetNotificationGroupPriority(HANDLE hSimConnect, DWORD GroupID, DWORD uPriority);
    HRESULT MapClientDataNameToID(HANDLE hSimConnect, const char* szClientDataName, DWORD ClientDataID);
    HRESULT AddToClientDataDefinition(HANDLE hSimConnect, DWORD DefineID, DWORD dwOffset, DWORD dwSizeOrType,
                                      float fEpsilon, DWORD DatumID);
    HRESULT CreateClientData(HANDLE hSimConnect, DWORD ClientDataID, DWORD dwSize, DWORD Flags);
    HRESULT RequestClientData(HANDLE hSimConnect, DWORD ClientDataID, DWORD RequestID, DWORD DefineID,
                              sc::SIMCONNECT_CLIENT_DATA_PERIOD Period, DWORD Flags, DWORD origin, DWORD interval,
                              DWORD limit);
    HRESULT MapClientEventToSimEvent(HANDLE hSimConnect, DWORD EventID, const char* EventName);
    HRESULT AddClientEventToNotificationGroup(HANDLE hSimConnect, DWORD GroupID, DWORD EventID, sc::BOOL bMaskable);
    HRESULT TransmitClientEvent(HANDLE hSimConnect, DWORD ObjectID, DWORD EventID, DWORD dwData, DWORD GroupID,
                                DWORD Flags);
    HRESULT SetDataOnSimObject(HANDLE hSimConnect, DWORD DefineID, DWORD ObjectID, DWORD Flags, DWORD ArrayCount,
                               DWORD cbUnitSize, void* pDataSet);

    World& world() { return world_; }

private:
    // The frame the clock has reached (realtime mode).
    std::uint64_t realtime_frame() const;
    void advance_for_open();
    void advance_for_dispatch();
    // Stops raising the client's event once its connection has ended.
    void follow_connection();
    // The registry of the open connection that `handle` names, or null.
    Registry* registry_of(HANDLE handle);
    void record(const CallText& call) { recorder_.add(call.str()); }

    HRESULT open(HANDLE* phSimConnect, sc::LPCSTR szName);
    HRESULT subscribe(HANDLE hSimConnect, DWORD EventID, const char* SystemEventName);
    HRESULT add_datum(HANDLE hSimConnect, DWORD DefineID, const char* DatumName, const char* UnitsName,
                      sc::SIMCONNECT_DATATYPE DatumType, DWORD DatumID);
    HRESULT request_data(HANDLE hSimConnect, const DataRequest& request, DWORD ObjectID, DWORD origin,
                         DWORD interval, DWORD limit);
    HRESULT set_priority(HANDLE hSimConnect, DWORD GroupID, DWORD uPriority);
    HRESULT map_area(HANDLE hSimConnect, const char* szClientDataName, DWORD ClientDataID);
    HRESULT add_client_datum(HANDLE hSimConnect, DWORD DefineID, DWORD dwOffset, DWORD dwSizeOrType);
    HRESULT create_area(HANDLE hSimConnect, DWORD ClientDataID, DWORD dwSize, DWORD Flags);
    HRESULT request_area(HANDLE hSimConnect, const ClientDataRequest& request, DWORD origin, DWORD interval,
                         DWORD limit);
    HRESULT map_event(HANDLE hSimConnect, DWORD EventID, const char* EventName);
    HRESULT add_to_group(HANDLE hSimConnect, DWORD GroupID, DWORD EventID);
    HRESULT transmit(HANDLE hSimConnect, DWORD ObjectID, DWORD EventID, DWORD dwData, bool& lost);
    HRESULT set_data(HANDLE hSimConnect, DWORD DefineID, DWORD ObjectID, DWORD Flags, DWORD ArrayCount,
                     DWORD cbUnitSize, const void* pDataSet, const std::vector<Datum>*& written);
    // Whether the scenario has this dispatch fail; uses up one failure.
    bool take_dispatch_failure();
    void deliver(std::deque<Message>& messages, sc::DispatchProc pfcnDispatch, void* pContext);

    const Clock& clock_;
    Recorder& recorder_;
    ClockMode mode_;
    Millis start_;
    World world_;
    bool dispatching_ = false;
    // The connection whose event is being raised; 0 for none.
    std::uint32_t signalled_ = 0;
    // Last, so that its thread stops before anything else goes.
    ClientEvent client_event_;
};

// The handle value the double gives connection number `number`, and back.
sc::HANDLE handle_of(std::uint32_t number);
std::uint64_t handle_number(sc::HANDLE handle);

}  // namespace skarveld::simdouble
