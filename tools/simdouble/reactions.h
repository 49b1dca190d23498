#pragma once
#include <span>
#include <string_view>

#include "simdouble/module.h"
#include "simdouble/simvars.h"

namespace skarveld::simdouble {

enum class Effect {
    toggle,         // 0 <-> 1
    set,            // = amount
    from_data,      // = signed data word x amount
    add,            // += amount, kept within [low, high]
    add_wrap,       // += amount, modulo high
    add_data,       // += signed data word x amount, kept within [low, high]
    add_data_wrap,  // += signed data word x amount, modulo high
    loc_hold,       // localizer only, or off when it is already on
    apr_hold,       // localizer and glideslope, or off when both are on
};

enum class Store { simvar, module };

// A row that applies only while a value has a given setting: one event
// moves the speed or the Mach, the vertical speed or the flight path angle,
// by the mode the window is in.
struct Condition {
    Store store = Store::simvar;
    std::string_view name;  // empty: the row always applies
    double value = 0;
};

// What one event does to one value. Several rows may share an event; all of
// them apply, in table order.
struct Reaction {
    std::string_view event;
    Effect effect;
    Store store;
    std::string_view target;
    double amount = 0;
    double low = 0;
    double high = 0;
    Condition when = {};
    double offset = 0;  // from_data: added after scaling, for words coded from 0
};

// Applies the rows of `table` that answer `event_name`. Module commands and
// module values move only while the module is installed.
void apply_reactions(std::span<const Reaction> table, std::string_view event_name, sc::DWORD data, SimVars& vars,
                     ModuleState& module);

}  // namespace skarveld::simdouble
