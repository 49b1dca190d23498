/*
 * Fills a table of SimConnect function pointers from a library loaded at run time, all or nothing.
 * Both load functions pass a module handle to adopt, which empties the library object, binds into
 * a local table and stores handle and table only when the table is complete. From then on the
 * SimLibrary owns the module until unload_sim_library releases it.
 */
#include "sim/sim_library.h"

namespace skarveld {
namespace {

// Fn is deduced from the slot, so the cast follows the type declared in SimConnectApi. A missing
// symbol leaves the slot null.
template <class Fn>
bool bind(void* module, const char* name, Fn& slot)
{
    slot = reinterpret_cast<Fn>(platform_symbol(module, name));
    return slot != nullptr;
}

// Looks every function up, as Dear ImGui's Win32 backend does for XInput.
void bind_api(void* module, SimConnectApi& api)
{
    // The results are ignored here because adopt checks the whole table with api_complete
    // afterwards.
    bind(module, "SimConnect_Open", api.Open);
    bind(module, "SimConnect_Close", api.Close);
    bind(module, "SimConnect_CallDispatch", api.CallDispatch);
    bind(module, "SimConnect_SubscribeToSystemEvent", api.SubscribeToSystemEvent);
    bind(module, "SimConnect_AddToDataDefinition", api.AddToDataDefinition);
    bind(module, "SimConnect_RequestDataOnSimObject", api.RequestDataOnSimObject);
    bind(module, "SimConnect_SetNotificationGroupPriority", api.SetNotificationGroupPriority);
    bind(module, "SimConnect_MapClientDataNameToID", api.MapClientDataNameToID);
    bind(module, "SimConnect_AddToClientDataDefinition", api.AddToClientDataDefinition);
    bind(module, "SimConnect_CreateClientData", api.CreateClientData);
    bind(module, "SimConnect_RequestClientData", api.RequestClientData);
    bind(module, "SimConnect_MapClientEventToSimEvent", api.MapClientEventToSimEvent);
    bind(module, "SimConnect_AddClientEventToNotificationGroup", api.AddClientEventToNotificationGroup);
    bind(module, "SimConnect_TransmitClientEvent", api.TransmitClientEvent);
    bind(module, "SimConnect_SetDataOnSimObject", api.SetDataOnSimObject);
}

bool adopt(SimLibrary& library, void* module)
{
    // Runs before the null check, so a failed load also drops the library held before.
    unload_sim_library(library);
    if (module == nullptr) {
        return false;
    }
    SimConnectApi api;
    bind_api(module, api);
    if (!api_complete(api)) {
        // The handle has not been stored yet, so it must be released here or it would leak.
        platform_unload_library(module);
        return false;
    }
    library.module = module;
    library.api = api;
    return true;
}

}  // namespace

// A function added to SimConnectApi needs an entry both here and in bind_api; otherwise a null
// pointer could go unnoticed.
bool api_complete(const SimConnectApi& api)
{
    return api.Open && api.Close && api.CallDispatch && api.SubscribeToSystemEvent && api.AddToDataDefinition &&
           api.RequestDataOnSimObject && api.SetNotificationGroupPriority && api.MapClientDataNameToID &&
           api.AddToClientDataDefinition && api.CreateClientData && api.RequestClientData &&
           api.MapClientEventToSimEvent && api.AddClientEventToNotificationGroup && api.TransmitClientEvent &&
           api.SetDataOnSimObject;
}

bool load_sim_library(SimLibrary& library)
{
    return adopt(library, platform_load_default_sim_library());
}

bool load_sim_library(SimLibrary& library, const std::string& path)
{
    return adopt(library, platform_load_library(path));
}

void unload_sim_library(SimLibrary& library)
{
    if (library.module != nullptr) {
        platform_unload_library(library.module);
    }
    // Clears the pointers along with the handle, since they lead into the unloaded module. A
    // second call then finds a null module and skips the unload.
    library = SimLibrary{};
}

}  // namespace skarveld
