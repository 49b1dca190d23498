#pragma once
// Where the simulator's variables and the module's values of the default
// aircraft are kept: floats as they come, integers truncated toward zero.
#include <cstdint>

#include "profiles/default/stock_state.h"

namespace skarveld {

// Stores one simulation variable; false when the definition is none of the
// profile's.
bool store_stock_variable(StockState& stock, std::uint32_t definition, float value);

// Stores one value of a module area; false when the area is none of the
// profile's.
bool store_stock_area(StockState& stock, std::uint32_t area, double value);

}  // namespace skarveld
