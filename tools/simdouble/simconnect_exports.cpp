// The SimConnect functions with C linkage, as the bridge binds them from
// SimConnect.dll or libSimConnect.so. One process-wide double serves them:
// its scenario comes from the file named by SIMDOUBLE_SCENARIO (the default
// Airbus in real time without it), and its calls go to the file named by
// SIMDOUBLE_RECORD.
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <type_traits>

#include "simdouble/library_scenario.h"
#include "simdouble/simconnect_double.h"

namespace {

namespace sc = skarveld::simconnect;
using skarveld::Millis;
using skarveld::simdouble::library_scenario;
using skarveld::simdouble::Recorder;
using skarveld::simdouble::SimConnectDouble;

// Readings count from the steady clock's own epoch, so only the difference between two of them
// means anything. It has to be the steady clock and not the wall clock: the double raises the
// client's event by steady time, and frames counted on another clock would drift away from those
// signals.
class SteadyClock final : public skarveld::Clock {
public:
    // Called by the double to find how far simulated time has got in realtime mode. Readings never
    // go backwards, even when the system time is set.
    Millis now() const override
    {
        // The cast drops whatever is too fine for Millis to hold instead of rounding it, so a
        // reading is never ahead of the real time.
        return std::chrono::duration_cast<Millis>(std::chrono::steady_clock::now().time_since_epoch());
    }
    // Blocks the calling thread. A sleep made from inside an exported call keeps the library's
    // lock for its whole length, so the bridge's other thread waits too.
    void sleep_for(Millis duration) override { std::this_thread::sleep_for(duration); }
};

// Reads one variable as a string of its own. An unset variable and one set to nothing both come
// back empty, so callers cannot tell them apart.
std::string environment(const char* name)
{
    // getenv returns null for an unset variable, and a std::string must not be built from null,
    // hence the test before the conversion.
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// Calls from the bridge's two threads, and calls made from inside the
// dispatch callback, all go through this one recursive lock.
struct Library {
    // Members are built in the order they are declared below, not in the order written here. The
    // clock and the recorder must both exist before `sim`, which keeps references to them, and the
    // recorder is also handed to library_scenario while `sim` is being built.
    Library()
        : recorder(environment("SIMDOUBLE_RECORD"), false),
          sim(library_scenario(environment("SIMDOUBLE_SCENARIO"), recorder), clock, recorder)
    {
    }
    // Recursive because a dispatch callback may call another export on the same thread while
    // CallDispatch still holds the lock; a plain mutex must not be locked twice by one thread.
    std::recursive_mutex mutex;
    SteadyClock clock;
    Recorder recorder;
    // Declared last so that it is destroyed first: the double stops its event thread while the
    // clock and recorder it refers to are still alive.
    SimConnectDouble sim;
};

// Builds the double on the first exported call, not when the library is loaded, so both
// environment variables must be set before that call; later changes to them have no effect. If two
// threads make the first call together, the language has one of them build it while the other
// waits.
Library& library()
{
    static Library instance;
    return instance;
}

// The method is a template argument, so each export names its target at compile time, and the
// argument types are deduced: call<&SimConnectDouble::Close>(handle) runs lib.sim.Close(handle)
// under the lock. Arguments are passed by value, but pointers still point at the caller's memory,
// so results written through them reach the caller. No argument is checked here; that is left to
// the double.
template <auto Member, typename... Args>
sc::HRESULT call(Args... args)
{
    Library& lib = library();
    // Held until the method has returned, which for CallDispatch includes the time spent in the
    // client's callback.
    const std::lock_guard lock(lib.mutex);
    return (lib.sim.*Member)(args...);
}

}  // namespace

extern "C" {

// The handle written through phSimConnect is the one the other exports expect as hSimConnect.
sc::HRESULT SKARVELD_SIMCONNECT_CALL SimConnect_Open(sc::HANDLE* phSimConnect, sc::LPCSTR szName, sc::HWND hWnd,
                                                     sc::DWORD UserEventWin32, sc::HANDLE hEventHandle,
                                                     sc::DWORD ConfigIndex)
{
    return call<&SimConnectDouble::Open>(phSimConnect, szName, hWnd, UserEventWin32, hEventHandle, ConfigIndex);
}

// A closed handle no longer names an open connection, so registration calls that still use it are
// refused.
sc::HRESULT SKARVELD_SIMCONNECT_CALL SimConnect_Close(sc::HANDLE hSimConnect)
{
    return call<&SimConnectDouble::Close>(hSimConnect);
}

// The callback runs with the library lock held. It may call other exports from its own thread, but
// a call from another thread waits until the dispatch is over.
sc::HRESULT SKARVELD_SIMCONNECT_CALL SimConnect_CallDispatch(sc::HANDLE hSimConnect, sc::DispatchProc pfcnDispatch,
                                                             void* pContext)
{
    return call<&SimConnectDouble::CallDispatch>(hSimConnect, pfcnDispatch, pContext);
}

sc::HRESULT SKARVELD_SIMCONNECT_CALL SimConnect_SubscribeToSystemEvent(sc::HANDLE hSimConnect, sc::DWORD EventID,
                                                                       const char* SystemEventName)
{
    return call<&SimConnectDouble::SubscribeToSystemEvent>(hSimConnect, EventID, SystemEventName);
}

sc::HRESULT SKARVELD_SIMCONNECT_CALL SimConnect_AddToDataDefinition(sc::HANDLE hSimConnect, sc::DWORD DefineID,
                                                                    const char* DatumName, const char* UnitsName,
                                                                    sc::SIMCONNECT_DATATYPE DatumType,
                                                                    float fEpsilon, sc::DWORD DatumID)
{
    return call<&SimConnectDouble::AddToDataDefinition>(hSimConnect, DefineID, DatumName, UnitsName, DatumType,
                                                        fEpsilon, DatumID);
}

// The definition must already hold a datum, added through SimConnect_AddToDataDefinition, or the
// request is refused.
sc::HRESULT SKARVELD_SIMCONNECT_CALL SimConnect_RequestDataOnSimObject(sc::HANDLE hSimConnect, sc::DWORD RequestID,
                                                                       sc::DWORD DefineID, sc::DWORD ObjectID,
                                                                       sc::SIMCONNECT_PERIOD Period, sc::DWORD Flags,
                                                                       sc::DWORD origin, sc::DWORD interval,
                                                                       sc::DWORD limit)
{
    return call<&SimConnectDouble::RequestDataOnSimObject>(hSimConnect, RequestID, DefineID, ObjectID, Period, Flags,
                                                           origin, interval, limit);
}

sc::HRESULT SKARVELD_SIMCONNECT_CALL SimConnect_SetNotificationGroupPriority(sc::HANDLE hSimConnect,
                                                                             sc::DWORD GroupID, sc::DWORD uPriority)
{
    return call<&SimConnectDouble::SetNotificationGroupPriority>(hSimConnect, GroupID, uPriority);
}

sc::HRESULT SKARVELD_SIMCONNECT_CALL SimConnect_MapClientDataNameToID(sc::HANDLE hSimConnect,
                                                                      const char* szClientDataName,
                                                                      sc::DWORD ClientDataID)
{
    return call<&SimConnectDouble::MapClientDataNameToID>(hSimConnect, szClientDataName, ClientDataID);
}

sc::HRESULT SKARVELD_SIMCONNECT_CALL SimConnect_AddToClientDataDefinition(sc::HANDLE hSimConnect,
                                                                          sc::DWORD DefineID, sc::DWORD dwOffset,
                                                                          sc::DWORD dwSizeOrType, float fEpsilon,
                                                                          sc::DWORD DatumID)
{
    return call<&SimConnectDouble::AddToClientDataDefinition>(hSimConnect, DefineID, dwOffset, dwSizeOrType, fEpsilon,
                                                              DatumID);
}

sc::HRESULT SKARVELD_SIMCONNECT_CALL SimConnect_CreateClientData(sc::HANDLE hSimConnect, sc::DWORD ClientDataID,
                                                                 sc::DWORD dwSize, sc::DWORD Flags)
{
    return call<&SimConnectDouble::CreateClientData>(hSimConnect, ClientDataID, dwSize, Flags);
}

// The area id comes before the request id here, whereas SimConnect_RequestDataOnSimObject starts
// with the request id. All of these are DWORDs, so the compiler would not notice a swap.
sc::HRESULT SKARVELD_SIMCONNECT_CALL SimConnect_RequestClientData(sc::HANDLE hSimConnect, sc::DWORD ClientDataID,
                                                                  sc::DWORD RequestID, sc::DWORD DefineID,
                                                                  sc::SIMCONNECT_CLIENT_DATA_PERIOD Period,
                                                                  sc::DWORD Flags, sc::DWORD origin,
                                                                  sc::DWORD interval, sc::DWORD limit)
{
    return call<&SimConnectDouble::RequestClientData>(hSimConnect, ClientDataID, RequestID, DefineID, Period, Flags,
                                                      origin, interval, limit);
}

sc::HRESULT SKARVELD_SIMCONNECT_CALL SimConnect_MapClientEventToSimEvent(sc::HANDLE hSimConnect, sc::DWORD EventID,
                                                                         const char* EventName)
{
    return call<&SimConnectDouble::MapClientEventToSimEvent>(hSimConnect, EventID, EventName);
}

sc::HRESULT SKARVELD_SIMCONNECT_CALL SimConnect_AddClientEventToNotificationGroup(sc::HANDLE hSimConnect,
                                                                                  sc::DWORD GroupID,
                                                                                  sc::DWORD EventID,
                                                                                  sc::BOOL bMaskable)
{
    return call<&SimConnectDouble::AddClientEventToNotificationGroup>(hSimConnect, GroupID, EventID, bMaskable);
}

sc::HRESULT SKARVELD_SIMCONNECT_CALL SimConnect_TransmitClientEvent(sc::HANDLE hSimConnect, sc::DWORD ObjectID,
                                                                    sc::DWORD EventID, sc::DWORD dwData,
                                                                    sc::DWORD GroupID, sc::DWORD Flags)
{
    return call<&SimConnectDouble::TransmitClientEvent>(hSimConnect, ObjectID, EventID, dwData, GroupID, Flags);
}

// pDataSet is not const because the bound signature has it so; the double's own set_data takes it
// as const.
sc::HRESULT SKARVELD_SIMCONNECT_CALL SimConnect_SetDataOnSimObject(sc::HANDLE hSimConnect, sc::DWORD DefineID,
                                                                   sc::DWORD ObjectID, sc::DWORD Flags,
                                                                   sc::DWORD ArrayCount, sc::DWORD cbUnitSize,
                                                                   void* pDataSet)
{
    return call<&SimConnectDouble::SetDataOnSimObject>(hSimConnect, DefineID, ObjectID, Flags, ArrayCount, cbUnitSize,
                                                       pDataSet);
}

}  // extern "C"

// The exports must have exactly the signatures the bridge binds.
static_assert(std::is_same_v<decltype(&SimConnect_Open), sc::PfnSimConnect_Open>);
// These compare types only. A changed parameter type or count stops the build, but two DWORD
// parameters in the wrong order would still pass.
static_assert(std::is_same_v<decltype(&SimConnect_Close), sc::PfnSimConnect_Close>);
static_assert(std::is_same_v<decltype(&SimConnect_CallDispatch), sc::PfnSimConnect_CallDispatch>);
static_assert(std::is_same_v<decltype(&SimConnect_SubscribeToSystemEvent), sc::PfnSimConnect_SubscribeToSystemEvent>);
static_assert(std::is_same_v<decltype(&SimConnect_AddToDataDefinition), sc::PfnSimConnect_AddToDataDefinition>);
static_assert(std::is_same_v<decltype(&SimConnect_RequestDataOnSimObject), sc::PfnSimConnect_RequestDataOnSimObject>);
static_assert(std::is_same_v<decltype(&SimConnect_SetNotificationGroupPriority),
                             sc::PfnSimConnect_SetNotificationGroupPriority>);
static_assert(std::is_same_v<decltype(&SimConnect_MapClientDataNameToID), sc::PfnSimConnect_MapClientDataNameToID>);
static_assert(std::is_same_v<decltype(&SimConnect_AddToClientDataDefinition),
                             sc::PfnSimConnect_AddToClientDataDefinition>);
static_assert(std::is_same_v<decltype(&SimConnect_CreateClientData), sc::PfnSimConnect_CreateClientData>);
static_assert(std::is_same_v<decltype(&SimConnect_RequestClientData), sc::PfnSimConnect_RequestClientData>);
static_assert(std::is_same_v<decltype(&SimConnect_MapClientEventToSimEvent),
                             sc::PfnSimConnect_MapClientEventToSimEvent>);
static_assert(std::is_same_v<decltype(&SimConnect_AddClientEventToNotificationGroup),
                             sc::PfnSimConnect_AddClientEventToNotificationGroup>);
static_assert(std::is_same_v<decltype(&SimConnect_TransmitClientEvent), sc::PfnSimConnect_TransmitClientEvent>);
static_assert(std::is_same_v<decltype(&SimConnect_SetDataOnSimObject), sc::PfnSimConnect_SetDataOnSimObject>);
