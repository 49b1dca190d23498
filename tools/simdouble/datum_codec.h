#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "simdouble/registry.h"
#include "simdouble/simvars.h"

namespace skarveld::simdouble {

// Conversions that never overflow: NaN gives 0, values beyond the range give
// its nearest end (infinities for floats).
std::int32_t saturate_int32(double value);
std::int64_t saturate_int64(double value);
float narrow_float(double value);

// Appends datum_size(datum.type) bytes: the variable's value in the datum's
// type. A variable of the other kind reads as zero or the empty string.
void append_value(const Datum& datum, const SimVars& vars, std::vector<std::byte>& out);

// Stores one datum's value, read from exactly datum_size(datum.type) bytes. A
// string ends at its first zero, and at the field's end at the latest.
void store_value(const Datum& datum, std::span<const std::byte> bytes, SimVars& vars);

}  // namespace skarveld::simdouble
