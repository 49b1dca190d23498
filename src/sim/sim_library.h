#pragma once
// Run-time binding of the SimConnect client library: SimConnect.dll on
// Windows, libSimConnect.so on Linux. Every function is looked up and checked;
// a library without all of them is not used at all.
#include <string>

#include "sim/simconnect_abi.h"

namespace skarveld {

// The SimConnect functions the bridge calls.
struct SimConnectApi {
    simconnect::PfnSimConnect_Open Open = nullptr;
    simconnect::PfnSimConnect_Close Close = nullptr;
    simconnect::PfnSimConnect_CallDispatch CallDispatch = nullptr;
    simconnect::PfnSimConnect_SubscribeToSystemEvent SubscribeToSystemEvent = nullptr;
    simconnect::PfnSimConnect_AddToDataDefinition AddToDataDefinition = nullptr;
    simconnect::PfnSimConnect_RequestDataOnSimObject RequestDataOnSimObject = nullptr;
    simconnect::PfnSimConnect_SetNotificationGroupPriority SetNotificationGroupPriority = nullptr;
    simconnect::PfnSimConnect_MapClientDataNameToID MapClientDataNameToID = nullptr;
    simconnect::PfnSimConnect_AddToClientDataDefinition AddToClientDataDefinition = nullptr;
    simconnect::PfnSimConnect_CreateClientData CreateClientData = nullptr;
    simconnect::PfnSimConnect_RequestClientData RequestClientData = nullptr;
    simconnect::PfnSimConnect_MapClientEventToSimEvent MapClientEventToSimEvent = nullptr;
    simconnect::PfnSimConnect_AddClientEventToNotificationGroup AddClientEventToNotificationGroup = nullptr;
    simconnect::PfnSimConnect_TransmitClientEvent TransmitClientEvent = nullptr;
    simconnect::PfnSimConnect_SetDataOnSimObject SetDataOnSimObject = nullptr;
};

// True when every function is present.
bool api_complete(const SimConnectApi& api);

// A loaded library and its functions; empty when nothing is loaded.
struct SimLibrary {
    void* module = nullptr;
    SimConnectApi api;
};

// Loads the library from its usual places: the executable's folder (on
// Windows also the system folder), never the current directory. False, with
// `library` left empty, when it is missing or lacks a function.
bool load_sim_library(SimLibrary& library);
// The same from an explicit path (UTF-8).
bool load_sim_library(SimLibrary& library, const std::string& path);
void unload_sim_library(SimLibrary& library);

// The library's file name on this system, for messages to the user.
const char* sim_library_file();

// Platform layer, one implementation per OS.
void* platform_load_default_sim_library();
void* platform_load_library(const std::string& path);
void* platform_symbol(void* module, const char* name);
void platform_unload_library(void* module);

}  // namespace skarveld
