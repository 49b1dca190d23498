/*
 * Fills a connection's Registry with the definitions, requests, names and groups that the client
 * sets up. Each public method hands its work to a private one, which finds the registry by handle,
 * makes its checks and only then writes; the public one then records the arguments with the
 * result, so refused calls are recorded too. Ids tie the tables together and force an order: a
 * definition comes before a request for it, an area's name before its creation or request, and an
 * event's mapping before its group. No message is sent to the client from here.
 */
#include <algorithm>
#include <cctype>

#include "simdouble/simconnect_double.h"

// The registration calls: each checks its arguments against what the
// connection already holds, and stores them for the frames and events to
// come.
namespace skarveld::simdouble {
namespace {

constexpr sc::HRESULT kOk = sc::kResultOk;
// The one answer for every refusal; which check failed cannot be told from the result.
constexpr sc::HRESULT kFail = sc::kResultFail;

// The system events the simulator double sends; SimConnect matches their
// names without regard to case.
constexpr std::string_view kSystemEvents[] = {"SimStart", "frame"};

// Returns the spelling from the table, not the caller's: "FRAME" gives "frame" and "simstart"
// gives "SimStart". Code that reads the subscriptions can therefore compare names exactly.
std::optional<std::string> system_event_named(const std::string& name)
{
    for (std::string_view known : kSystemEvents) {
        // With both ends given, std::equal also compares lengths, so "frames" does not match
        // "frame".
        const bool same = std::equal(known.begin(), known.end(), name.begin(), name.end(), [](char a, char b) {
            // tolower is undefined for negative values other than EOF, and a plain char may be
            // negative, hence the casts.
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
        if (same) {
            return std::string(known);
        }
    }
    return std::nullopt;
}

// Takes an int so that it serves both data requests and client data requests, whose periods are
// separate enumerations. The test is needed because a C caller can pass any number as an
// enumeration value.
bool valid_period(int period)
{
    return period >= sc::SIMCONNECT_PERIOD_NEVER && period <= sc::SIMCONNECT_PERIOD_SECOND;
}

// The first byte past the furthest datum, or 0 for an empty definition. Datums may lie in any
// order and leave gaps: 8 bytes at offset 16 followed by 4 bytes at offset 0 give 24, not 4.
std::size_t end_of(const std::vector<ClientDatum>& datums)
{
    std::size_t end = 0;
    for (const ClientDatum& datum : datums) {
        end = std::max<std::size_t>(end, std::size_t{datum.offset} + datum.size);
    }
    return end;
}

// Replaces the request with the same id, as SimConnect does, or adds it.
template <typename Request>
void store_request(std::vector<Request>& requests, const Request& request)
{
    // Keeps request ids unique within one list, and a replaced request keeps its place in it. Data
    // requests and client data requests are in separate lists, so the same id may be used once in
    // each.
    for (Request& existing : requests) {
        if (existing.request_id == request.request_id) {
            existing = request;
            return;
        }
    }
    requests.push_back(request);
}

}  // namespace

sc::HRESULT SimConnectDouble::SubscribeToSystemEvent(HANDLE hSimConnect, DWORD EventID, const char* SystemEventName)
{
    // The work comes first because the record includes its result. The name is recorded as the
    // caller gave it, not in the table's spelling.
    const HRESULT hr = subscribe(hSimConnect, EventID, SystemEventName);
    record(CallText("SimConnect_SubscribeToSystemEvent")
               .number("handle", handle_number(hSimConnect))
               .number("event", EventID)
               .text("name", SystemEventName)
               .result(hr));
    return hr;
}

sc::HRESULT SimConnectDouble::subscribe(HANDLE hSimConnect, DWORD EventID, const char* SystemEventName)
{
    Registry* registry = registry_of(hSimConnect);
    const auto name = read_client_name(SystemEventName);
    // An unreadable name skips the lookup and fails in the test below, just like an unknown one.
    const auto known = name ? system_event_named(*name) : std::nullopt;
    // A full registry refuses the call even if it would only replace an entry that is already
    // there. The null test must stay ahead of registry_full, which needs a registry to look at.
    if (registry == nullptr || !known || registry_full(*registry)) {
        return kFail;
    }
    // Subscribing again with the same id replaces the event, while two ids may name the same
    // event.
    registry->system_events[EventID] = *known;
    return kOk;
}

sc::HRESULT SimConnectDouble::AddToDataDefinition(HANDLE hSimConnect, DWORD DefineID, const char* DatumName,
                                                  const char* UnitsName, sc::SIMCONNECT_DATATYPE DatumType,
                                                  float fEpsilon, DWORD DatumID)
{
    // fEpsilon is recorded but not passed on, so it has no influence on what is stored.
    const HRESULT hr = add_datum(hSimConnect, DefineID, DatumName, UnitsName, DatumType, DatumID);
    record(CallText("SimConnect_AddToDataDefinition")
               .number("handle", handle_number(hSimConnect))
               .number("define", DefineID)
               .text("name", DatumName)
               .text("unit", UnitsName)
               .signed_number("type", DatumType)
               .real("epsilon", fEpsilon)
               .number("datum", DatumID)
               .result(hr));
    return hr;
}

// The variable must be one the simulator knows, in a type of its kind.
sc::HRESULT SimConnectDouble::add_datum(HANDLE hSimConnect, DWORD DefineID, const char* DatumName,
                                        const char* UnitsName, sc::SIMCONNECT_DATATYPE DatumType, DWORD DatumID)
{
    Registry* registry = registry_of(hSimConnect);
    const auto name = read_client_name(DatumName);
    const auto kind = name ? var_kind(*name) : std::nullopt;
    // A null unit is accepted. A unit that is given only has to be readable: it is neither
    // compared with the variable nor stored.
    const bool unit_readable = UnitsName == nullptr || read_client_name(UnitsName).has_value();
    // Text types go with text variables and all others with the rest, so a mismatch either way is
    // refused. A type whose datum_size is 0 is refused as well. `kind` is tested before it is
    // dereferenced, so the order of these tests matters.
    if (registry == nullptr || !kind || !unit_readable || datum_size(DatumType) == 0 ||
        is_text_type(DatumType) != (*kind == VarKind::text) || registry_full(*registry)) {
        return kFail;
    }
    // This creates the definition on its first datum, so it must come after the checks above:
    // request_data accepts any id found in this map.
    std::vector<Datum>& datums = registry->definitions[DefineID];
    if (datums.size() >= kMaxDatumsPerDefinition) {
        return kFail;
    }
    datums.push_back({*name, DatumType, DatumID});
    return kOk;
}

sc::HRESULT SimConnectDouble::RequestDataOnSimObject(HANDLE hSimConnect, DWORD RequestID, DWORD DefineID,
                                                     DWORD ObjectID, sc::SIMCONNECT_PERIOD Period, DWORD Flags,
                                                     DWORD origin, DWORD interval, DWORD limit)
{
    // The object id and the counters are left out because request_data accepts just one value for
    // each, so there is nothing to remember.
    const DataRequest request{RequestID, DefineID, Period, Flags};
    const HRESULT hr = request_data(hSimConnect, request, ObjectID, origin, interval, limit);
    record(CallText("SimConnect_RequestDataOnSimObject")
               .number("handle", handle_number(hSimConnect))
               .number("request", RequestID)
               .number("define", DefineID)
               .number("object", ObjectID)
               .signed_number("period", Period)
               .number("flags", Flags)
               .number("origin", origin)
               .number("interval", interval)
               .number("limit", limit)
               .result(hr));
    return hr;
}

// The double serves the user aircraft, every period, tagged or not; the
// CHANGED flag and the origin, interval and limit counters are refused.
sc::HRESULT SimConnectDouble::request_data(HANDLE hSimConnect, const DataRequest& request, DWORD ObjectID,
                                           DWORD origin, DWORD interval, DWORD limit)
{
    Registry* registry = registry_of(hSimConnect);
    // The mask removes the TAGGED bit and whatever is left is refused: no flags or TAGGED alone
    // leave 0, while TAGGED with CHANGED leaves the CHANGED bit.
    if (registry == nullptr || !registry->definitions.contains(request.define_id) ||
        ObjectID != sc::SIMCONNECT_OBJECT_ID_USER || !valid_period(request.period) ||
        (request.flags & ~sc::SIMCONNECT_DATA_REQUEST_FLAG_TAGGED) != 0 || origin != 0 || interval != 0 ||
        limit != 0 || registry_full(*registry)) {
        return kFail;
    }
    // A request with the period NEVER is stored like the others, so under an id already in use it
    // overwrites the earlier request instead of removing the entry.
    store_request(registry->data_requests, request);
    return kOk;
}

sc::HRESULT SimConnectDouble::SetNotificationGroupPriority(HANDLE hSimConnect, DWORD GroupID, DWORD uPriority)
{
    const HRESULT hr = set_priority(hSimConnect, GroupID, uPriority);
    record(CallText("SimConnect_SetNotificationGroupPriority")
               .number("handle", handle_number(hSimConnect))
               .number("group", GroupID)
               .number("priority", uPriority)
               .result(hr));
    return hr;
}

// The group need not have any events yet, and add_to_group does not ask for a priority, so the two
// calls can come in either order. The last priority set for a group wins.
sc::HRESULT SimConnectDouble::set_priority(HANDLE hSimConnect, DWORD GroupID, DWORD uPriority)
{
    Registry* registry = registry_of(hSimConnect);
    if (registry == nullptr || registry_full(*registry)) {
        return kFail;
    }
    registry->group_priorities[GroupID] = uPriority;
    return kOk;
}

sc::HRESULT SimConnectDouble::MapClientDataNameToID(HANDLE hSimConnect, const char* szClientDataName,
                                                    DWORD ClientDataID)
{
    const HRESULT hr = map_area(hSimConnect, szClientDataName, ClientDataID);
    record(CallText("SimConnect_MapClientDataNameToID")
               .number("handle", handle_number(hSimConnect))
               .text("name", szClientDataName)
               .number("area", ClientDataID)
               .result(hr));
    return hr;
}

// A name maps to one id and an id to one name; mapping the same pair again
// is harmless.
sc::HRESULT SimConnectDouble::map_area(HANDLE hSimConnect, const char* szClientDataName, DWORD ClientDataID)
{
    Registry* registry = registry_of(hSimConnect);
    const auto name = read_client_name(szClientDataName);
    if (registry == nullptr || !name || name->empty() || registry_full(*registry)) {
        return kFail;
    }
    const sc::DWORD* mapped_id = area_id_of(*registry, *name);
    const auto mapped_name = registry->area_names.find(ClientDataID);
    // Checks both directions. With "A" mapped to 1, mapping "A" to 2 fails the first test and "B"
    // to 1 fails the second, while "A" to 1 passes both and rewrites the same pair.
    if ((mapped_id != nullptr && *mapped_id != ClientDataID) ||
        (mapped_name != registry->area_names.end() && mapped_name->second != *name)) {
        return kFail;
    }
    registry->area_names[ClientDataID] = *name;
    return kOk;
}

sc::HRESULT SimConnectDouble::AddToClientDataDefinition(HANDLE hSimConnect, DWORD DefineID, DWORD dwOffset,
                                                        DWORD dwSizeOrType, float fEpsilon, DWORD DatumID)
{
    const HRESULT hr = add_client_datum(hSimConnect, DefineID, dwOffset, dwSizeOrType);
    record(CallText("SimConnect_AddToClientDataDefinition")
               .number("handle", handle_number(hSimConnect))
               .number("define", DefineID)
               .number("offset", dwOffset)
               .number("size", dwSizeOrType)
               .real("epsilon", fEpsilon)
               .number("datum", DatumID)
               .result(hr));
    return hr;
}

// Sizes in bytes only (the SDK's negative type codes are not served), and
// every definition fits in the largest area.
sc::HRESULT SimConnectDouble::add_client_datum(HANDLE hSimConnect, DWORD DefineID, DWORD dwOffset,
                                               DWORD dwSizeOrType)
{
    Registry* registry = registry_of(hSimConnect);
    // The upper limit is also what stops the negative type codes: as a DWORD, -1 arrives as
    // 4294967295.
    if (registry == nullptr || dwSizeOrType == 0 || dwSizeOrType > kMaxClientDataSize || registry_full(*registry)) {
        return kFail;
    }
    // Looks the id up without creating it. Using operator[] here would leave an empty definition
    // behind after a refused call, and request_area would then accept its id.
    const auto found = registry->client_definitions.find(DefineID);
    // Stands in for a definition that does not exist yet. It is a named object so that `datums`
    // can refer to it, or to the stored vector, without a copy.
    const std::vector<ClientDatum> none;
    const std::vector<ClientDatum>& datums = found == registry->client_definitions.end() ? none : found->second;
    // AUTO places the datum after the furthest end so far: with 4 bytes at 0 and 8 bytes at 16 it
    // goes to 24, and in a new definition to 0.
    const std::size_t offset = dwOffset == sc::SIMCONNECT_CLIENTDATAOFFSET_AUTO ? end_of(datums) : dwOffset;
    // The sizes are also added up because datums may overlap. Two datums of the full limit, both
    // at offset 0, each pass the offset test, but together they come to twice the limit and the
    // second is refused.
    std::size_t total = dwSizeOrType;
    for (const ClientDatum& datum : datums) {
        total += datum.size;
    }
    if (offset + dwSizeOrType > kMaxClientDataSize || total > kMaxClientDataSize ||
        datums.size() >= kMaxDatumsPerDefinition) {
        return kFail;
    }
    // The offset was found to be within the limit above, so narrowing it to DWORD loses nothing.
    registry->client_definitions[DefineID].push_back({static_cast<DWORD>(offset), dwSizeOrType});
    return kOk;
}

sc::HRESULT SimConnectDouble::CreateClientData(HANDLE hSimConnect, DWORD ClientDataID, DWORD dwSize, DWORD Flags)
{
    const HRESULT hr = create_area(hSimConnect, ClientDataID, dwSize, Flags);
    record(CallText("SimConnect_CreateClientData")
               .number("handle", handle_number(hSimConnect))
               .number("area", ClientDataID)
               .number("size", dwSize)
               .number("flags", Flags)
               .result(hr));
    return hr;
}

sc::HRESULT SimConnectDouble::create_area(HANDLE hSimConnect, DWORD ClientDataID, DWORD dwSize, DWORD Flags)
{
    Registry* registry = registry_of(hSimConnect);
    // The area must have been named on this connection, and it can be created only once: a second
    // call fails even with the same size, which keeps the size fixed from then on.
    if (registry == nullptr || !registry->area_names.contains(ClientDataID) ||
        registry->area_sizes.contains(ClientDataID) || dwSize == 0 || dwSize > kMaxClientDataSize ||
        (Flags & ~sc::SIMCONNECT_CREATE_CLIENT_DATA_FLAG_READ_ONLY) != 0 || registry_full(*registry)) {
        return kFail;
    }
    registry->area_sizes[ClientDataID] = dwSize;
    return kOk;
}

sc::HRESULT SimConnectDouble::RequestClientData(HANDLE hSimConnect, DWORD ClientDataID, DWORD RequestID,
                                                DWORD DefineID, sc::SIMCONNECT_CLIENT_DATA_PERIOD Period, DWORD Flags,
                                                DWORD origin, DWORD interval, DWORD limit)
{
    const ClientDataRequest request{ClientDataID, RequestID, DefineID, Period, Flags};
    const HRESULT hr = request_area(hSimConnect, request, origin, interval, limit);
    record(CallText("SimConnect_RequestClientData")
               .number("handle", handle_number(hSimConnect))
               .number("area", ClientDataID)
               .number("request", RequestID)
               .number("define", DefineID)
               .signed_number("period", Period)
               .number("flags", Flags)
               .number("origin", origin)
               .number("interval", interval)
               .number("limit", limit)
               .result(hr));
    return hr;
}

// Whole areas, every period; the CHANGED and TAGGED flags and the counters
// are refused.
sc::HRESULT SimConnectDouble::request_area(HANDLE hSimConnect, const ClientDataRequest& request, DWORD origin,
                                           DWORD interval, DWORD limit)
{
    Registry* registry = registry_of(hSimConnect);
    // The area needs a name but not a size, so a client may request an area that it has not
    // created itself. The flags must equal the default exactly; no bit is masked out as it is in
    // request_data.
    if (registry == nullptr || !registry->area_names.contains(request.area_id) ||
        !registry->client_definitions.contains(request.define_id) || !valid_period(request.period) ||
        request.flags != sc::SIMCONNECT_CLIENT_DATA_REQUEST_FLAG_DEFAULT || origin != 0 || interval != 0 ||
        limit != 0 || registry_full(*registry)) {
        return kFail;
    }
    store_request(registry->client_data_requests, request);
    return kOk;
}

sc::HRESULT SimConnectDouble::MapClientEventToSimEvent(HANDLE hSimConnect, DWORD EventID, const char* EventName)
{
    const HRESULT hr = map_event(hSimConnect, EventID, EventName);
    record(CallText("SimConnect_MapClientEventToSimEvent")
               .number("handle", handle_number(hSimConnect))
               .number("event", EventID)
               .text("name", EventName)
               .result(hr));
    return hr;
}

sc::HRESULT SimConnectDouble::map_event(HANDLE hSimConnect, DWORD EventID, const char* EventName)
{
    Registry* registry = registry_of(hSimConnect);
    const auto name = read_client_name(EventName);
    // An id is mapped once. Repeating the call fails even with the same name, unlike map_area. The
    // name itself is not looked up in a list here, so any readable one is stored.
    if (registry == nullptr || !name || registry->events.contains(EventID) || registry_full(*registry)) {
        return kFail;
    }
    registry->events[EventID] = *name;
    return kOk;
}

sc::HRESULT SimConnectDouble::AddClientEventToNotificationGroup(HANDLE hSimConnect, DWORD GroupID, DWORD EventID,
                                                                sc::BOOL bMaskable)
{
    // bMaskable is recorded only; add_to_group never sees it.
    const HRESULT hr = add_to_group(hSimConnect, GroupID, EventID);
    record(CallText("SimConnect_AddClientEventToNotificationGroup")
               .number("handle", handle_number(hSimConnect))
               .number("group", GroupID)
               .number("event", EventID)
               .signed_number("maskable", bMaskable)
               .result(hr));
    return hr;
}

sc::HRESULT SimConnectDouble::add_to_group(HANDLE hSimConnect, DWORD GroupID, DWORD EventID)
{
    Registry* registry = registry_of(hSimConnect);
    if (registry == nullptr || !registry->events.contains(EventID) || registry_full(*registry)) {
        return kFail;
    }
    // Keyed by event, so an event belongs to one group at a time: adding event 5 to group 1 and
    // then to group 2 leaves it in group 2.
    registry->event_groups[EventID] = GroupID;
    return kOk;
}

}  // namespace skarveld::simdouble
