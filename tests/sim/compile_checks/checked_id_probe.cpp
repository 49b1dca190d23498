// Compiled by checked_ids_compile_posix_test with CHECKED_ID set to one call
// of a helper of checked_ids.h: whether this file compiles is the result.
#include "sim/checked_ids.h"

constexpr std::uint32_t kProbe = skarveld::CHECKED_ID;
