#pragma once
#include <cstdint>

#include "double_session.h"
#include "simdouble/cockpit.h"

namespace skarveld::simdouble::test {

// One bridge event's effect on one value: `Value` says where a value lives
// and what it holds.
template <class Value>
struct EventCase {
    const char* id;
    std::uint32_t event;
    std::int32_t data;
    Value before;     // the value the event should move, and where it starts
    double expected;  // that value afterwards
    Value mode = {};  // a mode the event depends on, when set
    bool module_installed = true;
};

// A named value, among the simulation variables or the module's areas.
enum class Where { simvar, module };

struct NamedValue {
    Where where = Where::module;
    const char* name = nullptr;  // none: no value
    double value = 0;
};

inline double& value_in(const NamedValue& value, SimVars& vars, ModuleState& module)
{
    return (value.where == Where::simvar ? vars.numbers : module.values)[value.name];
}

// The case's value after its event reached the default aircraft and module,
// with the case's mode and start value in place.
inline double value_after(const EventCase<NamedValue>& c)
{
    SimVars vars = default_aircraft();
    ModuleState module = default_module();
    module.installed = c.module_installed;
    if (c.mode.name != nullptr) {
        value_in(c.mode, vars, module) = c.mode.value;
    }
    value_in(c.before, vars, module) = c.before.value;
    apply_event(bridge_event(c.event), static_cast<sc::DWORD>(c.data), vars, module);
    return value_in(c.before, vars, module);
}

}  // namespace skarveld::simdouble::test
