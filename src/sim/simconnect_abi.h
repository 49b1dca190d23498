#pragma once
// Our own declarations of the part of the SimConnect client ABI that Skarveld
// uses, written from the public SimConnect SDK reference (docs/simconnect.md
// lists the pages). The library is bound at run time, so nothing here links
// against the SDK, and the header builds without <windows.h> on every
// platform. Names follow the SDK so that the documentation reads across; they
// live in a namespace of their own because <windows.h> declares some of the
// same type names with other types (its DWORD is an unsigned long).
#include <cstddef>
#include <cstdint>

// The SDK's functions and its dispatch callback are __stdcall, which only
// differs from the default convention on 32-bit Windows.
#if defined(_WIN32) && !defined(_WIN64)
#define SKARVELD_SIMCONNECT_CALL __stdcall
#else
#define SKARVELD_SIMCONNECT_CALL
#endif

namespace skarveld::simconnect {

// Fixed-width stand-ins for the Win32 types in the SDK's signatures; `long`
// is 64-bit on Linux, so HRESULT is spelt as a 32-bit integer.
using HRESULT = std::int32_t;
using DWORD = std::uint32_t;
using BOOL = std::int32_t;
using HANDLE = void*;
using HWND = void*;
using LPCSTR = const char*;

// HRESULT values (S_OK and E_FAIL are macros in <windows.h>, hence the names).
constexpr HRESULT kResultOk = 0;
constexpr HRESULT kResultFail = static_cast<HRESULT>(0x80004005u);
constexpr bool succeeded(HRESULT hr) { return hr >= 0; }

// Win32 MAX_PATH, the size of the file name in EVENT_FILENAME.
constexpr std::size_t kMaxPath = 260;

using SIMCONNECT_OBJECT_ID = DWORD;
using SIMCONNECT_NOTIFICATION_GROUP_ID = DWORD;
using SIMCONNECT_DATA_DEFINITION_ID = DWORD;
using SIMCONNECT_DATA_REQUEST_ID = DWORD;
using SIMCONNECT_CLIENT_EVENT_ID = DWORD;
using SIMCONNECT_CLIENT_DATA_ID = DWORD;
using SIMCONNECT_CLIENT_DATA_DEFINITION_ID = DWORD;

constexpr DWORD SIMCONNECT_UNUSED = 0xFFFFFFFFu;
constexpr SIMCONNECT_OBJECT_ID SIMCONNECT_OBJECT_ID_USER = 0;

// Notification group priorities.
constexpr DWORD SIMCONNECT_GROUP_PRIORITY_HIGHEST = 1;
constexpr DWORD SIMCONNECT_GROUP_PRIORITY_HIGHEST_MASKABLE = 10000000;
constexpr DWORD SIMCONNECT_GROUP_PRIORITY_STANDARD = 1900000000;
constexpr DWORD SIMCONNECT_GROUP_PRIORITY_DEFAULT = 2000000000;
constexpr DWORD SIMCONNECT_GROUP_PRIORITY_LOWEST = 4000000000u;

// SimConnect_TransmitClientEvent flags.
using SIMCONNECT_EVENT_FLAG = DWORD;
constexpr SIMCONNECT_EVENT_FLAG SIMCONNECT_EVENT_FLAG_DEFAULT = 0x00000000;
constexpr SIMCONNECT_EVENT_FLAG SIMCONNECT_EVENT_FLAG_GROUPID_IS_PRIORITY = 0x00000010;

// SimConnect_RequestDataOnSimObject flags.
using SIMCONNECT_DATA_REQUEST_FLAG = DWORD;
constexpr SIMCONNECT_DATA_REQUEST_FLAG SIMCONNECT_DATA_REQUEST_FLAG_DEFAULT = 0x00000000;
constexpr SIMCONNECT_DATA_REQUEST_FLAG SIMCONNECT_DATA_REQUEST_FLAG_CHANGED = 0x00000001;
constexpr SIMCONNECT_DATA_REQUEST_FLAG SIMCONNECT_DATA_REQUEST_FLAG_TAGGED = 0x00000002;

// SimConnect_SetDataOnSimObject flags.
using SIMCONNECT_DATA_SET_FLAG = DWORD;
constexpr SIMCONNECT_DATA_SET_FLAG SIMCONNECT_DATA_SET_FLAG_DEFAULT = 0x00000000;
constexpr SIMCONNECT_DATA_SET_FLAG SIMCONNECT_DATA_SET_FLAG_TAGGED = 0x00000001;

// SimConnect_CreateClientData flags.
using SIMCONNECT_CREATE_CLIENT_DATA_FLAG = DWORD;
constexpr SIMCONNECT_CREATE_CLIENT_DATA_FLAG SIMCONNECT_CREATE_CLIENT_DATA_FLAG_DEFAULT = 0x00000000;
constexpr SIMCONNECT_CREATE_CLIENT_DATA_FLAG SIMCONNECT_CREATE_CLIENT_DATA_FLAG_READ_ONLY = 0x00000001;

// SimConnect_RequestClientData flags.
using SIMCONNECT_CLIENT_DATA_REQUEST_FLAG = DWORD;
constexpr SIMCONNECT_CLIENT_DATA_REQUEST_FLAG SIMCONNECT_CLIENT_DATA_REQUEST_FLAG_DEFAULT = 0x00000000;
constexpr SIMCONNECT_CLIENT_DATA_REQUEST_FLAG SIMCONNECT_CLIENT_DATA_REQUEST_FLAG_CHANGED = 0x00000001;
constexpr SIMCONNECT_CLIENT_DATA_REQUEST_FLAG SIMCONNECT_CLIENT_DATA_REQUEST_FLAG_TAGGED = 0x00000002;

// SimConnect_AddToClientDataDefinition: the offset computed by the server.
constexpr DWORD SIMCONNECT_CLIENTDATAOFFSET_AUTO = 0xFFFFFFFFu;

// The SDK's enumerations are plain C enums, passed as 32-bit integers.
enum SIMCONNECT_RECV_ID : std::int32_t {
    SIMCONNECT_RECV_ID_NULL = 0,
    SIMCONNECT_RECV_ID_EXCEPTION = 1,
    SIMCONNECT_RECV_ID_OPEN = 2,
    SIMCONNECT_RECV_ID_QUIT = 3,
    SIMCONNECT_RECV_ID_EVENT = 4,
    SIMCONNECT_RECV_ID_EVENT_OBJECT_ADDREMOVE = 5,
    SIMCONNECT_RECV_ID_EVENT_FILENAME = 6,
    SIMCONNECT_RECV_ID_EVENT_FRAME = 7,
    SIMCONNECT_RECV_ID_SIMOBJECT_DATA = 8,
    SIMCONNECT_RECV_ID_SIMOBJECT_DATA_BYTYPE = 9,
    SIMCONNECT_RECV_ID_WEATHER_OBSERVATION = 10,
    SIMCONNECT_RECV_ID_CLOUD_STATE = 11,
    SIMCONNECT_RECV_ID_ASSIGNED_OBJECT_ID = 12,
    SIMCONNECT_RECV_ID_RESERVED_KEY = 13,
    SIMCONNECT_RECV_ID_CUSTOM_ACTION = 14,
    SIMCONNECT_RECV_ID_SYSTEM_STATE = 15,
    SIMCONNECT_RECV_ID_CLIENT_DATA = 16,
};

enum SIMCONNECT_DATATYPE : std::int32_t {
    SIMCONNECT_DATATYPE_INVALID = 0,
    SIMCONNECT_DATATYPE_INT32 = 1,
    SIMCONNECT_DATATYPE_INT64 = 2,
    SIMCONNECT_DATATYPE_FLOAT32 = 3,
    SIMCONNECT_DATATYPE_FLOAT64 = 4,
    SIMCONNECT_DATATYPE_STRING8 = 5,
    SIMCONNECT_DATATYPE_STRING32 = 6,
    SIMCONNECT_DATATYPE_STRING64 = 7,
    SIMCONNECT_DATATYPE_STRING128 = 8,
    SIMCONNECT_DATATYPE_STRING256 = 9,
    SIMCONNECT_DATATYPE_STRING260 = 10,
    SIMCONNECT_DATATYPE_STRINGV = 11,
};

enum SIMCONNECT_PERIOD : std::int32_t {
    SIMCONNECT_PERIOD_NEVER = 0,
    SIMCONNECT_PERIOD_ONCE = 1,
    SIMCONNECT_PERIOD_VISUAL_FRAME = 2,
    SIMCONNECT_PERIOD_SIM_FRAME = 3,
    SIMCONNECT_PERIOD_SECOND = 4,
};

enum SIMCONNECT_CLIENT_DATA_PERIOD : std::int32_t {
    SIMCONNECT_CLIENT_DATA_PERIOD_NEVER = 0,
    SIMCONNECT_CLIENT_DATA_PERIOD_ONCE = 1,
    SIMCONNECT_CLIENT_DATA_PERIOD_VISUAL_FRAME = 2,
    SIMCONNECT_CLIENT_DATA_PERIOD_ON_SET = 3,
    SIMCONNECT_CLIENT_DATA_PERIOD_SECOND = 4,
};

// Received messages. The SDK declares them with 1-byte packing, so the
// structures carry no padding and may sit at any address.
#pragma pack(push, 1)

struct SIMCONNECT_RECV {
    DWORD dwSize;     // bytes of the whole message, derived fields included
    DWORD dwVersion;
    DWORD dwID;       // a SIMCONNECT_RECV_ID
};

struct SIMCONNECT_RECV_QUIT : SIMCONNECT_RECV {};

struct SIMCONNECT_RECV_EVENT : SIMCONNECT_RECV {
    static constexpr DWORD UNKNOWN_GROUP = 0xFFFFFFFFu;
    DWORD uGroupID;
    DWORD uEventID;
    DWORD dwData;
};

struct SIMCONNECT_RECV_EVENT_FILENAME : SIMCONNECT_RECV_EVENT {
    char szFileName[kMaxPath];
    DWORD dwFlags;
};

struct SIMCONNECT_RECV_EVENT_FRAME : SIMCONNECT_RECV_EVENT {
    float fFrameRate;
    float fSimSpeed;
};

struct SIMCONNECT_RECV_SIMOBJECT_DATA : SIMCONNECT_RECV {
    DWORD dwRequestID;
    DWORD dwObjectID;
    DWORD dwDefineID;
    DWORD dwFlags;
    DWORD dwentrynumber;
    DWORD dwoutof;
    DWORD dwDefineCount;  // number of datums, not bytes
    DWORD dwData;         // the data begins here
};

struct SIMCONNECT_RECV_CLIENT_DATA : SIMCONNECT_RECV_SIMOBJECT_DATA {};

#pragma pack(pop)

static_assert(sizeof(SIMCONNECT_RECV) == 12);
static_assert(sizeof(SIMCONNECT_RECV_QUIT) == 12);
static_assert(sizeof(SIMCONNECT_RECV_EVENT) == 24);
static_assert(sizeof(SIMCONNECT_RECV_EVENT_FILENAME) == 288);
static_assert(sizeof(SIMCONNECT_RECV_EVENT_FRAME) == 32);
static_assert(sizeof(SIMCONNECT_RECV_SIMOBJECT_DATA) == 44);
static_assert(sizeof(SIMCONNECT_RECV_CLIENT_DATA) == 44);

// Byte offset of dwData: where the payload of SIMOBJECT_DATA and CLIENT_DATA
// starts (the structures are not standard-layout, so no offsetof).
constexpr std::size_t kObjectDataOffset = 40;
// A STRING256 datum occupies exactly this many bytes, its zero included.
constexpr std::size_t kString256Size = 256;

// The dispatch callback handed to SimConnect_CallDispatch.
using DispatchProc = void(SKARVELD_SIMCONNECT_CALL*)(SIMCONNECT_RECV* pData, DWORD cbData, void* pContext);

// The functions, as pointer types for binding at run time; each exported
// name is the type name without its `Pfn` prefix.
using PfnSimConnect_Open = HRESULT(SKARVELD_SIMCONNECT_CALL*)(HANDLE* phSimConnect, LPCSTR szName, HWND hWnd,
                                                              DWORD UserEventWin32, HANDLE hEventHandle,
                                                              DWORD ConfigIndex);
using PfnSimConnect_Close = HRESULT(SKARVELD_SIMCONNECT_CALL*)(HANDLE hSimConnect);
using PfnSimConnect_CallDispatch = HRESULT(SKARVELD_SIMCONNECT_CALL*)(HANDLE hSimConnect, DispatchProc pfcnDispatch,
                                                                      void* pContext);
using PfnSimConnect_SubscribeToSystemEvent = HRESULT(SKARVELD_SIMCONNECT_CALL*)(HANDLE hSimConnect,
                                                                                SIMCONNECT_CLIENT_EVENT_ID EventID,
                                                                                const char* SystemEventName);
using PfnSimConnect_AddToDataDefinition = HRESULT(SKARVELD_SIMCONNECT_CALL*)(
    HANDLE hSimConnect, SIMCONNECT_DATA_DEFINITION_ID DefineID, const char* DatumName, const char* UnitsName,
    SIMCONNECT_DATATYPE DatumType, float fEpsilon, DWORD DatumID);
using PfnSimConnect_RequestDataOnSimObject = HRESULT(SKARVELD_SIMCONNECT_CALL*)(
    HANDLE hSimConnect, SIMCONNECT_DATA_REQUEST_ID RequestID, SIMCONNECT_DATA_DEFINITION_ID DefineID,
    SIMCONNECT_OBJECT_ID ObjectID, SIMCONNECT_PERIOD Period, SIMCONNECT_DATA_REQUEST_FLAG Flags, DWORD origin,
    DWORD interval, DWORD limit);
using PfnSimConnect_SetNotificationGroupPriority = HRESULT(SKARVELD_SIMCONNECT_CALL*)(
    HANDLE hSimConnect, SIMCONNECT_NOTIFICATION_GROUP_ID GroupID, DWORD uPriority);
using PfnSimConnect_MapClientDataNameToID = HRESULT(SKARVELD_SIMCONNECT_CALL*)(HANDLE hSimConnect,
                                                                               const char* szClientDataName,
                                                                               SIMCONNECT_CLIENT_DATA_ID ClientDataID);
using PfnSimConnect_AddToClientDataDefinition = HRESULT(SKARVELD_SIMCONNECT_CALL*)(
    HANDLE hSimConnect, SIMCONNECT_CLIENT_DATA_DEFINITION_ID DefineID, DWORD dwOffset, DWORD dwSizeOrType,
    float fEpsilon, DWORD DatumID);
using PfnSimConnect_CreateClientData = HRESULT(SKARVELD_SIMCONNECT_CALL*)(HANDLE hSimConnect,
                                                                          SIMCONNECT_CLIENT_DATA_ID ClientDataID,
                                                                          DWORD dwSize,
                                                                          SIMCONNECT_CREATE_CLIENT_DATA_FLAG Flags);
using PfnSimConnect_RequestClientData = HRESULT(SKARVELD_SIMCONNECT_CALL*)(
    HANDLE hSimConnect, SIMCONNECT_CLIENT_DATA_ID ClientDataID, SIMCONNECT_DATA_REQUEST_ID RequestID,
    SIMCONNECT_CLIENT_DATA_DEFINITION_ID DefineID, SIMCONNECT_CLIENT_DATA_PERIOD Period,
    SIMCONNECT_CLIENT_DATA_REQUEST_FLAG Flags, DWORD origin, DWORD interval, DWORD limit);
using PfnSimConnect_MapClientEventToSimEvent = HRESULT(SKARVELD_SIMCONNECT_CALL*)(HANDLE hSimConnect,
                                                                                  SIMCONNECT_CLIENT_EVENT_ID EventID,
                                                                                  const char* EventName);
using PfnSimConnect_AddClientEventToNotificationGroup = HRESULT(SKARVELD_SIMCONNECT_CALL*)(
    HANDLE hSimConnect, SIMCONNECT_NOTIFICATION_GROUP_ID GroupID, SIMCONNECT_CLIENT_EVENT_ID EventID,
    BOOL bMaskable);
using PfnSimConnect_TransmitClientEvent = HRESULT(SKARVELD_SIMCONNECT_CALL*)(
    HANDLE hSimConnect, SIMCONNECT_OBJECT_ID ObjectID, SIMCONNECT_CLIENT_EVENT_ID EventID, DWORD dwData,
    SIMCONNECT_NOTIFICATION_GROUP_ID GroupID, SIMCONNECT_EVENT_FLAG Flags);
using PfnSimConnect_SetDataOnSimObject = HRESULT(SKARVELD_SIMCONNECT_CALL*)(
    HANDLE hSimConnect, SIMCONNECT_DATA_DEFINITION_ID DefineID, SIMCONNECT_OBJECT_ID ObjectID,
    SIMCONNECT_DATA_SET_FLAG Flags, DWORD ArrayCount, DWORD cbUnitSize, void* pDataSet);

}  // namespace skarveld::simconnect
