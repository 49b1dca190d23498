#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "simdouble/registry.h"

namespace skarveld::simdouble {

// The Brindlecove simulator module: the cockpit values it can publish, by
// the name of the client data area each goes to.
struct ModuleState {
    bool installed = true;
    std::map<std::string, double, std::less<>> values;
};

// The default Airbus's cockpit as the module sees it after loading.
ModuleState default_module();

// Events the module handles: their names start with its prefixes.
bool is_module_event(std::string_view event_name);

// The module's answer to event `event_name` with `data`: the area it writes
// (its value is then in `module.values`), or nothing. The presence ping
// writes the presence value; a refresh request writes the area it names,
// provided the data word is the one the module expects for that area on
// this client's registration.
std::optional<std::string> module_answer(std::string_view event_name, sc::DWORD data, const Registry& registry,
                                         ModuleState& module);

}  // namespace skarveld::simdouble
