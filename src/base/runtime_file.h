#pragma once
#include <string>

namespace skarveld {

// A file of this user's for the program's instances to meet at (Linux):
// named after `name` with `extension`, in a folder only this user can enter
// (owned by the user, a directory and no link, mode 0700): $XDG_RUNTIME_DIR
// when it is such a folder, else skarveld-<user id> in the temporary folder
// ($TMPDIR, else /tmp), made so. Empty when neither is: another user made
// the folder first, or it cannot be made.
std::string runtime_file(const std::string& name, const char* extension);

}  // namespace skarveld
