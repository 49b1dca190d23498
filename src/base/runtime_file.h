#pragma once
#include <string>

namespace skarveld {

// A file of this user's for the program's instances to meet at (Linux):
// named after `name` with `extension`, in $XDG_RUNTIME_DIR, else in the
// temporary folder with the user id in the name.
std::string runtime_file(const std::string& name, const char* extension);

}  // namespace skarveld
