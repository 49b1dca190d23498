#pragma once
#include <string>

namespace skarveld {

// The folder of the running executable as a UTF-8 path; empty when the
// system cannot say. What the program ships beside itself is found here, so
// it behaves the same whatever folder it was started from.
std::string program_folder();

// The running executable's full name as a UTF-8 path, in the system's own
// form (backslashes on Windows), as the simulator's launch list names it;
// empty when the system cannot say.
std::string program_path();

}  // namespace skarveld
