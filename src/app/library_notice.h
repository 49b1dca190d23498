#pragma once
#include <string>

namespace skarveld {

// What the log and the window say when the SimConnect library cannot be
// bound: unlike a simulator that is not running, the user has to act, so
// the text says how.
std::string library_missing_text();

}  // namespace skarveld
