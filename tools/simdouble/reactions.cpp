/*
 * Applies an event to the simulated cockpit by walking a table of reactions. Each row whose event
 * name and condition match changes one value, either a simulator variable or a module value,
 * except the two approach effects, which set a fixed pair of variables together. Rows run in table
 * order on shared state, so a later row sees what an earlier one changed.
 */
#include "simdouble/reactions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace skarveld::simdouble {
namespace {

constexpr std::string_view kApproach = "AUTOPILOT APPROACH HOLD";
constexpr std::string_view kGlideslope = "AUTOPILOT GLIDESLOPE HOLD";

// An empty name means no condition. A missing value counts as 0, so a condition on 0 holds before
// its mode has ever been set.
bool holds(const Condition& condition, const SimVars& vars, const ModuleState& module)
{
    if (condition.name.empty()) {
        return true;
    }
    const auto& values = condition.store == Store::simvar ? vars.numbers : module.values;
    const auto found = values.find(condition.name);
    return (found == values.end() ? 0.0 : found->second) == condition.value;
}

// Creates a missing target at 0, so toggles and increments have a value to start from.
double& value_of(const Reaction& row, SimVars& vars, ModuleState& module)
{
    auto& values = row.store == Store::simvar ? vars.numbers : module.values;
    auto found = values.find(row.target);
    if (found == values.end()) {
        found = values.emplace(std::string(row.target), 0.0).first;
    }
    return found->second;
}

// The approach mode as the Airbus shows it: localizer alone is APPROACH HOLD
// without GLIDESLOPE HOLD; the full approach has both.
void set_approach(SimVars& vars, bool approach, bool glideslope)
{
    vars.numbers[std::string(kApproach)] = approach ? 1 : 0;
    vars.numbers[std::string(kGlideslope)] = glideslope ? 1 : 0;
}

// Localizer pressed during a full approach drops to localizer alone, and pressed again switches
// off. Approach pressed with localizer alone gives the full approach.
void apply_approach(Effect effect, SimVars& vars)
{
    const bool approach = vars.numbers[std::string(kApproach)] == 1;
    const bool glideslope = vars.numbers[std::string(kGlideslope)] == 1;
    if (effect == Effect::loc_hold) {
        set_approach(vars, !(approach && !glideslope), false);
        return;
    }
    const bool full_approach = !(approach && glideslope);
    set_approach(vars, full_approach, full_approach);
}

// Data words are unsigned on the wire; 0xFFFFFF9C reads as -100.
double signed_word(sc::DWORD data) { return static_cast<std::int32_t>(data); }

// fmod keeps the sign of its first argument, hence the second pass: with modulus 360, -1 gives 359
// and 360 gives 0.
double wrapped(double value, double modulus) { return std::fmod(std::fmod(value, modulus) + modulus, modulus); }

void apply_row(const Reaction& row, sc::DWORD data, SimVars& vars, ModuleState& module)
{
    // Handled before value_of, which would create an entry for a target these rows do not use.
    if (row.effect == Effect::loc_hold || row.effect == Effect::apr_hold) {
        apply_approach(row.effect, vars);
        return;
    }
    double& value = value_of(row, vars, module);
    switch (row.effect) {
    case Effect::toggle:
        value = value == 0 ? 1 : 0;
        break;
    case Effect::set:
        value = row.amount;
        break;
    case Effect::from_data:
        value = signed_word(data) * row.amount + row.offset;
        break;
    case Effect::add:
        value = std::clamp(value + row.amount, row.low, row.high);
        break;
    case Effect::add_wrap:
        value = wrapped(value + row.amount, row.high);
        break;
    case Effect::add_data:
        value = std::clamp(value + signed_word(data) * row.amount, row.low, row.high);
        break;
    // The data-scaled form of add_wrap; high is the modulus and must not be 0.
    default:
        value = wrapped(value + signed_word(data) * row.amount, row.high);
        break;
    }
}

}  // namespace

void apply_reactions(std::span<const Reaction> table, std::string_view event_name, sc::DWORD data, SimVars& vars,
                     ModuleState& module)
{
    const bool module_command = is_module_event(event_name);
    // No stop at the first match: one event can have several rows, such as a toggle followed by
    // clearing the opposite lamp.
    for (const Reaction& row : table) {
        if (row.event != event_name || !holds(row.when, vars, module)) {
            continue;
        }
        // Only the module runs its commands and writes its values.
        if (!module.installed && (module_command || row.store == Store::module)) {
            continue;
        }
        apply_row(row, data, vars, module);
    }
}

}  // namespace skarveld::simdouble
