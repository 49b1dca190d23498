#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace skarveld::simdouble {

enum class VarKind { number, text };

// The user aircraft's simulation variables, under their SimConnect names.
struct SimVars {
    std::map<std::string, double, std::less<>> numbers;
    std::map<std::string, std::string, std::less<>> strings;
};

// The aircraft the simulator loads when a scenario says nothing else: the
// default Airbus in cruise, with every variable the double knows.
SimVars default_aircraft();

// Whether the simulator knows the variable `name`, and what it holds.
std::optional<VarKind> var_kind(std::string_view name);

}  // namespace skarveld::simdouble
