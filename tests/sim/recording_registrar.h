/*
 * Implements SimRegistrar by recording instead of talking to the simulator. Each override splits
 * its arguments into integers, strings and epsilon and passes them to add, which appends one Call
 * to calls. Nothing clears that list, so registering twice on one recorder leaves both rounds in
 * it, one after the other.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "sim/sim_registrar.h"

namespace skarveld::test {

// Keeps every registration call in order, with all of its arguments.
class RecordingRegistrar final : public SimRegistrar {
public:
    enum class Fn {
        SubscribeToSystemEvent,
        AddToDataDefinition,
        RequestDataOnSimObject,
        SetNotificationGroupPriority,
        MapClientDataNameToID,
        AddToClientDataDefinition,
        CreateClientData,
        RequestClientData,
        MapClientEventToSimEvent,
        AddClientEventToNotificationGroup,
    };
    // Tests read the arguments by position, so the order each override passes to add is part of
    // what they rely on.
    struct Call {
        Fn fn;
        // Strings and epsilon are left out and the rest closes up: in map_client_data_name_to_id
        // the id is the second parameter but args[0].
        std::vector<std::uint32_t> args;  // the integer arguments, in order
        std::vector<std::string> texts;   // the string arguments, "(null)" for none
        // Stays 0 for calls that take no epsilon.
        float epsilon = 0.0f;
    };

    void subscribe_to_system_event(DWORD event_id, const char* system_event_name) override
    {
        add(Fn::SubscribeToSystemEvent, {event_id}, {system_event_name});
    }
    void add_to_data_definition(DWORD define_id, const char* datum_name, const char* units_name,
                                simconnect::SIMCONNECT_DATATYPE datum_type, float epsilon, DWORD datum_id) override
    {
        // args holds definition, type and datum id; texts holds the name, then the unit, which may
        // be null.
        add(Fn::AddToDataDefinition, {define_id, static_cast<DWORD>(datum_type), datum_id}, {datum_name, units_name},
            epsilon);
    }
    void request_data_on_sim_object(DWORD request_id, DWORD define_id, DWORD object_id,
                                    simconnect::SIMCONNECT_PERIOD period, DWORD flags, DWORD origin, DWORD interval,
                                    DWORD limit) override
    {
        add(Fn::RequestDataOnSimObject,
            {request_id, define_id, object_id, static_cast<DWORD>(period), flags, origin, interval, limit}, {});
    }
    void set_notification_group_priority(DWORD group_id, DWORD priority) override
    {
        add(Fn::SetNotificationGroupPriority, {group_id, priority}, {});
    }
    void map_client_data_name_to_id(const char* client_data_name, DWORD client_data_id) override
    {
        add(Fn::MapClientDataNameToID, {client_data_id}, {client_data_name});
    }
    void add_to_client_data_definition(DWORD define_id, DWORD offset, DWORD size_or_type, float epsilon,
                                       DWORD datum_id) override
    {
        // Epsilon sits between size and datum id in the signature, so the datum id is args[3].
        add(Fn::AddToClientDataDefinition, {define_id, offset, size_or_type, datum_id}, {}, epsilon);
    }
    void create_client_data(DWORD client_data_id, DWORD size, DWORD flags) override
    {
        add(Fn::CreateClientData, {client_data_id, size, flags}, {});
    }
    void request_client_data(DWORD client_data_id, DWORD request_id, DWORD define_id,
                             simconnect::SIMCONNECT_CLIENT_DATA_PERIOD period, DWORD flags, DWORD origin,
                             DWORD interval, DWORD limit) override
    {
        add(Fn::RequestClientData,
            {client_data_id, request_id, define_id, static_cast<DWORD>(period), flags, origin, interval, limit}, {});
    }
    void map_client_event_to_sim_event(DWORD event_id, const char* event_name) override
    {
        add(Fn::MapClientEventToSimEvent, {event_id}, {event_name});
    }
    void add_client_event_to_notification_group(DWORD group_id, DWORD event_id, simconnect::BOOL maskable) override
    {
        // BOOL is cast to DWORD so that it fits among the unsigned arguments and compares as 0 or
        // 1.
        add(Fn::AddClientEventToNotificationGroup, {group_id, event_id, static_cast<DWORD>(maskable)}, {});
    }

    std::vector<Call> calls;

private:
    // The texts come in as pointers because a null one is valid input here, and building a
    // std::string from null is undefined.
    void add(Fn fn, std::vector<std::uint32_t> args, std::vector<const char*> texts, float epsilon = 0.0f)
    {
        Call call{fn, std::move(args), {}, epsilon};
        for (const char* text : texts) {
            // The text is copied, so a recorded call stays readable after the caller's string is
            // gone.
            call.texts.emplace_back(text != nullptr ? text : "(null)");
        }
        calls.push_back(std::move(call));
    }
};

}  // namespace skarveld::test
