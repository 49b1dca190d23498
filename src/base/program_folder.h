#pragma once
#include <string>

namespace skarveld {

// The folder of the running executable as a UTF-8 path; empty when the
// system cannot say. What the program ships beside itself is found here, so
// it behaves the same whatever folder it was started from.
std::string program_folder();

}  // namespace skarveld
