#pragma once
// Ids written together with the name they are registered under. Each helper
// returns the id unchanged and stops the compilation when the name registered
// under it differs.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "sim/lvar_data_names.h"
#include "sim/lvar_event_names.h"
#include "sim/simvar_names.h"

namespace skarveld {
namespace checked_ids_detail {

// Row id - first of a name table, empty for an id the table does not hold. Not
// a null pointer: under the sanitizers GCC will not fold a table's address
// compared with null.
template <std::size_t Rows, std::size_t Width>
consteval std::string_view row_of(const char (&table)[Rows][Width], std::uint32_t first, std::uint32_t id)
{
    return id >= first && id - first < Rows ? std::string_view(table[id - first]) : std::string_view();
}

// A throw is not a constant expression: the compiler quotes its line, message
// included, under the call of the helper that failed.
consteval std::uint32_t checked(std::uint32_t id, std::string_view registered, std::string_view name)
{
    if (registered.empty()) {
        throw "id outside its name table";
    }
    if (registered != name) {
        throw "name differs from the one registered under this id";
    }
    return id;
}

}  // namespace checked_ids_detail

// Tables name each client event by id and lvareventname, so a wrong number cannot compile.
consteval std::uint32_t event_id(std::uint32_t id, std::string_view name)
{
    return checked_ids_detail::checked(id, checked_ids_detail::row_of(lvareventname, kFirstEvent, id), name);
}

// Tables name each client data area by id and lvardataname, so a wrong number cannot compile.
consteval std::uint32_t area_id(std::uint32_t area, std::string_view name)
{
    return checked_ids_detail::checked(area, checked_ids_detail::row_of(lvardataname, kFirstArea, area), name);
}

// Tables name each variable's definition by id and variable name, so a wrong number cannot compile.
consteval std::uint32_t definition_id(std::uint32_t definition, std::string_view name)
{
    std::string_view registered = checked_ids_detail::row_of(simvarname, kFirstAutopilotDefinition, definition);
    for (const AircraftVariable& variable : kAircraftVariables) {
        if (variable.definition == definition) {
            registered = variable.name;
        }
    }
    return checked_ids_detail::checked(definition, registered, name);
}

}  // namespace skarveld
